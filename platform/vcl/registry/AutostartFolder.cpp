#include "platform/vcl/registry/AutostartFolder.h"

#include <unistd.h>

#include <fstream>

#include "platform/base/AsciiCase.h"
#include "platform/base/FileReplace.h"
#include "platform/vcl/registry/DesktopEntryExec.h"
#include "platform/vcl/registry/StoreFolder.h"
#include "platform/vcl/registry/StoredPath.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".desktop";

// A name that is a file of the folder itself, not a path that leads elsewhere.
bool IsEntryName(const AnsiString& name)
{
    // The explicit length of 5 keeps the final NUL in the set; without it the view would end
    // before that character.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\n\r\t\0", 5)) == AnsiString::npos;
}

std::string EntryText(const AnsiString& name, const AnsiString& program)
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + DesktopEntryExec(program) +
           "\nIcon=" + name + "\nTerminal=false\n";
}

// The program an entry runs; nothing when it has no Exec key that can be read.
std::optional<AnsiString> ProgramOf(std::istream& entry)
{
    std::string line;
    while (std::getline(entry, line))
        if (line.starts_with("Exec="))
            return DesktopEntryProgram(std::string_view(line).substr(5));
    return std::nullopt;
}

}  // namespace

fs::path AutostartFolder::UserFolder() { return StoreConfigHome() / "autostart"; }

std::unique_ptr<AutostartFolder> AutostartFolder::Open(const fs::path& folder, bool create)
{
    // Errors here are not reported: a folder that could not be made fails the check below, and the
    // caller gets null.
    std::error_code error;
    if (create && !fs::exists(folder, error))
        fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0)
        return nullptr;
    return std::unique_ptr<AutostartFolder>(new AutostartFolder(folder));
}

fs::path AutostartFolder::EntryFile(const AnsiString& name) const
{
    const AnsiString fileName = name + AnsiString(Extension);
    std::error_code error;
    // An existing entry is matched without regard to case, so writing "Clock" replaces
    // clock.desktop instead of adding a second entry. If the folder cannot be listed, the name is
    // used as given.
    for (const auto& file : fs::directory_iterator(folder_, error))
        if (SameIgnoringCase(file.path().filename().string(), fileName))
            return file.path();
    return folder_ / fileName;
}

std::optional<RegistryValue> AutostartFolder::Find(const AnsiString& name) const
{
    if (!IsEntryName(name))
        return std::nullopt;
    const fs::path file = EntryFile(name);
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream entry(file);
    if (!entry)
        throw ERegistryException(Format("Cannot read the autostart entry \"%s\"", file.c_str()));
    // An entry without a readable program still counts as present: it comes back as a value whose
    // type was never set to rdString.
    RegistryValue value;
    if (const auto program = ProgramOf(entry)) {
        value.Type = rdString;
        value.String = StoredFormOfPath(*program);
    }
    return value;
}

void AutostartFolder::Write(const AnsiString& name, const RegistryValue& value)
{
    if (!IsEntryName(name) || value.Type != rdString)
        throw ERegistryException(Format("Only a program can start at login under the name \"%s\"", name.c_str()));
    try {
        ReplaceFileContents(EntryFile(name).string(), EntryText(name, PathOfStoredForm(value.String)), {.Flush = true});
    } catch (const Exception& error) {
        throw ERegistryException(error.Message);
    }
}

bool AutostartFolder::Remove(const AnsiString& name)
{
    if (!IsEntryName(name))
        return false;
    std::error_code error;
    // False also when there was no such file, since remove reports whether it deleted something.
    return fs::remove(EntryFile(name), error) && !error;
}
