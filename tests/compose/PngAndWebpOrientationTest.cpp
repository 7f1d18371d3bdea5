// The EXIF orientation of a PNG (its eXIf chunk) and of a WebP (its EXIF chunk) is applied to its thumbnail and
// to both wallpapers, as for a JPEG: each equals the same picture turned by ImageMagick and left untagged.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "compose/Wallpaper.h"
#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/compose/ExifOrientationCases.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// PNG stores a chunk's length and checksum with the highest byte first: 0x00000123 becomes 00 00
// 01 23.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The PNG with an eXIf chunk holding the TIFF data of the Exif block, put right after its header chunk.
std::vector<std::uint8_t> WithExifChunk(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& exif)
{
    // The signature (8 bytes) and the IHDR chunk (25) come first.
    constexpr std::size_t AfterHeader = 8 + 25;
    std::vector<std::uint8_t> chunk;
    // The length counts the chunk's data alone, without type or checksum. The block's first six
    // bytes stand before the TIFF data and are left out, so the block must be at least that long.
    PutBigEndian(chunk, static_cast<std::uint32_t>(exif.size() - 6));
    chunk.insert(chunk.end(), {'e', 'X', 'I', 'f'});
    chunk.insert(chunk.end(), exif.begin() + 6, exif.end());
    // The checksum covers the type and the data but not the length, hence the start at byte 4.
    PutBigEndian(chunk, static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4))));
    std::vector<std::uint8_t> tagged(png.begin(), png.begin() + AfterHeader);
    tagged.insert(tagged.end(), chunk.begin(), chunk.end());
    tagged.insert(tagged.end(), png.begin() + AfterHeader, png.end());
    return tagged;
}

// Stores one generated picture as a PNG and a WebP tagged with the case's orientation, and once
// more turned by ImageMagick as the picture to expect.
class OrientedPngOrWebp : public testing::TestWithParam<OrientationCase> {
protected:
    void SetUp() override
    {
        // The sides differ, so a quarter turn shows in the size as well: 97 x 61 becomes 61 x 97.
        const std::vector<std::uint8_t> plain = MakePng({.Width = 97, .Height = 61, .ColourType = PNG_COLOR_TYPE_RGB});
        const std::string stored = folder_.Write("stored.png", plain);
        png_ = folder_.Write("tagged.png", WithExifChunk(plain, ExifBlock(GetParam().Value)));
        const std::string exif = folder_.Write("block.exif", ExifBlock(GetParam().Value));
        const std::string untagged = folder_.PathOf("untagged.webp");
        webp_ = folder_.PathOf("tagged.webp");
        // The WebP has to hold the PNG's exact pixels, because it is compared with a picture
        // turned from that PNG; a lossy encoding would differ by itself.
        ASSERT_EQ(RunProgram({"cwebp", "-quiet", "-lossless", "-exact", stored, "-o", untagged}).ExitCode, 0);
        // webpmux is given the whole block, with the six leading bytes that the PNG chunk leaves
        // out.
        ASSERT_EQ(RunProgram({"webpmux", "-set", "exif", exif, untagged, "-o", webp_}).ExitCode, 0);
        upright_ = folder_.PathOf("upright.png");
        // The source carries no orientation, so only the case's own arguments turn it. The PNG24
        // prefix makes ImageMagick write 8-bit RGB whatever the picture's colours are.
        std::vector<std::string> turn = {"convert", stored};
        turn.insert(turn.end(), GetParam().Turn.begin(), GetParam().Turn.end());
        turn.push_back("PNG24:" + upright_);
        ASSERT_EQ(RunProgram(turn).ExitCode, 0);
    }

    TempFolder folder_;
    const ShownMessages shown_;
    std::string png_;
    std::string webp_;
    std::string upright_;
};

TEST_P(OrientedPngOrWebp, ThumbnailOwnSizeAndBothWallpapersAreTheUprightPicture)
{
    for (const std::string& tagged : {png_, webp_}) {
        // A box of 80 x 60 asks for the thumbnail and -1 for the picture's own size.
        for (const auto& [width, height] : {std::pair{80.0, 60.0}, std::pair{-1.0, -1.0}}) {
            const DecodedPicture turned = DecodePicture(tagged, width, height);
            const DecodedPicture upright = DecodePicture(upright_, width, height);
            // Both are dereferenced next, so a failed decode has to end the test here.
            ASSERT_TRUE(turned.Bitmap && upright.Bitmap) << tagged;
            EXPECT_TRUE(SamePixels(*upright.Bitmap, *turned.Bitmap)) << tagged << " at " << width;
        }
        // Both bitmaps are drawn by the same code, so a difference comes from the orientation. The
        // screen has room for 97 x 61 and for 61 x 97 when the picture is centred.
        for (const bool scale : {true, false}) {
            TBitmap turned, upright;
            turned.SetSize(200, 112);
            upright.SetSize(200, 112);
            EXPECT_TRUE(DrawPictureFile(&turned, tagged, scale));
            EXPECT_TRUE(DrawPictureFile(&upright, upright_, scale));
            EXPECT_TRUE(SamePixels(upright, turned)) << tagged << (scale ? " stretched" : " centred");
        }
    }
    EXPECT_TRUE(shown_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Exif, OrientedPngOrWebp, testing::ValuesIn(OrientationCases), CaseName());

}  // namespace
