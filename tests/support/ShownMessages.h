#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"

// The message boxes shown from now on, as a headless backend keeps them: a test's one way to see what the
// program told the user. It reads the backend it was given, or the application's when given none (which
// must then be headless, as it is in a unit test), and must not outlive it.
class ShownMessages {
public:
    ShownMessages();
    explicit ShownMessages(const backend::HeadlessBackend& boxes) : boxes_(&boxes), seen_(boxes.Messages().size()) {}

    // Every box since this was made or last cleared, oldest first.
    std::vector<backend::HeadlessBackend::ShownMessage> All() const;
    // The texts of those boxes, and of the error boxes alone.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    // Forgets the boxes shown so far.
    void Clear() { seen_ = boxes_->Messages().size(); }

private:
    const backend::HeadlessBackend* boxes_;
    std::size_t seen_;
};
