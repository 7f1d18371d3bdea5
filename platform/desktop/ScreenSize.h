#pragma once
#include "platform/backend/Backend.h"

// The primary display's size in pixels, as the program's window backend sees it (headless: its fixed size).
// The backend is made on first use, where nothing has made it yet (backend::ProgramWindow).
backend::ScreenSize PrimaryScreenSize();
