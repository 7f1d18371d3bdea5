/*
 * Feeds a file to libwebp's incremental decoder from one buffer that each read overwrites. The
 * constructor reads the first part, so that the header can be examined before the first FeedNext
 * hands over those same bytes.
 */
#include "platform/pictures/WebpFileParts.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

// Enough for a simple lossy file's headers, which take 30 bytes; a file then read whole has read only these
// twice.
constexpr std::size_t FirstBytesRead = 4096;

}  // namespace

WebpFileParts::WebpFileParts(const AnsiString& fileName, std::size_t partBytes)
    : fileName_(fileName), file_(std::fopen(fileName.c_str(), "rb"))
{
    struct stat status;
    if (!file_ || fstat(fileno(file_.get()), &status) != 0)
        throw Exception(Format("WebP file %s could not be opened", fileName.c_str()));
    fileBytes_ = static_cast<std::uint64_t>(status.st_size);
    partBytes_ = partBytes > 0 ? partBytes : WebpChunkBytes(static_cast<std::size_t>(fileBytes_));
    ReadPart(std::min(FirstBytesRead, partBytes_));
}

void WebpFileParts::ReadPart(std::size_t bytes)
{
    // A span taken from FirstBytes must not be used after this, since the buffer may move and its
    // contents change.
    part_.resize(bytes);
    partLength_ = std::fread(part_.data(), 1, part_.size(), file_.get());
    if (std::ferror(file_.get()))
        throw Exception(Format("WebP file %s could not be read", fileName_.c_str()));
}

VP8StatusCode WebpFileParts::FeedNext(WebPIDecoder& decoder)
{
    if (firstGiven_)
        ReadPart(partBytes_);
    firstGiven_ = true;
    // The file has ended while the decoder still asks for more, as with a file cut short.
    if (partLength_ == 0)
        return VP8_STATUS_NOT_ENOUGH_DATA;
    return WebPIAppend(&decoder, part_.data(), partLength_);
}
