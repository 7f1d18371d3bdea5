/*
 * Writes an error titled a.jpg with the text Bad as "[error] a.jpg: Bad".
 */
#include "platform/backend/MessageEcho.h"

#include <iostream>

namespace backend {

void EchoMessage(const std::string& title, const std::string& text, MessageKind kind)
{
    std::cerr << (kind == MessageKind::Error ? "[error] " : "[information] ") << title << ": " << text << '\n';
}

}  // namespace backend
