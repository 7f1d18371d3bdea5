#include "platform/desktop/WallpaperCopies.h"

#include <time.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/base/FileReplace.h"
#include "platform/base/SysUtils.h"
#include "platform/base/UserFolders.h"
#include "platform/vcl/graphics/PngWriter.h"

namespace {

namespace fs = std::filesystem;

// A name no user gives a file, so that clearing old copies never takes one of the user's: the prefix, the
// moment of writing in nanoseconds as sixteen hexadecimal digits, the suffix.
constexpr std::string_view CopyPrefix = "wallpaper-";
constexpr std::size_t StampDigits = 16;
constexpr std::string_view CopySuffix = ".png";

// What older versions named their copies in the cache folder: the prefix, six letters of mkstemps, ".png".
constexpr std::string_view CachedCopyPrefix = ".wallpaper-copy-";
constexpr std::size_t CachedCopyLetters = 6;

bool HasShape(const std::string& name, std::string_view prefix, std::size_t middle, bool hexadecimal)
{
    if (name.size() != prefix.size() + middle + CopySuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(CopySuffix))
        return false;
    const std::string_view letters = std::string_view(name).substr(prefix.size(), middle);
    return !hexadecimal || letters.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A monitor's name as its copies' names hold it.
std::string MonitorWord(const std::string& monitor)
{
    std::string word = monitor;
    for (char& letter : word)
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '.' && letter != '_' && letter != '-')
            letter = '_';
    return word;
}

// A copy of the primary's wallpaper, or of a monitor's ("wallpaper-HDMI-1-" and the digits).
bool IsCopyName(std::string_view name)
{
    const std::string text(name);
    if (HasShape(text, CopyPrefix, StampDigits, true))
        return true;
    const std::size_t monitorEnd = text.size() - std::min(text.size(), StampDigits + CopySuffix.size() + 1);
    return monitorEnd > CopyPrefix.size() && text[monitorEnd] == '-' &&
           HasShape(std::string(CopyPrefix) + text.substr(monitorEnd + 1), CopyPrefix, StampDigits, true);
}

bool IsCopy(const fs::path& file) { return IsCopyName(file.filename().string()); }

bool IsCachedCopy(const fs::path& file)
{
    return HasShape(file.filename().string(), CachedCopyPrefix, CachedCopyLetters, false);
}

std::uint64_t NanosecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

// A copy's name that no file of the folder has: the moment now, or a later one where a copy of that moment
// is there (a clock set back, two changes within its resolution).
fs::path FreshName(const fs::path& folder, const std::string& monitor)
{
    const std::string prefix = std::string(CopyPrefix) + (monitor.empty() ? "" : MonitorWord(monitor) + "-");
    for (std::uint64_t stamp = NanosecondsNow();; ++stamp) {
        char digits[StampDigits + 1];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(stamp));
        const fs::path name = folder / (prefix + digits + std::string(CopySuffix));
        std::error_code error;
        if (!fs::exists(fs::symlink_status(name, error)))
            return name;
    }
}

void RemoveAll(const fs::path& folder, bool (*isCopy)(const fs::path&), const std::vector<std::string>& kept)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (isCopy(entry.path()) && std::find(kept.begin(), kept.end(), entry.path().string()) == kept.end())
            fs::remove(entry.path(), error);
}

fs::path CopyFolder() { return UserDataHome() / "pulvane"; }

fs::path MadeCopyFolder()
{
    const fs::path folder = CopyFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw Exception("Cannot create " + folder.string() + ": " + error.message());
    return folder;
}

// A copy written by a writer that holds the folder's lock alone, or by one that takes it shared while it writes.
std::string WriteCopy(const TBitmap& picture, const std::string& monitor, bool holdingLock)
{
    const std::string path = FreshName(MadeCopyFolder(), monitor).string();
    ReplaceFile(path, [&](TFileStream& file) { WriteQuickPng(picture, file); }, {.CallerHoldsLock = holdingLock});
    return path;
}

std::string MonitorOrDefault(const std::string& monitor) { return monitor.empty() ? "monitor" : monitor; }

void RemoveCopies(const std::vector<std::string>& current, bool holdingLock)
{
    if (current.empty())
        return;
    const fs::path folder = fs::path(current.front()).parent_path();
    RemoveAll(folder, IsCopy, current);
    // What writes of copies killed midway left, cleared as every writer's left-overs are.
    if (holdingLock)
        RemoveLeftTemporariesUnderCallersLock(folder, IsCopyName);
    else
        RemoveLeftTemporariesUnderFolderLock(folder, IsCopyName);
    // A folder that cannot be told has no copies to clear.
    try {
        RemoveAll(UserCacheHome() / "pulvane", IsCachedCopy, std::vector<std::string>{});
    } catch (const Exception&) {
    }
}

}  // namespace

std::string WriteFreshCopy(const TBitmap& picture) { return WriteCopy(picture, {}, false); }

std::string WriteMonitorCopy(const TBitmap& picture, const std::string& monitor)
{
    return WriteCopy(picture, MonitorOrDefault(monitor), false);
}

std::optional<std::string> LatestMonitorCopy(const std::string& monitor)
{
    const std::string prefix = std::string(CopyPrefix) + MonitorWord(MonitorOrDefault(monitor)) + "-";
    std::optional<std::string> latest;
    std::error_code error;
    // The digits are the moment of writing, so the newest copy's name sorts last.
    for (const auto& entry : fs::directory_iterator(CopyFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (IsCopyName(name) && name.starts_with(prefix) &&
            name.size() == prefix.size() + StampDigits + CopySuffix.size() &&
            (!latest || entry.path().string() > *latest))
            latest = entry.path().string();
    }
    return latest;
}

bool AnyMonitorCopies()
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(CopyFolder(), error))
        if (IsCopy(entry.path()) && !HasShape(entry.path().filename().string(), CopyPrefix, StampDigits, true))
            return true;
    return false;
}

void RemoveCopiesExcept(const std::string& current) { RemoveCopiesExcept(std::vector<std::string>{current}); }

void RemoveCopiesExcept(const std::vector<std::string>& current)
{
    if (!current.empty())
        CopiesChange().RemoveCopiesExcept(current);
}

CopiesChange::CopiesChange() : lock_(LockFolderAlone(MadeCopyFolder())) {}

std::string CopiesChange::WriteFreshCopy(const TBitmap& picture) const
{
    return WriteCopy(picture, {}, lock_.IsOpen());
}

std::string CopiesChange::WriteMonitorCopy(const TBitmap& picture, const std::string& monitor) const
{
    return WriteCopy(picture, MonitorOrDefault(monitor), lock_.IsOpen());
}

void CopiesChange::RemoveCopiesExcept(const std::vector<std::string>& current) const
{
    RemoveCopies(current, lock_.IsOpen());
}
