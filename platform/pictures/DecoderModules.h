#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/pictures/DecoderModule.h"
#include "platform/pictures/PictureDecoder.h"

// The folders the program's decoder modules are looked for in, in this order: beside the running program as
// it is installed (`lib/pulvane/decoders` beside `libexec/pulvane`), the build folder the program was built in (for
// the programs of the build folder, and copies of them), and where the build said it would be installed. A module
// is opened only where no other user than the program's (beside its group and root) could have changed it or its
// folder.
std::vector<std::filesystem::path> ProgramModuleFolders();

// A decoder whose libraries are loaded only when a picture of its format is painted: its painting is built
// into a module of its own (`heif.so`), opened the first time it is needed, by whichever thread needs it
// first, and kept for the program's life.
class LoadedDecoder {
public:
    using Folders = std::function<std::vector<std::filesystem::path>()>;

    // The module's file name without ".so", the format as a message names it ("HEIF"), and where to look.
    LoadedDecoder(const char* module, const char* format, Folders folders = ProgramModuleFolders)
        : module_(module), format_(format), folders_(std::move(folders))
    {
    }

    // The module's painting of the file; a module that cannot be opened is the picture's error ("HEIF support
    // is not installed: ...", with the loader's reason).
    PaintResult Paint(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background) const;

private:
    void Open() const;

    const char* module_;
    const char* format_;
    Folders folders_;
    mutable std::once_flag opened_;
    // The module's entry once opened, or why it could not be.
    mutable const DecoderModuleEntry* entry_ = nullptr;
    mutable AnsiString whyNot_;
};

// A decoder's Paint made of a loaded decoder.
template <const LoadedDecoder& Module>
PaintResult PaintLoaded(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    return Module.Paint(fileName, target, plan, background);
}
