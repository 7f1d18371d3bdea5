/*
 * Takes a cache file through one replacement: the constructor opens a temporary and wraps it in a
 * stream, Add passes entries to the writer, and Commit closes the stream before putting the
 * temporary in place. An engaged writer_ is the sign that the set-up succeeded; without it Add and
 * Commit do nothing.
 */
#include "catalogue/ThumbnailCacheUpdate.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "catalogue/ThumbnailCacheLocation.h"

namespace {

namespace fs = std::filesystem;

// Sixteen hexadecimal digits and the extension: the name ThumbnailCacheFile gives a cache file.
bool IsCacheFileName(std::string_view name)
{
    constexpr std::size_t digits = 16;
    // 27 characters in all; the length is checked first, so that begin() + digits stays inside the
    // name.
    return name.size() == digits + ThumbnailCacheExtension.size() && name.ends_with(ThumbnailCacheExtension) &&
           std::all_of(name.begin(), name.begin() + digits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The folder of the cache file, made when it is missing, for the user alone: thumbnails show the pictures.
bool MakeFolderOf(const AnsiString& file)
{
    const fs::path folder = fs::path(file).parent_path();
    if (fs::path parent = folder.parent_path(); !fs::is_directory(parent) && mkdir(parent.c_str(), 0700) != 0)
        return false;
    return fs::is_directory(folder) || mkdir(folder.c_str(), 0700) == 0;
}

}  // namespace

ThumbnailCacheUpdate::ThumbnailCacheUpdate(const AnsiString& cacheFile, const AnsiString& pictureFolder)
{
    if (!MakeFolderOf(cacheFile))
        return;
    try {
        replacement_.emplace(cacheFile);
        FileDescriptor temporary = replacement_->OpenTemporary();
        file_.reset(fdopen(temporary.Get(), "wb"));
        if (!file_) {
            Discard();
            return;
        }
        // The stream now owns the descriptor; kept by both, it would be closed twice.
        temporary.Release();
    } catch (const Exception&) {
        Discard();
        return;
    }
    writer_.emplace(file_.get(), pictureFolder);
}

void ThumbnailCacheUpdate::Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture)
{
    if (writer_)
        writer_->Add(name, identity, picture);
}

void ThumbnailCacheUpdate::Commit()
{
    if (!writer_)
        return;
    // Buffered bytes may fail to go out only now, so the flush counts as part of the writing.
    const bool written = writer_->Good() && std::fflush(file_.get()) == 0;
    // Closed whatever came before, and released first, since fclose ends the stream even when it
    // fails.
    const bool closed = std::fclose(file_.release()) == 0;
    writer_.reset();
    if (written && closed) {
        try {
            replacement_->Commit();
        } catch (const Exception&) {
        }
    }
    Discard();
}

void ThumbnailCacheUpdate::Discard()
{
    // The writer holds a bare pointer to the stream, so it goes first.
    writer_.reset();
    file_.reset();
    replacement_.reset();
}

void RemoveLeftCacheTemporariesUnderFolderLock(const AnsiString& cacheFolder)
{
    RemoveLeftTemporariesUnderFolderLock(fs::path(cacheFolder), IsCacheFileName);
}
