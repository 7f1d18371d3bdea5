#include "platform/backend/Backend.h"

#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Names that no display answers to, so that choosing the real window shows as SDL's error. Wayland is always
// named too where X11 is, or SDL would look for the desktop's own Wayland socket on a developer's machine.
constexpr const char* absentX11 = ":59999";
constexpr const char* absentWayland = "pulvane-no-such-wayland-socket";

struct EnvironmentCase {
    const char* Name;
    std::optional<std::string> Display;
    std::optional<std::string> WaylandDisplay;
    bool Headless;

    friend void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.Name; }
};

class CreateBackendTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(CreateBackendTest, TakesTheRealWindowOnlyWhereADisplayIsNamed)
{
    const EnvironmentCase& c = GetParam();
    const ScopedEnvironment environment(
        {{"DISPLAY", c.Display}, {"WAYLAND_DISPLAY", c.WaylandDisplay}, {"SDL_VIDEODRIVER", std::nullopt}});

    if (c.Headless) {
        const std::unique_ptr<backend::Backend> chosen = backend::CreateBackend();
        EXPECT_NE(dynamic_cast<backend::HeadlessBackend*>(chosen.get()), nullptr);
        return;
    }
    // A named display that cannot be reached is an error with SDL's reason, never a silent headless run.
    try {
        backend::CreateBackend();
        ADD_FAILURE() << "no error although the named display is absent";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("Cannot open a window on the display: ", 0), 0u) << message;
        EXPECT_NE(message.find("not available"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CreateBackendTest,
                         testing::Values(EnvironmentCase{"NoneNamed", std::nullopt, std::nullopt, true},
                                         EnvironmentCase{"BothEmpty", "", "", true},
                                         EnvironmentCase{"DisplayEmpty", "", std::nullopt, true},
                                         EnvironmentCase{"X11Named", absentX11, absentWayland, false},
                                         EnvironmentCase{"WaylandNamed", std::nullopt, absentWayland, false},
                                         EnvironmentCase{"WaylandNamedDisplayEmpty", "", absentWayland, false}),
                         CaseName());

}  // namespace
