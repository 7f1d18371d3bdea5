#include "platform/win/Sleep.h"

#include "platform/backend/Clock.h"

void Sleep(unsigned milliseconds) { Clock::SleepMs(milliseconds); }
