#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

// A session that ends asks its programs to go with SIGTERM, whatever they show.
class EndingDuringBox : public ProgramInPictureFolder {
protected:
    X11Session display_{1280, 800};

    // Whether a window with the program's title shows; xwininfo reads UTF-8 titles, which xdotool does not
    // match.
    static bool BoxShows()
    {
        return RunProgram({"xwininfo", "-root", "-children"}).Output.find("\"Pulvane\": (") != std::string::npos;
    }

    // The files of the picture folder and of the settings folder, where the program writes.
    std::set<std::string> WrittenFiles() const
    {
        std::set<std::string> names;
        for (const fs::path& folder : {fs::path(folder_.Path()), fs::path(folder_.PathOf(".config/pulvane"))})
            for (const auto& file : fs::directory_iterator(folder))
                if (file.is_regular_file())
                    names.insert(file.path().string());
        return names;
    }
};

TEST_F(EndingDuringBox, SigtermWhileAMessageIsShownEndsTheProgramAtOnceAndWritesNothing)
{
    // "Scale" stored as text cannot be read as a number: a message says so while the window is made.
    const std::string hive = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                             "\"Scale\"=\"tak\"\n";
    fs::create_directories(folder_.PathOf(".config/pulvane"));
    std::ofstream(folder_.PathOf(".config/pulvane/user.reg")) << hive;
    const std::set<std::string> before = WrittenFiles();

    const pid_t process = StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path()));
    RunningProgram program(process);
    ASSERT_TRUE(WaitFor(BoxShows, 60)) << "no message box";
    kill(process, SIGTERM);
    const int status = program.WaitForExit(10);

    ASSERT_NE(status, -1) << "still running ten seconds after SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "wait status " << status;
    EXPECT_TRUE(WaitFor([] { return !BoxShows(); }, 10)) << "the box stayed";
    EXPECT_EQ(WrittenFiles(), before);
    std::ifstream kept(folder_.PathOf(".config/pulvane/user.reg"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), hive);
}

}  // namespace
