// The JPEG unit as the catalogue (80 x 60) and the composer (the picture's own size) use it, on any bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "jpeg/JpegImage.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/controls/Application.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// The headless window system without its echo of every message box to standard error: millions of
// inputs are errors, and the fuzzer's own report must stay readable.
class QuietBackend : public backend::HeadlessBackend {
public:
    void ShowMessageBox(const std::string&, const std::string&, backend::MessageKind) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The decoder opens files by name: the bytes become a file in memory, named through /proc.
    const int file = memfd_create("picture", MFD_CLOEXEC);
    if (file < 0 || write(file, data, size) != static_cast<ssize_t>(size)) {
        if (file >= 0)
            close(file);
        return 0;
    }
    // A fresh backend each time, so that nothing piles up over millions of runs.
    Application->SetBackend(std::make_unique<QuietBackend>());
    {
        qvTJpegImage image(nullptr);
        image.TargetWidth = FUZZ_TARGET_WIDTH;
        image.TargetHeight = FUZZ_TARGET_HEIGHT;
        image.SetFileName("/proc/self/fd/" + std::to_string(file));
    }
    close(file);
    return 0;
}
