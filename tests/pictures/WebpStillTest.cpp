// A still WebP painted as libwebp's incremental decoder finishes its rows, its next rows written over the used
// ones, shows exactly the pixels of libwebp's whole decode, however the file is cut into chunks; a file that
// ends early is reported as libwebp's NOT_ENOUGH_DATA.
#include "platform/pictures/WebpStill.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/RgbaRows.h"
#include "platform/pictures/WebpFileParts.h"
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

WebPBitstreamFeatures FeaturesOf(const std::vector<std::uint8_t>& file)
{
    WebPBitstreamFeatures features;
    EXPECT_EQ(WebPGetFeatures(file.data(), file.size(), &features), VP8_STATUS_OK);
    return features;
}

// The two ways a still's file reaches the decoder: its bytes in memory, or read from the file a part at a time.
struct SourceKind {
    const char* Name;
    std::unique_ptr<WebpStillSource> (*Make)(const std::vector<std::uint8_t>& bytes, const std::string& path,
                                             std::size_t chunk);
};

const SourceKind SourceKinds[] = {
    {"bytes in memory",
     [](const std::vector<std::uint8_t>& bytes, const std::string&,
        std::size_t chunk) -> std::unique_ptr<WebpStillSource> { return std::make_unique<WebpBytes>(bytes, chunk); }},
    {"parts of the file",
     [](const std::vector<std::uint8_t>&, const std::string& path, std::size_t chunk)
         -> std::unique_ptr<WebpStillSource> { return std::make_unique<WebpFileParts>(path, chunk); }},
};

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
        for (const SourceKind& kind : SourceKinds)
            for (const std::size_t chunk : {std::size_t{97}, std::size_t{4096}, file_.size()}) {
                SCOPED_TRACE(testing::Message()
                             << width << " x " << height << ", " << kind.Name << " of " << chunk << " bytes");
                const auto source = kind.Make(file_, folder_.PathOf("picture.webp"), chunk);
                TBitmap painted;
                PaintWebpStill("picture.webp", FeaturesOf(file_), *source, painted, FittedInto(painted, width, height),
                               Background);
                EXPECT_TRUE(SamePixels(*expected, painted));
            }
    }
}

TEST_P(WebpStill, AFileThatEndsEarlyIsNotEnoughData)
{
    ASSERT_FALSE(file_.empty());
    for (const std::size_t kept : {file_.size() / 2, file_.size() * 9 / 10}) {
        const std::vector<std::uint8_t> cut(file_.begin(), file_.begin() + static_cast<std::ptrdiff_t>(kept));
        const std::string path = folder_.Write("cut.webp", cut);
        for (const SourceKind& kind : SourceKinds) {
            SCOPED_TRACE(kind.Name);
            const auto source = kind.Make(cut, path, 500);
            TBitmap painted;
            try {
                PaintWebpStill("cut.webp", FeaturesOf(file_), *source, painted, FittedInto(painted, 80, 60),
                               Background);
                ADD_FAILURE() << "a file of " << kept << " of " << file_.size() << " bytes was painted";
            } catch (const Exception& error) {
                EXPECT_NE(error.Message.find("cut.webp"), std::string::npos) << error.Message;
                EXPECT_NE(error.Message.find("NOT_ENOUGH_DATA"), std::string::npos) << error.Message;
            }
        }
    }
}

TEST(WebpFileParts, AFileThatCannotBeOpenedIsNamed)
{
    const TempFolder folder;
    try {
        WebpFileParts parts(folder.PathOf("missing.webp"));
        ADD_FAILURE() << "a missing file was opened";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message.find("missing.webp could not be opened"), std::string::npos) << error.Message;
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

// The first `count` of `pages` pages in memory, the others not.
std::vector<bool> FirstPages(std::size_t count, std::size_t pages)
{
    std::vector<bool> resident(pages, false);
    std::fill_n(resident.begin(), count, true);
    return resident;
}

TEST(WebpOutputRows, AMovedWindowKeepsItsRowsAndTakesNoNewPages)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rows of a page and a half, so that a row boundary falls inside a page; four rows fill six pages.
    const std::size_t stride = page + page / 2;
    WebpOutputRows rows(stride, 10);
    ASSERT_EQ(rows.Size(), 10 * stride);
    const auto byteOf = [&](int row, std::size_t i) { return static_cast<std::uint8_t>((row * 7 + i) % 251 + 1); };
    // As the decoder writes them: through the origin.
    const auto write = [&](int from, int to) {
        for (int row = from; row < to; ++row)
            for (std::size_t i = 0; i < stride; ++i)
                rows.Origin()[stride * static_cast<std::size_t>(row) + i] = byteOf(row, i);
    };
    const auto expectRows = [&](int from, int to) {
        for (int row = from; row < to; ++row)
            for (std::size_t i = 0; i < stride; ++i)
                ASSERT_EQ(rows.Row(row)[i], byteOf(row, i)) << "row " << row << ", byte " << i;
    };
    std::uint8_t* const room = rows.Origin();
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(0, 15));

    write(0, 4);
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(6, 15));
    // Row 3 is still needed: it moves to the start, and rows 4 to 6 are written on the pages of rows 0 to 2.
    rows.MoveWindowTo(3, 4);
    expectRows(3, 4);
    write(4, 7);
    expectRows(3, 7);
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(6, 15));

    // A window moved up stays where it is; one moved past every row written keeps none.
    rows.MoveWindowTo(2, 7);
    expectRows(3, 7);
    rows.MoveWindowTo(7, 7);
    write(7, 10);
    expectRows(7, 10);
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(6, 15));
}

TEST(WebpOutputRows, PagesPastTwiceTheLatestStretchAreGivenBack)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    WebpOutputRows rows(page, 20);
    std::uint8_t* const room = rows.Origin();
    const auto write = [&](int from, int to) {
        for (int row = from; row < to; ++row)
            std::memset(rows.Origin() + page * static_cast<std::size_t>(row), row + 1, page);
    };
    // A long first stretch, as a lossless picture's, keeps its pages while the next is as long.
    write(0, 10);
    rows.MoveWindowTo(10, 10);
    write(10, 15);
    rows.MoveWindowTo(14, 15);
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(10, 20));
    // A stretch of two rows, the one kept and one more, leaves four pages.
    write(15, 16);
    rows.MoveWindowTo(16, 16);
    EXPECT_EQ(ResidentPages(room, rows.Size()), FirstPages(4, 20));
    write(16, 20);
    for (int row = 16; row < 20; ++row)
        EXPECT_EQ(rows.Row(row)[page - 1], row + 1) << "row " << row;
}

}  // namespace
