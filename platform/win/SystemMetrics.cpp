/*
 * Answers screen-size queries by asking the window backend afresh on every call, even for an
 * unknown index.
 */
#include "platform/win/SystemMetrics.h"

#include "platform/backend/Backend.h"

int GetSystemMetrics(int index)
{
    const backend::ScreenSize screen = backend::ProgramWindow().Screen();
    switch (index) {
    case SM_CXSCREEN: return screen.Width;
    case SM_CYSCREEN: return screen.Height;
    default: return 0;
    }
}
