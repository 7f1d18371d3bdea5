// A HEIC, an AVIF or a JPEG XL whose header claims a picture that would pass the memory limit once decoded is
// refused before it is decoded, with a message that names the size it claims; a long and narrow panorama,
// whose side passes the square root of the limit but whose pixels do not pass the limit, is decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/compose/DecodedAsReference.h"
#include "tests/compose/OrientedEncoders.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A small HEIF file of the format whose image spatial extents ("ispe": the box's size and name, its version and
// flags, then the width and the height, big-endian) all claim width x height.
std::vector<std::uint8_t> HeifClaiming(const TempFolder& folder, heif_compression_format format, std::uint32_t width,
                                       std::uint32_t height)
{
    TBitmap picture;
    picture.SetSize(16, 16);
    const std::string file = folder.PathOf("small.heif");
    WriteOrientedHeif(file, picture, format, 1);
    std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    const std::string name = "ispe";
    for (auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end()); at != bytes.end();
         at = std::search(at + 1, bytes.end(), name.begin(), name.end())) {
        const auto offset = static_cast<std::size_t>(at - bytes.begin());
        PutBigEndian(bytes, offset + 8, width);
        PutBigEndian(bytes, offset + 12, height);
    }
    return bytes;
}

// The start of a naked JPEG XL codestream claiming the largest picture its header can: its signature, then its
// size header, bits read from the lowest of each byte up: not a small picture (0), the height as 30 bits (3)
// of 2^30 - 1, no ratio (0), the width likewise; then image metadata all at their defaults (1).
std::vector<std::uint8_t> JpegXlClaimingTheLargest()
{
    std::vector<std::uint8_t> bytes = {0xFF, 0x0A};
    int count = 0;
    const auto put = [&](std::uint32_t value, int width) {
        for (int bit = 0; bit < width; ++bit, ++count) {
            if (count % 8 == 0)
                bytes.push_back(0);
            bytes.back() |= static_cast<std::uint8_t>(((value >> bit) & 1) << (count % 8));
        }
    };
    const std::uint32_t side = (std::uint32_t{1} << 30) - 1;
    put(0, 1), put(3, 2), put(side, 30), put(0, 3), put(3, 2), put(side, 30), put(1, 1);
    bytes.resize(bytes.size() + 16, 0);
    return bytes;
}

struct ClaimCase {
    const char* Name;
    const char* File;
    const char* Size;

    friend void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.Name; }
};

const ClaimCase ClaimCases[] = {
    {"Heic", "huge.heic", "40000 x 30000"},
    {"Avif", "huge.avif", "40000 x 30000"},
    {"JpegXl", "huge.jxl", "1073741824 x 1073741824"},
};

class ClaimedTooLarge : public testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimedTooLarge, IsRefusedWithTheSizeItClaims)
{
    const TempFolder folder;
    const std::string name = GetParam().File;
    const std::vector<std::uint8_t> bytes =
        name.ends_with(".jxl")
            ? JpegXlClaimingTheLargest()
            : HeifClaiming(folder, name.ends_with(".heic") ? heif_compression_HEVC : heif_compression_AV1, 40000,
                           30000);
    ASSERT_FALSE(HasFatalFailure());
    const std::string file = folder.Write(name, bytes);
    const ShownMessages shown;
    for (const auto& [width, height] : {std::pair{80.0, 60.0}, std::pair{-1.0, -1.0}}) {
        const DecodedPicture decoded = DecodePicture(file, width, height);
        EXPECT_FALSE(decoded.Bitmap);
        ASSERT_EQ(decoded.Errors.size(), 1u);
        const std::string& message = decoded.Errors[0].Message;
        EXPECT_NE(message.find(std::string("The picture is ") + GetParam().Size + " pixels, more than the "),
                  std::string::npos)
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, ClaimedTooLarge, testing::ValuesIn(ClaimCases), CaseName());

// 20000 x 64 pixels take 5 MB decoded, far within the limit.
TEST(HeifPanorama, LongerThanTheLimitsSquareRootIsDecoded)
{
    const TempFolder folder;
    TBitmap picture;
    picture.SetSize(20000, 64);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.ScanLine(y)[x] = static_cast<TPixel>((x % 256) << 16 | (y * 4) << 8 | (x / 80));
    const std::string file = folder.PathOf("panorama.heic");
    WriteOrientedHeif(file, picture, heif_compression_HEVC, 1);
    ASSERT_FALSE(HasFatalFailure());
    const std::string png = folder.PathOf("reference.png");
    ASSERT_EQ(RunProgram({"heif-convert", "--quiet", file, png}).ExitCode, 0);
    ExpectThumbnailAndOwnSize(file, *ToolDecodeOver({"pngtopam", png}, 0), 2);
}

}  // namespace
