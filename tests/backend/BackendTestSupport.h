#pragma once
#include "platform/backend/Backend.h"
#include "tests/support/ScopedEnvironment.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// Lets a failed check show an event by its fields.
inline void PrintTo(const Event& event, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(event.Kind) << " at " << event.X << "," << event.Y << " button "
         << event.Button << " clicks " << event.Clicks << " wheel " << event.WheelSteps << " key "
         << static_cast<int>(event.Pressed) << (event.InBox ? " in the box" : "") << "}";
}

}  // namespace backend
