/*
 * Measures the file by seeking to its end, then reads it in one go into a buffer of that size.
 */
#include "platform/pictures/PictureFileBytes.h"

#include <cstdint>
#include <cstdio>

#include "platform/base/OpenedFile.h"
#include "platform/pictures/PictureLimits.h"

LargeBuffer ReadPictureFile(const AnsiString& fileName, const char* format)
{
    const OpenedFile file(std::fopen(fileName.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        throw Exception(Format("%s file %s could not be opened", format, fileName.c_str()));
    const long size = std::ftell(file.get());
    // Tested before the buffer is allocated, so an oversized file takes no memory; ftell reports
    // failure as -1.
    if (size < 0 || static_cast<std::uint64_t>(size) > MaxPictureFileBytes)
        throw Exception(Format("%s file %s could not be read", format, fileName.c_str()));
    LargeBuffer bytes(static_cast<std::size_t>(size));
    std::rewind(file.get());
    // A file that shrank after it was measured fails here instead of leaving the buffer's tail
    // unread.
    if (std::fread(bytes.Data(), 1, bytes.Size(), file.get()) != bytes.Size())
        throw Exception(Format("%s file %s could not be read", format, fileName.c_str()));
    return bytes;
}
