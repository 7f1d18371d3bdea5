/*
 * Divides the cores by a process-wide count of live objects, which the constructor raises and the
 * destructor lowers.
 */
#include "platform/pictures/JpegXlThreads.h"

#include <algorithm>
#include <atomic>

#include "platform/base/ProgramCores.h"

namespace {

std::atomic<std::size_t> RunningDecodes = 0;

constexpr std::uint64_t GroupPixels = 256 * 256;

}  // namespace

JpegXlDecodeThreads::JpegXlDecodeThreads(std::uint64_t pixels) : JpegXlDecodeThreads(pixels, ProgramCores()) {}

JpegXlDecodeThreads::JpegXlDecodeThreads(std::uint64_t pixels, std::size_t cores)
{
    const std::size_t running = ++RunningDecodes;
    const std::uint64_t groups = (pixels + GroupPixels - 1) / GroupPixels;
    // With 8 cores, the third decode running, of 1000 x 1000 pixels, gets min(8 / 3, 16) = 2
    // threads. More decodes than cores divide to 0, hence the floor of 1.
    count_ = static_cast<std::size_t>(std::max<std::uint64_t>(1, std::min<std::uint64_t>(cores / running, groups)));
}

JpegXlDecodeThreads::~JpegXlDecodeThreads() { --RunningDecodes; }
