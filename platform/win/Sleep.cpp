/*
 * Delays the calling thread by passing the milliseconds unchanged to the clock.
 */
#include "platform/win/Sleep.h"

#include "platform/base/Clock.h"

void Sleep(unsigned milliseconds) { Clock::SleepMs(milliseconds); }
