#include "platform/desktop/DesktopWallpaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ranges>
#include <utility>

#include "platform/desktop/SwayPathWord.h"
#include "platform/desktop/WallpaperCopies.h"
#include "tests/desktop/StandInTools.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"

namespace {

using Calls = std::vector<std::vector<std::string>>;

// The copy a desktop was handed, written as each tool's language wants it; spelled out by hand for the
// awkward data folder.
struct CopyNames {
    std::string Path;
    std::string Uri;
    // gsettings parses a value as GVariant text, so a plain path has to arrive as a quoted string
    // with its own single quotes escaped.
    std::string GVariant;
    std::string SwayWord;
};

struct Answer {
    const char* Tool;
    const char* LastArgument;
    const char* Text;
};

struct DesktopCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Environment;
    std::vector<const char*> Tools;
    std::vector<Answer> Answers;
    // A function, not a list, because the copy's file name is known only after the wallpaper has
    // been set.
    std::function<Calls(const CopyNames&)> Expected;
};

void PrintTo(const DesktopCase& desktop, std::ostream* out) { *out << desktop.Name; }

constexpr char GnomeBackground[] = "org.gnome.desktop.background";

const DesktopCase DesktopCases[] = {
    {"GnomeWithDarkStyleAndNoPicture",
     {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
     {"gsettings"},
     {{"gsettings", GnomeBackground, "picture-options\npicture-uri\npicture-uri-dark\nprimary-color\n"},
      {"gsettings", "picture-options", "'none'\n"}},
     [](const CopyNames& copy) {
         // The option 'none' would hide any picture, so it becomes 'zoom' before the URI is set.
         // The dark key is set only because list-keys names it. Plain quotes around the URI are
         // enough, as a quote within it is already written %27.
         return Calls{{"gsettings", "get", GnomeBackground, "picture-options"},
                      {"gsettings", "set", GnomeBackground, "picture-options", "'zoom'"},
                      {"gsettings", "set", GnomeBackground, "picture-uri", "'" + copy.Uri + "'"},
                      {"gsettings", "list-keys", GnomeBackground},
                      {"gsettings", "set", GnomeBackground, "picture-uri-dark", "'" + copy.Uri + "'"}};
     }},
    {"BudgieBeforeTheDarkStyle",
     {{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}},
     {"gsettings"},
     {{"gsettings", GnomeBackground, "picture-options\npicture-uri\n"}, {"gsettings", "picture-options", "'scaled'\n"}},
     [](const CopyNames& copy) {
         // The counterpart of the case above: 'scaled' does show a picture and is left alone, and
         // with no picture-uri-dark in the listing no call sets it.
         return Calls{{"gsettings", "get", GnomeBackground, "picture-options"},
                      {"gsettings", "set", GnomeBackground, "picture-uri", "'" + copy.Uri + "'"},
                      {"gsettings", "list-keys", GnomeBackground}};
     }},
    {"CinnamonWithNoPicture",
     {{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}},
     {"gsettings"},
     {{"gsettings", "picture-options", "'none'\n"}},
     [](const CopyNames& copy) {
         return Calls{{"gsettings", "get", "org.cinnamon.desktop.background", "picture-options"},
                      {"gsettings", "set", "org.cinnamon.desktop.background", "picture-options", "'zoom'"},
                      {"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", "'" + copy.Uri + "'"}};
     }},
    {"Mate",
     {{"XDG_CURRENT_DESKTOP", "MATE"}},
     {"gsettings"},
     {},
     [](const CopyNames& copy) {
         // MATE's key holds a file path rather than a URI, so this is where the escaping of the
         // GVariant string is put to the test.
         return Calls{{"gsettings", "set", "org.mate.background", "picture-filename", copy.GVariant}};
     }},
    // Without an X display to ask, the monitor is the one RandR names none ("screen"); the workspaces are
    // xfwm4's four where its settings name no count. Those not there yet are made; every other one that is there is set
    // too.
    {"XfceOnEveryMonitorAndWorkspace",
     {{"XDG_CURRENT_DESKTOP", "XFCE"}},
     {"xfconf-query"},
     {{"xfconf-query", "-l",
       "/backdrop/screen0/monitor0/workspace0/last-image\n/backdrop/screen0/monitor0/workspace0/image-style\n"
       "/backdrop/screen0/monitorscreen/workspace1/last-image\n/desktop-icons/file-icons/show-home\n"}},
     [](const CopyNames& copy) {
         // A property that does not exist yet needs -n to create it and -t to give its type.
         const auto made = [&](const std::string& property) {
             return std::vector<std::string>{"xfconf-query", "-c", "xfce4-desktop", "-p", property,
                                             "-n",           "-t", "string",        "-s", copy.Path};
         };
         const auto set = [&](const std::string& property) {
             return std::vector<std::string>{"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-s", copy.Path};
         };
         // Four workspaces on "monitorscreen" are wanted and the listing has only workspace1
         // there, so 0, 2 and 3 are made. Then the two last-image properties that were listed are
         // set, monitor0's included. The listed image-style and show-home do not end in last-image
         // and get no call.
         return Calls{{"xfconf-query", "-c", "xfce4-desktop", "-l"},
                      {"xfconf-query", "-c", "xfwm4", "-p", "/general/workspace_count"},
                      made("/backdrop/screen0/monitorscreen/workspace0/last-image"),
                      made("/backdrop/screen0/monitorscreen/workspace2/last-image"),
                      made("/backdrop/screen0/monitorscreen/workspace3/last-image"),
                      set("/backdrop/screen0/monitor0/workspace0/last-image"),
                      set("/backdrop/screen0/monitorscreen/workspace1/last-image")};
     }},
    {"KdeWithItsOwnTool",
     {{"XDG_CURRENT_DESKTOP", "KDE"}},
     {"plasma-apply-wallpaperimage", "dbus-send"},
     {},
     [](const CopyNames& copy) {
         // dbus-send is installed as well, yet Plasma's own tool goes first and its success ends
         // the matter.
         return Calls{{"plasma-apply-wallpaperimage", copy.Path}};
     }},
    {"KdeThroughPlasmaShell",
     {{"XDG_CURRENT_DESKTOP", "KDE"}},
     {"dbus-send"},
     {},
     [](const CopyNames& copy) {
         // The URI stands inside a single-quoted string of the script. The folder's own quotes
         // reach it as %27 and so cannot end that string early.
         return Calls{{"dbus-send", "--session", "--print-reply", "--dest=org.kde.plasmashell", "/PlasmaShell",
                       "org.kde.PlasmaShell.evaluateScript",
                       "string:var all = desktops();for (var i = 0; i < all.length; i++) {  all[i].wallpaperPlugin = "
                       "'org.kde.image';  all[i].currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];  "
                       "all[i].writeConfig('Image', '" +
                           copy.Uri + "');}"}};
     }},
    {"Lxqt",
     {{"XDG_CURRENT_DESKTOP", "LXQt"}},
     {"pcmanfm-qt"},
     {},
     [](const CopyNames& copy) {
         return Calls{{"pcmanfm-qt", "--set-wallpaper", copy.Path, "--wallpaper-mode=stretch"}};
     }},
    {"Lxde",
     {{"XDG_CURRENT_DESKTOP", "LXDE"}},
     {"pcmanfm"},
     {},
     [](const CopyNames& copy) {
         return Calls{{"pcmanfm", "--set-wallpaper", copy.Path}};
     }},
    {"SwayByName",
     {{"XDG_CURRENT_DESKTOP", "sway"}},
     {"swaymsg"},
     {},
     [](const CopyNames& copy) {
         // swaymsg joins its arguments into one command that sway splits again, so the path must
         // carry sway's quoting even though no shell is involved.
         return Calls{{"swaymsg", "output", "*", "bg", copy.SwayWord, "fill"}};
     }},
    {"SwayBySocket",
     {{"SWAYSOCK", "sway-ipc.sock"}, {"DISPLAY", ":0"}},
     {"swaymsg"},
     {},
     [](const CopyNames& copy) {
         // DISPLAY is set too, as it is under Xwayland; the socket still decides for sway.
         return Calls{{"swaymsg", "output", "*", "bg", copy.SwayWord, "fill"}};
     }},
    {"HyprlandWithHyprpaper",
     {{"HYPRLAND_INSTANCE_SIGNATURE", "instance"}},
     {"hyprctl"},
     {{"hyprctl", "", "ok\n"}},
     [](const CopyNames& copy) {
         // hyprpaper can show only a picture it has preloaded, hence the order. Nothing before the
         // comma means every monitor.
         return Calls{{"hyprctl", "hyprpaper", "preload", copy.Path},
                      {"hyprctl", "hyprpaper", "wallpaper", "," + copy.Path},
                      {"hyprctl", "hyprpaper", "unload", "all"}};
     }},
};

// A desktop's tools stood in for, alone on PATH, and "tapeta.bmp" in the current folder.
class StandInDesktop : public WallpaperSession {
protected:
    // The base class is built first, so folder_ is ready to hold the tools' folder.
    StandInDesktop() : tools_(folder_.PathOf("bin"))
    {
        // PATH names this folder alone, so a tool installed on the machine is not found by name
        // and a case sees just the tools it adds.
        environment_.Set("PATH", tools_.Folder());
        TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
    }

    void Prepare(const std::vector<std::pair<const char*, const char*>>& environment,
                 const std::vector<const char*>& tools, const std::vector<Answer>& answers)
    {
        for (const auto& [name, value] : environment)
            environment_.Set(name, value);
        for (const char* tool : tools)
            tools_.Add(tool);
        for (const Answer& answer : answers)
            tools_.Answer(answer.Tool, answer.LastArgument, answer.Text);
    }

    // Only the file name is taken from the copy that was found; the folder is the one expected. A
    // copy written elsewhere would therefore not match the recorded calls.
    CopyNames NamesOf(const std::string& copy) const
    {
        const std::string tail = "/pulvane/" + std::filesystem::path(copy).filename().string();
        // A space becomes %20 in the URI, and Ż, two bytes in UTF-8, becomes %C5%BB. The GVariant
        // string escapes just the single quotes. The sway word puts spaces and double quotes in
        // single quotes, and single quotes in double ones. The test folder's own path goes in as
        // it is, so it must hold no character that needs escaping.
        return {folder_.PathOf(AwkwardName) + tail,
                "file://" + folder_.Path() + "/Tapety%20%27moje%27%20%22nowe%22%20100%25%20%C5%BB%C3%B3%C5%82%C4%87" +
                    tail,
                "'" + folder_.Path() + "/Tapety \\'moje\\' \"nowe\" 100% Żółć" + tail + "'",
                folder_.Path() + R"(/Tapety' '"'"moje"'"' ''"'nowe'"'' '100%' 'Żółć)" + tail};
    }

    // The programs in the order they ran, repeats kept: two calls of gsettings give its name
    // twice.
    std::vector<std::string> ToolsRun() const
    {
        std::vector<std::string> names;
        for (const auto& call : tools_.Calls())
            names.push_back(call.front());
        return names;
    }

    const StandInTools tools_;
};

// The parameter comes in through WithParamInterface so that StandInDesktop itself stays free of it
// and can also serve the table of refusals and the plain TEST_F tests.
class EveryDesktop : public StandInDesktop, public testing::WithParamInterface<DesktopCase> {};

TEST_P(EveryDesktop, IsHandedACopyInTheDataFolderInItsOwnTerms)
{
    Prepare(GetParam().Environment, GetParam().Tools, GetParam().Answers);
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    // The whole list is compared, so an extra call, a missing one or a changed order fails as
    // surely as a wrong argument.
    EXPECT_EQ(tools_.Calls(), GetParam().Expected(NamesOf(copies.front())));
}

// GoogleTest builds the test's name from Name, which must therefore be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StandIns, EveryDesktop, testing::ValuesIn(DesktopCases),
                         [](const testing::TestParamInfo<DesktopCase>& test) { return test.param.Name; });

