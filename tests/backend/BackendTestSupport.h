#pragma once
#include "platform/backend/Backend.h"
#include "platform/backend/Clock.h"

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
         << static_cast<int>(event.Pressed) << "}";
}

}  // namespace backend

// The program's clock stopped at a fixed time for one test, and the system's clock again afterwards.
class ManualClockScope {
public:
    static constexpr std::int64_t StartMs = 1'700'000'000'000;

    ManualClockScope() { Clock::SetManual(StartMs); }
    ~ManualClockScope() { Clock::UseSystem(); }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;
};

// Environment variables set or removed for one test and put back as they were afterwards.
class ScopedEnvironment {
public:
    using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;

    explicit ScopedEnvironment(const Values& values)
    {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            Apply(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_)
            Apply(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    Values saved_;
};
