// TJpeg's output of the decoded picture as a BMP file.
#include "jpeg/JpegDecoder.h"

#include <array>

#include <jerror.h>

#include "platform/vcl/graphics/BmpFormat.h"

namespace {

// BMP resolutions are in pixels per metre; a JPEG gives them only when its unit is dots per centimetre.
constexpr std::uint8_t DotsPerCentimetre = 2;
constexpr std::uint32_t GreyLevels = 256;

BmpLayout LayoutOf(const jpeg_decompress_struct& info, bool colorRows)
{
    BmpLayout layout;
    layout.Width = static_cast<std::int32_t>(info.output_width);
    layout.Height = static_cast<std::int32_t>(info.output_height);
    layout.BitsPerPixel = colorRows ? 24 : 8;
    layout.PaletteEntries = colorRows ? 0 : GreyLevels;
    if (info.density_unit == DotsPerCentimetre) {
        layout.XPixelsPerMetre = std::int32_t{info.X_density} * 100;
        layout.YPixelsPerMetre = std::int32_t{info.Y_density} * 100;
    }
    return layout;
}

// Blue, green, red and a zero byte for each level, from black to white.
std::array<std::uint8_t, 4 * GreyLevels> GreyPalette()
{
    std::array<std::uint8_t, 4 * GreyLevels> bytes{};
    for (std::uint32_t level = 0; level < GreyLevels; ++level)
        bytes[4 * level] = bytes[4 * level + 1] = bytes[4 * level + 2] = static_cast<std::uint8_t>(level);
    return bytes;
}

}  // namespace

BmpWriteResult TJpeg::WriteBmp(TStream* stream)
{
    BmpWriteResult result;
    OutStream = stream;
    const jpeg_decompress_struct& info = Reading.Info();
    try {
        const bool colorRows = Reading.HasColorRows();
        const BmpLayout layout = LayoutOf(info, colorRows);
        WriteOut(BmpFileHeader(layout).data(), BmpFileHeaderSize);
        WriteOut(BmpInfoHeader(layout).data(), BmpInfoHeaderSize);
        if (!colorRows)
            WriteOut(GreyPalette().data(), 4 * GreyLevels);
        for (JDIMENSION row = info.output_height; row-- > 0;)
            WriteOut(Reading.WholeImageRow(row, false), Reading.PaddedRowBytes());
    } catch (const Exception& error) {
        result.WriteError = error;
    }
    try {
        Reading.Finish();
    } catch (const Exception& error) {
        result.FinishError = error;
    }
    OutStream->Seek(0, soFromBeginning);
    return result;
}

// A stream that takes fewer bytes than offered (a full disk) fails the whole file, rows included.
void TJpeg::WriteOut(const void* bytes, std::size_t count)
{
    if (OutStream->Write(bytes, static_cast<std::int64_t>(count)) != static_cast<std::int64_t>(count))
        Reading.Raise(JERR_FILE_WRITE);
}
