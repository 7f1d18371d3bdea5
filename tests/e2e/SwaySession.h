#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/PngFile.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

// A headless sway compositor for one test: no X server (no Xwayland), rendering in software, one output of
// the size given. Sway refuses to run as root, so the session belongs to an unprivileged user: the test's own,
// or where the test runs as root, a system user that the session makes for itself. The session has a home
// and a runtime folder of its own (0700, the user's own); its programs and tools run as its user. Its seat
// has a pointer, so that clicks sent through sway's own commands and the pointer's own wheel reach the
// windows, and a keyboard, so that the focused window has the keyboard focus.
class SwaySession {
public:
    SwaySession(int width, int height);
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Why the session did not start; empty while it runs.
    const std::string& Problem() const { return problem_; }

    // Makes a folder and everything in it the session user's, so that its programs may write there.
    void HandOver(const std::string& folder) const;
    // Starts a program as the session's user in the folder, with the session's variables and the extra
    // changes of the environment ("NAME=value" sets, a bare "NAME" removes).
    pid_t Start(const std::string& program, const std::string& folder, const std::vector<std::string>& extra) const;
    // Runs a tool of the session (swaymsg, grim) as its user to the end.
    ProgramResult Run(const std::vector<std::string>& arguments) const;
    // The output as grim shows it; empty when it cannot be taken.
    PngPixels Shoot() const;
    // A window as sway holds it: its kind ("floating_con" or "con" for a tiled one), its client area on the
    // output, and whether it has the seat's focus (the keyboard's, where the seat has one).
    struct Window {
        std::string Kind;
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        bool Focused = false;
    };
    // The window with that title; nothing while there is none.
    std::optional<Window> FindWindow(const std::string& title) const;
    // Whether sway holds no window of any client, as before a program starts.
    bool ShowsNoWindow() const;
    // Clicks the left button at a point of the output, twice for a double click.
    void ClickAt(int x, int y, int clicks = 1) const;
    // Turns the pointer's wheel at a point of the output by the steps (positive ones towards the user);
    // whether the compositor took them from the seat's pointer, and so sent them to the window under it.
    bool ScrollAt(int x, int y, int steps);
    // Moves the pointer to a point of the output.
    void PointAt(int x, int y) const;

private:
    // Starts the tool that holds a pointer and a keyboard on the seat, which a headless compositor has not
    // got, so that clicks reach the windows and a window gets the keyboard focus.
    void GiveTheSeatItsInput();
    // What jq prints for the query (its options and filter) over sway's tree of outputs and windows.
    std::string AskTree(const std::vector<std::string>& query) const;
    // The environment changes that put a program into the session.
    std::vector<std::string> SessionVariables() const;
    // The command run as the session's user with the session's variables.
    std::vector<std::string> InSession(const std::vector<std::string>& command) const;
    // The command that runs what follows it as the session's user; nothing where the test is that user.
    std::vector<std::string> AsUser() const;

    TempFolder folder_;  // home/, run/ and the compositor's configuration
    std::string problem_;
    uid_t user_ = 0;
    gid_t group_ = 0;
    pid_t compositor_ = -1;
    pid_t input_ = -1;        // the tool that gives the seat its pointer and keyboard
    int inputCommands_ = -1;  // where that tool reads what to do with its pointer
    int scrolls_ = 0;         // the scrolls sent to it, each of which it confirms once the compositor has it
    std::string waylandDisplay_;
    std::string swaySocket_;
};

// Whether two pixels differ by at most the compositor's own colour handling in each channel (8).
bool Near(std::uint32_t a, std::uint32_t b);

// How many pixels of the bitmap, placed at (left, top) of the screenshot, differ from the screenshot by more
// than the compositor's own scaling and colour handling may change them (8 in a channel); -1 where it does not
// fit.
int PixelsFarFrom(const PngPixels& shot, int left, int top, const TBitmap& bitmap);
