#pragma once
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

#include "jpeg/JpegImage.h"

// Decodes the thumbnails of a list of picture files on worker threads, one a core, while the caller takes
// them in list order. The workers only decode; whatever a user sees (items, errors) is made by the caller
// on its own thread, in the order of the list, exactly as a decode of one file after another gives it.
class ThumbnailDecoder {
public:
    explicit ThumbnailDecoder(const std::vector<AnsiString>& files);
    // Stops handing out work and waits for the workers.
    ~ThumbnailDecoder();
    ThumbnailDecoder(const ThumbnailDecoder&) = delete;
    ThumbnailDecoder& operator=(const ThumbnailDecoder&) = delete;

    // The thumbnail of file `index`, waiting for it if need be; each is taken once.
    DecodedPicture Take(std::size_t index);

private:
    void Work();

    const std::vector<AnsiString>& files_;
    std::vector<std::promise<DecodedPicture>> promised_;
    std::vector<std::future<DecodedPicture>> results_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::thread> workers_;
};
