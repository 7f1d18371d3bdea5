#include "platform/win/ModuleFileName.h"

#include <sys/auxv.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& first, const fs::path& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// The path the program was started by, made absolute against the folder it was started in; empty where the
// system does not tell it. Taken before main, while the current folder is still the one it was started in.
const fs::path startedAs = [] {
    const auto* const name = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    std::error_code error;
    fs::path path = name == nullptr ? fs::path() : fs::absolute(name, error);
    return error ? fs::path() : path.lexically_normal();
}();

// Set by tests that give the program a folder of their own; empty for the real program.
AnsiString standIn;

}  // namespace

void StandInModuleFileName(const AnsiString& fileName) { standIn = fileName; }

AnsiString ModuleFileName()
{
    if (!standIn.empty())
        return standIn;
    // A link to the program in a picture folder is the program of that folder, as a copy there would be; so
    // the path it was started by counts, as long as it still leads to this executable.
    if (!startedAs.empty() && SameFile(startedAs, "/proc/self/exe"))
        return startedAs.string();
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        throw Exception("Cannot find the program's file name: " + error.message());
    return executable.string();
}