struct RefusalCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Environment;
    std::vector<const char*> Tools;
    std::vector<Answer> Answers;
    std::vector<std::pair<const char*, int>> Statuses;
    // How far the attempt got before it gave up. An empty list means that no tool was started at
    // all.
    std::vector<std::string> ToolsRun;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.Name; }

// Refusal takes several forms here: no desktop recognised, the tool absent (pcmanfm does not do
// for LXQt, which needs pcmanfm-qt), a failing exit status, or, for hyprctl, an answer other than
// "ok" with no failing status set.
const RefusalCase RefusalCases[] = {
    {"NoDesktopAtAll", {}, {"gsettings", "swaymsg"}, {}, {}, {}},
    {"WaylandWithoutAKnownCompositor",
     {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "niri"}, {"DISPLAY", ":0"}},
     {"gsettings", "swaymsg"},
     {},
     {},
     {}},
    {"GsettingsFails",
     {{"XDG_CURRENT_DESKTOP", "GNOME"}},
     {"gsettings"},
     {},
     {{"gsettings", 1}},
     {"gsettings", "gsettings"}},
    {"ToolNotInstalled", {{"XDG_CURRENT_DESKTOP", "LXQt"}}, {"pcmanfm"}, {}, {}, {}},
    // Listing an empty channel fails as well; making the first property is where the refusal shows.
    {"XfceCannotMakeAProperty",
     {{"XDG_CURRENT_DESKTOP", "XFCE"}},
     {"xfconf-query"},
     {},
     {{"xfconf-query", 1}},
     {"xfconf-query", "xfconf-query", "xfconf-query"}},
    {"KdeToolFailsWithoutTryingTheScript",
     {{"XDG_CURRENT_DESKTOP", "KDE"}},
     {"plasma-apply-wallpaperimage", "dbus-send"},
     {},
     {{"plasma-apply-wallpaperimage", 1}},
     {"plasma-apply-wallpaperimage"}},
    {"SwayRefuses", {{"XDG_CURRENT_DESKTOP", "sway"}}, {"swaymsg"}, {}, {{"swaymsg", 2}}, {"swaymsg"}},
    {"HyprpaperAnswersWithAnError",
     {{"XDG_CURRENT_DESKTOP", "Hyprland"}},
     {"hyprctl"},
     {{"hyprctl", "", "wallpaper failed (not preloaded)\n"}},
     {},
     {"hyprctl", "hyprctl"}},
};

