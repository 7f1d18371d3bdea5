#include "platform/desktop/PcmanfmDesktopConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/CaseName.h"

namespace {

struct ConfigCase {
    const char* Name;
    std::string Before;
    std::string Picture;
    std::string After;

    friend void PrintTo(const ConfigCase& c, std::ostream* out) { *out << c.Name; }
};

const ConfigCase ConfigCases[] = {
    {"NoFileYet", "", "/home/ola/w.png",
     "[*]\nwallpaper=/home/ola/w.png\nwallpaper_common=1\nwallpaper_mode=stretch\n"},
    // pcmanfm's own file: the desktop's keys replaced in place, the others and the icons' places kept.
    {"PcmanfmsOwnFile",
     "[*]\nwallpaper_mode=fit\nwallpaper_common=0\nwallpapers_configured=2\nwallpaper0=/a.jpg\n"
     "desktop_bg=#000000\nwallpaper=/a.jpg\n\n[trash-can]\nx=10\ny=20\n",
     "/w.png",
     "[*]\nwallpaper_mode=stretch\nwallpaper_common=1\nwallpapers_configured=2\nwallpaper0=/a.jpg\n"
     "desktop_bg=#000000\nwallpaper=/w.png\n\n[trash-can]\nx=10\ny=20\n"},
    // The keys missing from the desktop's group join it before the next group; an icon's "wallpaper" stays.
    {"KeysMissingFromTheGroup", "[*]\ndesktop_bg=#112233\n[wallpaper]\nwallpaper=/icon\n", "/w.png",
     "[*]\ndesktop_bg=#112233\nwallpaper=/w.png\nwallpaper_common=1\nwallpaper_mode=stretch\n[wallpaper]\n"
     "wallpaper=/icon\n"},
    {"OnlyIconsPlaces", "[home]\nx=1\ny=2\n", "/w.png",
     "[*]\nwallpaper=/w.png\nwallpaper_common=1\nwallpaper_mode=stretch\n\n[home]\nx=1\ny=2\n"},
    // A twice-written key is written once; a key file's escapes for a leading blank and a backslash.
    {"EscapesAndDuplicates", "[*]\nwallpaper=/a\nwallpaper=/b\n", " /my\\folder/w.png",
     "[*]\nwallpaper=\\s/my\\\\folder/w.png\nwallpaper_common=1\nwallpaper_mode=stretch\n"},
};

class PcmanfmDesktopConfig : public testing::TestWithParam<ConfigCase> {};

TEST_P(PcmanfmDesktopConfig, SetsTheMonitorsWallpaperAndKeepsTheRest)
{
    const ConfigCase& c = GetParam();
    EXPECT_EQ(WithMonitorWallpaper(c.Before, c.Picture), c.After);
}

INSTANTIATE_TEST_SUITE_P(Files, PcmanfmDesktopConfig, testing::ValuesIn(ConfigCases), CaseName());

}  // namespace
