#include "tests/e2e/WindowManager.h"

#include <string>
#include <vector>

#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

// Asks Openbox for that number of desktops until it says it has them: a request that comes before it has set
// its desktops up is one it drops. Unlike a switch of desktops, this shows nothing on the screen.
bool SetDesktopCount(int count)
{
    const std::string told = " = " + std::to_string(count) + "\n";
    return WaitFor(
        [&] {
            RunProgram({"xdotool", "set_num_desktops", std::to_string(count)});
            return RunProgram({"xprop", "-root", "_NET_NUMBER_OF_DESKTOPS"}).Output.ends_with(told);
        },
        30);
}

// The first key that a test sends makes the X server switch to the keyboard of the test's input (XTEST) and
// tell every client of the new keymap. Openbox then lets go of its key bindings and takes them again; a key
// that arrives meanwhile (the Alt+F4 that a slow Openbox has not bound again yet) passes it by. So a key that
// changes nothing is sent first, and then requests that Openbox handles only after the keymap's news: once
// it has taken one desktop more and then its own number again, its bindings stand.
bool HandOverTheKeyboard()
{
    RunProgram({"xdotool", "key", "shift"});
    // Openbox names its desktops a moment after it has taken the screen.
    std::string count;
    if (!WaitFor(
            [&] {
                count = RunProgram({"xprop", "-root", "-notype", "_NET_NUMBER_OF_DESKTOPS"}).Output;
                return count.find(" = ") != std::string::npos;
            },
            30))
        return false;
    const int desktops = std::stoi(count.substr(count.find(" = ") + 3));
    return SetDesktopCount(desktops + 1) && SetDesktopCount(desktops);
}

// Openbox's stock configuration with its title bars' and menus' face pinned: the stock "sans" is whichever face
// the machine's fontconfig prefers, and a desktop's fonts installed beside it (Noto, with KDE Plasma) make the
// frames taller than the screens the tests fit the window in.
std::string PinnedFontConfiguration(const TempFolder& folder)
{
    const std::vector<std::uint8_t> stock = ReadFileBytes("/etc/xdg/openbox/rc.xml");
    std::string text(stock.begin(), stock.end());
    const std::string face = "<name>sans</name>";
    for (std::size_t at = text.find(face); at != std::string::npos; at = text.find(face, at))
        text.replace(at, face.size(), "<name>DejaVu Sans</name>");
    return folder.Write("rc.xml", {text.begin(), text.end()});
}

}  // namespace

WindowManager::WindowManager()
{
    SpawnActions quiet;
    quiet.Quiet();
    process_ = StartProgram({"openbox", "--sm-disable", "--config-file", PinnedFontConfiguration(folder_)}, quiet);
    // A window manager that has taken the screen names its check window on the root window.
    running_ = process_ > 0 &&
               WaitFor(
                   [] {
                       return RunProgram({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).Output.find("window id") !=
                              std::string::npos;
                   },
                   10) &&
               HandOverTheKeyboard();
}

WindowManager::~WindowManager()
{
    // Goes by process_, not running_: one that never announced itself may still be alive.
    if (process_ > 0)
        Stop(process_);
}
