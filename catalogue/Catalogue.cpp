#include "catalogue/Catalogue.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "catalogue/KeptThumbnails.h"
#include "catalogue/PictureFiles.h"
#include "catalogue/ThumbnailCacheLocation.h"
#include "catalogue/ThumbnailCacheUpdate.h"
#include "catalogue/ThumbnailDecoder.h"
#include "platform/base/ProgramLog.h"

namespace {

// Tells the caller of the progress now and then: after an item when 30 ms have gone by since it was last
// told, so that a catalogue taken from the cache is not slowed by repainting, and whenever it is asked.
class ProgressReport {
public:
    explicit ProgressReport(const std::function<bool()>& progress) : progress_(progress) {}

    // Once progress_ has answered false, going_ stays false and the function is not called again;
    // an empty function means go on.
    void Now() { going_ = going_ && (!progress_ || progress_()); }
    void Arrived()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - told_ >= std::chrono::milliseconds(30)) {
            told_ = now;
            Now();
        }
    }
    bool Going() const { return going_; }

private:
    // A reference, so the function given to the constructor must outlive the report.
    const std::function<bool()>& progress_;
    std::chrono::steady_clock::time_point told_ = std::chrono::steady_clock::now();
    bool going_ = true;
};

AnsiString AbsoluteFolder(const AnsiString& folder)
{
    // A path that ends in a separator has an empty last name, and its parent is the same folder
    // without the separator: "." in /a/b becomes "/a/b/" and then "/a/b". One folder thus gets one
    // spelling, and so one cache file; the root stays as it is.
    const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    return path.has_filename() || path == path.root_path() ? path.string() : path.parent_path().string();
}

}  // namespace

void LoadPictures(const AnsiString& folder, TPictureList& pictures, const CatalogueLoading& loading)
{
    ProgressReport report(loading.Progress);
    // Told once before the folder is even read, so that a window shows as soon as a start with no pictures
    // would show it.
    report.Now();
    if (!report.Going())
        return;
    const std::vector<AnsiString> files = PictureFiles(folder);
    const AnsiString place = AbsoluteFolder(folder);
    if (files.empty())
        LogLine("no pictures in " + place + " (JPEG, PNG, WebP, HEIC, AVIF, SVG or JPEG XL)");
    const bool caching = !loading.CacheFolder.empty();
    std::vector<std::optional<PictureIdentity>> identities;
    for (const AnsiString& file : files)
        identities.push_back(caching ? IdentityOf(file) : std::nullopt);
    const AnsiString cacheFile = caching ? ThumbnailCacheFile(loading.CacheFolder, place) : "";
    KeptThumbnails kept = caching
                              ? ReadKeptThumbnails(cacheFile, place, files, identities)
                              : KeptThumbnails{.Pictures = std::vector<std::optional<DecodedPicture>>(files.size())};

    std::vector<AnsiString> undecoded;
    std::vector<std::size_t> decodedAt(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!kept.Pictures[i]) {
            decodedAt[i] = undecoded.size();
            undecoded.push_back(files[i]);
        }
    // Cleared at every start, the cache outdated or not, so that a killed update's temporary goes at the next.
    if (caching)
        RemoveLeftCacheTemporariesUnderFolderLock(loading.CacheFolder);
    std::optional<ThumbnailCacheUpdate> update;
    if (caching && kept.Outdated)
        update.emplace(cacheFile, place);

    ThumbnailDecoder decoder(undecoded);
    std::size_t made = 0;
    for (; made < files.size() && report.Going(); ++made) {
        const std::size_t i = made;
        // A cache is kept only for a catalogue built whole, its items made and their boxes closed: a broken
        // picture taken from it was shown to the user by an earlier start, and now goes to the log alone.
        const auto errors = kept.Pictures[i] ? qvTJpegImage::ErrorReport::LogOnly : qvTJpegImage::ErrorReport::Box;
        DecodedPicture picture =
            kept.Pictures[i] ? std::move(*kept.Pictures[i]) : decoder.Take(decodedAt[i], [&] { report.Now(); });
        if (update && identities[i])
            update->Add(files[i], *identities[i], picture);
        auto item = std::make_unique<Obrazek>(files[i], std::move(picture), errors);
        item->SetPictureFile(files[i]);
        pictures.push_back(std::move(item));
        report.Arrived();
    }
    if (update && made == files.size())
        update->Commit();
}

std::unique_ptr<TPictureList> LoadPictures(const AnsiString& folder)
{
    auto pictures = std::make_unique<TPictureList>();
    LoadPictures(folder, *pictures, {.CacheFolder = UserThumbnailCacheFolder(), .Progress = {}});
    return pictures;
}

std::vector<const Obrazek*> DecodedPictures(const TPictureList& pictures)
{
    std::vector<const Obrazek*> decoded;
    for (const auto& picture : pictures)
        if (picture->Decoded())
            decoded.push_back(picture.get());
    return decoded;
}

void DrawPictureCell(const TPictureList* pictures, TCanvas& canvas, int col, int row, const TRect& rect)
{
    if (!pictures || row < 0 || row >= static_cast<int>(pictures->size()) || col != 0)
        return;
    canvas.Draw(rect.Left, rect.Top, &(*pictures)[static_cast<std::size_t>(row)]->GetThumbnail());
}
