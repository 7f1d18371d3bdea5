#include "platform/pictures/DecoderModules.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::vector<fs::path> ProgramModuleFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path() / PULVANE_MODULES_FROM_PROGRAM).lexically_normal());
    folders.emplace_back(PULVANE_BUILT_MODULES);
    folders.emplace_back(PULVANE_INSTALLED_MODULES);
    return folders;
}

namespace {

// Whether no one but the user who runs the program, their group and root can change the file or folder. A module
// is code run as that user: one that another user could have put there or changed (a build folder under /tmp, a
// copy of the program in a folder others can write) is not opened.
bool OnlyOwnUserCanChange(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || (status.st_uid != 0 && status.st_uid != geteuid()))
        return false;
    const bool groupMayWrite = (status.st_mode & S_IWGRP) != 0;
    return (status.st_mode & S_IWOTH) == 0 && (!groupMayWrite || status.st_gid == 0 || status.st_gid == getegid());
}

}  // namespace

void LoadedDecoder::Open() const
{
    const std::string file = std::string(module_) + ".so";
    AnsiString folders;
    AnsiString untrusted;
    for (const fs::path& folder : folders_()) {
        folders += (folders.empty() ? "" : ", ") + folder.string();
        const fs::path path = folder / file;
        std::error_code error;
        if (!fs::exists(path, error))
            continue;
        if (!OnlyOwnUserCanChange(folder) || !OnlyOwnUserCanChange(path)) {
            untrusted = Format("%s is left unopened, as another user could have changed it", path.c_str());
            continue;
        }
        // Every symbol bound now, so that a library that is missing fails here and not in a later decode; the
        // module's own symbols kept to itself.
        void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            whyNot_ = dlerror();
            return;
        }
        const auto* entry = static_cast<const DecoderModuleEntry*>(dlsym(handle, DecoderModuleSymbol));
        if (!entry || std::strcmp(entry->Version, PULVANE_VERSION) != 0) {
            whyNot_ = entry ? Format("%s is of version %s, not of this program's %s", path.c_str(), entry->Version,
                                     PULVANE_VERSION)
                            : Format("%s is no decoder module of this program", path.c_str());
            dlclose(handle);
            return;
        }
        // The module stays open for the program's life: a library closed while another thread still runs
        // it, or at the exit, is no saving.
        entry_ = entry;
        return;
    }
    whyNot_ = untrusted.empty() ? Format("no %s in %s", file.c_str(), folders.c_str()) : untrusted;
}

PaintResult LoadedDecoder::Paint(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan,
                                 TColor background) const
{
    std::call_once(opened_, [this] { Open(); });
    if (!entry_)
        return {.Error = Exception(Format("%s support is not installed, so %s cannot be read: %s", format_,
                                          fileName.c_str(), whyNot_.c_str()))};
    return entry_->Paint(fileName, target, plan, background);
}
