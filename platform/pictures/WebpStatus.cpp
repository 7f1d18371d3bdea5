/*
 * Turns a libwebp status into an exception that names the file and gives the status both as a word
 * and as its number.
 */
#include "platform/pictures/WebpStatus.h"

namespace {

// libwebp's names of its status codes.
const char* StatusName(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OK: return "OK";
    case VP8_STATUS_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
    case VP8_STATUS_INVALID_PARAM: return "INVALID_PARAM";
    case VP8_STATUS_BITSTREAM_ERROR: return "BITSTREAM_ERROR";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "UNSUPPORTED_FEATURE";
    case VP8_STATUS_SUSPENDED: return "SUSPENDED";
    case VP8_STATUS_USER_ABORT: return "USER_ABORT";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "NOT_ENOUGH_DATA";
    }
    // Reached only by a value that matches no case above; the number in the raised message still
    // tells such statuses apart.
    return "unknown status";
}

}  // namespace

void RaiseWebpStatus(const AnsiString& fileName, VP8StatusCode status)
{
    throw Exception(Format("WebP file %s could not be decoded: %s (status %d)", fileName.c_str(), StatusName(status),
                           static_cast<int>(status)));
}
