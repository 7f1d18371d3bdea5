// A still WebP painted as libwebp's incremental decoder finishes its rows, the used rows given back on the
// way, shows exactly the pixels of libwebp's whole decode, however the file is cut into chunks; a file that
// ends early is reported as libwebp's NOT_ENOUGH_DATA.
#include "platform/pictures/WebpStill.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/RgbaRows.h"
#include "platform/pictures/WebpOutputRows.h"
#include "tests/CaseName.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr TColor Background = static_cast<TColor>(0x336699);

struct StillCase {
    const char* Name;
    int ColourType;
    std::vector<std::string> Encoding;
    // Odd sides by default, as the chroma planes of a lossy picture are rounded up; large enough for many
    // chunks and wider than a page of rows.
    int Width = 1301;
    int Height = 203;

    friend void PrintTo(const StillCase& c, std::ostream* out) { *out << c.Name; }
};

const StillCase StillCases[] = {
    {"Lossy", PNG_COLOR_TYPE_RGB, {"-q", "70"}},
    {"LossyOfEvenSides", PNG_COLOR_TYPE_RGB, {"-q", "70"}, 1300, 202},
    {"LossyOneRowHigh", PNG_COLOR_TYPE_RGB, {"-q", "70"}, 1300, 1},
    {"LossyWithAlphaOfEvenSides", PNG_COLOR_TYPE_RGB_ALPHA, {"-q", "70", "-exact"}, 1300, 202},
    {"LossyWithAlpha", PNG_COLOR_TYPE_RGB_ALPHA, {"-q", "70", "-exact"}},
    {"LossyWithLosslessAlphaFiltered", PNG_COLOR_TYPE_RGB_ALPHA, {"-q", "70", "-alpha_filter", "best"}},
    {"Lossless", PNG_COLOR_TYPE_RGB, {"-lossless"}},
    {"LosslessWithAlpha", PNG_COLOR_TYPE_RGB_ALPHA, {"-lossless", "-exact"}},
};

std::vector<std::uint8_t> EncodedWebp(const TempFolder& folder, const StillCase& c)
{
    const std::string png =
        folder.Write("picture.png", MakePng({.Width = c.Width, .Height = c.Height, .ColourType = c.ColourType}));
    const std::string webp = folder.PathOf("picture.webp");
    std::vector<std::string> command = {"cwebp", "-quiet"};
    command.insert(command.end(), c.Encoding.begin(), c.Encoding.end());
    command.insert(command.end(), {png, "-o", webp});
    EXPECT_EQ(RunProgram(command).ExitCode, 0);
    return ReadFileBytes(webp);
}

// The plan that sizes the target to width x height and fits the picture into it.
SamplingPlan FittedInto(TBitmap& target, int width, int height)
{
    return [&target, width, height](int pictureWidth, int pictureHeight) {
        target.SetSize(width, height);
        return FittedSampling(pictureWidth, pictureHeight, width, height);
    };
}

struct FreeDecoded {
    void operator()(std::uint8_t* pixels) const { WebPFree(pixels); }
};

// libwebp's whole decode of the file, painted through the same plan.
std::unique_ptr<TBitmap> WholeDecodePainted(const std::vector<std::uint8_t>& file, int width, int height)
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    const std::unique_ptr<std::uint8_t, FreeDecoded> rgba(
        WebPDecodeRGBA(file.data(), file.size(), &pictureWidth, &pictureHeight));
    if (!rgba)
        return nullptr;
    auto painted = std::make_unique<TBitmap>();
    PaintRgbaPicture(rgba.get(), std::size_t{4} * pictureWidth, pictureWidth, pictureHeight, *painted,
                     FittedInto(*painted, width, height), Background);
    return painted;
}

class WebpStill : public testing::TestWithParam<StillCase> {
protected:
    void SetUp() override { file_ = EncodedWebp(folder_, GetParam()); }

    TempFolder folder_;
    std::vector<std::uint8_t> file_;
};

