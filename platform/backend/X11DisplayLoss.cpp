#include "platform/backend/X11DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace backend {
namespace {

// Xlib ends the process itself when this returns, through exit(), and the destructors that exit() runs
// close SDL's window and so wait for ever on the dead connection. Nothing is left to show or to save.
[[noreturn]] int EndAtOnce(Display*) { _exit(1); }

}  // namespace

void EndWhenTheDisplayIsLost() { XSetIOErrorHandler(EndAtOnce); }

}  // namespace backend
