#pragma once

namespace backend {

// SDL's handlers of SIGTERM and SIGINT only queue a Quit, which a message box takes as its own closing, and
// a session that ends asks programs to go with SIGTERM while a box may still wait for its OK. For as long as
// this lives, either signal ends the program at once, by the signal itself. Nothing is left half written:
// every file the program writes is renamed into place whole.
class SignalsDuringBox {
public:
    SignalsDuringBox();
    ~SignalsDuringBox();
    SignalsDuringBox(const SignalsDuringBox&) = delete;
    SignalsDuringBox& operator=(const SignalsDuringBox&) = delete;
};

}  // namespace backend