class DesktopRefusal : public StandInDesktop, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DesktopRefusal, IsTheResult)
{
    Prepare(GetParam().Environment, GetParam().Tools, GetParam().Answers);
    for (const auto& [tool, status] : GetParam().Statuses)
        tools_.ExitWith(tool, status);
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    // The false result alone would not tell a refusal at the right step from one too early, nor
    // show that a fallback was wrongly tried.
    EXPECT_EQ(ToolsRun(), GetParam().ToolsRun);
}

INSTANTIATE_TEST_SUITE_P(StandIns, DesktopRefusal, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.Name; });

using DesktopCall = StandInDesktop;

TEST_F(DesktopCall, HyprpaperIsNotHandedAPathItsRequestsCannotName)
{
    // The awkward folder of the other tests has spaces, quotes and a percent sign and is handed to
    // hyprpaper; what this one adds is the "#". The refusal comes before the first request, so not
    // even a preload is recorded.
    environment_.Set("XDG_DATA_HOME", folder_.PathOf("data #1"));
    Prepare({{"HYPRLAND_INSTANCE_SIGNATURE", "instance"}}, {"hyprctl"}, {});
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    EXPECT_TRUE(tools_.Calls().empty());
}

TEST_F(DesktopCall, ARelativeNameIsReadFromTheCurrentFolderAndEveryPathHandedOverIsAbsolute)
{
    // A name and a data folder starting with "-" would read as options to a tool; a relative
    // XDG_DATA_HOME is not used at all.
    std::filesystem::rename("tapeta.bmp", "-tapeta.bmp");
    environment_.Set("XDG_DATA_HOME", "-data");
    Prepare({{"XDG_CURRENT_DESKTOP", "LXDE"}}, {"pcmanfm"}, {});
    ASSERT_TRUE(SetDesktopWallpaper("-tapeta.bmp"));
    const Calls calls = tools_.Calls();
    ASSERT_EQ(calls.size(), 1u);
    // The call is pcmanfm, --set-wallpaper, path, so the path is at index 2. It lies in the
    // default data folder under the test's home, not in "-data".
    EXPECT_EQ(std::filesystem::path(calls[0][2]).parent_path(), folder_.PathOf("home/.local/share/pulvane"));
    EXPECT_TRUE(std::filesystem::exists(calls[0][2]));
}

