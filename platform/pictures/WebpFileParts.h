#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/OpenedFile.h"
#include "platform/base/SysUtils.h"
#include "platform/pictures/WebpStill.h"

// A WebP file read a part at a time, each part copied into libwebp's incremental decoder. Of a simple lossy
// picture libwebp keeps only what it has not decoded yet, so that the file is never whole in memory; of any
// other it would keep every part, copied again as each comes.
class WebpFileParts : public WebpStillSource {
public:
    // Opens the file and reads its first bytes, enough for its header; the parts that follow are of
    // `partBytes` (WebpChunkBytes of the file's size when 0). Raises the error of a file that cannot be opened
    // or read, naming it.
    explicit WebpFileParts(const AnsiString& fileName, std::size_t partBytes = 0);

    // The file's first bytes, at most 4 KiB.
    std::span<const std::uint8_t> FirstBytes() const { return {part_.data(), partLength_}; }
    std::uint64_t FileBytes() const { return fileBytes_; }
    // The first bytes, then the parts that follow.
    VP8StatusCode FeedNext(WebPIDecoder& decoder) override;

private:
    void ReadPart(std::size_t bytes);

    const AnsiString fileName_;
    OpenedFile file_;
    std::uint64_t fileBytes_ = 0;
    std::size_t partBytes_ = 0;
    std::vector<std::uint8_t> part_;
    std::size_t partLength_ = 0;  // the bytes of the part read last
    bool firstGiven_ = false;
};
