// Writes the seed corpora of the fuzz targets into the folder given (tests/fuzz/corpus): small valid files
// of every kind each target reads, and broken ones. Files found later by fuzzing sit beside them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <png.h>

#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/fuzz/ThumbnailCacheFolder.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Makes the target's folder on the way, so the corpus folder may start out empty or absent; a file
// of the same name is replaced.
void Put(const fs::path& file, const Bytes& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies by the string's length and not up to a zero byte, which the wildcard seeds rely on.
void Put(const fs::path& file, const std::string& text) { Put(file, Bytes(text.begin(), text.end())); }

// Keeps at most the first `size` bytes; without the min, resize would pad a shorter file with
// zeros. The copy taken by value leaves the caller's whole file as it was.
Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

// The same files go to both JPEG corpora, the one for the picture's own size and the one for
// thumbnails.
void JpegSeeds(const fs::path& folder)
{
    const Bytes colour = MakeJpeg({.Width = 16, .Height = 16});
    Put(folder / "colour-420.jpg", colour);
    // At 33 x 17 neither side is a multiple of the 8-pixel block: 33 = 4 * 8 + 1 and 17 = 2 * 8 +
    // 1, so the last column and the last row of blocks each hold a single line of real pixels.
    Put(folder / "colour-444-odd-size.jpg", MakeJpeg({.Width = 33, .Height = 17, .Colour = JpegColour::Colour444}));
    Put(folder / "grey.jpg", MakeJpeg({.Width = 8, .Height = 8, .Colour = JpegColour::Grey}));
    Put(folder / "cmyk.jpg", MakeJpeg({.Width = 16, .Height = 16, .Colour = JpegColour::Cmyk}));
    Put(folder / "progressive.jpg", MakeJpeg({.Width = 40, .Height = 30, .Progressive = true}));
    Put(folder / "density-dpi.jpg",
        MakeJpeg({.Width = 9, .Height = 5, .DensityUnit = 1, .XDensity = 300, .YDensity = 72}));
    Put(folder / "truncated-half.jpg", Cut(colour, colour.size() / 2));
    Put(folder / "headers-only.jpg", Cut(colour, 160));
    Put(folder / "not-a-picture.jpg", std::string("GIF89a this is not a JPEG"));
    Put(folder / "empty.jpg", Bytes{});
}

// PNGs of each colour type, WebPs made from one by cwebp and img2webp, and JPEGs with Exif blocks.
void PictureFormatSeeds(const fs::path& folder)
{
    const Bytes png = MakePng({.Width = 9, .Height = 7, .ColourType = PNG_COLOR_TYPE_RGB_ALPHA});
    Put(folder / "rgba.png", png);
    Put(folder / "palette-interlaced.png",
        MakePng(
            {.Width = 9, .Height = 7, .ColourType = PNG_COLOR_TYPE_PALETTE, .Interlaced = true, .Transparency = true}));
    Put(folder / "grey-16.png", MakePng({.Width = 5, .Height = 3, .ColourType = PNG_COLOR_TYPE_GRAY, .BitDepth = 16}));
    Put(folder / "rgba-truncated.png", Cut(png, png.size() / 2));
    // The WebP tools read their source by name, so rgba.png must already be written here. Each
    // command ends in "-o", and the loop adds the output's name after it; img2webp gets the same
    // picture twice as its frames.
    const fs::path source = folder / "rgba.png";
    for (const auto& [name, command] :
         {std::pair{"lossy.webp", std::vector<std::string>{"cwebp", "-quiet", "-q", "50", source, "-o"}},
          std::pair{"lossless.webp", std::vector<std::string>{"cwebp", "-quiet", "-lossless", source, "-o"}},
          std::pair{"animated.webp", std::vector<std::string>{"img2webp", "-lossy", source, source, "-o"}}}) {
        std::vector<std::string> arguments = command;
        arguments.push_back(folder / name);
        // A tool that fails costs only its own seed: the message names it and the others are still
        // made.
        if (RunProgram(arguments).ExitCode != 0)
            std::fprintf(stderr, "%s could not make %s\n", command[0].c_str(), name);
    }
    const Bytes jpeg = MakeJpeg({.Width = 16, .Height = 16});
    Put(folder / "exif-turned-right.jpg", WithApp1(jpeg, ExifBlock(6)));
    // Exif defines the orientations 1 to 8, so 9 is the first value past the range.
    Put(folder / "exif-value-9.jpg", WithApp1(jpeg, ExifBlock(9)));
    const Bytes exif = ExifBlock(3);
    // The cut is made before the block goes into the JPEG, so the Exif data ends early while the
    // picture around it stays whole.
    Put(folder / "exif-truncated.jpg", WithApp1(jpeg, Cut(exif, exif.size() / 2)));
}

// Files made from a PNG by an encoder (`command`, then the PNG and the picture's name, after "-o" when
// `outputOption`), and each cut short.
void EncodedSeeds(const fs::path& folder, const std::vector<std::string>& command, bool outputOption,
                  const std::vector<std::pair<const char*, PngOptions>>& pictures)
{
    for (const auto& [name, options] : pictures) {
        const fs::path png = folder / "source.png";
        // The source lies in the corpus folder only while the encoder runs; it is removed below,
        // so that no PNG is left among the seeds of another format.
        Put(png, MakePng(options));
        std::vector<std::string> arguments = command;
        arguments.push_back(png);
        // heif-enc takes the output's name after "-o", cjxl as a second bare argument.
        if (outputOption)
            arguments.push_back("-o");
        arguments.push_back(folder / name);
        if (RunProgram(arguments).ExitCode != 0)
            std::fprintf(stderr, "%s could not make %s\n", command[0].c_str(), name);
        fs::remove(png);
        std::ifstream in(folder / name, std::ios::binary);
        // When the encoder made no file, the stream gives nothing and the cut seed is written
        // empty.
        const Bytes whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Put(folder / ("cut-" + std::string(name)), Cut(whole, whole.size() / 2));
    }
}

void SvgSeeds(const fs::path& folder)
{
    Put(folder / "sized.svg", std::string(R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect x="2.5" y="2" width="20" height="10" fill="#c03" opacity="0.5"/><text x="1" y="18" font-size="8">Aa</text></svg>)"));
    // There is no width or height here, so the size can come only from the view box, 4 x 3. The
    // raw string needs its own delimiter because url(#g) and url(#f) are each followed by a quote,
    // which would end a plain R"( string.
    Put(folder / "view-box-only.svg",
        std::string(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3"><defs><linearGradient id="g"><stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient><filter id="f"><feGaussianBlur stdDeviation="0.5"/></filter></defs><circle cx="2" cy="1.5" r="1" fill="url(#g)" filter="url(#f)"/></svg>)svg"));
    Put(folder / "unclosed.svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="3"><rect)"));
    // About seventy bytes that ask for nearly ten billion pixels: a picture far too large to be
    // painted at its own size.
    Put(folder / "huge.svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="99999" height="99999"/>)"));
}

void BmpSeeds(const fs::path& folder)
{
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(3);
    TMemoryStream stream;
    bitmap.SaveToStream(&stream);
    Bytes saved(static_cast<std::size_t>(stream.Size()));
    // Saving leaves the stream at its end, so it must be rewound before the bytes can be read
    // back.
    stream.SetPosition(0);
    stream.ReadBuffer(saved.data(), stream.Size());
    Put(folder / "24-bit.bmp", saved);
    // Seven bytes are less than one row of five pixels, so the headers stay whole and only the
    // pixels run out.
    Put(folder / "24-bit-truncated.bmp", Cut(saved, saved.size() - 7));
    // Nine pixels need a second byte in each row: 0xA5 is 10100101 for the first eight, and the
    // top bit of 0x80 is the ninth. The second row is the inverse of the first.
    Put(folder / "1-bit.bmp", BmpFixture{9, 2, 1, {0x000000, 0xFFFFFF}, {{0xA5, 0x80}, {0x5A, 0x00}}}.Build());
    // Two pixels to a byte, the high half first: 0x01 and 0x20 give the palette indices 0, 1 and
    // 2, and the last half byte is unused.
    Put(folder / "4-bit.bmp", BmpFixture{3, 1, 4, {0x112233, 0x445566, 0x778899}, {{0x01, 0x20}}}.Build());
    // A negative height in a BMP means that the rows are stored from the top down, so the indices
    // 0, 1, 2 are the upper row.
    Put(folder / "8-bit-top-down.bmp",
        BmpFixture{3, -2, 8, {0xFF0000, 0x00FF00, 0x0000FF}, {{0, 1, 2}, {2, 1, 0}}}.Build());
    Put(folder / "32-bit.bmp", BmpFixture{2, 1, 32, {}, {{1, 2, 3, 0, 4, 5, 6, 0}}}.Build());
    // The closing 12 is the length of the old core header, which has narrower size fields than the
    // later info header.
    Put(folder / "core-header.bmp", BmpFixture{2, 2, 24, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 12}.Build());
    Put(folder / "empty.bmp", Bytes{});
}

void HiveSeeds(const fs::path& folder)
{
    const std::string header = "Windows Registry Editor Version 5.00\n\n";
    const std::string key = "[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n";
    Put(folder / "saved.reg",
        header + key +
            "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000000\n\"Polozenie\"=dword:00000004\n"
            "\"Rozmiar\"=dword:00000001\n\"imieniny\"=dword:00000001\n");
    // Gathers the less usual syntax in one file: a byte order mark, a comment, escaped quotes and
    // backslashes, hex data continued on a second line, a default value and the largest dword. In
    // hex(2), 41,00 is "A" in UTF-16 and 00,00 its end. The header ends its lines with \n and the
    // rest with \r\n, a mixture that has to survive being written back byte for byte.
    Put(folder / "everything.reg",
        "\xEF\xBB\xBF" + header + "; comment\r\n" + key +
            "\"Name\"=\"a \\\"b\\\" \\\\ c\"\r\n"
            "\"Blob\"=hex:00,01,\\\r\n  02\r\n\"Expand\"=hex(2):41,00,00,00\r\n@=\"default\"\r\n\r\n"
            "[HKEY_CURRENT_USER\\Other]\r\n\"x\"=dword:ffffffff\r\n");
    Put(folder / "old-header.reg", "REGEDIT4\n\n" + key + "\"polozenie\"=dword:00000002\n");
    // Ends in the middle of the word dword, after a whole header and key.
    Put(folder / "truncated.reg", header + key + "\"Scale\"=dwo");
    Put(folder / "no-header.reg", key + "\"Scale\"=dword:00000001\n");
    Put(folder / "empty.reg", std::string());
}

// A name and a pattern, split at the zero byte between them.
void WildcardSeeds(const fs::path& folder)
{
    const struct {
        const char* File;
        const char* Name;
        const char* Pattern;
    } pairs[] = {
        {"upper-case.bin", "TAPETA.JPG", "*.jpg"},
        {"polish.bin", "Zdjęcie łąki.jpg", "*.JPG"},
        {"question.bin", "ab", "a?"},
        {"stars.bin", "abcabc", "a*b*c"},
        {"double-extension.bin", "x.jpg.txt", "*.jpg"},
        {"empty-name.bin", "", "*"},
    };
    // Adding '\0' as a character keeps it in the string, where a literal would end at it. "ab"
    // with "a?" gives the bytes 61 62 00 61 3F; the empty name gives a file that starts with the
    // zero byte.
    for (const auto& pair : pairs)
        Put(folder / pair.File, std::string(pair.Name) + '\0' + pair.Pattern);
}

// Cache files of the seeds' folder: whole ones, with a decoded picture, a broken one and one with a warning,
// and damaged ones.
void ThumbnailCacheSeeds(const fs::path& folder)
{
    DecodedPicture decoded{.Bitmap = std::make_unique<TBitmap>(), .Errors = {}};
    decoded.Bitmap->SetSize(80, 60);
    // The column goes into the lowest byte and the row into the two above it, so no two pixels are
    // alike and nothing carries over: the last one, x = 79 and y = 59, is 237 + 59 * 0x10100 =
    // 0x3B3BED.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            decoded.Bitmap->ScanLine(y)[x] = static_cast<TPixel>(x * 3 + y * 0x10100);
    // The three entries cover the ways a decoding can end: a bitmap without errors, errors without
    // a bitmap, and a bitmap with an error beside it.
    DecodedPicture broken;
    broken.Errors.emplace_back("Not a JPEG file: starts with 0x42 0x4d");
    DecodedPicture warned{.Bitmap = std::make_unique<TBitmap>(), .Errors = {Exception("Premature end of JPEG file")}};
    warned.Bitmap->SetSize(80, 60);
    // Fixed numbers, shared by the three entries; no picture file is looked at for them.
    const PictureIdentity identity{.Size = 1234,
                                   .ModifiedSeconds = 1700000000,
                                   .ModifiedNanoseconds = 5,
                                   .ChangedSeconds = 1700000001,
                                   .ChangedNanoseconds = 6,
                                   .Inode = 77,
                                   .Device = 2049};
    const auto write = [&](const char* folderName, bool withEntries) {
        char* bytes = nullptr;
        std::size_t size = 0;
        std::FILE* file = open_memstream(&bytes, &size);
        ThumbnailCacheWriter writer(file, folderName);
        if (withEntries) {
            writer.Add("lato.jpg", identity, decoded);
            writer.Add("zepsuty.jpg", identity, broken);
            writer.Add("Zdjęcie łąki.JPEG", identity, warned);
        }
        // open_memstream brings `bytes` and `size` up to date only at a flush or close, so the
        // copy must come after this. The buffer then belongs to the caller, hence the free.
        std::fclose(file);
        Bytes written(bytes, bytes + size);
        std::free(bytes);
        return written;
    };
    const Bytes whole = write(FuzzedCacheFolder, true);
    Put(folder / "three-entries.cache", whole);
    Put(folder / "cut-in-an-entry.cache", Cut(whole, whole.size() / 2));
    Put(folder / "header-only.cache", write(FuzzedCacheFolder, false));
    Bytes flipped = whole;
    // One bit changes and the length stays the same, so the damage does not show in the file's
    // size as it does in the cut one.
    flipped[flipped.size() - 100] ^= 1;
    Put(folder / "pixel-flipped.cache", flipped);
    Put(folder / "another-folder.cache", write("/home/ola/Obrazy", true));
    Put(folder / "empty.cache", Bytes{});
}

}  // namespace

// Each subfolder is the corpus of one target. The two calls for heif share a folder, as do the two
// for jpeg_xl, so the picture names must differ between them or the later call would overwrite the
// earlier one's files.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    JpegSeeds(corpus / "jpeg_own_size");
    JpegSeeds(corpus / "jpeg_thumbnail");
    BmpSeeds(corpus / "bmp");
    PictureFormatSeeds(corpus / "picture_formats");
    EncodedSeeds(corpus / "heif", {"heif-enc", "-q", "50"}, true,
                 {{"rgb.heic", {.Width = 16, .Height = 12}},
                  {"alpha.heic", {.Width = 9, .Height = 7, .ColourType = PNG_COLOR_TYPE_RGB_ALPHA}}});
    // With -A heif-enc encodes as AV1, which makes an AVIF instead of a HEIC.
    EncodedSeeds(corpus / "heif", {"heif-enc", "-A", "-q", "50"}, true, {{"rgb.avif", {.Width = 16, .Height = 12}}});
    EncodedSeeds(corpus / "jpeg_xl", {"cjxl", "--quiet", "-d", "1"}, false,
                 {{"lossy.jxl", {.Width = 16, .Height = 12}},
                  {"alpha.jxl", {.Width = 9, .Height = 7, .ColourType = PNG_COLOR_TYPE_RGB_ALPHA}}});
    // Distance 0 is cjxl's lossless mode, and the container option wraps the codestream in boxes,
    // so the reader meets another start of file than with the bare codestream.
    EncodedSeeds(corpus / "jpeg_xl", {"cjxl", "--quiet", "-d", "0", "--container=1"}, false,
                 {{"lossless-container.jxl", {.Width = 5, .Height = 3}}});
    SvgSeeds(corpus / "svg");
    HiveSeeds(corpus / "hive");
    WildcardSeeds(corpus / "wildcard");
    ThumbnailCacheSeeds(corpus / "thumbnail_cache");
    return 0;
}
