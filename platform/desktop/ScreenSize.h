#pragma once
#include "platform/backend/Backend.h"

// The primary monitor's size in pixels (SessionMonitors), the size its wallpaper is composed at.
backend::ScreenSize PrimaryScreenSize();
