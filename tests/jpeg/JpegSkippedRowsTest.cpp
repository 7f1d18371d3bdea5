// A thumbnail decodes only the rows it shows and passes over the others, through libjpeg's skipping where
// that keeps the rows identical and by reading them elsewhere. Either way its pixels must be those of a full
// decode, and damage in the rows passed over must still fail the picture.
#include "jpeg/JpegImage.h"

#include "tests/jpeg/JpegTestSupport.h"
#include "tests/support/ReferenceBitmap.h"

namespace {

struct KindCase {
    const char* Name;
    JpegOptions Jpeg;

    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.Name; }
};

// Steps of 25 rows pass over whole blocks of rows; odd sizes end in partial blocks. 4:2:2 is read row by row.
const KindCase KindCases[] = {
    {"Baseline420", {.Width = 2000, .Height = 1500}},
    {"Baseline444", {.Width = 2000, .Height = 1500, .Colour = JpegColour::Colour444}},
    {"Baseline422", {.Width = 2000, .Height = 1500, .Colour = JpegColour::Colour422}},
    {"Grey", {.Width = 2000, .Height = 1500, .Colour = JpegColour::Grey}},
    {"Progressive420", {.Width = 2000, .Height = 1500, .Progressive = true}},
    {"Progressive444", {.Width = 2000, .Height = 1500, .Colour = JpegColour::Colour444, .Progressive = true}},
    {"OddSized420", {.Width = 1001, .Height = 757}},
    {"OddSizedProgressiveGrey", {.Width = 1001, .Height = 757, .Colour = JpegColour::Grey, .Progressive = true}},
};

class JpegSkippedRowsTest : public testing::TestWithParam<KindCase>, protected JpegTestBase {};

TEST_P(JpegSkippedRowsTest, ThumbnailEqualsTheFullDecodeSampled)
{
    const std::string path = WriteJpeg("picture.jpg", GetParam().Jpeg);
    qvTJpegImage image(nullptr);
    image.TargetWidth = 80;
    image.TargetHeight = 60;

    image.SetFileName(path);

    EXPECT_TRUE(Shown.Errors().empty());
    EXPECT_TRUE(SamePixels(*ReferenceFitted(*ReferenceBitmap(path), 80, 60), *image.Picture()->Bitmap()));
    ExpectNoFileLeftOpen();
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegSkippedRowsTest, testing::ValuesIn(KindCases), CaseName());

struct DamageCase {
    const char* Name;
    JpegColour Colour;
    // How much of the file is kept, in thousandths: half cuts into rows between two shown rows, 995 into the
    // rows after the last one shown.
    int KeptPerMille;

    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }
};

const DamageCase DamageCases[] = {
    {"Cut420BetweenShownRows", JpegColour::Colour420, 500},
    {"Cut420AfterTheLastShownRow", JpegColour::Colour420, 995},
    {"Cut444AfterTheLastShownRow", JpegColour::Colour444, 995},
    {"CutGreyBetweenShownRows", JpegColour::Grey, 500},
    {"Cut422AfterTheLastShownRow", JpegColour::Colour422, 995},
};

class JpegDamagePassedOverTest : public testing::TestWithParam<DamageCase>, protected JpegTestBase {};

TEST_P(JpegDamagePassedOverTest, FailsThePictureAsAFullDecodeDoes)
{
    std::vector<std::uint8_t> bytes = MakeJpeg({.Width = 2000, .Height = 1500, .Colour = GetParam().Colour});
    bytes.resize(bytes.size() * static_cast<std::size_t>(GetParam().KeptPerMille) / 1000);
    const std::string path = Folder.Write("cut.jpg", bytes);
    qvTJpegImage image(nullptr);
    image.TargetWidth = 80;
    image.TargetHeight = 60;

    image.SetFileName(path);

    EXPECT_EQ(Shown.Errors(), std::vector<std::string>{"Premature end of JPEG file."});
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
    ExpectNoFileLeftOpen();
}

INSTANTIATE_TEST_SUITE_P(Cuts, JpegDamagePassedOverTest, testing::ValuesIn(DamageCases), CaseName());

}  // namespace
