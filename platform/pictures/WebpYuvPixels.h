#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A lossy WebP picture's planes as libwebp decodes them: luma at full size, each chroma at half size
// rounded up, and alpha (none when the picture has none) at full size.
struct WebpPlanes {
    const std::uint8_t* Luma;
    const std::uint8_t* ChromaU;
    const std::uint8_t* ChromaV;
    const std::uint8_t* Alpha;
    std::size_t LumaStride;
    std::size_t ChromaStride;
    std::size_t AlphaStride;
    int Width;
    int Height;
};

// The chroma rows that row `row` of the picture is upsampled from: the nearer and the farther one.
struct ChromaRows {
    int Near;
    int Far;
};
ChromaRows ChromaRowsOf(int row, int height);

// The sampled columns of one row as 8-bit red, green, blue, alpha, one pixel a column, converted as libwebp
// converts its lossy pictures to RGBA (its "fancy" upsampling of the chroma, then its fixed-point BT.601
// conversion): exactly the pixels of libwebp's own RGBA decode. Reads the row's luma and alpha and the two
// chroma rows of ChromaRowsOf.
void WebpYuvRowToRgba(const WebpPlanes& planes, int row, const std::vector<int>& columns, std::uint8_t* rgba);
