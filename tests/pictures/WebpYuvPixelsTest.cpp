// Every pixel of a lossy WebP converted from its planes is the pixel of libwebp's own RGB decode, on pictures
// of odd and even sides, whose last chroma row and column each stand alone.
#include "platform/pictures/WebpYuvPixels.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <numeric>
#include <string>

#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

// Pixels returned by libwebp's decoders must go back through WebPFree, not delete. unique_ptr
// skips the deleter for a null pointer, so a failed decode needs no case of its own here.
struct FreeDecoded {
    void operator()(std::uint8_t* pixels) const { WebPFree(pixels); }
};

TEST(WebpYuvPixels, EveryPixelIsLibwebpsRgbDecode)
{
    // With 4:2:0 chroma, a width of 97 has 49 chroma columns, the last serving one pixel column
    // instead of two. The single pixel has neither a second row nor a second column to blend with,
    // and 2 x 3 pairs an even width with an odd height.
    for (const auto& [width, height] : {std::pair{97, 61}, std::pair{96, 60}, std::pair{1, 1}, std::pair{2, 3}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const TempFolder folder;
        const std::string png = folder.Write("picture.png", MakePng({.Width = width, .Height = height}));
        const std::string file = folder.PathOf("picture.webp");
        ASSERT_EQ(RunProgram({"cwebp", "-quiet", "-q", "60", png, "-o", file}).ExitCode, 0);
        const std::vector<std::uint8_t> bytes = ReadFileBytes(file);

        int rgbWidth = 0;
        int rgbHeight = 0;
        const std::unique_ptr<std::uint8_t, FreeDecoded> rgb(
            WebPDecodeRGB(bytes.data(), bytes.size(), &rgbWidth, &rgbHeight));
        int yuvWidth = 0;
        int yuvHeight = 0;
        // Both are borrowed: they point into the block that luma owns, so they are valid only
        // while luma lives and are not freed themselves.
        std::uint8_t* u = nullptr;
        std::uint8_t* v = nullptr;
        int stride = 0;
        int chromaStride = 0;
        // WebPDecodeYUV gives one block: the chroma planes lie after the luma in it.
        const std::unique_ptr<std::uint8_t, FreeDecoded> luma(
            WebPDecodeYUV(bytes.data(), bytes.size(), &yuvWidth, &yuvHeight, &u, &v, &stride, &chromaStride));
        ASSERT_TRUE(rgb && luma);
        ASSERT_EQ(std::pair(rgbWidth, rgbHeight), std::pair(width, height));
        const WebpPlanes planes{
            luma.get(), u,     v,     nullptr, static_cast<std::size_t>(stride), static_cast<std::size_t>(chromaStride),
            0,          width, height};
        // The converter takes a list of source columns. 0, 1, 2 and so on asks for the whole row
        // unscaled, so output column and picture column are the same.
        std::vector<int> columns(static_cast<std::size_t>(width));
        std::iota(columns.begin(), columns.end(), 0);
        std::vector<std::uint8_t> converted(4 * columns.size());
        int differing = 0;
        for (int row = 0; row < height; ++row) {
            WebpYuvRowToRgba(planes, row, columns, converted.data());
            // The converted row has 4 bytes a pixel, libwebp's picture 3 with no padding between
            // rows: column 2 of row 1 at width 97 starts at 3 * (97 + 2) = 297. Differences are
            // counted, so a bad conversion gives one failure and not thousands.
            for (int column = 0; column < width; ++column)
                for (int channel = 0; channel < 3; ++channel)
                    differing += converted[4 * column + channel] != rgb.get()[3 * (row * width + column) + channel];
            EXPECT_EQ(converted[3], 255);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
