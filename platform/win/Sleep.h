#pragma once

// Blocks the thread for the time, on the program's clock (which tests move instead of waiting).
void Sleep(unsigned milliseconds);
