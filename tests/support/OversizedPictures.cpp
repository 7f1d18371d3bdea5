/*
 * Builds small PNG, WebP, JPEG and SVG files that claim to be huge, and pairs each with the
 * message its refusal should give. Byte helpers write numbers in the order each format wants,
 * chunk helpers wrap data in lengths and check values, and one function per kind of picture joins
 * the chunks into a file. The JPEGs are real 16 x 16 pictures whose frame header is rewritten
 * afterwards. Apart from the false claim the headers are well formed, so that a decoder gets as
 * far as the claim.
 */
#include "tests/support/OversizedPictures.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "tests/support/JpegFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

void BigEndian32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes the low `count` bytes, least first, and drops higher ones: 16382 in three bytes is FE 3F
// 00.
void LittleEndian(Bytes& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A PNG chunk holding `data` whose length field says `claimed`; its check value is right for what it holds.
void PngChunk(Bytes& png, std::string_view type, const Bytes& data, std::uint32_t claimed)
{
    BigEndian32(png, claimed);
    Bytes typed;
    Append(typed, type);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    // The check value covers the type and the data but not the length, so a false length does not
    // spoil it.
    BigEndian32(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

void PngChunk(Bytes& png, std::string_view type, const Bytes& data)
{
    PngChunk(png, type, data, static_cast<std::uint32_t>(data.size()));
}

// A PNG's signature and header: one-bit grey, or eight-bit red, green, blue.
Bytes PngStart(std::uint32_t width, std::uint32_t height, bool oneBitGrey)
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    BigEndian32(header, width);
    BigEndian32(header, height);
    header.insert(header.end(), {static_cast<std::uint8_t>(oneBitGrey ? 1 : 8),
                                 static_cast<std::uint8_t>(oneBitGrey ? 0 : 2), 0, 0, 0});
    PngChunk(png, "IHDR", header);
    return png;
}

// The compressed rows of a few zero bytes, and the end.
void PngEnd(Bytes& png)
{
    PngChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    PngChunk(png, "IEND", {});
}

Bytes PngWithClaimingChunk(std::string_view type)
{
    Bytes png = PngStart(4, 4, false);
    // 0x7FFFFFFF is the largest length PNG allows, so the field is valid in form although five
    // bytes follow.
    PngChunk(png, type, {'k', 0, 'a', 'b', 'c'}, 0x7FFFFFFF);
    PngEnd(png);
    return png;
}

Bytes PngOfSize(std::uint32_t width, std::uint32_t height)
{
    Bytes png = PngStart(width, height, true);
    PngEnd(png);
    return png;
}

// A RIFF file of WebP chunks.
Bytes Webp(const Bytes& chunks)
{
    Bytes webp;
    Append(webp, "RIFF");
    // The RIFF size counts the WEBP tag and the chunks, not the eight bytes before them.
    LittleEndian(webp, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    Append(webp, "WEBP");
    webp.insert(webp.end(), chunks.begin(), chunks.end());
    return webp;
}

void WebpChunk(Bytes& chunks, std::string_view type, Bytes data)
{
    Append(chunks, type);
    LittleEndian(chunks, static_cast<std::uint32_t>(data.size()), 4);
    // Chunks are padded to an even length, but the size field keeps the true one: the 1 + 4 + 8 =
    // 13 bytes of LosslessWebp take 14 with 13 in the field.
    if (data.size() % 2)
        data.push_back(0);
    chunks.insert(chunks.end(), data.begin(), data.end());
}

// An animation's extended header with its canvas, and its animation chunk: the frames are never reached.
Bytes AnimatedWebp(std::uint32_t width, std::uint32_t height)
{
    Bytes extended = {0x02, 0, 0, 0};  // the animation flag
    LittleEndian(extended, width - 1, 3);
    LittleEndian(extended, height - 1, 3);
    Bytes chunks;
    WebpChunk(chunks, "VP8X", extended);
    WebpChunk(chunks, "ANIM", {0, 0, 0, 0, 0, 0});
    return Webp(chunks);
}

// A lossless picture's header and a few bytes of its data.
Bytes LosslessWebp(std::uint32_t width, std::uint32_t height)
{
    Bytes header = {0x2F};
    // Width and height less one take 14 bits each, the width lowest: 16383 x 16383 gives 0x3FFE
    // twice, packed as 0x0FFFBFFE.
    LittleEndian(header, (width - 1) | (height - 1) << 14, 4);
    header.insert(header.end(), 8, 0);
    Bytes chunks;
    WebpChunk(chunks, "VP8L", header);
    return Webp(chunks);
}

Bytes ProgressiveFullColour(std::uint16_t width, std::uint16_t height)
{
    // A progressive decoder holds the coefficients of the whole picture, and uncut chroma gives
    // all three components full size: at two bytes each, 8000 x 6000 x 3 x 2 = 288000000 bytes.
    return WithFrameSize(MakeJpeg({.Width = 16, .Height = 16, .Colour = JpegColour::Colour444, .Progressive = true}),
                         width, height);
}

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height)
{
    // Starts behind the two-byte start marker and steps from segment to segment. A length counts
    // its own two bytes but not the marker's, so a segment at 2 with length 16 leads to 20. The
    // margin of 9 keeps the reads here and the writes below inside the vector.
    std::size_t at = 2;
    while (at + 9 < jpeg.size() && !(jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)))
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    if (at + 9 >= jpeg.size())
        throw std::runtime_error("no frame header");
    // After marker, length and one byte of precision come the height and then the width, high byte
    // first: 8000 is 1F 40.
    jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[at + 6] = static_cast<std::uint8_t>(height);
    jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<std::uint8_t>(width);
    return jpeg;
}

std::string PixelLimitMessage(int width, int height)
{
    return "The picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than the 178956970 pixels a picture may have";
}

std::vector<OversizedPicture> OversizedPictures()
{
    std::vector<OversizedPicture> pictures;
    for (const char* chunk : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL"})
        pictures.push_back({chunk, std::string("chunk-") + chunk + ".png", PngWithClaimingChunk(chunk),
                            std::string(chunk) + ": chunk data is too large"});
    pictures.push_back(
        {"PngOfTenGigapixels", "zeros.png", PngOfSize(100000, 100000), PixelLimitMessage(100000, 100000)});
    // One pixel wider than libpng's default limit of 1000000 but a single row high, so the pixel
    // limit is not what refuses it.
    pictures.push_back(
        {"PngWiderThanLibpngTakes", "wide.png", PngOfSize(1000001, 1), "Image width exceeds user limit in IHDR"});
    pictures.push_back(
        {"AnimatedWebpCanvas", "canvas.webp", AnimatedWebp(16383, 16383), PixelLimitMessage(16383, 16383)});
    pictures.push_back({"LosslessWebp", "lossless.webp", LosslessWebp(16383, 16383), PixelLimitMessage(16383, 16383)});
    pictures.push_back({"ProgressiveJpegPastThePixelLimit", "progressive.jpg", ProgressiveFullColour(18900, 18900),
                        PixelLimitMessage(18900, 18900)});
    // 48 megapixels, within the pixel limit, whose coefficients take 288 MB.
    pictures.push_back({"ProgressiveJpegPastLibjpegsMemory", "coefficients.jpg", ProgressiveFullColour(8000, 6000),
                        "Backing store not supported"});
    pictures.push_back({"SvgDrawing", "drawing.svg",
                        Text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"/>)"),
                        PixelLimitMessage(20000, 20000)});
    return pictures;
}
