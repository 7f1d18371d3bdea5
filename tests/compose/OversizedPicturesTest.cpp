// A file whose header claims far more than it holds is refused, as a thumbnail, at its own size and as a
// wallpaper, before the memory it claims is taken: the test's whole run stays far below it.
#include <gtest/gtest.h>

#include "jpeg/JpegImage.h"
#include "tests/CaseName.h"
#include "tests/compose/DecodedAsReference.h"
#include "tests/support/OversizedPictures.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

namespace {

class OversizedPicture : public testing::TestWithParam<::OversizedPicture> {};

TEST_P(OversizedPicture, IsRefusedWithItsMessageBeforeItsMemoryIsTaken)
{
    const TempFolder folder;
    const std::string file = folder.Write(GetParam().File, GetParam().Bytes);
    for (const double size : {80.0, -1.0}) {
        const ShownMessages shown;
        const DecodedPicture decoded = DecodePicture(file, size, size * 3 / 4);
        EXPECT_FALSE(decoded.Bitmap) << size;
        ASSERT_EQ(decoded.Errors.size(), 1u) << size;
        EXPECT_NE(decoded.Errors[0].Message.find(GetParam().Message), std::string::npos) << decoded.Errors[0].Message;
    }
    ExpectReportedOnce(file, GetParam().File, GetParam().Message);
    // The peak of this process's own memory: getrusage's would hold the peak of the process that started it too,
    // which a forked child shares until it runs the test.
    EXPECT_LT(PeakResidentKiB(), 128 * 1024) << "kilobytes at the peak";
}

INSTANTIATE_TEST_SUITE_P(Files, OversizedPicture, testing::ValuesIn(OversizedPictures()), CaseName());

}  // namespace
