/*
 * Makes pictures for decoder tests and turns an outside tool's output into a bitmap. JPEG bytes
 * come from cjpeg and can be given an Exif block, which goes in as a segment right behind the
 * start marker. PNG bytes come from libpng in the colour type, depth and interlacing asked for,
 * with samples worked out at 16 bits and cut down to the depth. Netpbm output of a tool is scaled
 * to eight bits and laid over a background colour. A tool that exits with an error raises an
 * exception.
 */
#include "tests/support/PictureFixtures.h"

#include <libexif/exif-data.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/RunProgram.h"

namespace {

struct ExifDataDeleter {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

std::uint8_t Clamp(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

// One sample of the fixture picture, 0 to 65535: shading, a block with sharp edges and fine stripes.
unsigned Sample16(int x, int y, int channel, int width, int height)
{
    double value = 32768 + 20000 * ((x * (channel + 1) + 3 * y) % 97) / 97.0 - 10000 * (y % 13) / 13.0;
    if (x >= width / 3 && x < 2 * width / 3 && y >= height / 4 && y < height / 2)
        value = 65535 - 0.7 * value;
    // 257 is one step of an eight-bit sample widened to sixteen bits (65535 / 255), so this fine
    // pattern survives the cut to depth 8.
    value += 257.0 * ((x * 7 + y * 13 + channel * 5) % 17);
    return static_cast<unsigned>(std::clamp(value, 0.0, 65535.0));
}

// Opacity across the picture: opaque on the left, transparent on the right, stepped in between.
unsigned Alpha16(int x, int width) { return static_cast<unsigned>(65535.0 * (width - 1 - x) / std::max(width - 1, 1)); }

}  // namespace

std::vector<std::uint8_t> ExifBlock(int orientation)
{
    const std::unique_ptr<ExifData, ExifDataDeleter> data(exif_data_new());
    exif_data_set_byte_order(data.get(), EXIF_BYTE_ORDER_MOTOROLA);
    // Orientation 0 gives a block without the tag.
    if (orientation != 0) {
        ExifEntry* entry = exif_entry_new();
        // The entry joins its directory before it is initialised, because libexif leaves an entry
        // without a parent untouched. The directory takes its own reference, so the one held here
        // is dropped below.
        exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
        exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
        exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, static_cast<ExifShort>(orientation));
        exif_entry_unref(entry);
    }
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    // The saved block already begins with the Exif identifier, so it can serve as an APP1 payload
    // as it stands.
    exif_data_save_data(data.get(), &bytes, &size);
    std::vector<std::uint8_t> block(bytes, bytes + size);
    std::free(bytes);
    return block;
}

std::vector<std::uint8_t> WithApp1(const std::vector<std::uint8_t>& jpeg, const std::vector<std::uint8_t>& payload)
{
    // The length counts its own two bytes, so a payload of 100 gives 102, stored as 00 66. It has
    // sixteen bits, which limits the payload to 65533 bytes. The JPEG must hold at least its
    // two-byte start marker.
    const std::size_t length = payload.size() + 2;
    std::vector<std::uint8_t> tagged(jpeg.begin(), jpeg.begin() + 2);
    tagged.insert(tagged.end(),
                  {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    tagged.insert(tagged.end(), payload.begin(), payload.end());
    tagged.insert(tagged.end(), jpeg.begin() + 2, jpeg.end());
    return tagged;
}

std::vector<std::uint8_t> CornersJpeg(const std::string& folder, int width, int height)
{
    const std::string ppm = folder + "/corners.ppm";
    {
        // The inner block closes the stream, and so flushes it, before cjpeg opens the file.
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Red, green, blue and yellow corners, blended smoothly across the picture: a photograph has no
                // edges as sharp as a synthetic quadrant's, on which the IDCT's rounding stands out.
                static const double Corners[4][3] = {{230, 30, 30}, {30, 210, 30}, {30, 30, 230}, {230, 220, 30}};
                // Both sides must be at least 2 pixels, or this divides by zero. Halfway along the
                // top row the colour is (230 + 30) / 2 = 130 red, (30 + 210) / 2 = 120 green and
                // 30 blue.
                const double across = double(x) / (width - 1);
                const double down = double(y) / (height - 1);
                for (int channel = 0; channel < 3; ++channel)
                    out.put(static_cast<char>(
                        Clamp((1 - down) * ((1 - across) * Corners[0][channel] + across * Corners[1][channel]) +
                              down * ((1 - across) * Corners[2][channel] + across * Corners[3][channel]))));
            }
    }
    // Chroma at full size and quality 100 keep the coded colours close to the computed ones; given
    // no output name, cjpeg writes to standard output.
    const ProgramResult made = RunProgram({"cjpeg", "-quality", "100", "-sample", "1x1", ppm});
    if (made.ExitCode != 0)
        throw std::runtime_error("cjpeg could not make the fixture");
    return {made.Output.begin(), made.Output.end()};
}

std::vector<std::uint8_t> MakePng(const PngOptions& options)
{
    std::vector<std::uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            // libpng hands back the pointer it was given, since a lambda passed as a C function
            // pointer cannot capture `bytes`.
            auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    const int type = options.ColourType;
    const int depth = options.BitDepth;
    png_set_IHDR(png, info, static_cast<png_uint_32>(options.Width), static_cast<png_uint_32>(options.Height), depth,
                 type, options.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int levels = 1 << depth;
    if (type == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(static_cast<std::size_t>(levels));
        std::vector<png_byte> opacity(static_cast<std::size_t>(levels));
        for (int i = 0; i < levels; ++i) {
            // At depth 2 there are 4 entries: red and opacity climb through 0, 85, 170 and 255,
            // while green and blue jump about. PNG palettes go up to depth 8.
            palette[static_cast<std::size_t>(i)] = {Clamp(i * 255.0 / (levels - 1)), Clamp(255 - i * 97 % 256),
                                                    Clamp(i * 41 % 256)};
            opacity[static_cast<std::size_t>(i)] = Clamp(255.0 * i / (levels - 1));
        }
        png_set_PLTE(png, info, palette.data(), levels);
        if (options.Transparency)
            png_set_tRNS(png, info, opacity.data(), levels, nullptr);
    } else if (options.Transparency) {
        png_color_16 transparent{};
        transparent.red = transparent.green = transparent.blue = transparent.gray =
            static_cast<png_uint_16>(Sample16(0, 0, 0, options.Width, options.Height) >> (16 - depth));
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    png_write_info(png, info);
    const bool grey = !(type & PNG_COLOR_MASK_COLOR);
    const int colours = type == PNG_COLOR_TYPE_PALETTE ? 1 : grey ? 1 : 3;
    const int channels = colours + ((type & PNG_COLOR_MASK_ALPHA) ? 1 : 0);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // Adam7 gives 7 passes, no interlacing gives 1. libpng takes all rows in full on each pass and
    // picks out the pixels it needs, so a row must come out the same each time.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < options.Height; ++y) {
            std::vector<png_byte> row(rowBytes);
            for (int x = 0; x < options.Width; ++x)
                for (int c = 0; c < channels; ++c) {
                    // Values are held at 16 bits and shifted down below. A palette index is
                    // shifted up first so that it comes back whole: index 5 at depth 4 is 0x5000,
                    // then 5 again.
                    const unsigned value = c == colours ? Alpha16(x, options.Width)
                                           : type == PNG_COLOR_TYPE_PALETTE
                                               ? static_cast<unsigned>((x / 3 + y / 2) % levels) << (16 - depth)
                                               : Sample16(x, y, grey ? 1 : c, options.Width, options.Height);
                    const unsigned stored = value >> (16 - depth);
                    if (depth == 16) {
                        row[(static_cast<std::size_t>(x) * channels + c) * 2] = static_cast<png_byte>(stored >> 8);
                        row[(static_cast<std::size_t>(x) * channels + c) * 2 + 1] = static_cast<png_byte>(stored);
                    } else if (depth == 8) {
                        row[static_cast<std::size_t>(x) * channels + c] = static_cast<png_byte>(stored);
                    } else {
                        // Pixels are packed from the high bits down: at depth 2, pixel 5 starts at
                        // bit 10 and is shifted by 8 - 2 - 2 = 4 into byte 1. The OR relies on the
                        // row starting zeroed. PNG allows these depths for one channel only, so c
                        // plays no part.
                        const int bit = x * depth;
                        row[static_cast<std::size_t>(bit / 8)] |=
                            static_cast<png_byte>(stored << (8 - depth - bit % 8));
                    }
                }
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::unique_ptr<TBitmap> ToolDecodeOver(const std::vector<std::string>& command, std::uint32_t background)
{
    const ProgramResult decoded = RunProgram(command);
    if (decoded.ExitCode != 0)
        throw std::runtime_error(command[0] + " could not decode the fixture");
    std::istringstream in(decoded.Output);
    std::string magic;
    in >> magic;
    int width = 0, height = 0, depth = 0, maxval = 0;
    if (magic == "P7") {
        for (std::string word; in >> word && word != "ENDHDR";) {
            if (word == "WIDTH")
                in >> width;
            else if (word == "HEIGHT")
                in >> height;
            else if (word == "DEPTH")
                in >> depth;
            else if (word == "MAXVAL")
                in >> maxval;
            else if (word == "TUPLTYPE")
                in >> word;
        }
    } else {
        in >> width >> height >> maxval;
        depth = magic == "P6" ? 3 : 1;
    }
    // Exactly one whitespace byte ends the header. Skipping more would eat samples that happen to
    // equal a blank, and skipping none would shift them all by a byte.
    in.get();
    const int bytesPerSample = maxval > 255 ? 2 : 1;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    const auto sample = [&] {
        unsigned value = static_cast<unsigned char>(in.get());
        if (bytesPerSample == 2)
            value = value << 8 | static_cast<unsigned char>(in.get());
        // Scales to 0 to 255 with rounding: 32768 of 65535 gives (8355840 + 32767) / 65535 = 128.
        return (value * 255 + static_cast<unsigned>(maxval) / 2) / static_cast<unsigned>(maxval);
    };
    // The background is 0xRRGGBB, split into the same order as rgb.
    const unsigned backdrop[3] = {(background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF};
    const bool alpha = depth == 2 || depth == 4;
    const int colours = depth - (alpha ? 1 : 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned rgb[3];
            for (int c = 0; c < colours; ++c)
                rgb[c] = sample();
            if (colours == 1)
                rgb[1] = rgb[2] = rgb[0];
            // Alpha follows the colours in the stream, so it has to be read after them.
            const unsigned a = alpha ? sample() : 255;
            // The channel's address gives its index in the backdrop. A value of 200 at opacity 128
            // over 255 becomes (25600 + 32385 + 127) / 255 = 227.
            for (unsigned& channel : rgb)
                channel = (channel * a + backdrop[&channel - rgb] * (255 - a) + 127) / 255;
            bitmap->ScanLine(y)[x] = PixelFromRGB(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                                  static_cast<std::uint8_t>(rgb[2]));
        }
    return bitmap;
}
