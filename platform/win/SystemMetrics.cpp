#include "platform/win/SystemMetrics.h"

#include "platform/vcl/controls/Application.h"

int GetSystemMetrics(int index)
{
    const backend::ScreenSize screen = Application->Backend().Screen();
    switch (index) {
    case SM_CXSCREEN: return screen.Width;
    case SM_CYSCREEN: return screen.Height;
    default: return 0;
    }
}
