#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// The program started where the display it is given is not there: at a login whose X server went away, or
// by hand with a mistyped DISPLAY.
class AbsentDisplay : public ProgramInPictureFolder {
protected:
    struct Ending {
        int Status = -1;
        std::string Output;  // standard output and standard error
    };

    Ending RunToEnd() const
    {
        const std::string output = folder_.PathOf("output.txt");
        SpawnActions actions;
        actions.OutputTo(output);
        const pid_t program = StartProgram({Program()}, actions);
        Ending ending;
        ending.Status = WaitForExit(program, 60);
        std::ifstream written(output);
        ending.Output.assign(std::istreambuf_iterator<char>(written), {});
        return ending;
    }
};

TEST_F(AbsentDisplay, TheProgramSaysWhichDisplayAndWhyInOneLineAndEndsWithStatusOne)
{
    // Without XDG_RUNTIME_DIR a probe of Wayland would complain on standard error in its own words.
    const struct {
        std::optional<std::string> WaylandDisplay;
        std::string Line;  // up to the reason
    } cases[] = {
        {std::nullopt, "pulvane: cannot open the display \":59999\": "},
        {"wayland-59999", "pulvane: cannot open the display \":59999\" ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const ScopedEnvironment environment({{"DISPLAY", ":59999"},
                                             {"WAYLAND_DISPLAY", c.WaylandDisplay},
                                             {"XDG_RUNTIME_DIR", std::nullopt},
                                             {"SDL_VIDEODRIVER", std::nullopt},
                                             {"HOME", folder_.Path()}});
        const Ending ending = RunToEnd();

        EXPECT_TRUE(WIFEXITED(ending.Status) && WEXITSTATUS(ending.Status) == 1) << "wait status " << ending.Status;
        EXPECT_EQ(ending.Output.rfind(c.Line, 0), 0u) << ending.Output;
        EXPECT_GT(ending.Output.size(), c.Line.size() + 1) << "no reason given";
        EXPECT_EQ(ending.Output.find('\n'), ending.Output.size() - 1) << "not one line: " << ending.Output;
        EXPECT_FALSE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "a wallpaper was made without a display";
    }
}

}  // namespace
