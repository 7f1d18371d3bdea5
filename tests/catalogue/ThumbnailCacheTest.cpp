// The thumbnail cache must never change what a start shows: the same thumbnails, pixel for pixel, and the
// same messages in the same order as decoding everything, whatever state the cache is in. Only the boxes differ:
// a broken picture the cache keeps was shown in its box by an earlier start, and is only logged.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "catalogue/Checksum.h"
#include "catalogue/ThumbnailCacheFile.h"
#include "catalogue/ThumbnailCacheLocation.h"
#include "platform/base/OpenedFile.h"
#include "tests/catalogue/CacheSnapshot.h"
#include "tests/catalogue/InCatalogueFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/MountedFolder.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// What a reader gets from a cache file: whether it was whole, and the names of the records handed
// over, in file order.
struct CacheFile {
    bool Whole = false;
    std::vector<std::string> Names;
};

// A file that cannot be opened gives Whole as false and no names. With a damaged file the names
// read before the damage stay in the list, so check Whole before relying on them.
CacheFile ReadCache(const std::string& file, const std::string& folder)
{
    CacheFile read;
    const OpenedFile opened(std::fopen(file.c_str(), "rb"));
    read.Whole = opened && ReadThumbnailCache(opened.get(), folder,
                                              [&](CachedThumbnail entry) { read.Names.push_back(entry.Name); });
    return read;
}

class ThumbnailCache : public InCatalogueFolder {
protected:
    // Every kind of picture, with broken ones among them; the last one decodes, so that the file ends in pixels.
    void WritePictures() const
    {
        // Used twice: whole as a good picture, and its first half as one that breaks off in the
        // middle.
        const Bytes whole = MakeJpeg({.Width = 320, .Height = 240});
        folder_.Write("a-420.jpg", whole);
        folder_.Write("b-cut.jpg", Cut(whole, whole.size() / 2));
        folder_.Write("c-444.jpeg", MakeJpeg({.Width = 300, .Height = 200, .Colour = JpegColour::Colour444}));
        folder_.Write("d-bitmap.jpg", {'B', 'M', 0, 0});
        folder_.Write("e-progressive.jpg", MakeJpeg({.Width = 200, .Height = 300, .Progressive = true}));
        folder_.Write("f-empty.jpg", {});
        folder_.Write("g-grey.JPG", MakeJpeg({.Width = 100, .Height = 90, .Colour = JpegColour::Grey}));
        folder_.Write("h-cmyk.jpg", MakeJpeg({.Width = 64, .Height = 48, .Colour = JpegColour::Cmyk}));
        folder_.Write("i-small.jpg", MakeJpeg({.Width = 40, .Height = 30, .Colour = JpegColour::Colour422}));
    }

