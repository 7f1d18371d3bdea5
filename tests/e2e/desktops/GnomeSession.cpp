#include "tests/e2e/desktops/GnomeSession.h"

#include <cstdlib>
#include <filesystem>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/UnprivilegedUser.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

// The shell's Wayland socket in the session's own runtime folder, where it is the first.
constexpr char WaylandDisplay[] = "wayland-0";

// Saves the screen as the PNG file named by its argument. The shell takes screenshots only for the few
// callers it trusts, known by the names they own on the session bus; GNOME's screenshot tool is one.
constexpr char ScreenshotTool[] = R"(
import sys, dbus
bus = dbus.SessionBus()
bus.request_name("org.gnome.Screenshot", dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
shell = bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
taken, _ = shell.Screenshot(False, False, sys.argv[1], dbus_interface="org.gnome.Shell.Screenshot")
sys.exit(0 if taken else 1)
)";

// Gives the shell's monitors the scales named by its arguments, in the order of their connectors (Meta-0, Meta-1,
// ...), side by side from the left in the shell's logical layout, the first the primary.
constexpr char ScalingTool[] = R"py(
import sys, dbus
scales = [float(scale) for scale in sys.argv[1:]]
bus = dbus.SessionBus()
config = dbus.Interface(bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"),
                        "org.gnome.Mutter.DisplayConfig")
serial, monitors, _, properties = config.GetCurrentState()
if properties.get("layout-mode") != 1:
    sys.exit("the shell lays its monitors out in physical pixels (layout-mode %s)" % properties.get("layout-mode"))
logical = []
left = 0
for (names, modes, _), scale in zip(sorted(monitors, key=lambda monitor: monitor[0][0]), scales):
    mode = next(mode for mode in modes if mode[6].get("is-current"))
    if scale not in mode[5]:
        sys.exit("%s cannot take the scale %s, only %s" % (names[0], scale, list(mode[5])))
    logical.append(dbus.Struct((dbus.Int32(left), dbus.Int32(0), dbus.Double(scale), dbus.UInt32(0), not logical,
                                dbus.Array([(names[0], mode[0], dbus.Dictionary({}, signature="sv"))],
                                           signature="(ssa{sv})"))))
    left += round(mode[1] / scale)
config.ApplyMonitorsConfig(serial, dbus.UInt32(1), dbus.Array(logical, signature="(iiduba(ssa{sv}))"),
                           dbus.Dictionary({}, signature="sv"))
)py";

// Debian's Python, for which python3-dbusmock and python3-dbus are installed, whatever else PATH offers.
constexpr char Python[] = "/usr/bin/python3";

// The shell's D-Bus call that gets or sets whether its overview is open; a value to set follows it.
std::vector<std::string> OverviewProperty(const std::string& method)
{
    return {"gdbus",
            "call",
            "--session",
            "--dest",
            "org.gnome.Shell",
            "--object-path",
            "/org/gnome/Shell",
            "--method",
            "org.freedesktop.DBus.Properties." + method,
            "org.gnome.Shell",
            "OverviewActive"};
}

}  // namespace

