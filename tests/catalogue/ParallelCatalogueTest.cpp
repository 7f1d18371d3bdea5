// The catalogue decodes its thumbnails on every core; what the user sees must be what one decode after
// another gives: the items in the order of the search, each thumbnail as a full decode sampled, and the
// errors shown in the order of their files.
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include "tests/catalogue/InCatalogueFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ReferenceBitmap.h"

namespace {

struct CatalogueFile {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    const char* ShownError;  // null for a picture that decodes
};

std::vector<std::uint8_t> CutInHalf(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

class ParallelCatalogue : public InCatalogueFolder {
protected:
    // Every picture kind, large enough that rows are passed over, with broken files among and after them, in
    // the order the search returns them.
    const std::vector<CatalogueFile> files_ = {
        {"a-420.jpg", MakeJpeg({.Width = 1200, .Height = 900}), nullptr},
        {"b-cut.jpg", CutInHalf(MakeJpeg({.Width = 1200, .Height = 900})), "Premature end of JPEG file."},
        {"c-444.jpg", MakeJpeg({.Width = 1000, .Height = 800, .Colour = JpegColour::Colour444}), nullptr},
        {"d-progressive.jpg", MakeJpeg({.Width = 1100, .Height = 700, .Progressive = true}), nullptr},
        {"e-bitmap.jpg", {'B', 'M', 0, 0}, "Not a JPEG file: starts with 0x42 0x4d."},
        {"f-grey.jpg", MakeJpeg({.Width = 900, .Height = 1300, .Colour = JpegColour::Grey}), nullptr},
        {"g-small.jpg", MakeJpeg({.Width = 50, .Height = 30}), nullptr},
        {"h-empty.jpg", {}, "Empty input file."},
    };
};

TEST_F(ParallelCatalogue, ShowsWhatDecodingOneFileAfterAnotherShows)
{
    for (const CatalogueFile& file : files_)
        folder_.Write(file.Name, file.Bytes);

    const auto pictures = LoadPictures(folder_.Path());

    ASSERT_EQ(pictures->size(), files_.size());
    std::vector<AnsiString> expectedErrors;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const CatalogueFile& file = files_[i];
        EXPECT_EQ((*pictures)[i]->GetPictureFile(), file.Name);
        TBitmap white;
        white.SetSize(80, 60);
        const auto expected =
            file.ShownError ? nullptr : ReferenceFitted(*ReferenceBitmap(folder_.PathOf(file.Name)), 80, 60);
        EXPECT_TRUE(SamePixels(expected ? *expected : white, (*pictures)[i]->GetThumbnail())) << file.Name;
        if (file.ShownError)
            expectedErrors.push_back(file.ShownError);
    }
    EXPECT_EQ(shown_.Errors(), expectedErrors);
}

}  // namespace