// A monitor beside the primary that has a wallpaper of its own (its copy) shows it, on sway by the output's name;
// the primary's goes everywhere else first. The monitor's copy is kept.
TEST_F(DesktopCall, AMonitorWithItsOwnCopyShowsIt)
{
    const std::string own = WriteMonitorCopy(*TestPicture(16, 24, 3), "HDMI-A-2");
    // The listing puts eDP-1 first and at 0,0, which makes it the primary here; HDMI-A-2 is to its
    // right, at 64,0.
    Prepare({{"SWAYSOCK", "sway-ipc.sock"}}, {"swaymsg"},
            {{"swaymsg", "-p",
              "Output eDP-1 'Panel'\n  Current mode: 64x48 @ 60.000 Hz\n  Position: 0,0\n"
              "Output HDMI-A-2 'Monitor'\n  Current mode: 48x64 @ 60.000 Hz\n  Position: 64,0\n"}});
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 2u) << "the primary's copy and the monitor's own";
    // Nothing is assumed about the order of Copies(), so the primary's copy is the one that is not
    // the monitor's own.
    const std::string primary = copies[0] == own ? copies[1] : copies[0];
    // The "*" call has to come before the named one, or it would cover the monitor's own picture
    // again. Outputs are asked for only where a monitor has a copy: the sway cases in the table
    // have none and show no get_outputs.
    EXPECT_EQ(tools_.Calls(), (Calls{{"swaymsg", "-t", "get_outputs", "-p"},
                                     {"swaymsg", "output", "*", "bg", *SwayPathWord(primary), "fill"},
                                     {"swaymsg", "output", "HDMI-A-2", "bg", *SwayPathWord(own), "fill"}}));
}