GnomeSession::GnomeSession(const std::string& home, const std::vector<std::pair<int, int>>& monitors,
                           const std::vector<double>& scales)
    : home_(home)
{
    fs::create_directory(folder_.PathOf("run"));
    fs::permissions(folder_.PathOf("run"), fs::perms::owner_all);
    GiveToUnprivilegedUser(folder_.Path());
    GiveToUnprivilegedUser(home_);
    variables_ = {"HOME=" + home_, "XDG_RUNTIME_DIR=" + folder_.PathOf("run"),
                  "PATH=" + std::string(std::getenv("PATH")), "XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland"};

    systemBus_ = std::make_unique<PrivateBus>(std::vector<std::string>{}, InSession({}));
    if (systemBus_->Address().empty()) {
        problem_ = "the system bus did not start";
        return;
    }
    variables_.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + systemBus_->Address());
    sessionBus_ = std::make_unique<PrivateBus>(std::vector<std::string>{}, InSession({}));
    if (sessionBus_->Address().empty()) {
        problem_ = "the session bus did not start";
        return;
    }
    variables_.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus_->Address());

    const std::string logindLog = folder_.PathOf("logind.log");
    logind_ = StartWritingTo(InSession({Python, "-m", "dbusmock", "--system", "--template", "logind"}), logindLog);
    const std::vector<std::string> askLogind = {"gdbus",
                                                "introspect",
                                                "--system",
                                                "--dest",
                                                "org.freedesktop.login1",
                                                "--object-path",
                                                "/org/freedesktop/login1"};
    if (!WaitFor([&] { return Run(askLogind).ExitCode == 0; }, 60)) {
        problem_ = "the stand-in for logind did not answer: " + FileText(logindLog);
        return;
    }
    if (!scales.empty() &&
        Run({"gsettings", "set", "org.gnome.mutter", "experimental-features", "['scale-monitor-framebuffer']"})
                .ExitCode != 0) {
        problem_ = "the shell's layout in logical pixels could not be asked for";
        return;
    }
    StartShell(monitors);
    if (problem_.empty() && !scales.empty())
        Scale(scales);
}

void GnomeSession::Scale(const std::vector<double>& scales)
{
    std::vector<std::string> command = {Python, "-c", ScalingTool};
    for (const double scale : scales)
        command.push_back(std::to_string(scale));
    if (const ProgramResult scaled = Run(command); scaled.ExitCode != 0)
        problem_ = "the monitors' scales were not taken: " + scaled.Output;
}

GnomeSession::~GnomeSession()
{
    Stop(shell_);
    Stop(logind_);
}

void GnomeSession::StartShell(const std::vector<std::pair<int, int>>& monitors)
{
    const std::string log = folder_.PathOf("gnome-shell.log");
    std::vector<std::string> shell = {"gnome-shell", "--headless", "--wayland", "--no-x11"};
    for (const auto& [width, height] : monitors) {
        shell.push_back("--virtual-monitor");
        shell.push_back(std::to_string(width) + "x" + std::to_string(height));
    }
    shell_ = StartWritingTo(InSession(shell), log);
    // The shell opens its overview once it has started up, and answers for it on the session bus.
    if (!WaitFor([&] { return OverviewIs(true); }, 120)) {
        problem_ = "gnome-shell did not come up: " + FileText(log);
        return;
    }
    variables_.push_back("WAYLAND_DISPLAY=" + std::string(WaylandDisplay));
}

std::vector<std::string> GnomeSession::InSession(const std::vector<std::string>& command) const
{
    std::vector<std::string> words = {"env", "-i"};
    words.insert(words.end(), variables_.begin(), variables_.end());
    words.insert(words.end(), command.begin(), command.end());
    return AsUnprivilegedUser(words);
}

pid_t GnomeSession::Start(const std::string& program, const std::string& folder) const
{
    // The session's user writes the file, in the session's folder, which is the user's.
    const std::vector<std::string> command =
        InSession({"sh", "-c", R"(exec "$0" >"$1" 2>&1)", program, folder_.PathOf("program.log")});
    return StartInFolder(command.front(), folder, {}, {command.begin() + 1, command.end()});
}

std::string GnomeSession::ProgramOutput() const { return FileText(folder_.PathOf("program.log")); }

ProgramResult GnomeSession::Run(const std::vector<std::string>& command) const
{
    return RunProgram(InSession(command));
}

PngPixels GnomeSession::Shoot() const
{
    const std::string shot = folder_.PathOf("screen.png");
    fs::remove(shot);
    if (Run({Python, "-c", ScreenshotTool, shot}).ExitCode != 0)
        return {};
    return ReadPng(shot);
}

bool GnomeSession::OverviewIs(bool active) const
{
    const ProgramResult said = Run(OverviewProperty("Get"));
    return said.ExitCode == 0 && said.Output.find(active ? "<true>" : "<false>") != std::string::npos;
}

bool GnomeSession::LeaveOverview() const
{
    std::vector<std::string> close = OverviewProperty("Set");
    close.push_back("<false>");
    Run(close);
    return WaitFor([&] { return OverviewIs(false); }, 30);
}
