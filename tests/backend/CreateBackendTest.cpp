#include "platform/backend/Backend.h"

#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/SysUtils.h"
#include "tests/CaseName.h"
#include "tests/backend/BackendTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Names that no display answers to, so that choosing the real window shows as an error. Wayland's socket is
// looked for in a folder of the test's own, or SDL would find the desktop's on a developer's machine.
constexpr const char* absentX11 = ":59999";
constexpr const char* absentWayland = "pulvane-no-such-wayland-socket";
constexpr const char* runtimeFolder = "/tmp";

struct EnvironmentCase {
    const char* Name;
    std::optional<std::string> Display;
    std::optional<std::string> WaylandDisplay;
    std::optional<std::string> RuntimeFolder;
    // The error's text up to the reasons, and the reasons that must follow; empty for the headless window.
    std::string Failure;
    std::vector<std::string> Reasons;

    friend void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.Name; }
};

class CreateBackendTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(CreateBackendTest, TakesTheRealWindowOnlyWhereADisplayIsNamed)
{
    const EnvironmentCase& c = GetParam();
    const ScopedEnvironment environment({{"DISPLAY", c.Display},
                                         {"WAYLAND_DISPLAY", c.WaylandDisplay},
                                         {"XDG_RUNTIME_DIR", c.RuntimeFolder},
                                         {"SDL_VIDEODRIVER", std::nullopt}});

    if (c.Failure.empty()) {
        const std::unique_ptr<backend::Backend> chosen = backend::CreateBackend();
        EXPECT_NE(dynamic_cast<backend::HeadlessBackend*>(chosen.get()), nullptr);
        return;
    }
    // A named display that cannot be reached is an error that names it and says why, never a silent headless
    // run.
    try {
        backend::CreateBackend();
        ADD_FAILURE() << "no error although the named display is absent";
    } catch (const Exception& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind(c.Failure, 0), 0u) << message;
        std::size_t from = c.Failure.size();
        for (const std::string& reason : c.Reasons) {
            from = message.find(reason, from);
            EXPECT_NE(from, std::string::npos) << "no \"" << reason << "\" in order in " << message;
        }
    }
}

// A display without a server refuses the connection; a Wayland socket that is not there is no such file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateBackendTest,
    testing::Values(EnvironmentCase{"NoneNamed", std::nullopt, std::nullopt, runtimeFolder, "", {}},
                    EnvironmentCase{"BothEmpty", "", "", runtimeFolder, "", {}},
                    EnvironmentCase{"DisplayEmpty", "", std::nullopt, runtimeFolder, "", {}},
                    EnvironmentCase{"X11Named",
                                    absentX11,
                                    std::nullopt,
                                    runtimeFolder,
                                    "cannot open the display \":59999\": ",
                                    {"Connection refused"}},
                    EnvironmentCase{
                        "BothNamed",
                        absentX11,
                        absentWayland,
                        runtimeFolder,
                        "cannot open the display \":59999\" (",
                        {"Connection refused", ") nor \"pulvane-no-such-wayland-socket\" (No such file or directory)"}},
                    EnvironmentCase{"WaylandNamed",
                                    std::nullopt,
                                    absentWayland,
                                    runtimeFolder,
                                    "cannot open the display \"pulvane-no-such-wayland-socket\": ",
                                    {"No such file or directory"}},
                    EnvironmentCase{"WaylandNamedDisplayEmpty",
                                    "",
                                    absentWayland,
                                    runtimeFolder,
                                    "cannot open the display \"pulvane-no-such-wayland-socket\": ",
                                    {"No such file or directory"}},
                    EnvironmentCase{"WaylandWithoutRuntimeFolder",
                                    std::nullopt,
                                    absentWayland,
                                    std::nullopt,
                                    "cannot open the display \"pulvane-no-such-wayland-socket\": ",
                                    {"XDG_RUNTIME_DIR is not set"}}),
    CaseName());

}  // namespace
