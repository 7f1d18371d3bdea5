// One picture decoder on any bytes (FUZZ_DECODER, from FUZZ_DECODER_HEADER): it paints a thumbnail through the
// catalogue's sampling and a wallpaper-sized picture at its own size, or returns our Exception.
#include FUZZ_DECODER_HEADER
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MemoryFile file(data, size);
    if (file.Name().empty())
        return 0;
    TBitmap thumbnail;
    const SamplingPlan fitted = [&](int width, int height) {
        thumbnail.SetSize(80, 60);
        return FittedSampling(width, height, 80, 60);
    };
    // A broken picture is reported to the user with the error returned; nothing more to check.
    static_cast<void>(FUZZ_DECODER.Paint(file.Name(), thumbnail, fitted, clBackground));
    TBitmap screen;
    screen.SetSize(64, 48);
    const SamplingPlan centred = [&](int width, int height) {
        return FittedSampling(width, height, std::min(width, 64), std::min(height, 48));
    };
    static_cast<void>(FUZZ_DECODER.Paint(file.Name(), screen, centred, clBackground));
    return 0;
}
