#pragma once

namespace backend {

// SDL wakes its own wait for events by sending an event to the window it waits on, over a second
// connection to the X server. When that window is closed at that moment, the server may destroy it before
// it takes the wake-up, and Xlib's default answer to the BadWindow that follows is to end the program with
// status 1. This lets that one error of a sent event pass and hands every other error to the handler that
// was there before. Call it before SDL's video starts: SDL puts back the handler it found when it closes its
// connections, which is when the error may come.
void LetWakeupsOfClosedWindowsPass();

}  // namespace backend
