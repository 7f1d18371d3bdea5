// A picture file is read as what its first bytes say it is, whatever its name: a ".jpg" that holds a PNG is
// painted as libpng decodes it. A file whose first bytes are no picture's goes to the decoder its extension
// names, so that its error is in that library's words. Either way the decoder returns the error and shows
// nothing: only the image control shows it.
#include "platform/pictures/PictureFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/JpegDecoder.h"
#include "platform/pictures/PngDecoder.h"
#include "platform/pictures/WebpDecoder.h"
#include "tests/CaseName.h"
#include "tests/support/HeadlessApplication.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// Paints the file at its own size into the target.
PaintResult PaintOwnSize(const std::string& file, TBitmap& target)
{
    const SamplingPlan plan = [&](int width, int height) {
        target.SetSize(width, height);
        return FittedSampling(width, height, width, height);
    };
    return PaintPicture(file, target, plan, clBackground);
}

// A file written into the folder under the name given, and the reference decode of what it holds.
struct Fixture {
    std::string File;
    std::unique_ptr<TBitmap> Reference;
};

Fixture PngAs(const TempFolder& folder, const std::string& name)
{
    const std::string file = folder.Write(name, MakePng({}));
    return {file, ToolDecodeOver({"pngtopam", "-alphapam", file}, ColorToPixel(clBackground))};
}

Fixture JpegAs(const TempFolder& folder, const std::string& name)
{
    const std::string file = folder.Write(name, MakeJpeg({.Width = 40, .Height = 30}));
    return {file, ReferenceBitmap(file)};
}

// Kept losslessly, so that its pixels are the PNG's it was made from.
Fixture WebpAs(const TempFolder& folder, const std::string& name)
{
    const std::string png = folder.Write("source.png", MakePng({}));
    const std::string file = folder.PathOf(name);
    EXPECT_EQ(RunProgram({"cwebp", "-quiet", "-lossless", png, "-o", file}).ExitCode, 0);
    return {file, ToolDecodeOver({"pngtopam", "-alphapam", png}, ColorToPixel(clBackground))};
}

struct ContentCase {
    const char* Name;
    std::function<Fixture(const TempFolder&)> Make;
    const PictureDecoder* ReadBy;

    friend void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.Name; }
};

const ContentCase ContentCases[] = {
    {"PngNamedJpg", [](const TempFolder& folder) { return PngAs(folder, "download.jpg"); }, &PngDecoder},
    {"PngNamedWebp", [](const TempFolder& folder) { return PngAs(folder, "picture.webp"); }, &PngDecoder},
    {"JpegNamedPng", [](const TempFolder& folder) { return JpegAs(folder, "photo.png"); }, &JpegDecoder},
    {"JpegNamedWebp", [](const TempFolder& folder) { return JpegAs(folder, "photo.WEBP"); }, &JpegDecoder},
    {"WebpNamedJpg", [](const TempFolder& folder) { return WebpAs(folder, "picture.jpg"); }, &WebpDecoder},
    {"WebpNamedPng", [](const TempFolder& folder) { return WebpAs(folder, "picture.png"); }, &WebpDecoder},
    {"PngNamedAsItIs", [](const TempFolder& folder) { return PngAs(folder, "picture.png"); }, &PngDecoder},
};

class PictureContent : public testing::TestWithParam<ContentCase> {};

TEST_P(PictureContent, IsPaintedAsWhatItHolds)
{
    const TempFolder folder;
    const Fixture fixture = GetParam().Make(folder);
    ASSERT_TRUE(fixture.Reference);
    EXPECT_EQ(&DecoderOfFile(fixture.File), GetParam().ReadBy);

    TBitmap painted;
    const PaintResult result = PaintOwnSize(fixture.File, painted);

    EXPECT_TRUE(result.Painted);
    EXPECT_FALSE(result.Error) << result.Error->Message;
    EXPECT_TRUE(SamePixels(*fixture.Reference, painted));
}

INSTANTIATE_TEST_SUITE_P(Files, PictureContent, testing::ValuesIn(ContentCases), CaseName());

std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> CutShort(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

struct FailureCase {
    const char* Name;
    const char* File;
    std::vector<std::uint8_t> Bytes;
    const PictureDecoder* ReadBy;
    // The start of the error the decoder returns.
    std::string Error;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }
};

const FailureCase FailureCases[] = {
    {"TextNamedJpg", "broken.jpg", Text("no"), &JpegDecoder, "Not a JPEG file: starts with 0x6e 0x6f"},
    {"EmptyJpg", "empty.jpg", {}, &JpegDecoder, "Empty input file"},
    {"TextNamedAnythingElse", "notes.txt", Text("no"), &JpegDecoder, "Not a JPEG file: starts with 0x6e 0x6f"},
    {"TextNamedPng", "broken.PNG", Text("GIF89a and the rest"), &PngDecoder, "Not a PNG file"},
    {"TextNamedWebp", "broken.webp", Text("GIF89a and the rest"), &WebpDecoder, "WebP file "},
    {"HeaderOnlyOfARiffNamedWebp", "short.webp", Text("RIFF"), &WebpDecoder, "WebP file "},
    // The first bytes decide even for a broken picture: its error is the library's of what it holds.
    {"CutShortJpegNamedPng", "cut.png", CutShort(MakeJpeg({.Width = 64, .Height = 64})), &JpegDecoder,
     "Premature end of JPEG file"},
    {"CutShortPngNamedJpg", "cut.jpg", CutShort(MakePng({.Width = 300, .Height = 200})), &PngDecoder, "Read Error"},
};

class PictureFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PictureFailure, ReturnsTheLibrarysErrorAndShowsNothing)
{
    const TempFolder folder;
    const HeadlessApplication headless;
    const ShownMessages shown(headless.Backend());
    const std::string file = folder.Write(GetParam().File, GetParam().Bytes);
    EXPECT_EQ(&DecoderOfFile(file), GetParam().ReadBy);

    TBitmap painted;
    const PaintResult result = PaintOwnSize(file, painted);

    EXPECT_FALSE(result.Painted);
    ASSERT_TRUE(result.Error);
    EXPECT_TRUE(result.Error->Message.starts_with(GetParam().Error)) << result.Error->Message;
    EXPECT_TRUE(shown.All().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFailure, testing::ValuesIn(FailureCases), CaseName());

TEST(PictureFailure, AMissingFileIsTheJpegDecodersToReport)
{
    const TempFolder folder;
    const std::string missing = folder.PathOf("missing.png.jpg");
    EXPECT_EQ(&DecoderOfFile(missing), &JpegDecoder);
    EXPECT_EQ(&DecoderOfFile(folder.PathOf("missing.png")), &PngDecoder);

    TBitmap painted;
    const PaintResult result = PaintOwnSize(missing, painted);

    ASSERT_TRUE(result.Error);
    EXPECT_EQ(result.Error->Message, "JPEG source file " + missing + " could not be opened");
}

}  // namespace
