/*
 * Writes a new cache file under a temporary name beside the old one and renames it over the old
 * one at Commit, so that the old file stays in use until the new one is complete. If the
 * constructor fails at any step, writer_ stays empty and Add and Commit do nothing. Discard
 * removes a temporary that was not committed, and ClearLeftTemporaries those that earlier runs
 * left behind.
 */
#include "catalogue/ThumbnailCacheUpdate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "catalogue/ThumbnailCacheLocation.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMarker = ".tmp-";
constexpr std::string_view TemporaryRandomPart = "XXXXXX";

// ".NAME.thumbnails.tmp-" and six characters: the name mkstemp gives a temporary of this file.
bool IsLeftTemporaryName(std::string_view name)
{
    // 11 + 5 + 6 = 22 characters, so with the dot and at least one character of NAME the shortest
    // name accepted has 24.
    const std::size_t tail = ThumbnailCacheExtension.size() + TemporaryMarker.size() + TemporaryRandomPart.size();
    if (name.size() <= 1 + tail || !name.starts_with('.'))
        return false;
    const std::string_view ending = name.substr(name.size() - tail, tail - TemporaryRandomPart.size());
    return ending.starts_with(ThumbnailCacheExtension) && ending.ends_with(TemporaryMarker);
}

// The folder of the cache file, made when it is missing, for the user alone: thumbnails show the pictures.
bool MakeFolderOf(const AnsiString& file)
{
    const fs::path folder = fs::path(file).parent_path();
    // Makes at most two levels, the folder and its parent; when the one above is missing too,
    // mkdir fails and there is no update.
    if (fs::path parent = folder.parent_path(); !fs::is_directory(parent) && mkdir(parent.c_str(), 0700) != 0)
        return false;
    return fs::is_directory(folder) || mkdir(folder.c_str(), 0700) == 0;
}

}  // namespace

ThumbnailCacheUpdate::ThumbnailCacheUpdate(const AnsiString& cacheFile, const AnsiString& pictureFolder)
    : cacheFile_(cacheFile)
{
    if (!MakeFolderOf(cacheFile))
        return;
    const fs::path path(cacheFile);
    AnsiString temporary = (path.parent_path() / ("." + path.filename().string())).string();
    temporary.append(TemporaryMarker).append(TemporaryRandomPart);
    // Creates the file and writes the characters it chose over the six X in temporary, so the name
    // is final only after this call.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return;
    // Set as soon as the file exists, so that Discard can remove it if a later step fails.
    temporary_ = temporary;
    file_.reset(fdopen(descriptor, "wb"));
    if (!file_) {
        // file_ did not take the descriptor over, so it is closed here.
        close(descriptor);
        Discard();
        return;
    }
    writer_.emplace(file_.get(), pictureFolder);
}

ThumbnailCacheUpdate::~ThumbnailCacheUpdate() { Discard(); }

void ThumbnailCacheUpdate::Add(std::string_view name, const PictureIdentity& identity, const DecodedPicture& picture)
{
    if (writer_)
        writer_->Add(name, identity, picture);
}

void ThumbnailCacheUpdate::Commit()
{
    if (!writer_)
        return;
    const bool written = writer_->Good() && std::fflush(file_.get()) == 0;
    // Closed before the rename, since closing can still report a failed write; release keeps file_
    // from closing it a second time.
    const bool closed = std::fclose(file_.release()) == 0;
    writer_.reset();
    // After the rename the temporary name is gone, and clearing it leaves Discard nothing to
    // remove.
    if (written && closed && std::rename(temporary_.c_str(), cacheFile_.c_str()) == 0)
        temporary_.clear();
    Discard();
}

void ThumbnailCacheUpdate::Discard()
{
    writer_.reset();
    file_.reset();
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
}

void ClearLeftTemporaries(const AnsiString& cacheFolder)
{
    std::error_code error;
    // A younger temporary may still be in use by another running copy of the program.
    const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    // With error passed, a folder that cannot be opened gives no entries instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(cacheFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsLeftTemporaryName(name) || !entry.is_regular_file(error))
            continue;
        if (const auto written = entry.last_write_time(error); !error && written < stale)
            fs::remove(entry.path(), error);
    }
}
