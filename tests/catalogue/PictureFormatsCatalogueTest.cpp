// PNG and WebP pictures join the catalogue beside the JPEG ones, in the one order of the folder search; broken
// ones of any format are reported once, stay white and are never picked. A folder with no picture says so.
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>

#include "tests/catalogue/InCatalogueFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"

namespace {

class PictureFormatsCatalogue : public InCatalogueFolder {};

// True when no pixel differs from white, which is also the answer for a bitmap without pixels. A
// picture that decoded to pure white would count as one left blank, so the fixtures need some
// pixel of another colour.
bool AllWhite(TBitmap& thumbnail)
{
    for (int y = 0; y < thumbnail.Height(); ++y)
        for (int x = 0; x < thumbnail.Width(); ++x)
            if (thumbnail.ScanLine(y)[x] != ColorToPixel(clWhite))
                return false;
    return true;
}

TEST_F(PictureFormatsCatalogue, TakesPngAndWebpInTheSearchOrderAndLeavesTheBrokenOnesWhite)
{
    const std::vector<std::uint8_t> png = MakePng({.ColourType = PNG_COLOR_TYPE_RGB});
    const std::string source = folder_.Write("source.png.txt", png);
    ASSERT_EQ(RunProgram({"cwebp", "-quiet", source, "-o", folder_.PathOf("c.WEBP")}).ExitCode, 0);
    // Must go before the load, so that the folder holds just the files whose names are compared
    // below.
    std::filesystem::remove(source);
    folder_.Write("a.jpg", MakeJpeg({.Width = 160, .Height = 120}));
    folder_.Write("B.png", png);
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, so 60 bytes end well past
    // the header: the file looks like a PNG and then breaks off.
    folder_.Write("d.Png", std::vector<std::uint8_t>(png.begin(), png.begin() + 60));
    folder_.Write("e.webp", {'R', 'I', 'F', 'F'});
    // The bytes are a whole PNG that would decode; the name alone keeps it out, as the extension
    // merely begins like a picture's.
    folder_.Write("notes.pngx", png);
    // A directory with a picture's extension must not be listed, nor reported as a broken picture.
    std::filesystem::create_directory(folder_.PathOf("f.webp"));

    const auto pictures = LoadPictures(folder_.Path());
    std::vector<AnsiString> names;
    for (const auto& picture : *pictures)
        names.push_back(picture->GetPictureFile());
    // The order ignores case: by plain byte values "B.png" would come before "a.jpg".
    EXPECT_EQ(names, (std::vector<AnsiString>{"a.jpg", "B.png", "c.WEBP", "d.Png", "e.webp"}));
    std::vector<AnsiString> decoded;
    for (const Obrazek* picture : DecodedPictures(*pictures))
        decoded.push_back(picture->GetPictureFile());
    EXPECT_EQ(decoded, (std::vector<AnsiString>{"a.jpg", "B.png", "c.WEBP"}));
    // Places 0 to 2 decoded and places 3 and 4 are broken, so the equality checks both that broken
    // ones stay white and that good ones do not.
    for (std::size_t i = 0; i < pictures->size(); ++i)
        EXPECT_EQ(AllWhite((*pictures)[i]->GetThumbnail()), i >= 3) << names[i];
    const auto boxes = shown_.All();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].Title.find("d.Png"), std::string::npos);
    EXPECT_NE(boxes[1].Title.find("e.webp"), std::string::npos);
}

TEST_F(PictureFormatsCatalogue, TakesHeicAvifJpegXlAndSvgByTheirExtensionsInAnyCase)
{
    // heif-enc knows a PNG by its extension.
    const std::string source = folder_.Write("source.png", MakePng({.ColourType = PNG_COLOR_TYPE_RGB}));
    ASSERT_EQ(RunProgram({"heif-enc", "-q", "60", source, "-o", folder_.PathOf("a.HEIC")}).ExitCode, 0);
    ASSERT_EQ(RunProgram({"heif-enc", "-q", "60", source, "-o", folder_.PathOf("b.heif")}).ExitCode, 0);
    ASSERT_EQ(RunProgram({"heif-enc", "-A", source, "-o", folder_.PathOf("c.Avif")}).ExitCode, 0);
    ASSERT_EQ(RunProgram({"cjxl", "--quiet", source, folder_.PathOf("d.jxl")}).ExitCode, 0);
    // The rectangle covers the left 4 of the 8 units in SVG's default black, so a drawn thumbnail
    // cannot be all white.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="4" height="6"/></svg>)";
    folder_.Write("e.SVG", {svg.begin(), svg.end()});
    const std::string svgz = folder_.PathOf("f.svgz");
    // The shell takes the two paths as its arguments $0 and $1, so they need no quoting inside the
    // script.
    ASSERT_EQ(RunProgram({"sh", "-c", "gzip -c \"$0\" > \"$1\"", folder_.PathOf("e.SVG"), svgz}).ExitCode, 0);
    folder_.Write("notes.svg.txt", {svg.begin(), svg.end()});
    // Left in place, the source would be a seventh picture in the list.
    std::filesystem::remove(source);

    const auto pictures = LoadPictures(folder_.Path());
    std::vector<AnsiString> decoded;
    for (const Obrazek* picture : DecodedPictures(*pictures))
        decoded.push_back(picture->GetPictureFile());
    EXPECT_EQ(decoded, (std::vector<AnsiString>{"a.HEIC", "b.heif", "c.Avif", "d.jxl", "e.SVG", "f.svgz"}));
    for (const auto& picture : *pictures)
        EXPECT_FALSE(AllWhite(picture->GetThumbnail())) << picture->GetPictureFile();
    EXPECT_TRUE(shown_.All().empty());
}

TEST_F(PictureFormatsCatalogue, AFolderWithNoPictureSaysSoOnStandardError)
{
    folder_.Write("notes.txt", {'x'});
    testing::internal::CaptureStderr();
    const auto pictures = LoadPictures(folder_.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pictures->empty());
    EXPECT_EQ(said, "pulvane: no pictures in " + std::filesystem::canonical(folder_.Path()).string() +
                        " (JPEG, PNG, WebP, HEIC, AVIF, SVG or JPEG XL)\n");

    // The message depends on what the search finds, not on what decodes: a broken picture is still
    // a picture.
    folder_.Write("one.webp", {'R', 'I', 'F', 'F'});
    testing::internal::CaptureStderr();
    LoadPictures(folder_.Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("no pictures"), std::string::npos);
}

}  // namespace