TEST_P(WebpStill, EveryChunkingPaintsTheWholeDecodesPixels)
{
    ASSERT_FALSE(file_.empty());
    // The picture's own size, a thumbnail, and an enlargement that shows rows twice.
    const StillCase& c = GetParam();
    for (const auto& [width, height] : {std::pair{c.Width, c.Height}, std::pair{80, 60}, std::pair{1400, 500}}) {
        const std::unique_ptr<TBitmap> expected = WholeDecodePainted(file_, width, height);
        ASSERT_TRUE(expected);
        for (const std::size_t chunk : {std::size_t{97}, std::size_t{4096}, file_.size()}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", chunks of " << chunk << " bytes");
            TBitmap painted;
            PaintWebpStill("picture.webp", file_, chunk, painted, FittedInto(painted, width, height), Background);
            EXPECT_TRUE(SamePixels(*expected, painted));
        }
    }
}

TEST_P(WebpStill, AFileThatEndsEarlyIsNotEnoughData)
{
    ASSERT_FALSE(file_.empty());
    for (const std::size_t kept : {file_.size() / 2, file_.size() * 9 / 10}) {
        const std::vector<std::uint8_t> cut(file_.begin(), file_.begin() + static_cast<std::ptrdiff_t>(kept));
        TBitmap painted;
        try {
            PaintWebpStill("cut.webp", cut, 500, painted, FittedInto(painted, 80, 60), Background);
            ADD_FAILURE() << "a file of " << kept << " of " << file_.size() << " bytes was painted";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message.find("cut.webp"), std::string::npos) << error.Message;
            EXPECT_NE(error.Message.find("NOT_ENOUGH_DATA"), std::string::npos) << error.Message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WebpStill, testing::ValuesIn(StillCases), CaseName());

// Which pages of the block are in memory, one flag a page.
std::vector<bool> ResidentPages(std::uint8_t* start, std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> flags((bytes + page - 1) / page);
    EXPECT_EQ(mincore(start, bytes, flags.data()), 0);
    std::vector<bool> resident;
    for (const unsigned char flag : flags)
        resident.push_back(flag & 1);
    return resident;
}

TEST(WebpOutputRows, RowsGivenBackLeaveMemoryAndTheOthersKeepTheirBytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rows of a page and a half, so that a row boundary falls inside a page.
    const std::size_t stride = page + page / 2;
    WebpOutputRows rows(stride, 10);
    ASSERT_EQ(rows.Size(), 10 * stride);
    EXPECT_EQ(ResidentPages(rows.Data(), rows.Size()), std::vector<bool>(15, false));
    for (std::size_t i = 0; i < rows.Size(); ++i)
        rows.Data()[i] = static_cast<std::uint8_t>(i % 251 + 1);
    EXPECT_EQ(ResidentPages(rows.Data(), rows.Size()), std::vector<bool>(15, true));

    // Above row 3, 4.5 pages: the four whole ones go, the page that row 3 starts in stays.
    rows.ReleaseRowsAbove(3);
    std::vector<bool> expected(15, true);
    for (std::size_t i = 0; i < 4; ++i)
        expected[i] = false;
    EXPECT_EQ(ResidentPages(rows.Data(), rows.Size()), expected);
    for (std::size_t i = 4 * page; i < rows.Size(); ++i)
        ASSERT_EQ(rows.Data()[i], static_cast<std::uint8_t>(i % 251 + 1)) << "byte " << i;

    // A row already given back gives nothing more; the last row frees the rest.
    rows.ReleaseRowsAbove(2);
    EXPECT_EQ(ResidentPages(rows.Data(), rows.Size()), expected);
    rows.ReleaseRowsAbove(10);
    EXPECT_EQ(ResidentPages(rows.Data(), rows.Size()), std::vector<bool>(15, false));
    EXPECT_EQ(rows.Data()[0], 0);
    EXPECT_EQ(rows.Data()[rows.Size() - 1], 0);
}

}  // namespace
