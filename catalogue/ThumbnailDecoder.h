#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "jpeg/JpegImage.h"
#include "platform/pictures/PictureMemory.h"

// Decodes the thumbnails of a list of picture files on worker threads, one a core, while the caller takes
// them in list order. The workers only decode; whatever a user sees (items, errors) is made by the caller
// on its own thread, in the order of the list, exactly as a decode of one file after another gives it.
// Where no worker can be started, the caller's own thread decodes each file as it is taken, with the same
// results. The workers' decodes share one memory budget (platform/pictures/PictureMemory.h), so that a folder
// of large pictures takes no more memory on many cores than on a few.
class ThumbnailDecoder {
public:
    using Decode = std::function<DecodedPicture(const AnsiString& fileName)>;
    // What the workers' decodes hold together, beyond their thumbnails and their small shares: a picture that
    // needs a larger share waits for it, and one that needs more than all of it is decoded alone. One
    // 12-megapixel progressive JPEG (36 MB of coefficients) fits, two do not, so that a catalogue of such
    // pictures holds about what one of them takes on any number of workers.
    static constexpr std::uint64_t MemoryBudget = std::uint64_t{44} << 20;
    // A decode that keeps a few rows of its picture takes no more than this (a baseline JPEG, a PNG that is not
    // interlaced, and a lossy WebP photo of up to about 13 megapixels with its file's bytes), and neither waits
    // nor counts: each worker holds one at a time at most, a few megabytes in fact.
    static constexpr std::uint64_t SmallShare = std::uint64_t{8} << 20;
    // Starts a thread that runs the work; raises std::system_error when the system has no thread to give.
    using StartThread = std::function<std::thread(std::function<void()> work)>;

    explicit ThumbnailDecoder(const std::vector<AnsiString>& files, Decode decode = DecodeThumbnail,
                              const StartThread& startThread = StartSystemThread);
    // Stops handing out work and waits for the workers.
    ~ThumbnailDecoder();
    ThumbnailDecoder(const ThumbnailDecoder&) = delete;
    ThumbnailDecoder& operator=(const ThumbnailDecoder&) = delete;

    // The thumbnail of file `index`, waiting for it if need be, with `waiting` called about every 30 ms
    // meanwhile; each is taken once. Memory running out while decoding it is raised as an Exception.
    DecodedPicture Take(std::size_t index, const std::function<void()>& waiting = {});

    static DecodedPicture DecodeThumbnail(const AnsiString& fileName);
    static std::thread StartSystemThread(std::function<void()> work);

private:
    void Work();
    DecodedPicture DecodeOne(std::size_t index) const;

    const std::vector<AnsiString>& files_;
    const Decode decode_;
    std::vector<std::promise<DecodedPicture>> promised_;
    std::vector<std::future<DecodedPicture>> results_;
    std::atomic<std::size_t> next_ = 0;
    PictureMemoryBudget memory_{MemoryBudget, SmallShare};
    std::vector<std::thread> workers_;
};
