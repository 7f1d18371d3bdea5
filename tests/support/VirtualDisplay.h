#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

// A monitor of a virtual display: where it lies on the screen and its size in pixels.
struct DisplayMonitor {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A virtual X server for as long as this lives: Xvfb with one screen of 24 bits, 1280 x 1024 unless asked
// otherwise, or Xorg with several monitors.
class VirtualDisplay {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 1024;

    explicit VirtualDisplay(int width = Width, int height = Height);
    // A screen that holds these monitors, the first the primary, each an output of its own: Xorg on its dummy
    // driver, whose outputs DUMMY0, DUMMY1, ... are set to them. Xvfb has one output, and GTK and Qt take a
    // RandR monitor for one only where it has an output of its own.
    explicit VirtualDisplay(const std::vector<DisplayMonitor>& monitors);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The name for DISPLAY, such as ":1", or empty when the server could not start or take its monitors.
    const std::string& Name() const { return name_; }

    // Sets the outputs to the monitors once more, for a desktop that set them to modes of its own at its start
    // (Cinnamon's window manager gives outputs it has no settings for their preferred modes); whether RandR lists
    // them all again.
    bool SetMonitorsAgain() const;
    // Whether RandR lists the outputs as the monitors that the display was made with.
    bool ShowsItsMonitors() const;

private:
    // Starts the server, which is told to name its display on a pipe once clients can connect.
    void Start(std::vector<std::string> server);

    pid_t server_ = -1;
    std::string name_;
    // Xorg's configuration and log.
    std::unique_ptr<TempFolder> files_;
    std::vector<DisplayMonitor> monitors_;
};
