#pragma once
#include "platform/backend/Backend.h"

#include <optional>

union SDL_Event;

namespace backend {

// Our event for one of SDL's, or nothing for the events the program does not take. The window shows every
// client pixel as a block of scale x scale pixels, so the pointer's place is divided by the scale.
std::optional<Event> TranslateSdlEvent(const SDL_Event& event, int scale);

}  // namespace backend
