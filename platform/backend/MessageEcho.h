#pragma once
#include "platform/backend/Backend.h"

#include <string>

namespace backend {

// Writes a message box's kind, title and text as one line to standard error, where it is seen when no box
// can be shown.
void EchoMessage(const std::string& title, const std::string& text, MessageKind kind);

}  // namespace backend
