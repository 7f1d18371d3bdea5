#pragma once
#include "platform/pictures/PictureDecoder.h"

// What a decoder module (platform/pictures/modules) exports, under the C name below: the version of the program
// it was built with, which must be the program's own, and the painting of a file of its format.
struct DecoderModuleEntry {
    const char* Version;
    PaintResult (*Paint)(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background);
};

inline constexpr const char* DecoderModuleSymbol = "PulvaneDecoderModule";

// A module's own entry, of the painting that raises every error.
#define PULVANE_DECODER_MODULE(Painting)                                                                               \
    extern "C" const DecoderModuleEntry PulvaneDecoderModule = {PULVANE_VERSION, PaintCatching<Painting>}
