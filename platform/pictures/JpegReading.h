#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/base/OpenedFile.h"
#include "platform/base/SysUtils.h"
#include "platform/pictures/JpegErrorGuard.h"
#include "platform/pictures/PictureMemory.h"

// One decompression of one JPEG file through libjpeg, read row by row: into one row of red, green, blue (or
// grey) bytes, and, when asked for the whole picture, also kept as rows of blue, green, red (or grey) bytes,
// each padded with zeros to a multiple of four bytes as a BMP row is. Every library error, and the first
// corrupt-data warning, is raised as an Exception with the library's text.
class JpegReading {
public:
    JpegReading();
    ~JpegReading();
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    // Opens the file, reads its header, decides the row layout and starts the decompression, with memory for
    // the whole picture or for one row only; raises what goes wrong.
    void Start(const AnsiString& fileName, bool wholeImage);
    // Decodes source row `row` into Row(), passing over the rows between the last one read and it.
    void ReadRow(JDIMENSION row);
    // Row `row` of the whole image, as the library's memory manager keeps it.
    JSAMPROW WholeImageRow(JDIMENSION row, bool writable);
    // Reads the data after the last row up to the end of the picture, then closes the file.
    void Finish();
    // Closes the file of a decompression given up.
    void CloseFile() { SourceFile.reset(); }
    // Raises one of the library's messages, or of the unit's own, with `text` as its string parameter.
    [[noreturn]] void Raise(int code, const char* text = nullptr);

    const jpeg_decompress_struct& Info() const { return *DecompressInfo; }
    // The last row decoded: three bytes a pixel (red, green, blue) with colour rows, else one (grey).
    const JSAMPLE* Row() const { return RowBuffer[0]; }
    bool HasColorRows() const { return ColorRows; }
    // The bytes of a row of the whole image, padding included.
    std::uint32_t PaddedRowBytes() const { return RowWidth; }

private:
    struct DecompressDeleter {
        void operator()(jpeg_decompress_struct* info) const;
    };

    // Raises the message that the library left in the error manager when a guarded call failed.
    void Check(int succeeded);
    std::uint64_t MemoryNeeded(bool wholeImage);
    void OpenSource(const AnsiString& fileName);
    void PrepareRows(bool wholeImage);
    void ReadNextRow();
    void StoreRow();

    std::unique_ptr<jpeg_decompress_struct, DecompressDeleter> DecompressInfo;
    JpegErrorManager ErrorMgr;
    bool ColorRows = false;
    jvirt_sarray_ptr WholeImage = nullptr;
    JSAMPARRAY RowBuffer = nullptr;
    std::uint32_t RowBufferHeight = 0;
    std::uint32_t RowWidth = 0;
    std::uint32_t DataWidth = 0;
    std::uint32_t NextRow = 0;
    std::int32_t PadBytes = 0;
    OpenedFile SourceFile;
    // The picture's share of the thread's decoding memory, given back once the library's memory is.
    std::optional<PictureMemoryHold> Memory;
};
