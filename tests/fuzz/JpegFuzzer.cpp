// The JPEG unit as the catalogue (80 x 60) and the composer (the picture's own size) use it, on any bytes.
#include <memory>
#include <string>

#include "jpeg/JpegImage.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/vcl/controls/Application.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/MemoryFile.h"

namespace {

// The headless window system without its echo of every message box to standard error: millions of
// inputs are errors, and the fuzzer's own report must stay readable.
class QuietBackend : public backend::HeadlessBackend {
public:
    void RecordMessageBox(const std::string&, const std::string&, backend::MessageKind) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MemoryFile file(data, size);
    if (file.Name().empty())
        return 0;
    // A fresh backend each time, so that nothing piles up over millions of runs.
    Application->SetBackend(std::make_unique<QuietBackend>());
    {
        qvTJpegImage image(nullptr);
        image.TargetWidth = FUZZ_TARGET_WIDTH;
        image.TargetHeight = FUZZ_TARGET_HEIGHT;
        image.SetFileName(file.Name());
    }
    return 0;
}
