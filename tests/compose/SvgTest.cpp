// An SVG document is drawn at the size it is shown at, as rsvg-convert draws it at that size over the desktop
// colour: the thumbnail at 80 x 60, the stretched wallpaper at the size that covers the screen, cut evenly, the
// centred one at the document's own size; a document without a size of its own at the screen's size. A
// gzipped one (".svgz") is read as well; a broken one is reported with librsvg's words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compose/Wallpaper.h"
#include "jpeg/JpegImage.h"
#include "tests/compose/DecodedAsReference.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

// Sharp edges at fractions of a pixel, a gradient, half-transparent shapes and a thin line, where a picture
// scaled up from a bitmap would blur.
const char* const Document = R"svg(<svg xmlns="http://www.w3.org/2000/svg" %s>
  <defs><linearGradient id="g"><stop offset="0" stop-color="#1060c0"/><stop offset="1" stop-color="#f0d020"/></linearGradient></defs>
  <rect x="10.3" y="7.7" width="180" height="100" fill="url(#g)"/>
  <circle cx="150" cy="90" r="40.5" fill="#c02030" fill-opacity="0.6"/>
  <path d="M 5 140 L 195 10" stroke="black" stroke-width="0.8"/>
</svg>)svg";

std::string DocumentWith(const std::string& size)
{
    char text[1024];
    std::snprintf(text, sizeof text, Document, size.c_str());
    return text;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// "#rrggbb" of the desktop colour, as rsvg-convert takes its background.
std::string DesktopColour()
{
    char colour[8];
    const TPixel pixel = ColorToPixel(clBackground);
    std::snprintf(colour, sizeof colour, "#%06x", pixel & 0xFFFFFF);
    return colour;
}

// rsvg-convert's drawing of the file at width x height (its own size when 0), over the desktop colour.
std::unique_ptr<TBitmap> Rendered(const TempFolder& folder, const std::string& file, int width, int height)
{
    const std::string png = folder.PathOf("rendered.png");
    std::vector<std::string> command = {"rsvg-convert", "-b", DesktopColour(), "-o", png};
    if (width > 0)
        command.insert(command.end(), {"-w", std::to_string(width), "-h", std::to_string(height)});
    command.push_back(file);
    EXPECT_EQ(RunProgram(command).ExitCode, 0);
    return ToolDecodeOver({"pngtopam", "-alphapam", png}, ColorToPixel(clBackground));
}

// The part of the picture that lies at (left, top) of it, width x height.
std::unique_ptr<TBitmap> Cut(const TBitmap& picture, int left, int top, int width, int height)
{
    auto cut = std::make_unique<TBitmap>();
    cut->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cut->ScanLine(y)[x] = picture.ScanLine(top + y)[left + x];
    return cut;
}

// Antialiased edges are drawn over the background in one surface here and in another by rsvg-convert, and a cut
// wallpaper starts its surface elsewhere in the drawing: the odd edge pixel of the thin line differs by a few
// levels.
constexpr int Levels = 6;

class SvgDocument : public testing::Test {
protected:
    TempFolder folder_;
    const ShownMessages shown_;
};

TEST_F(SvgDocument, ThumbnailIsDrawnAt80By60AndOwnSizeAtItsOwn)
{
    for (const char* name : {"picture.svg", "Picture.SVG"}) {
        const std::string file = folder_.Write(name, Bytes(DocumentWith(R"(width="200" height="150")")));
        const DecodedPicture thumbnail = DecodePicture(file, 80, 60);
        ASSERT_TRUE(thumbnail.Bitmap);
        EXPECT_TRUE(PixelsWithin(*Rendered(folder_, file, 80, 60), *thumbnail.Bitmap, Levels));
        const DecodedPicture own = DecodePicture(file, -1, -1);
        ASSERT_TRUE(own.Bitmap);
        EXPECT_TRUE(PixelsWithin(*Rendered(folder_, file, 0, 0), *own.Bitmap, Levels));
    }
    EXPECT_TRUE(shown_.Errors().empty());
}

// The stretched wallpaper is the document drawn at the size that covers the screen, its overhang cut evenly;
// on a 4K screen as sharp as rsvg-convert at that size.
TEST_F(SvgDocument, StretchedWallpaperIsDrawnAtTheCoveringSize)
{
    const std::string file = folder_.Write("picture.svgz", {});
    const std::string plain = folder_.Write("plain.svg", Bytes(DocumentWith(R"(width="200" height="150")")));
    ASSERT_EQ(RunProgram({"sh", "-c", "gzip -c \"$0\" > \"$1\"", plain, file}).ExitCode, 0);
    const struct {
        int Width, Height, CoverWidth, CoverHeight, Left, Top;
    } screens[] = {{160, 90, 160, 120, 0, 15}, {3840, 2160, 3840, 2880, 0, 360}, {75, 120, 160, 120, 43, 0}};
    for (const auto& screen : screens) {
        TBitmap wallpaper;
        wallpaper.SetSize(screen.Width, screen.Height);
        EXPECT_TRUE(DrawPictureFile(&wallpaper, file, true));
        const auto rendered = Rendered(folder_, plain, screen.CoverWidth, screen.CoverHeight);
        EXPECT_TRUE(
            PixelsWithin(*Cut(*rendered, screen.Left, screen.Top, screen.Width, screen.Height), wallpaper, Levels))
            << screen.Width << " x " << screen.Height;
    }
    EXPECT_TRUE(shown_.Errors().empty());
}

TEST_F(SvgDocument, CentredWallpaperIsDrawnAtItsOwnSize)
{
    const std::string file = folder_.Write("picture.svg", Bytes(DocumentWith(R"(width="200" height="150")")));
    auto own = Rendered(folder_, file, 0, 0);
    TBitmap expected;
    expected.SetSize(160, 90);
    DrawPicture(&expected, own.get(), false);
    TBitmap wallpaper;
    wallpaper.SetSize(160, 90);
    EXPECT_TRUE(DrawPictureFile(&wallpaper, file, false));
    EXPECT_TRUE(PixelsWithin(expected, wallpaper, Levels));
}

// A document with a view box and no size is fitted into the screen, as its viewport.
TEST_F(SvgDocument, WithoutASizeItIsDrawnAtTheScreensSize)
{
    const std::string file = folder_.Write("sizeless.svg", Bytes(DocumentWith(R"(viewBox="0 0 200 150")")));
    const std::string sized =
        folder_.Write("sized.svg", Bytes(DocumentWith(R"(viewBox="0 0 200 150" width="160" height="90")")));
    for (const bool scale : {true, false}) {
        TBitmap wallpaper;
        wallpaper.SetSize(160, 90);
        EXPECT_TRUE(DrawPictureFile(&wallpaper, file, scale));
        EXPECT_TRUE(PixelsWithin(*Rendered(folder_, sized, 0, 0), wallpaper, Levels)) << scale;
    }
    EXPECT_TRUE(shown_.Errors().empty());
}

TEST(BrokenSvg, IsReportedWithLibrsvgsWords)
{
    const TempFolder folder;
    ExpectReportedOnce(folder.Write("broken.svg", Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")),
                       "broken.svg", "SVG file ");
    ExpectReportedOnce(folder.Write("text.svg", Bytes("just some words")), "text.svg", "SVG file ");
}

TEST(LargeSvg, IsRefusedBeforeItIsDrawn)
{
    const TempFolder folder;
    const std::string file =
        folder.Write("huge.svg", Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="30000"/>)"));
    const DecodedPicture decoded = DecodePicture(file, 80, 60);
    EXPECT_FALSE(decoded.Bitmap);
    ASSERT_EQ(decoded.Errors.size(), 1u);
    EXPECT_NE(decoded.Errors[0].Message.find("40000 x 30000"), std::string::npos) << decoded.Errors[0].Message;
}

}  // namespace
