/*
 * Answers from PrimaryScreenSize, asked anew at each call for a known index.
 */
#include "platform/win/SystemMetrics.h"

#include "platform/desktop/ScreenSize.h"

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return PrimaryScreenSize().Width;
    case SM_CYSCREEN: return PrimaryScreenSize().Height;
    default: return 0;
    }
}
