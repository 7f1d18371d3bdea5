// The memory share a WebP decode takes from the workers' budget covers what the decode really holds at its
// peak, and a lossy or lossless still is not charged for a whole RGBA copy of its picture.
#include "platform/pictures/WebpMemory.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/pictures/WebpDecoder.h"
#include "tests/CaseName.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int Width = 3000;
constexpr int Height = 2000;
constexpr std::uint64_t Pixels = std::uint64_t{Width} * Height;

struct ShareCase {
    const char* Name;
    int ColourType;
    std::vector<std::string> Encoding;
    // What the share must stay under: what a whole decode holds, libwebp's own whole planes and the
    // picture's RGBA beside them.
    std::uint64_t Under;

    friend void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.Name; }
};

const ShareCase ShareCases[] = {
    {"Lossy", PNG_COLOR_TYPE_RGB, {"-q", "80"}, 4 * Pixels},
    {"LossyWithAlpha", PNG_COLOR_TYPE_RGB_ALPHA, {"-q", "80"}, 9 * Pixels},
    {"Lossless", PNG_COLOR_TYPE_RGB, {"-lossless", "-z", "0"}, 8 * Pixels},
};

class WebpShare : public testing::TestWithParam<ShareCase> {};

TEST_P(WebpShare, CoversThePeakOfAThumbnailsDecode)
{
    const ShareCase& c = GetParam();
    const TempFolder folder;
    const std::string png =
        folder.Write("picture.png", MakePng({.Width = Width, .Height = Height, .ColourType = c.ColourType}));
    const std::string file = folder.PathOf("picture.webp");
    std::vector<std::string> command = {"cwebp", "-quiet"};
    command.insert(command.end(), c.Encoding.begin(), c.Encoding.end());
    command.insert(command.end(), {png, "-o", file});
    ASSERT_EQ(RunProgram(command).ExitCode, 0);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    WebPBitstreamFeatures features;
    ASSERT_EQ(WebPGetFeatures(bytes.data(), bytes.size(), &features), VP8_STATUS_OK);
    const std::uint64_t share = WebpDecodeBytes(features, bytes.size());
    EXPECT_LT(share, c.Under);
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory and quarantine count in the peak";
#endif

    TBitmap thumbnail;
    const SamplingPlan plan = [&](int width, int height) {
        thumbnail.SetSize(80, 60);
        return FittedSampling(width, height, 80, 60);
    };
    const long before = ResidentKiB();
    if (!ResetPeakResident())
        GTEST_SKIP() << "the kernel does not let the peak be reset";
    const PaintResult result = WebpDecoder.Paint(file, thumbnail, plan, clWhite);
    const long peak = PeakResidentKiB();
    ASSERT_TRUE(result.Painted);
    EXPECT_LE(std::uint64_t(peak - before) * 1024, share) << "the decode rose " << peak - before << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WebpShare, testing::ValuesIn(ShareCases), CaseName());

}  // namespace
