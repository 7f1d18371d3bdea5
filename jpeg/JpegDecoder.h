#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

#include "jpeg/JpegErrorGuard.h"
#include "platform/base/Classes.h"
#include "platform/base/OpenedFile.h"
#include "platform/base/SysUtils.h"

// One decode of one JPEG file through libjpeg: the whole picture is kept as rows of blue, green, red (or
// grey) bytes, each row padded with zeros to a multiple of four bytes as a BMP row is. Every library error,
// and the first corrupt-data warning, becomes an Exception that Decode and WriteBmp show to the user.
class TJpeg {
public:
    TJpeg();
    ~TJpeg();
    TJpeg(const TJpeg&) = delete;
    TJpeg& operator=(const TJpeg&) = delete;

    // Opens the file and decodes every row. False after the error has been shown.
    bool Decode(const AnsiString& fileName);
    // Writes the decoded picture as a BMP file into the stream and finishes the decompression; leaves the
    // stream at its beginning. False after a write error has been shown; an error while finishing is raised.
    bool WriteBmp(TStream* stream);

protected:
    struct DecompressDeleter {
        void operator()(jpeg_decompress_struct* info) const;
    };

    // Opens the file, reads its header, decides the row layout and starts the decompression, with memory for
    // the whole picture or for one row only; raises what goes wrong.
    void Start(const AnsiString& fileName, bool wholeImage);
    // Decodes source row `row` into RowBuffer, passing over the rows between the last one read and it.
    void ReadRow(JDIMENSION row);
    // Raises the message that the library left in the error manager when a guarded call failed.
    void Check(int succeeded);
    [[noreturn]] void Raise(int code, const char* text = nullptr);
    // Row `row` of the whole image, as the library's memory manager keeps it.
    JSAMPROW WholeImageRow(JDIMENSION row, bool writable);
    // Reads the data after the last row up to the end of the picture, then closes the file.
    void FinishDecompress();

    std::unique_ptr<jpeg_decompress_struct, DecompressDeleter> DecompressInfo;
    JpegErrorManager ErrorMgr;
    TStream* OutStream = nullptr;
    bool ColorRows = false;
    jvirt_sarray_ptr WholeImage = nullptr;
    JSAMPARRAY RowBuffer = nullptr;
    std::uint32_t RowBufferHeight = 0;
    std::uint32_t RowWidth = 0;
    std::uint32_t DataWidth = 0;
    std::uint32_t NextRow = 0;
    std::int32_t PadBytes = 0;
    OpenedFile SourceFile;
    // The file being decoded, as it was named, for the messages about it.
    AnsiString SourceName;

private:
    void OpenSource(const AnsiString& fileName);
    void PrepareRows(bool wholeImage);
    void ReadNextRow();
    void StoreRow();
    void WriteOut(const void* bytes, std::size_t count);
};