    // The cache file's name is made from this text and its header holds it, so it must be spelled
    // just as the start spells it; another spelling would lead the tests to another file.
    std::string Folder() const { return fs::absolute(folder_.Path()).lexically_normal().string(); }
    std::string CacheFileName() const { return ThumbnailCacheFile(CacheFolder(), Folder()); }
    // Lists whatever is there, names with a leading dot included, so a forgotten temporary shows
    // up in the counts.
    std::vector<std::string> CacheFolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(CacheFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // A cache file for `folder` that says every named file, as it is now, shows solid red: what a start takes
    // from the cache is then told from what it decodes.
    void ForgeRedCache(const std::string& folder, const std::vector<std::string>& names) const
    {
        // Opening a file for writing does not make its folder, and a test may forge a cache before
        // any start has run.
        fs::create_directories(CacheFolder());
        DecodedPicture red{.Bitmap = std::make_unique<TBitmap>(), .Errors = {}};
        red.Bitmap->SetSize(80, 60);
        red.Bitmap->Canvas()->Brush.Color = clRed;
        red.Bitmap->Canvas()->FillRect(Rect(0, 0, 80, 60));
        // The file is the one this fixture's start will open, even when `folder` is another one:
        // that is how a foreign cache gets under this folder's name.
        const OpenedFile file(std::fopen(CacheFileName().c_str(), "wb"));
        ThumbnailCacheWriter writer(file.get(), folder);
        // The identity is read here and now, so the files must exist already, and a file changed
        // after this call no longer matches its record. All records share the one red picture.
        for (const std::string& name : names)
            writer.Add(name, *IdentityOf(fs::path(folder) / name), red);
        ASSERT_TRUE(writer.Good());
    }

    // The 80 x 60 = 4800 pixels of a forged thumbnail, with red in the high byte of 0xRRGGBB.
    static std::vector<TPixel> Red() { return std::vector<TPixel>(80 * 60, 0xFF0000); }
};

TEST_F(ThumbnailCache, StartsWithAndWithoutItShowTheSame)
{
    WritePictures();
    // An empty folder name means a start without a cache, which decodes every file: the measure
    // for the starts below.
    const CatalogueSnapshot decoded = StartWithCache("");
    ASSERT_EQ(decoded.Thumbnails.size(), 9u);
    ASSERT_EQ(decoded.Boxes.size(), 4u) << "the cut, bitmap, empty and CMYK files";
    ASSERT_EQ(decoded.Messages.size(), 4u) << "each box in the log";
    // Compared with its boxes, as nothing is kept yet and each broken picture is new to this
    // start.
    EXPECT_EQ(StartWithCache(CacheFolder()), decoded) << "first start";
    EXPECT_EQ(CacheFolderNames(), std::vector<std::string>{fs::path(CacheFileName()).filename().string()});
    const CacheFile kept = ReadCache(CacheFileName(), Folder());
    EXPECT_TRUE(kept.Whole);
    EXPECT_EQ(kept.Names.size(), 9u) << "the broken pictures' messages are kept too";
    const CatalogueSnapshot second = StartWithCache(CacheFolder());
    EXPECT_EQ(second.WithoutBoxes(), decoded.WithoutBoxes()) << "second start";
    EXPECT_TRUE(second.Boxes.empty()) << "the files were shown in their boxes once";
    // The bound is on the file as a whole, header and messages included: 9 x 16384 = 147456 bytes.
    // No single record is measured.
    EXPECT_LE(fs::file_size(CacheFileName()), 9u * 16384) << "at most 16 KB per picture";
}

// A broken picture holds one start with its box, not every start: while its file is unchanged, later starts
// only log its message. A file changed in any way is another picture, met anew.
TEST_F(ThumbnailCache, ABrokenPicturesBoxShowsOnceWhileItsFileIsUnchanged)
{
    folder_.Write("a.jpg", MakeJpeg({.Width = 64, .Height = 48}));
    folder_.Write("b-broken.jpg", {'n', 'o'});
    folder_.Write("c-empty.jpg", {});
    // A log line is the program's name, the file's name and then the same text as the box.
    const std::vector<std::string> log = {"pulvane: b-broken.jpg: Not a JPEG file: starts with 0x6e 0x6f.",
                                          "pulvane: c-empty.jpg: Empty input file."};
    const CatalogueSnapshot first = StartWithCache(CacheFolder());
    EXPECT_EQ(first.Boxes, (std::vector<std::string>{"Not a JPEG file: starts with 0x6e 0x6f.", "Empty input file."}));
    EXPECT_EQ(first.Messages, log);
    // The second start relies on the records the first one wrote; the third shows that the second
    // did not lose them.
    for (int start = 2; start <= 3; ++start) {
        const CatalogueSnapshot later = StartWithCache(CacheFolder());
        EXPECT_TRUE(later.Boxes.empty()) << "start " << start;
        EXPECT_EQ(later.Messages, log) << "start " << start;
        EXPECT_EQ(later.Thumbnails, first.Thumbnails) << "start " << start;
    }
    // The new content begins with the same two bytes, so the message stays word for word the same.
    // What tells the files apart is the identity, for instance the size of 4 bytes instead of 2.
    folder_.Write("b-broken.jpg", {'n', 'o', 'p', 'e'});
    const CatalogueSnapshot changed = StartWithCache(CacheFolder());
    // The empty file was not touched, so its record still holds and its box stays away.
    EXPECT_EQ(changed.Boxes, std::vector<std::string>{"Not a JPEG file: starts with 0x6e 0x6f."})
        << "only the new file";
    EXPECT_EQ(changed.Messages, log);
    EXPECT_TRUE(StartWithCache(CacheFolder()).Boxes.empty());
}

// Every case begins with a cache that claims all three pictures are red. After the change, a red
// thumbnail can only have come from the cache and any other from a decode, so each picture shows
// which way it went.
TEST_F(ThumbnailCache, APictureChangedSinceItWasKeptIsDecodedAgain)
{
    const Bytes first = MakeJpeg({.Width = 160, .Height = 120});
    const Bytes other = MakeJpeg({.Width = 120, .Height = 160, .Colour = JpegColour::Grey});
    // Decoded names the pictures, as they are called after the change, whose records must no
    // longer be used. The others must still come out red.
    struct Change {
        const char* What;
        std::function<void(const TempFolder&)> Make;
        std::vector<AnsiString> Decoded;
    };
    const Change changes[] = {
        {"rewritten in place", [&](const TempFolder& f) { WriteFileBytes(f.PathOf("a.jpg"), other); }, {"a.jpg"}},
        {"same size, time set back",
         [&](const TempFolder& f) {
             // The size and both settable times end up as they were, and writing in place keeps
             // the inode. What still differs is the time of the file's last status change, which
             // utimensat cannot set back.
             struct stat before {};
             stat(f.PathOf("a.jpg").c_str(), &before);
             Bytes changed = first;
             changed[changed.size() - 40] ^= 0x55;
             WriteFileBytes(f.PathOf("a.jpg"), changed);
             const timespec times[2] = {before.st_atim, before.st_mtim};
             utimensat(AT_FDCWD, f.PathOf("a.jpg").c_str(), times, 0);
         },
         {"a.jpg"}},
        {"names swapped",
         [](const TempFolder& f) {
             // Both names still have records, but each record describes the file that now bears
             // the other name. A lookup by name alone would show the two thumbnails exchanged.
             fs::rename(f.PathOf("a.jpg"), f.PathOf("x"));
             fs::rename(f.PathOf("b.jpg"), f.PathOf("a.jpg"));
             fs::rename(f.PathOf("x"), f.PathOf("b.jpg"));
         },
         {"a.jpg", "b.jpg"}},
        {"renamed", [](const TempFolder& f) { fs::rename(f.PathOf("a.jpg"), f.PathOf("z.jpg")); }, {"z.jpg"}},
        {"truncated", [&](const TempFolder& f) { fs::resize_file(f.PathOf("a.jpg"), first.size() / 3); }, {"a.jpg"}},
        {"made unreadable",
         [](const TempFolder& f) { fs::permissions(f.PathOf("a.jpg"), fs::perms::none); },
         {"a.jpg"}},
    };
    for (const Change& change : changes) {
        // Each case starts from an empty folder, as the one before may have renamed or damaged its
        // files.
        for (const auto& entry : fs::directory_iterator(folder_.Path()))
            fs::remove(entry.path());
        folder_.Write("a.jpg", first);
        folder_.Write("b.jpg", MakeJpeg({.Width = 64, .Height = 48}));
        folder_.Write("c.jpg", other);
        // Must come after the files are written and before the change, so that the records match
        // the files as they were.
        ForgeRedCache(Folder(), {"a.jpg", "b.jpg", "c.jpg"});
        change.Make(folder_);

        const CatalogueSnapshot cached = StartWithCache(CacheFolder());
        if (fs::exists(folder_.PathOf("a.jpg")))
            fs::permissions(folder_.PathOf("a.jpg"), fs::perms::owner_all, fs::perm_options::add);
        const CatalogueSnapshot decoded = StartWithCache("");
        ASSERT_EQ(cached.Thumbnails.size(), 3u) << change.What;
        for (const auto& [name, pixels] : cached.Thumbnails) {
            // Expecting red for the rest also proves that one changed picture does not make the
            // start discard the whole cache.
            const bool again = std::ranges::count(change.Decoded, name) == 1;
            EXPECT_EQ(pixels, again ? decoded.Thumbnails.at(name) : Red()) << change.What << ": " << name;
        }
        EXPECT_EQ(cached.Messages, decoded.Messages) << change.What;
    }
}

// The header of a cache file: the format's name, version, thumbnail size and folder, then its checksum.
void WriteVersion(const std::string& file, const std::string& folder, std::uint32_t version)
{
    Bytes bytes = ReadFileBytes(file);
    // The version follows 4 leading bytes and the 19 characters of the format's name, so it begins
    // at byte 23. The version and the fixed fields after it take 16 bytes, then comes the folder:
    // with a folder of 16 characters the checksum begins at 23 + 16 + 16 = 55.
    const std::size_t at = 4 + std::string_view("Pulvane thumbnails\n").size();
    const std::size_t end = at + 16 + folder.size();
    // Lowest byte first: version 1000, or 0x3E8, is written as E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(version >> (8 * i));
    // Summed anew after the version is changed. With the old checksum the file would be refused as
    // damaged, and the test would say nothing about versions.
    Checksum sum;
    sum.Add(bytes.data(), end);
    for (int i = 0; i < 8; ++i)
        bytes[end + i] = static_cast<std::uint8_t>(sum.Value() >> (8 * i));
    WriteFileBytes(file, bytes);
}

// Each case makes a good cache, spoils it and starts again. That start must show what a full
// decode shows and must leave a whole cache with a record for every picture, so the damage does
// not last into the next start.
TEST_F(ThumbnailCache, DamagedForeignOrOutdatedDataIsIgnoredAndReplaced)
{
    WritePictures();
    const CatalogueSnapshot decoded = StartWithCache("");
    // The broken pictures are among these names too, so a forged cache that was wrongly accepted
    // would turn all nine thumbnails red.
    std::vector<std::string> names;
    for (const auto& [name, pixels] : decoded.Thumbnails)
        names.push_back(name);
    const TempFolder elsewhere;
    // Counts back from the end of the file, with 1 as the last byte; 0 would be past the end. The
    // last record is a picture that decodes, so 3 falls in its 8-byte checksum and 100 in the
    // pixels before it.
    const auto flip = [](std::size_t fromEnd) {
        return [fromEnd](const std::string& file, const std::string&) {
            Bytes bytes = ReadFileBytes(file);
            bytes[bytes.size() - fromEnd] ^= 0x08;
            WriteFileBytes(file, bytes);
        };
    };
    const struct {
        const char* What;
        std::function<void(const std::string& file, const std::string& folder)> Damage;
    } damages[] = {
        {"cut in the middle",
         [](const std::string& file, const std::string&) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"cut to nothing", [](const std::string& file, const std::string&) { fs::resize_file(file, 0); }},
        {"a byte of the last pixels flipped", flip(100)},
        {"a byte of the header flipped",
         [](const std::string& file, const std::string&) {
             Bytes bytes = ReadFileBytes(file);
             // The format's name begins at byte 4, so this is its second letter: 'u' (0x75)
             // becomes 'U' (0x55).
             bytes[5] ^= 0x20;
             WriteFileBytes(file, bytes);
         }},
        {"a byte of the last checksum flipped", flip(3)},
        {"the top bits of two words eight bytes apart flipped",
         [](const std::string& file, const std::string&) {
             Bytes bytes = ReadFileBytes(file);
             // The same bit changes in two neighbouring eight-byte words. In a sum that mixes its
             // words poorly, two such changes can cancel each other out.
             bytes[bytes.size() - 200] ^= 0x80;
             bytes[bytes.size() - 192] ^= 0x80;
             WriteFileBytes(file, bytes);
         }},
        {"the previous version's",
         [&](const std::string& file, const std::string& folder) {
             // The records are valid and match the files; only the version is wrong. If it were
             // ignored, the start would show red.
             ForgeRedCache(folder, names);
             WriteVersion(file, folder, 1);
         }},
        {"a later version's",
         [&](const std::string& file, const std::string& folder) {
             ForgeRedCache(folder, names);
             WriteVersion(file, folder, 1000);
         }},
        {"another folder's, of the same files",
         [&](const std::string&, const std::string&) {
             // A hard link is the same file under a second name, so size, times and inode agree
             // between the folders. The links are made before the forging, because adding a link
             // changes the file's status time. Only the folder named in the header then tells that
             // this cache belongs elsewhere.
             for (const auto& entry : fs::directory_iterator(folder_.Path()))
                 fs::create_hard_link(entry.path(), elsewhere.PathOf(entry.path().filename()));
             ForgeRedCache(elsewhere.Path(), names);
         }},
    };
    for (const auto& damage : damages) {
        // Removes what the last case left, so the start on the next line writes a complete cache
        // for the damage to work on.
        fs::remove_all(CacheFolder());
        StartWithCache(CacheFolder());
        damage.Damage(CacheFileName(), Folder());
        EXPECT_EQ(StartWithCache(CacheFolder()).WithoutBoxes(), decoded.WithoutBoxes()) << damage.What;
        const CacheFile rewritten = ReadCache(CacheFileName(), Folder());
        EXPECT_TRUE(rewritten.Whole) << damage.What;
        EXPECT_EQ(rewritten.Names.size(), decoded.Thumbnails.size()) << damage.What;
    }
}

TEST_F(ThumbnailCache, EntriesOfPicturesGoneAreDropped)
{
    WritePictures();
    StartWithCache(CacheFolder());
    // One picture that decoded and one that was kept for its message, so both kinds of record are
    // seen to go.
    fs::remove(folder_.PathOf("a-420.jpg"));
    fs::remove(folder_.PathOf("d-bitmap.jpg"));
    StartWithCache(CacheFolder());
    const CacheFile kept = ReadCache(CacheFileName(), Folder());
    EXPECT_TRUE(kept.Whole);
    // The remaining records keep the order of the folder search.
    EXPECT_EQ(kept.Names, (std::vector<std::string>{"b-cut.jpg", "c-444.jpeg", "e-progressive.jpg", "f-empty.jpg",
                                                    "g-grey.JPG", "h-cmyk.jpg", "i-small.jpg"}));
}

// Each start of the program is a process of its own; several start at the same moment, over and over.
TEST_F(ThumbnailCache, ProgramsStartingTogetherLeaveAWholeCache)
{
    // Each picture has its own width, 640 to 651, so none is a copy of another.
    for (int i = 0; i < 12; ++i)
        folder_.Write("p" + std::to_string(i) + ".jpg", MakeJpeg({.Width = 640 + i, .Height = 480}));
    folder_.Write("broken.jpg", {'n', 'o'});
    const CatalogueSnapshot decoded = StartWithCache("");
    for (int round = 0; round < 4; ++round) {
        // Rounds 0 and 2 begin without a cache folder, so the three programs all have to make it
        // at once; rounds 1 and 3 begin with the cache the round before left.
        if (round % 2 == 0)
            fs::remove_all(CacheFolder());
        std::vector<pid_t> children;
        // A failed expectation inside a child would not reach this process, so each child reports
        // its comparison by its exit code, 0 for the same snapshot.
        for (int child = 0; child < 3; ++child)
            children.push_back(StartInChild(
                [&] { return StartWithCache(CacheFolder()).WithoutBoxes() == decoded.WithoutBoxes() ? 0 : 1; }));
        // All children must have ended before the cache is read, or a temporary still in use would
        // be counted as left behind.
        for (const pid_t pid : children)
            EXPECT_TRUE(ExitedWell(WaitForExit(pid, 120))) << "round " << round;
        const CacheFile kept = ReadCache(CacheFileName(), Folder());
        EXPECT_TRUE(kept.Whole) << "round " << round;
        EXPECT_EQ(kept.Names.size(), decoded.Thumbnails.size()) << "round " << round;
        EXPECT_EQ(CacheFolderNames().size(), 1u) << "no temporary is left behind";
    }
    EXPECT_EQ(StartWithCache(CacheFolder()).WithoutBoxes(), decoded.WithoutBoxes());
}

TEST_F(ThumbnailCache, ACacheThatCannotBeUsedLeavesTheStartAsWithoutOne)
{
    WritePictures();
    const CatalogueSnapshot decoded = StartWithCache("");
    MountedFolder readOnly(1 << 20);
    // 40 << 10 is 40960 bytes: the folder and the start of a cache file fit, but not all nine
    // records, so the writing fails part of the way.
    MountedFolder small(40 << 10);
    // The read-only step is tried only once both mounts are there. Without the right to mount, the
    // test is skipped rather than failed.
    if (!readOnly.Mounted() || !small.Mounted() || !readOnly.MakeReadOnly())
        GTEST_SKIP() << "no right to mount a file system here";
    // Lies in the picture folder, but has no picture extension, so it does not join the catalogue
    // that was measured before it was written.
    const std::string aFile = folder_.PathOf("not-a-folder");
    WriteFileBytes(aFile, {1});
    const struct {
        const char* What;
        std::string Folder;
    } caches[] = {
        {"read-only", readOnly.PathOf("pulvane")},
        {"full before the last picture", small.PathOf("pulvane")},
        {"under a file", aFile + "/pulvane"},
        {"in a folder that cannot be made", folder_.PathOf("missing/deeper/pulvane")},
    };
    for (const auto& cache : caches) {
        // Boxes are compared as well: with nothing kept, a broken picture is new to every start
        // and shows its box each time.
        EXPECT_EQ(StartWithCache(cache.Folder), decoded) << cache.What;
        // The second start meets whatever the first one left in the folder, which must not change
        // the result either.
        EXPECT_EQ(StartWithCache(cache.Folder), decoded) << cache.What;
    }
    EXPECT_TRUE(fs::is_empty(small.PathOf("pulvane"))) << "nothing half-written is left";
}

// Whatever their age: only a copy of the program that finds no other writing in the folder clears.
TEST_F(ThumbnailCache, TheTemporariesOfCacheFilesAreClearedAndNoOtherFile)
{
    fs::create_directories(CacheFolder());
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Each name misses the form of a temporary in some way: another ending, no leading dot, no 16
    // hex digits, five characters instead of six at the end, or capital hex digits. Clearing by a
    // looser pattern would delete one of them.
    const std::vector<std::string> kept = {".0123456789abcdef.thumbnails.backup",
                                           "0123456789abcdef.thumbnails.tmp-Ab12Cd",
                                           "notes.tmp-Ab12Cd",
                                           ".notes.tmp-Ab12Cd",
                                           ".0123456789abcdef.thumbnails.tmp-Ab12C",
                                           ".0123456789ABCDEF.thumbnails.tmp-Ab12Cd",
                                           "wallpaper-Ab12Cd.png"};
    // A leading dot, 16 lowercase hex digits, ".thumbnails.tmp-" and six characters. Neither
    // belongs to this folder's own cache file by design of the test, and one is made an hour old
    // while the other stays new.
    const std::vector<std::string> left = {".0123456789abcdef.thumbnails.tmp-Ab12Cd",
                                           ".fedcba9876543210.thumbnails.tmp-Fresh1"};
    for (const std::string& name : kept)
        WriteFileBytes(fs::path(CacheFolder()) / name, {1});
    for (const std::string& name : left)
        WriteFileBytes(fs::path(CacheFolder()) / name, {1});
    fs::last_write_time(fs::path(CacheFolder()) / left.front(), old);
    // Gives the start a picture to keep, so the first clearing happens in a start that also writes
    // a cache.
    folder_.Write("a.jpg", MakeJpeg({.Width = 16, .Height = 16}));
    StartWithCache(CacheFolder());
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(fs::path(CacheFolder()) / name)) << name;
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(fs::path(CacheFolder()) / name)) << name;

    // A start that finds the cache up to date writes nothing, and still clears what a killed update left.
    for (const std::string& name : left)
        WriteFileBytes(fs::path(CacheFolder()) / name, {1});
    StartWithCache(CacheFolder());
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(fs::path(CacheFolder()) / name)) << name << ", the cache up to date";
}

TEST(ThumbnailCacheLocation, IsPulvaneInTheUsersCacheFolder)
{
    // A missing value stands for a variable that is not set. The last case has a relative
    // XDG_CACHE_HOME, which the XDG rules say to ignore, so the folder falls back to .cache under
    // HOME.
    const struct {
        std::optional<std::string> CacheHome;
        std::optional<std::string> Home;
        std::string Folder;
    } cases[] = {
        {"/var/cache/ala", "/home/ala", "/var/cache/ala/pulvane"},
        {std::nullopt, "/home/ala", "/home/ala/.cache/pulvane"},
        {"relative", "/home/ala", "/home/ala/.cache/pulvane"},
    };
    for (const auto& each : cases) {
        const ScopedEnvironment environment({{"XDG_CACHE_HOME", each.CacheHome}, {"HOME", each.Home}});
        EXPECT_EQ(UserThumbnailCacheFolder(), each.Folder);
    }
}

}  // namespace
