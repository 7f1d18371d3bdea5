/*
 * Fills one folder with two thousand entries of ten kinds, good, broken and irrelevant, and loads
 * it once. The expected number of errors is not written down but measured: a file of each kind is
 * first loaded alone, and its error count is multiplied by the number of such files. The crowded
 * load must then show that total, and list each entry that counts as a picture with a full-size
 * thumbnail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "catalogue/Catalogue.h"
#include "tests/support/InTempFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShownMessages.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A JPEG whose frame header claims 60000 x 60000 pixels: decoded, it would take more than 10 GB.
Bytes Bomb()
{
    Bytes bytes = MakeJpeg({.Width = 16, .Height = 16});
    // Finds the first baseline frame marker, FF C0. Height begins 5 bytes after it and width 7,
    // each two bytes with the high one first, so at + 8 is the last byte written and bounds the
    // loop.
    for (std::size_t at = 0; at + 8 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0) {
            for (const std::size_t field : {at + 5, at + 7}) {
                // 60000 is 0xEA60, stored as 0xEA and then 0x60.
                bytes[field] = 60000 >> 8;
                bytes[field + 1] = 60000 & 0xFF;
            }
            break;
        }
    return bytes;
}

// Make receives the full file name, extension included, and creates one entry in the folder.
struct Kind {
    const char* Name;
    int Count;
    std::function<void(const TempFolder&, const std::string& name)> Make;
    bool Listed;  // whether it becomes an item of the catalogue
};

std::function<void(const TempFolder&, const std::string&)> File(const Bytes& bytes)
{
    // The bytes are captured by copy because callers pass temporaries that are gone before Make
    // runs.
    return [bytes](const TempFolder& folder, const std::string& name) { folder.Write(name, bytes); };
}

// Errors of a folder holding one file of the kind: the oracle for the crowded folder.
std::size_t ErrorsOfOne(const Kind& kind)
{
    // The recorder lives only in this function and starts after the file is made, so the count
    // covers this one load.
    const TempFolder alone;
    kind.Make(alone, std::string(kind.Name) + "-0.jpg");
    const ShownMessages shown;
    LoadPictures(alone.Path());
    return shown.Errors().size();
}

TEST(CrowdedFolder, TwoThousandFilesOfEveryKindGiveEachErrorOnceAndListEveryPicture)
{
    const Bytes good = MakeJpeg({.Width = 32, .Height = 24});
    // The counts add up to 2000. The 100 folders and 560 others are not listed, which leaves 1340
    // items.
    const Kind kinds[] = {
        {"good", 200, File(good), true},
        {"progressive", 50, File(MakeJpeg({.Width = 24, .Height = 16, .Progressive = true})), true},
        {"cmyk", 50, File(MakeJpeg({.Width = 16, .Height = 16, .Colour = JpegColour::Cmyk})), true},
        {"text", 400, File({'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}), true},
        {"empty", 300, File({}), true},
        {"truncated", 300, File(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))),
         true},
        {"bomb", 20, File(Bomb()), true},
        {"folder", 100,
         [](const TempFolder& folder, const std::string& name) { fs::create_directory(folder.PathOf(name)); }, false},
        {"gone", 20,
         [](const TempFolder& folder, const std::string& name) { fs::create_symlink("nowhere", folder.PathOf(name)); },
         true},
        {"other", 560, [](const TempFolder& folder, const std::string& name) { folder.Write(name + ".txt", {1}); },
         false},
    };
    const TempFolder cacheHome;
    // Set before the first load, those in ErrorsOfOne included, so that no load here uses the
    // user's cache.
    const ScopedEnvironment environment({{"XDG_CACHE_HOME", cacheHome.Path()}});
    std::size_t expectedErrors = 0;
    std::size_t expectedItems = 0;
    const TempFolder folder;
    for (const Kind& kind : kinds) {
        expectedErrors += ErrorsOfOne(kind) * static_cast<std::size_t>(kind.Count);
        expectedItems += kind.Listed ? static_cast<std::size_t>(kind.Count) : 0;
        // Odd numbers get the extension in capitals, so both spellings are mixed within a kind.
        // The "other" kind adds .txt after it, as in "other-0.jpg.txt".
        for (int n = 0; n < kind.Count; ++n)
            kind.Make(folder, std::string(kind.Name) + "-" + std::to_string(n) + (n % 2 ? ".JPG" : ".jpg"));
    }
    // If the single loads showed no errors, the expected total would be 0 and the comparison below
    // would prove little.
    ASSERT_GT(expectedErrors, 1000u) << "most of the kinds are errors";

    // Created after the loop, so errors from the single-file loads are not in this count.
    const ShownMessages shown;
    const auto pictures = LoadPictures(folder.Path());
    EXPECT_EQ(pictures->size(), expectedItems);
    EXPECT_EQ(shown.Errors().size(), expectedErrors);
    // Files that failed to decode are included: they too must have a thumbnail of the usual size.
    for (const auto& picture : *pictures) {
        EXPECT_EQ(picture->GetThumbnail().Width(), 80);
        EXPECT_EQ(picture->GetThumbnail().Height(), 60);
    }
}

}  // namespace
