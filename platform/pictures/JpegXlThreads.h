#pragma once
#include <cstddef>
#include <cstdint>

// The threads one JPEG XL decode runs on, counted among the program's JPEG XL decodes while it lives: the
// cores the program may run on, shared equally among the decodes that run at the same time (the catalogue's
// workers decode pictures side by side; a picture decoded alone, or a wallpaper, takes every core), and no more
// than the picture has groups of 256 x 256 pixels, the pieces libjxl decodes in parallel. At least one.
class JpegXlDecodeThreads {
public:
    // On the cores of the program's affinity (fewer than the machine's under taskset or a container's CPU set).
    explicit JpegXlDecodeThreads(std::uint64_t pixels);
    JpegXlDecodeThreads(std::uint64_t pixels, std::size_t cores);
    ~JpegXlDecodeThreads();
    JpegXlDecodeThreads(const JpegXlDecodeThreads&) = delete;
    JpegXlDecodeThreads& operator=(const JpegXlDecodeThreads&) = delete;

    std::size_t Count() const { return count_; }

private:
    std::size_t count_;
};
