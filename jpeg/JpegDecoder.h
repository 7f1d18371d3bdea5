#pragma once
#include <optional>

#include "platform/base/Classes.h"
#include "platform/base/SysUtils.h"
#include "platform/pictures/JpegReading.h"

// What TJpeg's Decode met: nothing (true), or the error that stopped it.
struct [[nodiscard]] JpegDecodeResult {
    std::optional<Exception> Error;
    explicit operator bool() const { return !Error; }
};

// What TJpeg's WriteBmp met: nothing (true), or the error that stopped the writing and the one that stopped
// finishing the decompression, which follows the writing even when it failed.
struct [[nodiscard]] BmpWriteResult {
    std::optional<Exception> WriteError;
    std::optional<Exception> FinishError;
    explicit operator bool() const { return !WriteError && !FinishError; }
};

// One decode of one JPEG file into a BMP file: the whole picture is kept as the rows of the BMP file, then
// written into a stream. Errors are returned to the caller, which shows them.
class TJpeg {
public:
    // Opens the file and decodes every row; a failed decode closes the file at once.
    JpegDecodeResult Decode(const AnsiString& fileName);
    // Writes the decoded picture as a BMP file into the stream and finishes the decompression; leaves the
    // stream at its beginning.
    BmpWriteResult WriteBmp(TStream* stream);

private:
    void WriteOut(const void* bytes, std::size_t count);

    JpegReading Reading;
    TStream* OutStream = nullptr;
};
