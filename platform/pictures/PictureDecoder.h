#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"

// What a decoder found, returned instead of raised, so that only the control that shows the picture shows
// its error. Painted says that every sampled row is in the target, even when an error was met after them
// (the end of a JPEG picture); Error is the error that stopped the decode, with the library's own words.
struct [[nodiscard]] PaintResult {
    bool Painted = false;
    std::optional<Exception> Error;
};

// The result of a painting that raises what goes wrong: painted when it returned, else the error it raised.
// Running out of memory is no picture's error and goes on up.
PaintResult PaintedOrError(const std::function<void()>& paint);

// A decoder's Paint made of a painting that raises every error.
template <void (*Painting)(const AnsiString&, TBitmap&, const SamplingPlan&, TColor)>
PaintResult PaintCatching(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    return PaintedOrError([&] { Painting(fileName, target, plan, background); });
}

// One picture format: whether a file's first bytes are its signature (there may be fewer than a signature
// when the file is short), and the painting of a file into a target through a plan, upright, its
// transparent pixels laid over the background.
struct PictureDecoder {
    bool (*Sniff)(std::span<const std::uint8_t> firstBytes);
    PaintResult (*Paint)(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background);
};

// How many first bytes of a file are enough for every decoder's Sniff: an SVG document's text may start with
// a line or two of white space.
constexpr std::size_t SniffedBytes = 256;
