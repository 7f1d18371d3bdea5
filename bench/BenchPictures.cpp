#include "bench/BenchPictures.h"

#include <jpeglib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/Stopwatch.h"
#include "platform/base/OpenedFile.h"
#include "tests/support/LibjpegTrap.h"
#include "tests/support/PixelNoise.h"

namespace {

// A landscape-like picture: a sky gradient, rolling hills, a few round shapes with sharp edges, fine texture
// and sensor noise. Separable tables keep it quick to make at 24 MP; the noise and the edges keep the
// coded data as dense as a photograph's, so that decoding it costs what decoding a photograph costs.
class Scene {
public:
    Scene(int width, int height) : width_(width), height_(height), horizon_(static_cast<std::size_t>(width))
    {
        for (int x = 0; x < width; ++x)
            horizon_[static_cast<std::size_t>(x)] =
                height * (0.55 + 0.08 * std::sin(x * 6.0 / width) + 0.03 * std::sin(x * 37.0 / width));
    }

    std::uint8_t Sample(int x, int y, int channel) const
    {
        const double ground = horizon_[static_cast<std::size_t>(x)];
        double value = y < ground ? 200 - 90.0 * y / ground + 25 * channel
                                  : 70 + 40 * std::sin((y - ground) * 0.02) + 30 * (2 - channel);
        const double dx = x - width_ * 0.7, dy = y - height_ * 0.3;
        if (dx * dx + dy * dy < height_ * height_ * 0.01)
            value = 240 - 20 * channel;
        if ((x / 3 + y / 5) % 7 == 0 && y >= ground)
            value += 30;
        value += static_cast<int>(PixelNoise(x, y, channel) % 25) - 12;
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }

private:
    int width_;
    int height_;
    std::vector<double> horizon_;
};

void SetParameters(jpeg_compress_struct& info, const PictureRecipe& recipe)
{
    const bool grey = recipe.Kind == PictureKind::Grey;
    info.image_width = static_cast<JDIMENSION>(recipe.Width);
    info.image_height = static_cast<JDIMENSION>(recipe.Height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (recipe.Kind == PictureKind::Baseline444)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (recipe.Kind == PictureKind::Progressive420)
        jpeg_simple_progression(&info);
}

// Runs the whole compression, each row made just before it is written; see LibjpegTrap for what may live in
// this frame.
bool Compress(jpeg_compress_struct& info, LibjpegTrap& trap, const PictureRecipe& recipe, const Scene& scene,
              JSAMPLE* row, std::FILE* file)
{
    if (setjmp(trap.JumpBack) != 0)
        return false;
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    SetParameters(info, recipe);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        std::size_t at = 0;
        for (int x = 0; x < recipe.Width; ++x)
            for (int channel = 0; channel < info.input_components; ++channel)
                row[at++] = scene.Sample(x, y, channel);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

void Encode(const PictureRecipe& recipe, std::FILE* file)
{
    const Scene scene(recipe.Width, recipe.Height);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(recipe.Width) * 3);
    LibjpegTrap trap;
    jpeg_compress_struct info{};
    info.err = InstallTrap(trap);
    const bool compressed = Compress(info, trap, recipe, scene, row.data(), file);
    jpeg_destroy_compress(&info);
    if (!compressed)
        throw std::runtime_error(std::string("libjpeg cannot encode a bench picture: ") + trap.Message);
}

}  // namespace

const char* KindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Baseline420: return "4:2:0";
    case PictureKind::Baseline444: return "4:4:4";
    case PictureKind::Progressive420: return "progressive 4:2:0";
    case PictureKind::Grey: return "greyscale";
    }
    return "";
}

std::string BenchPicture(const std::string& folder, const PictureRecipe& recipe)
{
    static const char* const FileKinds[] = {"420", "444", "progressive", "grey"};
    const std::string name = folder + "/" + std::to_string(recipe.Width) + "x" + std::to_string(recipe.Height) + "-" +
                             FileKinds[static_cast<int>(recipe.Kind)] + ".jpg";
    if (std::filesystem::exists(name))
        return name;
    std::filesystem::create_directories(folder);
    // Written under another name first, so that an interrupted run never leaves half a picture to reuse.
    const std::string partial = name + ".part";
    {
        const OpenedFile file(std::fopen(partial.c_str(), "wb"));
        if (!file)
            throw std::runtime_error("cannot write " + partial);
        Encode(recipe, file.get());
    }
    std::filesystem::rename(partial, name);
    return name;
}

std::string ConvertedBenchPicture(const std::string& jpeg, const std::string& extension)
{
    const std::string name = std::filesystem::path(jpeg).replace_extension(extension).string();
    if (std::filesystem::exists(name))
        return name;
    const std::string partial = name + ".part";
    if (extension == ".png") {
        const std::string pixels = name + ".ppm";
        RunProgramOrThrow({"djpeg", "-ppm", "-outfile", pixels, jpeg});
        RunProgramOrThrow({"sh", "-c", "exec pnmtopng \"$0\" > \"$1\"", pixels, partial});
        std::filesystem::remove(pixels);
    } else if (extension == ".webp") {
        RunProgramOrThrow({"cwebp", "-quiet", "-q", "90", jpeg, "-o", partial});
    } else if (extension == ".heic" || extension == ".avif") {
        // libheif's AV1 encoder at its fastest: the picture is made once, and a slower one would take minutes.
        std::vector<std::string> encode = {"heif-enc", "-q", "90", jpeg, "-o", partial};
        if (extension == ".avif")
            encode.insert(encode.begin() + 1, {"-A", "-p", "speed=9"});
        RunProgramOrThrow(encode);
    } else {
        // Pixels coded anew, as a camera or an editor writes them, not the JPEG kept inside.
        RunProgramOrThrow({"cjxl", "--quiet", "--lossless_jpeg=0", "-d", "1", jpeg, partial});
    }
    std::filesystem::rename(partial, name);
    return name;
}

const char* KindName(const std::string& extension)
{
    for (const auto& [known, name] : {std::pair{".png", "PNG"}, std::pair{".webp", "WebP"}, std::pair{".heic", "HEIC"},
                                      std::pair{".avif", "AVIF"}, std::pair{".jxl", "JPEG XL"}})
        if (extension == known)
            return name;
    return "";
}
