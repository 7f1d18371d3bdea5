#pragma once

namespace backend {

// While a modal box runs a loop of its own, SDL's handlers of SIGTERM and SIGINT only queue a Quit that no one
// reads until the box is closed, and a session that ends asks programs to go with SIGTERM. For as long as this
// lives, either signal ends the program at once, and the helper program that shows the box with it (SDL's
// box on Wayland is one). Nothing is left half written: every file the program writes is renamed into place
// whole.
class SignalsDuringBox {
public:
    SignalsDuringBox();
    ~SignalsDuringBox();
    SignalsDuringBox(const SignalsDuringBox&) = delete;
    SignalsDuringBox& operator=(const SignalsDuringBox&) = delete;
};

}  // namespace backend
