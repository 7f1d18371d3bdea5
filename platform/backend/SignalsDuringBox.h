#pragma once

namespace backend {

// While a modal box runs a loop of its own, SDL's handlers of SIGTERM and SIGINT only queue a Quit that no one
// reads until the box is closed, and a session that ends asks programs to go with SIGTERM. For as long as this
// lives, either signal ends the program at once, and with it the process that shows the box (SDL shows it
// from a child of its own: a fork on X11, zenity on Wayland). Nothing is left half written: every file the
// program writes is renamed into place whole.
class SignalsDuringBox {
public:
    SignalsDuringBox();
    ~SignalsDuringBox();
    SignalsDuringBox(const SignalsDuringBox&) = delete;
    SignalsDuringBox& operator=(const SignalsDuringBox&) = delete;
};

}  // namespace backend
