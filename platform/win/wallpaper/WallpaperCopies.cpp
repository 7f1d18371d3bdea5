/*
 * Keeps PNG copies of the wallpaper in a cache folder and knows them again by the shape of their
 * names alone. WriteFreshCopy either returns the path of a completely written file or removes that
 * file and throws. RemoveCopiesExcept takes the folder from the path it is given, so it needs the
 * path just as WriteFreshCopy returned it.
 */
#include "platform/win/wallpaper/WallpaperCopies.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/PngWriter.h"
#include "platform/base/UserFolders.h"
#include "platform/base/OpenedFile.h"

namespace {

// Hidden, and a name no user gives a file, so that clearing old copies never takes one of the user's.
constexpr std::string_view CopyPrefix = ".wallpaper-copy-";
constexpr std::string_view UniqueLetters = "XXXXXX";
constexpr std::string_view CopySuffix = ".png";

bool IsCopy(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    // The length counts too: 16 + 6 + 4 = 26 characters, so ".wallpaper-copy-old.png", with 23, is
    // left alone.
    return name.size() == CopyPrefix.size() + UniqueLetters.size() + CopySuffix.size() && name.starts_with(CopyPrefix) &&
           name.ends_with(CopySuffix);
}

} // namespace

std::string WriteFreshCopy(const TBitmap& picture)
{
    const std::filesystem::path folder = UserCacheHome() / "pulvane";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Exception("Cannot create " + folder.string() + ": " + error.message());

    // mkstemps makes the file itself, under a name no file in the folder has.
    std::string path = (folder / (std::string(CopyPrefix) + std::string(UniqueLetters) + std::string(CopySuffix))).string();
    // The six X's are overwritten inside path itself, which from here on names the real file.
    const int descriptor = mkstemps(path.data(), static_cast<int>(CopySuffix.size()));
    if (descriptor < 0)
        throw Exception("Cannot create a wallpaper copy in " + folder.string());
    OpenedFile file(fdopen(descriptor, "wb"));
    try {
        if (!file) {
            close(descriptor);
            throw Exception("Cannot write " + path);
        }
        WritePng(picture, file.get());
        // Buffered bytes may be written only at the close, so a full disk can first show here.
        if (std::fclose(file.release()) != 0)
            throw Exception("Cannot write " + path);
    } catch (...) {
        // This overload reports through the error code instead of throwing, so the first exception
        // is the one passed on.
        std::filesystem::remove(path, error);
        throw;
    }
    return path;
}

void RemoveCopiesExcept(const std::string& current)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(current).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsCopy(entry.path()) && entry.path() != current)
            std::filesystem::remove(entry.path(), error);
    }
}
