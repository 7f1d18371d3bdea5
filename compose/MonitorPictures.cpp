#include "compose/MonitorPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

// -1 portrait, 0 square, 1 landscape.
int Orientation(int width, int height)
{
    const std::int64_t wider = std::int64_t{width} - height;
    return wider > 0 ? 1 : (wider < 0 ? -1 : 0);
}

// The pictures of `from` whose orientation is nearest the monitor's: the same, else the next one over.
std::vector<const PictureShape*> NearestShape(const std::vector<const PictureShape*>& from, const MonitorShape& monitor)
{
    const int wanted = Orientation(monitor.Width, monitor.Height);
    int nearest = 3;
    for (const PictureShape* picture : from)
        nearest = std::min(nearest, std::abs(Orientation(picture->Width, picture->Height) - wanted));
    std::vector<const PictureShape*> chosen;
    for (const PictureShape* picture : from)
        if (std::abs(Orientation(picture->Width, picture->Height) - wanted) == nearest)
            chosen.push_back(picture);
    return chosen;
}

}  // namespace

std::vector<AnsiString> PickMonitorPictures(const std::vector<PictureShape>& pictures,
                                            const std::vector<MonitorShape>& monitors, const AnsiString& primaryPick,
                                            const RandomIndex& random)
{
    std::vector<AnsiString> picks;
    if (pictures.empty())
        return picks;
    std::set<AnsiString> shown{primaryPick};
    for (const MonitorShape& monitor : monitors) {
        std::vector<const PictureShape*> unshown;
        for (const PictureShape& picture : pictures)
            if (!shown.contains(picture.File))
                unshown.push_back(&picture);
        // With every picture shown already, any may show again.
        if (unshown.empty())
            for (const PictureShape& picture : pictures)
                unshown.push_back(&picture);
        const std::vector<const PictureShape*> candidates = NearestShape(unshown, monitor);
        const AnsiString& pick = candidates[random(candidates.size())]->File;
        shown.insert(pick);
        picks.push_back(pick);
    }
    return picks;
}
