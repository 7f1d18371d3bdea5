#include "jpeg/JpegDecoder.h"

JpegDecodeResult TJpeg::Decode(const AnsiString& fileName)
{
    try {
        Reading.Start(fileName, true);
        while (Reading.Info().output_scanline < Reading.Info().output_height)
            Reading.ReadRow(Reading.Info().output_scanline);
    } catch (const Exception& error) {
        Reading.CloseFile();
        return {error};
    }
    // The file stays open: finishing the decompression reads on to the end of the picture.
    return {};
}
