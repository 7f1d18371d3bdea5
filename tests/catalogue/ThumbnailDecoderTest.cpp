// The decoder's workers are an optimisation: where the system gives no thread, or memory runs out, what the
// caller gets must still be what one decode after another gives, or one error of the program's own kind.
#include "catalogue/ThumbnailDecoder.h"

#include <gtest/gtest.h>

#include <new>
#include <system_error>

#include "tests/catalogue/CacheSnapshot.h"
#include "tests/catalogue/InCatalogueFolder.h"
#include "tests/support/JpegFixture.h"

namespace {

// Two of the four pictures decode and two fail, so both bitmaps and errors pass through the
// decoder in each test.
class ThumbnailDecoding : public InCatalogueFolder {
protected:
    ThumbnailDecoding()
    {
        folder_.Write("a.jpg", MakeJpeg({.Width = 320, .Height = 240}));
        folder_.Write("b.jpg", {'n', 'o'});
        folder_.Write("c.jpg", MakeJpeg({.Width = 200, .Height = 100, .Progressive = true}));
        folder_.Write("d.jpg", {});
    }

    // A starter that gives `threads` threads and then reports the system out of them.
    static ThumbnailDecoder::StartThread Giving(int threads)
    {
        // The count lives in the function object, so each decoder needs a starter of its own.
        // Giving(0) throws at the first call; Giving(1) starts one thread and throws at the
        // second. The error is the one std::thread itself raises when the system has no thread to
        // give.
        return [threads, started = 0](std::function<void()> work) mutable {
            if (started++ == threads)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        };
    }

    // The position in this list is the index that Take expects, so c.jpg is picture 2.
    const std::vector<AnsiString> files_ = {"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
};

TEST_F(ThumbnailDecoding, GivesTheSameWhereNoOrFewerThreadsStart)
{
    std::vector<DecodedPicture> expected;
    for (const AnsiString& file : files_)
        expected.push_back(ThumbnailDecoder::DecodeThumbnail(file));
    for (const int threads : {0, 1}) {
        ThumbnailDecoder decoder(files_, ThumbnailDecoder::DecodeThumbnail, Giving(threads));
        for (std::size_t i = 0; i < files_.size(); ++i) {
            const DecodedPicture taken = decoder.Take(i);
            // This must stop the test on a mismatch, because the bitmaps are dereferenced below;
            // the check of the error counts guards the indexing in the same way.
            ASSERT_EQ(taken.Bitmap != nullptr, expected[i].Bitmap != nullptr) << threads << " " << files_[i];
            if (taken.Bitmap) {
                EXPECT_EQ(PixelsOf(*taken.Bitmap), PixelsOf(*expected[i].Bitmap)) << threads << " " << files_[i];
            }
            ASSERT_EQ(taken.Errors.size(), expected[i].Errors.size()) << threads << " " << files_[i];
            for (std::size_t e = 0; e < taken.Errors.size(); ++e)
                EXPECT_EQ(taken.Errors[e].Message, expected[i].Errors[e].Message);
        }
    }
    EXPECT_TRUE(shown_.Errors().empty()) << "the decoder itself shows nothing";
}

TEST_F(ThumbnailDecoding, MemoryRunningOutIsOneErrorNamingThePicture)
{
    // Only c.jpg runs out of memory; the others take the real path, so the failure must stay with
    // the picture it belongs to.
    const auto decode = [](const AnsiString& file) {
        if (file == "c.jpg")
            throw std::bad_alloc();
        return ThumbnailDecoder::DecodeThumbnail(file);
    };
    for (const int threads : {0, 2}) {
        ThumbnailDecoder decoder(files_, decode, Giving(threads));
        EXPECT_TRUE(decoder.Take(0).Bitmap);
        decoder.Take(1);
        // The handler takes only the program's own Exception, so a bare std::bad_alloc coming out
        // of Take would fail the test. Picture 3 is not taken at all, and the decoder must be
        // destroyed cleanly even so.
        try {
            decoder.Take(2);
            ADD_FAILURE() << "no error with " << threads << " threads";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, "Out of memory while decoding c.jpg") << threads;
        }
    }
}

}  // namespace
