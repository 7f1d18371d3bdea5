// The JPEG unit as the catalogue (80 x 60) and the composer (the picture's own size) use it, on any bytes.
#include <cstdio>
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

// Every broken input is also a line of the program's log, which goes to the C stream stderr: millions of
// lines in an hour. libFuzzer keeps a stream of its own on the same descriptor and the sanitizers write to
// the descriptor itself, so pointing the C stream elsewhere silences the log alone. libFuzzer calls this
// once before the first input; the replay of a corpus in the test builds does not, and keeps the log.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::FILE* nowhere = std::fopen("/dev/null", "w"))
        stderr = nowhere;
    return 0;
}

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
