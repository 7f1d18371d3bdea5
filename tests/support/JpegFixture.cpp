/*
 * Draws a fixed picture and encodes it in memory with libjpeg. The samples are computed first,
 * outside the frame that calls setjmp, and go to the encoder as interleaved rows. The compression
 * has a function of its own because a libjpeg error jumps back into it; the caller then releases
 * the library's state and turns the trapped message into an exception.
 */
#include "tests/support/JpegFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/LibjpegTrap.h"
#include "tests/support/PixelNoise.h"

namespace {

// jpeg_mem_dest allocates its buffer with malloc when it is given none, so the bytes must go back
// through free and not delete.
struct FreeDeleter {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};

int ComponentsOf(JpegColour colour)
{
    switch (colour) {
    case JpegColour::Grey: return 1;
    case JpegColour::Cmyk: return 4;
    default: return 3;
    }
}

// Smooth shading, a block with sharp edges, fine stripes and noise: enough that every sampling and
// upsampling mistake changes some pixel.
std::uint8_t Sample(int x, int y, int channel, int width, int height)
{
    double value = 128 + 80 * std::sin(0.045 * x + 0.9 * channel) * std::cos(0.06 * y - 0.4 * channel);
    if (x >= width / 3 && x < 2 * width / 3 && y >= height / 4 && y < height / 2)
        value = 255 - 0.6 * value;
    if ((x + 2 * y) / 3 % 4 == 0)
        value += 25;
    value += static_cast<int>(PixelNoise(x, y, channel) % 31) - 15;
    // The sum can leave the range of a byte: a shading of 50 becomes 255 - 30 = 225 in the block
    // and a stripe adds 25, so noise above 5 would no longer fit.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

std::vector<std::uint8_t> Picture(const JpegOptions& options)
{
    const int components = ComponentsOf(options.Colour);
    std::vector<std::uint8_t> samples;
    samples.reserve(static_cast<std::size_t>(options.Width) * static_cast<std::size_t>(options.Height) *
                    static_cast<std::size_t>(components));
    for (int y = 0; y < options.Height; ++y)
        for (int x = 0; x < options.Width; ++x)
            for (int channel = 0; channel < components; ++channel)
                samples.push_back(Sample(x, y, channel, options.Width, options.Height));
    return samples;
}

void SetParameters(jpeg_compress_struct& info, const JpegOptions& options)
{
    info.image_width = static_cast<JDIMENSION>(options.Width);
    info.image_height = static_cast<JDIMENSION>(options.Height);
    info.input_components = ComponentsOf(options.Colour);
    info.in_color_space = options.Colour == JpegColour::Grey   ? JCS_GRAYSCALE
                          : options.Colour == JpegColour::Cmyk ? JCS_CMYK
                                                               : JCS_RGB;
    // The defaults depend on in_color_space, so that is set first, and the lines below override
    // them, so they come after. For RGB the defaults halve the chroma both ways, which is why
    // Colour420 needs no line of its own.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (options.Colour == JpegColour::Colour444)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (options.Colour == JpegColour::Colour422)
        info.comp_info[0].v_samp_factor = 1;
    if (options.Progressive)
        jpeg_simple_progression(&info);
    info.density_unit = options.DensityUnit;
    info.X_density = options.XDensity;
    info.Y_density = options.YDensity;
}

// Runs the whole compression; see LibjpegTrap for what may live in this frame.
bool Compress(jpeg_compress_struct& info, LibjpegTrap& trap, const JpegOptions& options, const std::uint8_t* samples,
              unsigned char** bytes, unsigned long* size)
{
    if (setjmp(trap.JumpBack) != 0)
        return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    SetParameters(info, options);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes =
        static_cast<std::size_t>(options.Width) * static_cast<std::size_t>(info.input_components);
    // jpeg_write_scanlines moves next_scanline on, which both finds the row and ends the loop: 16
    // RGB pixels take 48 bytes, so row 2 starts at byte 96.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> MakeJpeg(const JpegOptions& options)
{
    const std::vector<std::uint8_t> samples = Picture(options);
    LibjpegTrap trap;
    jpeg_compress_struct info{};
    info.err = InstallTrap(trap);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool compressed = Compress(info, trap, options, samples.data(), &bytes, &size);
    // Runs after success and failure alike; the struct starts zeroed, so this copes even when
    // creation itself failed.
    jpeg_destroy_compress(&info);
    const std::unique_ptr<unsigned char, FreeDeleter> owned(bytes);
    if (!compressed)
        throw std::runtime_error(std::string("libjpeg cannot encode the fixture: ") + trap.Message);
    return {owned.get(), owned.get() + size};
}
