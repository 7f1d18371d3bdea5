#include "platform/vcl/registry/HiveFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/FileReplace.h"
#include "platform/base/OpenedFile.h"
#include "platform/vcl/registry/StoreFolder.h"

namespace fs = std::filesystem;

namespace {

// Far above any hive the program writes; a larger file is not read into memory.
constexpr std::uintmax_t LargestHive = 1 << 20;

[[noreturn]] void Fail(const fs::path& path, const char* what, int error)
{
    throw ERegistryException(
        Format("Cannot %s the settings file \"%s\": %s", what, path.c_str(), std::strerror(error)));
}

// The lock is held on the folder, which outlives every replacement of the file inside it and leaves no
// lock file behind.
FileDescriptor LockFolder(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail(path, "create the folder of", error.value());
    FileDescriptor locked = LockFolderAlone(folder);
    if (!locked.IsOpen())
        Fail(path, "lock", errno);
    return locked;
}

std::string LocalTimeStamp()
{
    const auto seconds = static_cast<std::time_t>(Clock::NowMs() / 1000);
    std::tm local{};
    char stamp[32] = "";
    if (localtime_r(&seconds, &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Moves a file that holds no hive out of the way under a name of its own; a read-only one stays, as a
// read-only hive is never replaced.
fs::path SetAside(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        Fail(path, "replace", EACCES);
    const std::string name = path.string() + ".unreadable-" + LocalTimeStamp();
    for (int same = 1;; ++same) {
        // Every writer holds the lock, so no other copy of the program takes the name in between.
        const fs::path aside = same == 1 ? name : name + "-" + std::to_string(same);
        if (fs::exists(aside))
            continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0)
            Fail(path, "move aside", errno);
        return aside;
    }
}

}  // namespace

HiveFile HiveFile::CurrentUser() { return HiveFile(StoreConfigHome() / "pulvane" / "user.reg"); }

RegistryHive HiveFile::Read() const
{
    OpenedFile file(std::fopen(path_.c_str(), "rb"));
    if (!file) {
        if (errno == ENOENT)
            return {};
        Fail(path_, "read", errno);
    }
    std::string text;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        text.append(buffer, count);
        if (text.size() > LargestHive)
            throw EDamagedHive(Format("The settings file \"%s\" is too large to be a settings file", path_.c_str()));
    }
    if (std::ferror(file.get()))
        Fail(path_, "read", errno);
    try {
        return RegistryHive::Parse(text);
    } catch (const ERegistryException& error) {
        throw EDamagedHive(Format("%s (%s)", error.Message.c_str(), path_.c_str()));
    }
}

std::optional<fs::path> HiveFile::Update(const std::function<void(RegistryHive&)>& change) const
{
    const FileDescriptor lock = LockFolder(path_);
    // Cleared at every save, a change or none, so that a killed save's temporary goes at the next one.
    RemoveLeftTemporariesUnderCallersLock(path_);
    RegistryHive hive;
    bool damaged = false;
    try {
        hive = Read();
    } catch (const EDamagedHive&) {
        damaged = true;
    }
    const std::string before = hive.Text();
    change(hive);
    const std::string after = hive.Text();
    if (after == before && !damaged && fs::exists(path_))
        return std::nullopt;
    // Moved only once the change is known to succeed, so that a failed change leaves the file where it was.
    const std::optional<fs::path> setAside = damaged ? std::optional(SetAside(path_)) : std::nullopt;
    try {
        ReplaceFileContents(path_.string(), after, {.Flush = true, .CallerHoldsLock = true});
    } catch (const ERegistryException&) {
        throw;
    } catch (const Exception& error) {
        throw ERegistryException(error.Message);
    }
    fsync(lock.Get());
    return setAside;
}
