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
    std::filesystem::remove(source);
    folder_.Write("a.jpg", MakeJpeg({.Width = 160, .Height = 120}));
    folder_.Write("B.png", png);
    folder_.Write("d.Png", std::vector<std::uint8_t>(png.begin(), png.begin() + 60));
    folder_.Write("e.webp", {'R', 'I', 'F', 'F'});
    folder_.Write("notes.pngx", png);
    std::filesystem::create_directory(folder_.PathOf("f.webp"));

    const auto pictures = LoadPictures(folder_.Path());
    std::vector<AnsiString> names;
    for (const auto& picture : *pictures)
        names.push_back(picture->GetPictureFile());
    EXPECT_EQ(names, (std::vector<AnsiString>{"a.jpg", "B.png", "c.WEBP", "d.Png", "e.webp"}));
    std::vector<AnsiString> decoded;
    for (const Obrazek* picture : DecodedPictures(*pictures))
        decoded.push_back(picture->GetPictureFile());
    EXPECT_EQ(decoded, (std::vector<AnsiString>{"a.jpg", "B.png", "c.WEBP"}));
    for (std::size_t i = 0; i < pictures->size(); ++i)
        EXPECT_EQ(AllWhite((*pictures)[i]->GetThumbnail()), i >= 3) << names[i];
    const auto boxes = shown_.All();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].Title.find("d.Png"), std::string::npos);
    EXPECT_NE(boxes[1].Title.find("e.webp"), std::string::npos);
}

TEST_F(PictureFormatsCatalogue, AFolderWithNoPictureSaysSoOnStandardError)
{
    folder_.Write("notes.txt", {'x'});
    testing::internal::CaptureStderr();
    const auto pictures = LoadPictures(folder_.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pictures->empty());
    EXPECT_EQ(said, "pulvane: no pictures in " + std::filesystem::canonical(folder_.Path()).string() +
                        " (JPEG, PNG or WebP)\n");

    folder_.Write("one.webp", {'R', 'I', 'F', 'F'});
    testing::internal::CaptureStderr();
    LoadPictures(folder_.Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("no pictures"), std::string::npos);
}

}  // namespace
