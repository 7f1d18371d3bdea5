#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "PixelMapBmp.h"
#include "PixelMapFile.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Classes.h"
#include "platform/win/wallpaper/PngWriter.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Draws the pixel map, as the program holds it, into `enlarged` with each pixel made a scale x scale block.
void Enlarge(const PixelMap& map, int scale, TBitmap& enlarged)
{
    const std::vector<std::uint8_t> bmp = EncodePixelMapBmp(map);
    TMemoryStream stream;
    stream.Write(bmp.data(), static_cast<std::int64_t>(bmp.size()));
    stream.Seek(0, soFromBeginning);
    TBitmap original;
    original.LoadFromStream(&stream);
    enlarged.SetSize(map.Width * scale, map.Height * scale);
    enlarged.Canvas()->StretchDraw(TRect{0, 0, enlarged.Width(), enlarged.Height()}, &original);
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
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(argv[3], "wb"));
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
