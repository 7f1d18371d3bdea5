/*
 * Sets the wallpaper through the real gsettings and GNOME's installed schema, then reads the keys
 * back to see what a desktop would find. The settings live in a key file in the test's folder. The
 * picture is followed from the picture-uri key to the file it names, which is decoded and compared
 * with the source. Where the tools or the schema are absent, the tests are skipped.
 */
#include "platform/desktop/DesktopWallpaper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"

namespace {

constexpr char Background[] = "org.gnome.desktop.background";

// The file a "file://" URI names, its percent-encoding undone; empty for anything else.
std::string PathOfUri(const std::string& uri)
{
    constexpr std::string_view Scheme = "file://";
    if (!uri.starts_with(Scheme))
        return {};
    std::string path;
    for (std::size_t i = Scheme.size(); i < uri.size(); ++i) {
        // Two more characters must follow the percent sign. "%C5" gives the single byte 0xC5; the
        // loop's own step then passes the second digit.
        if (uri[i] == '%' && i + 2 < uri.size()) {
            path += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

// GNOME's own settings tool and schema, on a settings file in the test's folder.
class GnomeSettings : public WallpaperSession {
protected:
    GnomeSettings()
    {
        // Chosen before any gsettings run, so that the tool and the code under test share this
        // file and leave the user's settings alone.
        environment_.Set("GSETTINGS_BACKEND", "keyfile");
        environment_.Set("XDG_CURRENT_DESKTOP", "GNOME");
    }

    void SetUp() override
    {
        if (!CanRun("gsettings") || !CanRun(ImageMagick))
            GTEST_SKIP() << "needs gsettings and " << ImageMagick;
        if (RunProgram({"gsettings", "list-keys", Background}).ExitCode != 0)
            GTEST_SKIP() << "the schema " << Background << " is not installed";
    }

    static std::string Get(const std::string& key)
    {
        const ProgramResult result = RunProgram({"gsettings", "get", Background, key});
        // Only the first line, without its newline; a string value keeps the quotes that gsettings
        // prints around it.
        return result.Output.substr(0, result.Output.find('\n'));
    }

    // The file that picture-uri names, as gsettings reads it back.
    static std::string PictureFile()
    {
        const std::string value = Get("picture-uri");
        // Takes off the two quotes. An empty string reads back as '' and gives no path.
        return value.size() > 2 ? PathOfUri(value.substr(1, value.size() - 2)) : std::string();
    }
};

TEST_F(GnomeSettings, ReadBackThePictureAndAFreshFileAfterTheNextChange)
{
    // Starting from "none" makes the change to 'zoom' visible below.
    ASSERT_EQ(RunProgram({"gsettings", "set", Background, "picture-options", "none"}).ExitCode, 0);
    const auto first = TestPicture(40, 30, 1);
    first->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::string firstFile = PictureFile();
    EXPECT_EQ(std::filesystem::path(firstFile).parent_path(), folder_.PathOf(AwkwardName + "/pulvane"));
    EXPECT_EQ(DecodedRgb(firstFile), RgbOf(*first));
    EXPECT_EQ(Get("picture-uri-dark"), Get("picture-uri"));
    EXPECT_EQ(Get("picture-options"), "'zoom'");

    const auto second = TestPicture(40, 30, 2);
    second->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const std::string secondFile = PictureFile();
    EXPECT_NE(secondFile, firstFile);
    EXPECT_EQ(DecodedRgb(secondFile), RgbOf(*second));
    EXPECT_EQ(Get("picture-uri-dark"), Get("picture-uri"));
    // The first copy goes once the second is in place.
    EXPECT_FALSE(std::filesystem::exists(firstFile));

    // Everything went to the test's own settings file.
    EXPECT_TRUE(std::filesystem::exists(folder_.PathOf("config/glib-2.0/settings/keyfile")));
}

TEST_F(GnomeSettings, APictureOptionThatShowsThePictureIsKept)
{
    // Unlike "none", "centered" shows a picture, so it must survive the change.
    ASSERT_EQ(RunProgram({"gsettings", "set", Background, "picture-options", "centered"}).ExitCode, 0);
    TestPicture(8, 8, 1)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    EXPECT_EQ(Get("picture-options"), "'centered'");
    EXPECT_TRUE(std::filesystem::exists(PictureFile()));
}

}  // namespace
