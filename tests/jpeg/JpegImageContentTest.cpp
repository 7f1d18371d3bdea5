// The image control shows a picture as what its first bytes say it is, whatever its name's extension.
#include "jpeg/JpegImage.h"

#include "tests/jpeg/JpegTestSupport.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"

namespace {

struct ContentCase {
    const char* Name;
    // Writes the file and returns its reference decode; `file` is the name to assign.
    std::function<std::unique_ptr<TBitmap>(const TempFolder& folder, std::string& file)> Make;

    friend void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.Name; }
};

const ContentCase ContentCases[] = {
    {"PngNamedJpg",
     [](const TempFolder& folder, std::string& file) {
         file = folder.Write("download.jpg", MakePng({}));
         return ToolDecodeOver({"pngtopam", "-alphapam", file}, ColorToPixel(clBackground));
     }},
    {"JpegNamedPng",
     [](const TempFolder& folder, std::string& file) {
         file = folder.Write("photo.png", MakeJpeg({.Width = 160, .Height = 120}));
         return ReferenceBitmap(file);
     }},
};

class JpegImageContentTest : public testing::TestWithParam<ContentCase>, protected JpegTestBase {};

TEST_P(JpegImageContentTest, ShowsThePictureTheFileHoldsWithoutABox)
{
    std::string file;
    const std::unique_ptr<TBitmap> reference = GetParam().Make(Folder, file);
    ASSERT_TRUE(reference);
    qvTJpegImage image(nullptr);
    image.TargetWidth = 80;
    image.TargetHeight = 60;

    image.SetFileName(file);

    EXPECT_TRUE(Shown.All().empty());
    EXPECT_TRUE(SamePixels(*ReferenceFitted(*reference, 80, 60), *image.Picture()->Bitmap()));
    ExpectNoFileLeftOpen();
}

INSTANTIATE_TEST_SUITE_P(Files, JpegImageContentTest, testing::ValuesIn(ContentCases), CaseName());

}  // namespace
