#pragma once
#include <sys/types.h>

#include <string>

// An Xvfb server with one screen of 24 bits, 1280 x 1024 unless asked otherwise, for as long as this lives.
class VirtualDisplay {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 1024;

    explicit VirtualDisplay(int width = Width, int height = Height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The name for DISPLAY, such as ":1", or empty when the server could not start.
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};
