#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/base/OpenedFile.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PngWriter.h"
#include "resources/generator/PixelMapFile.h"

namespace {

// Draws the pixel map into `enlarged` with each pixel made a scale x scale block.
void Enlarge(const PixelMap& map, int scale, TBitmap& enlarged)
{
    enlarged.SetSize(map.Width * scale, map.Height * scale);
    for (int y = 0; y < enlarged.Height(); ++y)
        for (int x = 0; x < enlarged.Width(); ++x) {
            const std::size_t index = static_cast<std::size_t>(y / scale) * map.Width + x / scale;
            const PaletteColour colour = map.Palette[map.Pixels[index]];
            enlarged.ScanLine(y)[x] =
                static_cast<TPixel>(colour.Red) << 16 | static_cast<TPixel>(colour.Green) << 8 | colour.Blue;
        }
}

}  // namespace

// Usage: pulvane_icon_png <NAME.pixmap> <scale> <out.png>. Writes the pixel map enlarged by the whole scale
// as a PNG, for the desktop's icon theme.
int main(int argc, char** argv)
{
    const int scale = argc == 4 ? std::atoi(argv[2]) : 0;
    if (scale < 1 || scale > 16) {
        std::cerr << "usage: " << argv[0] << " <NAME.pixmap> <scale from 1 to 16> <out.png>\n";
        return 2;
    }
    const std::optional<PixelMap> map = ReadPixelMapFile(argv[1]);
    if (!map)
        return 1;
    try {
        const OpenedFile file(std::fopen(argv[3], "wb"));
        if (!file)
            throw Exception("cannot create the file");
        TBitmap icon;
        Enlarge(*map, scale, icon);
        WritePng(icon, file.get());
        if (std::fflush(file.get()) != 0)
            throw Exception("cannot write the file");
    } catch (const Exception& error) {
        std::cerr << argv[3] << ": error: " << error.Message << '\n';
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
