#pragma once

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// The primary screen's width or height in pixels (PrimaryScreenSize); 0 for anything else.
int GetSystemMetrics(int index);