// Hyprland: every monitor the primary's picture, then the other monitor its own, by name.
TEST_F(DesktopCall, AHyprlandMonitorWithItsOwnCopyShowsIt)
{
    const std::string own = WriteMonitorCopy(*TestPicture(16, 24, 3), "DP-2");
    Prepare({{"HYPRLAND_INSTANCE_SIGNATURE", "instance"}}, {"hyprctl"},
            {{"hyprctl", "", "ok\n"},
             {"hyprctl", "monitors",
              "Monitor eDP-1 (ID 0):\n\t64x48@60.00000 at 0x0\nMonitor DP-2 (ID 1):\n\t48x64@60.00000 at 64x0\n"}});
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 2u) << "the primary's copy and the monitor's own";
    const std::string primary = copies[0] == own ? copies[1] : copies[0];
    // Each picture is preloaded just before it is shown, and the one unload waits until both
    // monitors have theirs.
    EXPECT_EQ(tools_.Calls(), (Calls{{"hyprctl", "monitors"},
                                     {"hyprctl", "hyprpaper", "preload", primary},
                                     {"hyprctl", "hyprpaper", "wallpaper", "," + primary},
                                     {"hyprctl", "hyprpaper", "preload", own},
                                     {"hyprctl", "hyprpaper", "wallpaper", "DP-2," + own},
                                     {"hyprctl", "hyprpaper", "unload", "all"}}));
}

TEST_F(DesktopCall, OnlyAReadableBmpIsSet)
{
    Prepare({{"XDG_CURRENT_DESKTOP", "LXDE"}}, {"pcmanfm"}, {});
    std::ofstream("notes.bmp") << "not a picture";
    // No name, no file, and a file that is a BMP in name only: all are turned down before a copy
    // is written or a tool is run.
    for (const char* name : {"", "missing.bmp", "notes.bmp"})
        EXPECT_FALSE(SetDesktopWallpaper(name)) << name;
    EXPECT_TRUE(tools_.Calls().empty());
    EXPECT_TRUE(Copies().empty());
}

TEST_F(DesktopCall, EachChangeHandsOverAFreshCopyAndRemovesTheOneItReplaces)
{
    Prepare({{"XDG_CURRENT_DESKTOP", "GNOME"}}, {"gsettings"}, {});
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> first = Copies();
    ASSERT_EQ(first.size(), 1u);

    TestPicture(32, 24, 2)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> second = Copies();
    ASSERT_EQ(second.size(), 1u);
    // Under an unchanged name picture-uri would keep its old value, and the desktop would have no
    // change to notice.
    EXPECT_NE(second, first);
    const Calls calls = tools_.Calls();
    // Searched from the end, since both changes are in the record. Five words with the key at
    // index 3 is a "set"; a "get" has only four. The calls are kept in a named variable because
    // the iterator found points into it.
    const auto lastPicture = std::ranges::find_if(
        calls | std::views::reverse, [](const auto& call) { return call.size() == 5 && call[3] == "picture-uri"; });
    ASSERT_NE(lastPicture, (calls | std::views::reverse).end());
    EXPECT_EQ(lastPicture->back(), "'" + NamesOf(second.front()).Uri + "'");

    // A desktop that refused may still show the copy before, so it stays.
    tools_.ExitWith("gsettings", 1);
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    EXPECT_TRUE(std::filesystem::exists(second.front()));
}

TEST_F(DesktopCall, TheCopyIsAPngOfThePicture)
{
    if (!CanRun(ImageMagick))
        GTEST_SKIP() << ImageMagick << " is not installed";
    // At three bytes a pixel a row of 61 takes 183 bytes, not a multiple of four, so any row
    // padding carried into the PNG would shift the pixels and show.
    const auto picture = TestPicture(61, 17, 3);
    picture->SaveToFile("tapeta.bmp");
    const std::vector<std::uint8_t> bmp = ReadFileBytes("tapeta.bmp");
    Prepare({{"XDG_CURRENT_DESKTOP", "LXQt"}}, {"pcmanfm-qt"}, {});
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    const std::vector<std::uint8_t> png = ReadFileBytes(copies.front());
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(DecodedRgb(copies.front()), RgbOf(*picture));
    // The picture the user chose is only read: its bytes are the same as before the call.
    EXPECT_EQ(ReadFileBytes("tapeta.bmp"), bmp);
}

}  // namespace
