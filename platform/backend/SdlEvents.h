#pragma once
#include "platform/backend/Backend.h"

#include <optional>

union SDL_Event;

namespace backend {

// Our event for one of SDL's, or nothing for the events the program does not take.
std::optional<Event> TranslateSdlEvent(const SDL_Event& event);

}  // namespace backend
