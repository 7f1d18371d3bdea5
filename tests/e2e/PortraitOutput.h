#pragma once
#include <string>

#include "tests/e2e/SwaySession.h"

// A second output that a headless sway session adds beside its first: a mode of 1280 x 720 turned to portrait at
// scale 2, so that its logical size is 360 x 640 and its size in pixels 720 x 1280.
struct PortraitOutput {
    static constexpr char Name[] = "HEADLESS-2";
    static constexpr int Width = 720;
    static constexpr int Height = 1280;
    static constexpr int LogicalWidth = 360;
    static constexpr int LogicalHeight = 640;

    // Whether sway added it, at `left` of the layout's top edge.
    static bool AddTo(const SwaySession& session, int left)
    {
        return session.Run({"swaymsg", "create_output"}).ExitCode == 0 &&
               session.Run({"swaymsg", "output", Name, "mode", "1280x720", "transform", "90", "scale", "2", "position",
                            std::to_string(left), "0"})
                       .ExitCode == 0;
    }
};
