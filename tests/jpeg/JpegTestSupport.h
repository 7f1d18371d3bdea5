#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/CaseName.h"
#include "tests/support/HeadlessApplication.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/OpenFiles.h"
#include "tests/support/ReferenceDecoder.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

// What every JPEG test starts from: no error shown yet, a window without a display whose message boxes the
// test reads, and a folder of its own for its files.
struct JpegTestBase {
    // Writing and reading fixtures closes their files, so any file open beyond those held at the start was
    // left open by the code under test.
    void ExpectNoFileLeftOpen() const { EXPECT_EQ(OpenFileCount(), openFilesAtStart_); }

    std::string WriteJpeg(const std::string& name, const JpegOptions& options) const
    {
        return Folder.Write(name, MakeJpeg(options));
    }

    TempFolder Folder;
    const HeadlessApplication Headless;
    const ShownMessages Shown{Headless.Backend()};

private:
    int openFilesAtStart_ = OpenFileCount();
};

// A file to assign and the one error that assigning it shows.
struct FailureCase {
    const char* Name;
    std::function<std::string(const TempFolder&)> MakeFile;  // returns the name to assign
    std::string ShownError;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }
};

// Assigns the case's file to the control and checks that exactly the case's error was shown, in a box whose
// title names the picture and as one line of the log on standard error, that the control's picture was not
// touched and that no file was left open. Returns the name assigned.
template <class Control>
std::string ExpectAssignmentFails(Control& image, const JpegTestBase& test, const FailureCase& failure)
{
    const std::string path = failure.MakeFile(test.Folder);
    testing::internal::CaptureStderr();
    image.SetFileName(path);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(test.Shown.Errors(), std::vector<std::string>{failure.ShownError});
    const std::string picture = std::filesystem::path(path).filename();
    const auto boxes = test.Shown.All();
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].Title, "Pulvane - " + picture);
    }
    EXPECT_NE(("\n" + written).find("\npulvane: " + picture + ": " + failure.ShownError + "\n"), std::string::npos)
        << "not one line of standard error: " << written;
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
    test.ExpectNoFileLeftOpen();
    return path;
}

// A picture whose damage lies after its last row: extra bytes before the end-of-picture marker, which the
// decoder meets only when it finishes the decompression.
inline std::vector<std::uint8_t> DamagedAfterLastRow(const JpegOptions& options)
{
    std::vector<std::uint8_t> bytes = MakeJpeg(options);
    bytes.insert(bytes.end() - 2, 100, 0x00);
    return bytes;
}

// Checks that the one error shown is the library's warning about those extra bytes.
inline void ExpectExtraBytesShown(const ShownMessages& messages)
{
    const std::vector<std::string> errors = messages.Errors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string& shown = errors[0];
    EXPECT_TRUE(shown.starts_with("Corrupt JPEG data: ") && shown.ends_with(" extraneous bytes before marker 0xd9."))
        << shown;
}

using SourcePosition = std::function<int(int)>;

inline int Same(int position) { return position; }

// Checks every pixel of the bitmap against libjpeg's decode, pixel (x, y) against source pixel
// (sourceX(x), sourceY(y)); reports how many differ and the first of them.
inline void ExpectPaintedFrom(const TBitmap& bitmap, const DecodedJpeg& picture, const SourcePosition& sourceX,
                              const SourcePosition& sourceY)
{
    int differing = 0;
    std::string first;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint32_t expected = picture.Rgb(sourceX(x), sourceY(y));
            const std::uint32_t painted = bitmap.ScanLine(y)[x];
            if (painted != expected && differing++ == 0)
                first = (testing::Message()
                         << "(" << x << ", " << y << "): painted " << std::hex << painted << ", libjpeg " << expected)
                            .GetString();
        }
    }
    EXPECT_EQ(differing, 0) << "first differing pixel " << first;
}
