#pragma once

namespace backend {

// Makes the program end at once when its X display goes away (the session ended, the server died) instead
// of hanging in Xlib.
void EndWhenTheDisplayIsLost();

}  // namespace backend
