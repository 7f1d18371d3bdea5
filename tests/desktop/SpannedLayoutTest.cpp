/*
 * Checks how a set of monitors becomes one spanning picture: its size, and the rectangle of it
 * that belongs to each monitor. A table holds each layout with its expected numbers, and one loop
 * builds a SpannedLayout from the monitors and compares the whole size first, then the parts.
 */
#include "platform/desktop/SpannedLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A monitor at `place` (its place in the layout and its size in pixels), `layoutWidth` x `layoutHeight` in the
// layout's units (zero where the layout counts its pixels).
Monitor MonitorAt(MonitorArea place, int layoutWidth = 0, int layoutHeight = 0)
{
    Monitor monitor;
    monitor.Place = place;
    monitor.LayoutWidth = layoutWidth;
    monitor.LayoutHeight = layoutHeight;
    return monitor;
}

struct SpannedCase {
    std::string Layout;
    std::vector<Monitor> Monitors;
    int Width;
    int Height;
    // In the order of Monitors, since the loop pairs the two by index.
    std::vector<MonitorArea> Parts;
};

TEST(SpannedLayoutTest, EachMonitorsPartIsItsRectangleOfTheLayoutsBoxAtTheDensestMonitorsPixels)
{
    // The expected numbers come from scaling the layout's units by the largest ratio of pixels to
    // units. With scales 2 and 1, the box of 1920 + 1920 = 3840 units becomes 7680 pixels wide. In
    // the last case 1440 / 960 gives 1.5: the shared edge at 1707 lands on 2560.5 and rounds to
    // 2561, the right edge at 3073 lands on 4609.5 and rounds to 4610, and the second part is the
    // 2049 pixels between them.
    const std::vector<SpannedCase> cases = {
        {"X11: a landscape primary beside a portrait monitor, one pixel space",
         {MonitorAt({0, 0, 1920, 1080}), MonitorAt({1920, 0, 1080, 1920})},
         3000,
         1920,
         {{0, 0, 1920, 1080}, {1920, 0, 1080, 1920}}},
        {"the box starts at the layout's origin, where the desktops' pictures start",
         {MonitorAt({100, 50, 800, 600}), MonitorAt({900, 50, 640, 480})},
         1540,
         650,
         {{100, 50, 800, 600}, {900, 50, 640, 480}}},
        {"GNOME on Wayland laying outputs out in pixels: a monitor at scale 2 counts its pixels",
         {MonitorAt({0, 0, 3840, 2160}, 3840, 2160), MonitorAt({3840, 0, 1920, 1080}, 1920, 1080)},
         5760,
         2160,
         {{0, 0, 3840, 2160}, {3840, 0, 1920, 1080}}},
        {"a logical layout, scales 2 and 1: the picture at scale 2, the other monitor's part twice its pixels",
         {MonitorAt({0, 0, 3840, 2160}, 1920, 1080), MonitorAt({1920, 0, 1920, 1080}, 1920, 1080)},
         7680,
         2160,
         {{0, 0, 3840, 2160}, {3840, 0, 3840, 2160}}},
        {"a logical layout, the primary at scale 1 and a monitor below it at 1.5",
         {MonitorAt({0, 0, 1280, 1024}, 1280, 1024), MonitorAt({0, 1024, 2880, 1620}, 1920, 1080)},
         2880,
         3156,
         {{0, 0, 1920, 1536}, {0, 1536, 2880, 1620}}},
        {"fractional scales whose edges do not fall on whole pixels: the parts still meet",
         {MonitorAt({0, 0, 2560, 1440}, 1707, 960), MonitorAt({1707, 0, 1366, 768}, 1366, 768)},
         4610,
         1440,
         {{0, 0, 2561, 1440}, {2561, 0, 2049, 1152}}},
    };
    for (const SpannedCase& layout : cases) {
        SCOPED_TRACE(layout.Layout);
        const SpannedLayout spanned(layout.Monitors);
        EXPECT_EQ(spanned.Width(), layout.Width);
        EXPECT_EQ(spanned.Height(), layout.Height);
        for (std::size_t index = 0; index < layout.Monitors.size(); ++index)
            EXPECT_EQ(spanned.PartOf(layout.Monitors[index]), layout.Parts[index]) << "monitor " << index;
    }
}

}  // namespace
