#include "FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileDescriptor.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMarker = ".tmp-";
constexpr std::string_view UniqueLetters = "XXXXXX";

// The temporary's name with the letters that make it unique still to be chosen.
std::string TemporaryPattern(const fs::path& fileName)
{
    return "." + fileName.filename().string() + std::string(TemporaryMarker) + std::string(UniqueLetters);
}

[[noreturn]] void CannotCreate(const AnsiString& fileName, int error)
{
    throw Exception(Format("Cannot create file \"%s\". %s", fileName.c_str(), std::strerror(error)));
}

// The permissions a newly created file gets under the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Errors name the file that is being replaced, not the temporary that stands in for it.
void WriteDurably(const FileDescriptor& file, const AnsiString& fileName, std::string_view contents)
{
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t count = write(file.Get(), contents.data() + written, contents.size() - written);
        if (count < 0 && errno != EINTR)
            CannotCreate(fileName, errno);
        written += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    if (fsync(file.Get()) != 0)
        CannotCreate(fileName, errno);
}

// Makes the temporary, hands it to the writer and puts it in the file's place.
void Replace(const AnsiString& fileName, const std::function<void(FileDescriptor temporary)>& write)
{
    struct stat existing {};
    const bool exists = stat(fileName.c_str(), &existing) == 0;
    // Checked by the permission bits, so that even a user who may write anything keeps a read-only file.
    if (exists && (existing.st_mode & S_IWUSR) == 0)
        CannotCreate(fileName, EACCES);

    AnsiString temporary = (fs::path(fileName).parent_path() / TemporaryPattern(fileName)).string();
    FileDescriptor descriptor(mkostemp(temporary.data(), O_CLOEXEC));
    if (!descriptor.IsOpen())
        CannotCreate(fileName, errno);
    fchmod(descriptor.Get(), exists ? existing.st_mode & 07777 : NewFileMode());
    try {
        write(std::move(descriptor));
        if (std::rename(temporary.c_str(), fileName.c_str()) != 0)
            CannotCreate(fileName, errno);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

}  // namespace

void ReplaceFile(const AnsiString& fileName, const std::function<void(TFileStream& file)>& write)
{
    Replace(fileName, [&](FileDescriptor temporary) {
        TFileStream file(std::move(temporary), fileName);
        write(file);
        file.Close();
    });
}

void ReplaceFileContents(const AnsiString& fileName, std::string_view contents)
{
    Replace(fileName, [&](FileDescriptor temporary) { WriteDurably(temporary, fileName, contents); });
}

void RemoveLeftTemporaries(const fs::path& fileName)
{
    const std::string pattern = TemporaryPattern(fileName);
    const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - UniqueLetters.size());
    const fs::path folder = fileName.has_parent_path() ? fileName.parent_path() : fs::path(".");
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        if (name.size() == pattern.size() && name.starts_with(prefix))
            fs::remove(file.path(), error);
    }
}
