/*
 * Loads real folders of small generated files and checks the resulting picture list: which files
 * are in it and in what order, what their thumbnails hold, and what happens when a file cannot be
 * decoded or a folder is empty or missing. The fixture supplies the folder and records the errors
 * shown. The last test draws list entries into grid cells and reads the canvas back pixel by
 * pixel.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/catalogue/InCatalogueFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ReferenceDecoder.h"

namespace {

class Catalogue : public InCatalogueFolder {
protected:
    // Names come back in list order, so comparing the vectors checks order as well as content.
    std::vector<AnsiString> NamesOf(const TPictureList& pictures) const
    {
        std::vector<AnsiString> names;
        for (const auto& picture : pictures)
            names.push_back(picture->GetPictureFile());
        return names;
    }

    std::vector<std::uint8_t> picture_ = MakeJpeg({.Width = 160, .Height = 120});
};

TEST_F(Catalogue, ListsTheJpgAndJpegFilesOfTheSearchInItsOrderAndSkipsFolders)
{
    for (const char* name : {"b.jpg", "a.jpg", "sunset.JPEG", "night.jpeg", "b.jpeg", "notes.txt", "photo.jpeg.bak",
                             "scan.jpe", "x.jpegg"})
        folder_.Write(name, picture_);
    // These folders carry picture extensions, so a search by name alone would list them.
    std::filesystem::create_directory(folder_.PathOf("x.jpg"));
    std::filesystem::create_directory(folder_.PathOf("y.jpeg"));
    const auto pictures = LoadPictures(folder_.Path());
    EXPECT_EQ(NamesOf(*pictures), (std::vector<AnsiString>{"a.jpg", "b.jpeg", "b.jpg", "night.jpeg", "sunset.JPEG"}));
}

TEST_F(Catalogue, ListsHiddenReadOnlyAndCapitalisedFiles)
{
    folder_.Write(".hidden.jpg", picture_);
    folder_.Write("LOUD.JPG", picture_);
    const std::string locked = folder_.Write("locked.jpg", picture_);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    const auto pictures = LoadPictures(folder_.Path());
    // Case is ignored in the order: "locked" precedes "LOUD" because c comes before u, while plain
    // byte order would put the capitals first.
    EXPECT_EQ(NamesOf(*pictures), (std::vector<AnsiString>{".hidden.jpg", "locked.jpg", "LOUD.JPG"}));
    EXPECT_TRUE(shown_.Errors().empty());
}

TEST_F(Catalogue, AnUndecodableFileIsListedWhiteAfterItsErrorIsShown)
{
    folder_.Write("a.jpg", picture_);
    folder_.Write("b.jpg", {'B', 'M', 0, 0});
    folder_.Write("c.jpg", picture_);
    const auto pictures = LoadPictures(folder_.Path());
    ASSERT_EQ(NamesOf(*pictures), (std::vector<AnsiString>{"a.jpg", "b.jpg", "c.jpg"}));
    // Exactly one error is expected, so the good files on either side of the broken one load
    // without complaint.
    EXPECT_EQ(shown_.Errors(), (std::vector<AnsiString>{"Not a JPEG file: starts with 0x42 0x4d."}));

    const TBitmap& broken = (*pictures)[1]->GetThumbnail();
    // The size is asserted first because the loops below read rows and columns up to it.
    ASSERT_EQ(broken.Width(), 80);
    ASSERT_EQ(broken.Height(), 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(broken.ScanLine(y)[x], 0xFFFFFFu) << x << "," << y;
}

TEST_F(Catalogue, ThumbnailsSqueezeTheWholePictureTo80By60)
{
    folder_.Write("wide.jpg", MakeJpeg({.Width = 800, .Height = 120}));
    const auto pictures = LoadPictures(folder_.Path());
    ASSERT_EQ(pictures->size(), 1u);
    const DecodedJpeg reference = ReferenceDecode(folder_.PathOf("wide.jpg"));
    const TBitmap& thumbnail = (*pictures)[0]->GetThumbnail();
    // 800 / 80 is 10 and 120 / 60 is 2, so a thumbnail pixel is the single source pixel at (10x,
    // 2y), not an average: the last one, (79, 59), comes from (790, 118). The proportions of the
    // picture are not kept.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(thumbnail.ScanLine(y)[x], reference.Rgb(10 * x, 2 * y)) << x << "," << y;
}

TEST_F(Catalogue, AnEmptyOrMissingFolderGivesNoPictures)
{
    EXPECT_TRUE(LoadPictures(folder_.Path())->empty());
    // The result is dereferenced at once, so even a missing folder must give an empty list, not a
    // null pointer.
    EXPECT_TRUE(LoadPictures(folder_.PathOf("missing"))->empty());
}

TEST_F(Catalogue, ACellShowsItsRowsThumbnailAndRowsPastTheEndShowNothing)
{
    folder_.Write("a.jpg", picture_);
    folder_.Write("b.jpg", MakeJpeg({.Width = 160, .Height = 120, .Colour = JpegColour::Grey}));
    const auto pictures = LoadPictures(folder_.Path());
    TBitmap canvas;
    canvas.SetSize(100, 200);
    // The right and bottom edges are exclusive: 85 - 5 and 120 - 60 give exactly the 80 by 60 of a
    // thumbnail.
    const TRect cell = Rect(5, 60, 85, 120);
    // With two pictures the valid rows are 0 and 1. Tried here are the row just past the end, a
    // second column beside a valid row, and a negative row; a null list follows.
    for (auto [col, row] : {std::pair{0, 2}, {1, 1}, {0, -1}})
        DrawPictureCell(pictures.get(), *canvas.Canvas(), col, row, cell);
    DrawPictureCell(nullptr, *canvas.Canvas(), 0, 0, cell);
    // Also relies on a newly sized bitmap being white.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(canvas.ScanLine(y)[x], 0xFFFFFFu) << "nothing drawn outside the catalogue";

    // Row 1 draws the second picture, which is grey so that it differs from the first.
    DrawPictureCell(pictures.get(), *canvas.Canvas(), 0, 1, cell);
    const TBitmap& last = (*pictures)[1]->GetThumbnail();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(canvas.ScanLine(60 + y)[5 + x], last.ScanLine(y)[x]);
    // The pixels just above the cell and just right of it must stay untouched.
    EXPECT_EQ(canvas.ScanLine(59)[5], 0xFFFFFFu);
    EXPECT_EQ(canvas.ScanLine(60)[85], 0xFFFFFFu);
}

}  // namespace
