#include "platform/pictures/WebpYuvPixels.h"

#include <algorithm>

namespace {

// libwebp's conversion: 14-bit coefficients, the result kept with 6 fractional bits, then clipped.
int MultiplyHigh(int value, int coefficient) { return (value * coefficient) >> 8; }

std::uint8_t Clip(int value)
{
    constexpr int Fraction = 6;
    constexpr int Mask = (256 << Fraction) - 1;
    return static_cast<std::uint8_t>((value & ~Mask) == 0 ? value >> Fraction : value < 0 ? 0 : 255);
}

void YuvToRgb(int y, int u, int v, std::uint8_t* rgb)
{
    const int luma = MultiplyHigh(y, 19077);
    rgb[0] = Clip(luma + MultiplyHigh(v, 26149) - 14234);
    rgb[1] = Clip(luma - MultiplyHigh(u, 6419) - MultiplyHigh(v, 13320) + 8708);
    rgb[2] = Clip(luma + MultiplyHigh(u, 33050) - 17685);
}

// One chroma sample of column `column`, from the nearer chroma row and the farther: near the left and right
// samples (near[j - 1], near[j]) of the pair between which the column lies, weighted 9, 3, 3, 1 with the far
// row's, as libwebp rounds it; the first column, and the last of an even width, from their own sample alone.
int UpsampledChroma(const std::uint8_t* near, const std::uint8_t* far, int column, int chromaWidth)
{
    const int j = (column + 1) / 2;
    if (column == 0 || j >= chromaWidth) {
        const int edge = column == 0 ? 0 : chromaWidth - 1;
        return (3 * near[edge] + far[edge] + 2) >> 2;
    }
    const int sum = near[j - 1] + near[j] + far[j - 1] + far[j] + 8;
    // An odd column lies nearer the left sample, an even one nearer the right.
    if (column % 2 == 1)
        return (((sum + 2 * (near[j] + far[j - 1])) >> 3) + near[j - 1]) >> 1;
    return (((sum + 2 * (near[j - 1] + far[j])) >> 3) + near[j]) >> 1;
}

}  // namespace

ChromaRows ChromaRowsOf(int row, int height)
{
    const int chromaHeight = (height + 1) / 2;
    const int near = row / 2;
    // An odd row lies above the chroma row below its pair, an even one below the chroma row above it.
    return {near, std::clamp(row % 2 == 1 ? near + 1 : near - 1, 0, chromaHeight - 1)};
}

void WebpYuvRowToRgba(const WebpPlanes& planes, int row, const std::vector<int>& columns, std::uint8_t* rgba)
{
    const ChromaRows chroma = ChromaRowsOf(row, planes.Height);
    const int chromaWidth = (planes.Width + 1) / 2;
    const std::uint8_t* luma = planes.Luma + planes.LumaStride * static_cast<std::size_t>(row);
    const auto chromaRow = [&](const std::uint8_t* plane, int index) {
        return plane + planes.ChromaStride * static_cast<std::size_t>(index);
    };
    const std::uint8_t* nearU = chromaRow(planes.ChromaU, chroma.Near);
    const std::uint8_t* farU = chromaRow(planes.ChromaU, chroma.Far);
    const std::uint8_t* nearV = chromaRow(planes.ChromaV, chroma.Near);
    const std::uint8_t* farV = chromaRow(planes.ChromaV, chroma.Far);
    const std::uint8_t* alpha =
        planes.Alpha ? planes.Alpha + planes.AlphaStride * static_cast<std::size_t>(row) : nullptr;
    for (const int column : columns) {
        YuvToRgb(luma[column], UpsampledChroma(nearU, farU, column, chromaWidth),
                 UpsampledChroma(nearV, farV, column, chromaWidth), rgba);
        rgba[3] = alpha ? alpha[column] : 255;
        rgba += 4;
    }
}
