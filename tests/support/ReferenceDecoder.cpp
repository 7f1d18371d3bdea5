/*
 * Decodes a JPEG file through libjpeg into a plain sample array and reads pixels from it.
 * ReferenceDecode loads the bytes and Decompress fills the picture row by row. A library error
 * jumps back into Decompress, and ReferenceDecode turns its false into an exception. Only results
 * of one or three components are returned, which Rgb relies on.
 */
#include "tests/support/ReferenceDecoder.h"

#include <stdexcept>

#include "tests/support/LibjpegTrap.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the whole decompression into `picture`; see LibjpegTrap for what may live in this frame.
bool Decompress(jpeg_decompress_struct& info, LibjpegTrap& trap, const std::vector<std::uint8_t>& bytes,
                DecodedJpeg& picture)
{
    if (setjmp(trap.JumpBack) != 0)
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output fields are final only after jpeg_start_decompress, so the samples cannot be sized
    // earlier.
    picture.Width = static_cast<int>(info.output_width);
    picture.Height = static_cast<int>(info.output_height);
    picture.Components = info.output_components;
    const std::size_t rowBytes = std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
    picture.Samples.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.Samples.data() + info.output_scanline * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

const std::uint8_t* DecodedJpeg::Pixel(int x, int y) const
{
    // At width 10 with 3 components, pixel (2, 1) starts at (1 * 10 + 2) * 3 = 36. at() checks the
    // index against the whole array, not x against its row.
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(Components);
    return &Samples.at(index);
}

std::uint32_t DecodedJpeg::Rgb(int x, int y) const
{
    const std::uint8_t* pixel = Pixel(x, y);
    // A grey pixel is a single byte; the next two would belong to its neighbours.
    const std::uint8_t* green = Components == 3 ? pixel + 1 : pixel;
    const std::uint8_t* blue = Components == 3 ? pixel + 2 : pixel;
    return std::uint32_t{pixel[0]} << 16 | std::uint32_t{*green} << 8 | *blue;
}

DecodedJpeg ReferenceDecode(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    LibjpegTrap trap;
    jpeg_decompress_struct info{};
    info.err = InstallTrap(trap);
    // Lives outside the frame that calls setjmp, so its vector is still destroyed normally after a
    // jump.
    DecodedJpeg picture;
    const bool decoded = Decompress(info, trap, bytes, picture);
    jpeg_destroy_decompress(&info);
    if (!decoded)
        throw std::runtime_error("libjpeg cannot decode " + path + ": " + trap.Message);
    // A CMYK file, for one, comes out with four components.
    if (picture.Components != 1 && picture.Components != 3)
        throw std::runtime_error(path + " decodes neither to grey nor to RGB");
    return picture;
}
