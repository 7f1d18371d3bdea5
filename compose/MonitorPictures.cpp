#include "compose/MonitorPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "jpeg/JpegPainter.h"

namespace {

// What stops a decode once the plan is told the picture's size: a decoder takes it for the picture's error.
struct SizeKnown : Exception {
    SizeKnown() : Exception("measured") {}
};

// -1 portrait, 0 square, 1 landscape.
int Orientation(int width, int height)
{
    const std::int64_t wider = std::int64_t{width} - height;
    return wider > 0 ? 1 : (wider < 0 ? -1 : 0);
}

// The orientation of each measured picture.
using Orientations = std::unordered_map<AnsiString, int>;

// Farther than any orientation is from another: a picture that was not measured.
constexpr int Unmeasured = 3;

// The measured pictures of the pool whose orientation is nearest the wanted one.
std::vector<AnsiString> OfNearestShape(const Orientations& orientations, const std::vector<AnsiString>& pool,
                                       int wanted)
{
    const auto distance = [&](const AnsiString& picture) {
        const auto found = orientations.find(picture);
        return found == orientations.end() ? Unmeasured : std::abs(found->second - wanted);
    };
    int nearest = Unmeasured;
    for (const AnsiString& picture : pool)
        nearest = std::min(nearest, distance(picture));
    std::vector<AnsiString> chosen;
    for (const AnsiString& picture : pool)
        if (distance(picture) == nearest && nearest != Unmeasured)
            chosen.push_back(picture);
    return chosen;
}

}  // namespace

std::vector<PictureShape> MeasurePictures(const std::vector<AnsiString>& pictures)
{
    std::vector<PictureShape> shapes;
    for (const AnsiString& picture : pictures) {
        PictureShape shape{picture};
        TBitmap nothing;
        const SamplingPlan measure = [&](int width, int height) -> PictureSampling {
            shape.Width = width;
            shape.Height = height;
            throw SizeKnown();
        };
        (void)qvTJpeg().PaintSampled(picture, nothing, measure);
        if (shape.Width > 0 && shape.Height > 0)
            shapes.push_back(shape);
    }
    return shapes;
}

std::vector<ShapeRule> ShapeRules(const std::vector<PictureShape>& pictures, const std::vector<MonitorShape>& monitors)
{
    auto orientations = std::make_shared<Orientations>();
    for (const PictureShape& picture : pictures)
        orientations->emplace(picture.File, Orientation(picture.Width, picture.Height));
    std::vector<ShapeRule> rules;
    for (const MonitorShape& monitor : monitors)
        rules.push_back(
            [orientations, wanted = Orientation(monitor.Width, monitor.Height)](const std::vector<AnsiString>& pool) {
                return OfNearestShape(*orientations, pool, wanted);
            });
    return rules;
}
