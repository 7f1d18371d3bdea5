/*
 * Reads the message boxes a headless backend has recorded, from a saved position on. All copies
 * that tail, and Texts and Errors pick from it.
 */
#include "tests/support/ShownMessages.h"

#include <stdexcept>

#include "platform/vcl/controls/Application.h"

namespace {

const backend::HeadlessBackend& ApplicationsBoxes()
{
    // The pointer form of dynamic_cast gives null for another kind of backend, which becomes an
    // exception here.
    const auto* headless = dynamic_cast<const backend::HeadlessBackend*>(&Application->Backend());
    if (headless == nullptr)
        throw std::logic_error("only a headless backend keeps the boxes it shows");
    return *headless;
}

}  // namespace

ShownMessages::ShownMessages() : ShownMessages(ApplicationsBoxes()) {}

std::vector<backend::HeadlessBackend::ShownMessage> ShownMessages::All() const
{
    const auto& messages = boxes_->Messages();
    // With seen_ at 2 and five messages this copies the last three; seen_ must not exceed the
    // list's size.
    return {messages.begin() + static_cast<std::ptrdiff_t>(seen_), messages.end()};
}

std::vector<std::string> ShownMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& message : All())
        texts.push_back(message.Text);
    return texts;
}

std::vector<std::string> ShownMessages::Errors() const
{
    std::vector<std::string> texts;
    for (const auto& message : All())
        if (message.Kind == backend::MessageKind::Error)
            texts.push_back(message.Text);
    return texts;
}
