#include "HiveFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "FileDescriptor.h"
#include "FileReplace.h"

namespace fs = std::filesystem;

namespace {

// Far above any hive the program writes; a larger file is not read into memory.
constexpr std::uintmax_t LargestHive = 1 << 20;

[[noreturn]] void Fail(const fs::path& path, const char* what, int error)
{
    throw ERegistryException(Format("Cannot %s the settings file \"%s\": %s", what, path.c_str(), std::strerror(error)));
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
    FileDescriptor locked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!locked.IsOpen())
        Fail(path, "lock", errno);
    while (flock(locked.Get(), LOCK_EX) != 0)
        if (errno != EINTR)
            Fail(path, "lock", errno);
    return locked;
}

// A writer killed in the middle of a replacement leaves its temporary file ("user.reg.XXXXXX") behind.
// Every writer holds the lock while its temporary exists, so under the lock any such file is left over.
void RemoveLeftTemporaries(const fs::path& path)
{
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const auto& file : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = file.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix))
            fs::remove(file.path(), error);
    }
}

}  // namespace

HiveFile HiveFile::CurrentUser()
{
    const fs::path file = fs::path("pulvane") / "user.reg";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
        return HiveFile(config / file);
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute()) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !fs::path(home).is_absolute())
        throw ERegistryException("Cannot find the settings folder: neither XDG_CONFIG_HOME nor a home folder is known");
    return HiveFile(home / fs::path(".config") / file);
}

RegistryHive HiveFile::Read() const
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path_.c_str(), "rb"), &std::fclose);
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
            throw ERegistryException(Format("The settings file \"%s\" is too large to be a settings file", path_.c_str()));
    }
    if (std::ferror(file.get()))
        Fail(path_, "read", errno);
    try {
        return RegistryHive::Parse(text);
    } catch (const ERegistryException& error) {
        throw ERegistryException(Format("%s (%s)", error.Message.c_str(), path_.c_str()));
    }
}

void HiveFile::Update(const std::function<void(RegistryHive&)>& change) const
{
    const FileDescriptor lock = LockFolder(path_);
    RemoveLeftTemporaries(path_);
    RegistryHive hive = Read();
    const std::string before = hive.Text();
    change(hive);
    const std::string after = hive.Text();
    if (after == before && fs::exists(path_))
        return;
    try {
        ReplaceFileContents(path_.string(), after);
    } catch (const ERegistryException&) {
        throw;
    } catch (const Exception& error) {
        throw ERegistryException(error.Message);
    }
    fsync(lock.Get());
}
