#pragma once

// How many file descriptors this process holds open, to show that code under test closes what it opens.
int OpenFileCount();
