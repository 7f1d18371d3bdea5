#pragma once
#include <string>

// The kinds of picture the benchmarks decode: how the colour is coded and how the data is ordered.
enum class PictureKind { Baseline420, Baseline444, Progressive420, Grey };

struct PictureRecipe {
    PictureKind Kind = PictureKind::Baseline420;
    int Width = 4000;
    int Height = 3000;
};

// A short name for the kind, as the table prints it ("4:2:0", "progressive"...).
const char* KindName(PictureKind kind);

// The JPEG file of the recipe in the folder, made by libjpeg's encoder from a photograph-like picture the first
// time it is asked for and reused afterwards. Returns its full name.
std::string BenchPicture(const std::string& folder, const PictureRecipe& recipe);

// The JPEG bench picture made into a PNG (djpeg, pnmtopng), a WebP (cwebp -q 90), a HEIC or an AVIF
// (heif-enc -q 90) or a JPEG XL (cjxl -d 1) file beside it, the extension (".png", ".webp", ".heic", ".avif",
// ".jxl") telling which, the first time it is asked for. Returns its full name.
std::string ConvertedBenchPicture(const std::string& jpeg, const std::string& extension);
// "PNG", "WebP", "HEIC", "AVIF" or "JPEG XL" for the extension.
const char* KindName(const std::string& extension);
