/*
 * Writes four kinds of file through the program's own replacing and updating code, each in a
 * version 0 or 1 that its contents tell apart. WriteVersion picks the function that builds the
 * content, and that function asks FileOf for the path, so a test that looks at the result finds it
 * under the same name. The wallpaper, the settings and the thumbnail cache are made bulky on
 * purpose; the autostart entry stays small.
 */
#include "tests/support/KilledWriters.h"

#include <array>

#include "catalogue/ThumbnailCacheUpdate.h"
#include "platform/base/FileReplace.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/registry/AutostartFolder.h"
#include "platform/vcl/registry/HiveFile.h"

namespace {

namespace fs = std::filesystem;

// Large enough that a kill lands in the middle of writing most of the time.
constexpr int WallpaperWidth = 1920;
constexpr int WallpaperHeight = 1080;
constexpr std::size_t SettingsFiller = 600 << 10;
constexpr int CachedPictures = 300;

void WriteWallpaper(const fs::path& folder, int version)
{
    TBitmap wallpaper;
    wallpaper.SetSize(WallpaperWidth, WallpaperHeight);
    wallpaper.Canvas()->Brush.Color = version == 0 ? clRed : clBlue;
    wallpaper.Canvas()->FillRect(Rect(0, 0, WallpaperWidth, WallpaperHeight));
    // The bitmap is painted before the replacement begins, so the callback has nothing left to do
    // but stream it.
    ReplaceFile((folder / FileOf(Writer::Wallpaper).Target).string(),
                [&](TFileStream& file) { wallpaper.SaveToStream(&file); });
}

void WriteSettings(const fs::path& folder, int version)
{
    HiveFile(folder / FileOf(Writer::Settings).Target).Update([&](RegistryHive& hive) {
        const AnsiString key = "Software\\Morvik\\Pulvane";
        hive.Set(key, "Version", {.Type = rdInteger, .Integer = version, .String = {}});
        // The filler is 600 << 10 = 614400 copies of one letter, 'a' for version 0 and 'b' for
        // version 1. It is set in the same update as Version, so the two belong together in a
        // whole file.
        hive.Set(
            key, "Filler",
            {.Type = rdString, .Integer = 0, .String = AnsiString(SettingsFiller, static_cast<char>('a' + version))});
    });
}

void WriteAutostart(const fs::path& folder, int version)
{
    const fs::path entry = folder / FileOf(Writer::Autostart).Target;
    // Folder and name go in separately: autostart/pulvane.desktop is opened as autostart and
    // written as pulvane.
    const auto autostart = AutostartFolder::Open(entry.parent_path(), true);
    autostart->Write(entry.stem().string(),
                     {.Type = rdString, .Integer = 0, .String = "/usr/bin/pulvane-" + std::to_string(version)});
}

void WriteThumbnailCache(const fs::path& folder, int version)
{
    const fs::path cacheFile = folder / FileOf(Writer::ThumbnailCache).Target;
    RemoveLeftCacheTemporariesUnderFolderLock(cacheFile.parent_path().string());
    ThumbnailCacheUpdate update(cacheFile.string(), "/home/ala/Obrazy");
    for (int i = 0; i < CachedPictures; ++i) {
        DecodedPicture picture{.Bitmap = std::make_unique<TBitmap>(), .Errors = {}};
        picture.Bitmap->SetSize(80, 60);
        // The version goes into both the colour and the modification time, so pixels and
        // identities differ between versions: picture 2 is 0x020406 in version 0 and 0x020407 in
        // version 1.
        picture.Bitmap->Canvas()->Brush.Color = static_cast<TColor>(i * 0x010203 + version);
        picture.Bitmap->Canvas()->FillRect(Rect(0, 0, 80, 60));
        const PictureIdentity identity{.Size = static_cast<std::uint64_t>(i), .ModifiedSeconds = version};
        update.Add("p" + std::to_string(i) + ".jpg", identity, picture);
    }
    update.Commit();
}

}  // namespace

WrittenFile FileOf(Writer writer)
{
    switch (writer) {
    case Writer::Wallpaper: return {"wallpaper", "tapeta.bmp", "tapeta.bmp.old"};
    case Writer::Settings: return {"settings", "pulvane/user.reg", "pulvane/user.reg.backup"};
    case Writer::Autostart: return {"autostart", "autostart/pulvane.desktop", "autostart/pulvane.desktop.backup"};
    case Writer::ThumbnailCache:
        return {"thumbnail-cache", "cache/0123456789abcdef.thumbnails", "cache/0123456789abcdef.thumbnails.old"};
    }
    // A value outside the enum gets a null WriterName and empty paths.
    return {};
}

std::vector<Writer> AllWriters()
{
    // A new writer has to be added here by hand as well as to the two switches, or a test that
    // loops over this list passes it by.
    return {Writer::Wallpaper, Writer::Settings, Writer::Autostart, Writer::ThumbnailCache};
}

void WriteVersion(Writer writer, const fs::path& folder, int version)
{
    switch (writer) {
    case Writer::Wallpaper: return WriteWallpaper(folder, version);
    case Writer::Settings: return WriteSettings(folder, version);
    case Writer::Autostart: return WriteAutostart(folder, version);
    case Writer::ThumbnailCache: return WriteThumbnailCache(folder, version);
    }
}
