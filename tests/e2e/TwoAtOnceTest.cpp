// Two copies of the program started at once on one folder and one home, headless on GNOME, over and over: the
// desktop is left naming a copy of the wallpaper that is there, and no copy but those in use is left.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/FileUri.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int Rounds = 30;

class TwoAtOnce : public ProgramInPictureFolder {
protected:
    TwoAtOnce()
    {
        // A stand-in gsettings that keeps the last picture it was told of, renamed into place whole (by a name of
        // its own process, as two may run at once), and shows every picture it is told of.
        fs::create_directory(folder_.PathOf("tools"));
        const std::string record = folder_.PathOf("picture-uri");
        std::ofstream(folder_.PathOf("tools/gsettings")) << "#!/bin/sh\n"
                                                            "if [ \"$1\" = set ] && [ \"$3\" = picture-uri ]; then\n"
                                                            "  printf '%s' \"$4\" > '"
                                                         << record << ".'$$ && mv -f '" << record << ".'$$ '" << record
                                                         << "'\n"
                                                            "elif [ \"$1\" = get ]; then echo \"'zoom'\"; fi\n";
        chmod(folder_.PathOf("tools/gsettings").c_str(), 0755);
    }

    // The change on demand, which does at once what a start at login does after its countdown.
    pid_t Start() const
    {
        const std::vector<std::string> environment =
            FreshSession(folder_.Path(),
                         {"DISPLAY", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS",
                          "XDG_CURRENT_DESKTOP=GNOME", "PATH=" + folder_.PathOf("tools") + ":" + std::getenv("PATH")});
        return StartInFolder(Program(), folder_.Path(), environment, {"--change"});
    }

    // The copies of the wallpaper in the data folder, and the temporaries of their writes.
    std::vector<fs::path> Copies() const { return FilesOfDataFolder(false); }
    std::vector<fs::path> Temporaries() const { return FilesOfDataFolder(true); }

    // The copy the desktop was told of last, of those in the data folder; empty when it names none of them.
    fs::path NamedCopy() const
    {
        const std::string told = FileText(folder_.PathOf("picture-uri"));
        for (const fs::path& copy : Copies())
            if (told == "'" + FileUri(copy.string()) + "'")
                return copy;
        return {};
    }

private:
    std::vector<fs::path> FilesOfDataFolder(bool temporaries) const
    {
        std::vector<fs::path> files;
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(folder_.PathOf(".local/share/pulvane"), missing)) {
            const std::string name = file.path().filename().string();
            const bool temporary = name.starts_with(".wallpaper-") && name.find(".png.tmp-") != std::string::npos;
            if (temporaries ? temporary : name.starts_with("wallpaper-") && name.ends_with(".png"))
                files.push_back(file.path());
        }
        return files;
    }
};

std::string Listed(const std::vector<fs::path>& files)
{
    std::string list;
    for (const fs::path& file : files)
        list += " " + file.filename().string();
    return list;
}

// Both finish, and the copy the desktop names is the one copy left.
TEST_F(TwoAtOnce, TheDesktopNamesTheOneCopyLeft)
{
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t first = Start();
        const pid_t second = Start();
        for (const pid_t program : {first, second}) {
            const int status = WaitForExit(program, 120);
            EXPECT_TRUE(ExitedWell(status)) << "wait status " << status;
        }
        const fs::path named = NamedCopy();
        ASSERT_FALSE(named.empty()) << "the desktop names " << FileText(folder_.PathOf("picture-uri"))
                                    << ", the folder holds" << Listed(Copies());
        ASSERT_EQ(Copies(), std::vector<fs::path>{named}) << Listed(Copies());
        ASSERT_TRUE(Temporaries().empty()) << Listed(Temporaries());
    }
}

// One of the two killed at a moment drawn at random: the desktop still names a copy that is there. Besides it
// at most the killed one's own copy is left, which it had not handed to the desktop, and the next change clears.
TEST_F(TwoAtOnce, OneKilledAtRandomLeavesTheDesktopACopyThatIsThere)
{
    std::minstd_rand random(20260214);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t killed = Start();
        const pid_t other = Start();
        // A moment drawn at random, not a wait for something: from the start to about a run's end.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 600000));
        Kill(killed);
        const int status = WaitForExit(other, 120);
        EXPECT_TRUE(ExitedWell(status)) << "wait status " << status;
        const fs::path named = NamedCopy();
        ASSERT_FALSE(named.empty()) << "the desktop names " << FileText(folder_.PathOf("picture-uri"))
                                    << ", the folder holds" << Listed(Copies());
        ASSERT_LE(Copies().size(), 2u) << Listed(Copies());
        ASSERT_LE(Temporaries().size(), 1u) << Listed(Temporaries());
    }
    const pid_t last = Start();
    EXPECT_TRUE(ExitedWell(WaitForExit(last, 120)));
    EXPECT_EQ(Copies(), std::vector<fs::path>{NamedCopy()}) << Listed(Copies());
    EXPECT_TRUE(Temporaries().empty()) << Listed(Temporaries());
}

}  // namespace
