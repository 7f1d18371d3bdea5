/*
 * Searches a temporary folder by pattern, from the first entry through the next ones to closing
 * the handle. SearchAll walks one search to its end and NamesFound keeps only the names from it.
 * The listing tests compare whole lists, so the order, the attribute bits and any missing or extra
 * entry all count. The last tests work on the handles directly, with searches that are open at
 * once, ended or closed.
 */
#include "platform/win/FindFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "tests/CaseName.h"
#include "tests/support/InTempFolder.h"

namespace {

struct Found {
    std::string Name;
    DWORD Attributes = 0;
    bool operator==(const Found&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print entries readably when
// a comparison fails.
void PrintTo(const Found& found, std::ostream* out)
{
    *out << found.Name << " (attributes " << found.Attributes << ")";
}

// Every entry of a search, taken as the catalogue takes them: the first one, then the next ones until the
// search says that none is left.
std::vector<Found> SearchAll(const std::string& pattern)
{
    std::vector<Found> found;
    WIN32_FIND_DATAA data;
    const HANDLE search = FindFirstFileA(pattern, &data);
    // A search that finds nothing has no handle, so there is nothing to step through or close.
    if (search == INVALID_HANDLE_VALUE)
        return found;
    // The first call has already filled data, so that entry is stored before the next one is asked
    // for; a plain while loop would lose it.
    do
        found.push_back({data.cFileName, data.dwFileAttributes});
    while (FindNextFileA(search, &data));
    EXPECT_TRUE(FindClose(search));
    return found;
}

std::vector<std::string> NamesFound(const std::string& pattern)
{
    std::vector<std::string> names;
    for (const Found& found : SearchAll(pattern))
        names.push_back(found.Name);
    return names;
}

class FolderSearch : public InTempFolder {
protected:
    void AddFiles(std::initializer_list<const char*> names) const
    {
        for (const char* name : names)
            folder_.Write(name, {});
    }
    void AddFolder(const char* name) const { std::filesystem::create_directory(folder_.PathOf(name)); }
};

TEST_F(FolderSearch, AFolderNamedLikeAPictureIsFoundWithTheDirectoryBit)
{
    AddFiles({"a.jpg", "z.jpg"});
    AddFolder("x.jpg");
    const std::vector<Found> expected = {{"a.jpg", 0}, {"x.jpg", FILE_ATTRIBUTE_DIRECTORY}, {"z.jpg", 0}};
    EXPECT_EQ(SearchAll("*.jpg"), expected);
}

TEST_F(FolderSearch, HiddenReadOnlyAndCapitalisedFilesAreListedWithTheirFlags)
{
    AddFiles({".hidden.jpg", "locked.jpg", "SHOUT.JPG"});
    AddFolder(".cache.jpg");
    // With the owner's write permission gone, the file must come back with the read-only bit.
    std::filesystem::permissions(folder_.PathOf("locked.jpg"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // The leading dot gives the hidden bit, to folders as well as files; a plain file such as
    // SHOUT.JPG carries no bits at all.
    const std::vector<Found> expected = {
        {".cache.jpg", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {".hidden.jpg", FILE_ATTRIBUTE_HIDDEN},
        {"locked.jpg", FILE_ATTRIBUTE_READONLY},
        {"SHOUT.JPG", 0},
    };
    EXPECT_EQ(SearchAll("*.jpg"), expected);
}

TEST_F(FolderSearch, NamesComeInOrderWithLetterCaseIgnored)
{
    AddFiles({"b.jpg", "a_b.jpg", "C.jpg", "a.jpg", "ab.jpg", "A.jpg"});
    // Folded to capitals "_" sorts after the letters; names equal but for case keep a fixed order.
    const std::vector<std::string> expected = {"A.jpg", "a.jpg", "ab.jpg", "a_b.jpg", "b.jpg", "C.jpg"};
    EXPECT_EQ(NamesFound("*.jpg"), expected);
}

struct PatternCase {
    const char* Name;
    const char* Pattern;
    std::vector<std::string> Expected;
};

void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.Name; }

class SearchPattern : public FolderSearch, public testing::WithParamInterface<PatternCase> {
protected:
    // The folder is filled anew for each case. \xC5\xBC is a single letter of two bytes in UTF-8,
    // "jpg" has no dot, and c.jpg lies one level down, so "*.jpg" must take the first and pass
    // over the other two.
    SearchPattern()
    {
        AddFiles({"a.jpg", "ab.jpg", "B.Jpg", "notes.txt", "\xC5\xBC.jpg", "photo.jpeg", "jpg"});
        AddFolder("sub");
        folder_.Write("sub/c.jpg", {});
    }
};

// Each pattern is searched both as it stands, against the current folder, and under the folder's absolute
// path; either way the bare names come back.
TEST_P(SearchPattern, FindsTheMatchingNames)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(NamesFound(c.Pattern), c.Expected);
    EXPECT_EQ(NamesFound(folder_.Path() + "/" + c.Pattern), c.Expected);
}

// "?.jpg" leaves out ab.jpg but takes the two-byte letter, as a question mark counts characters
// and not bytes. "*" lists the folder sub too, yet no "." or ".." entries, and the two-byte letter
// comes last because its bytes lie above ASCII.
const PatternCase patternCases[] = {
    {"Extension", "*.jpg", {"a.jpg", "ab.jpg", "B.Jpg", "\xC5\xBC.jpg"}},
    {"ExtensionInCapitals", "*.JPG", {"a.jpg", "ab.jpg", "B.Jpg", "\xC5\xBC.jpg"}},
    {"OneCharacterName", "?.jpg", {"a.jpg", "B.Jpg", "\xC5\xBC.jpg"}},
    {"Everything", "*", {"a.jpg", "ab.jpg", "B.Jpg", "jpg", "notes.txt", "photo.jpeg", "sub", "\xC5\xBC.jpg"}},
    {"ExactName", "JPG", {"jpg"}},
    {"InASubfolder", "sub/?.JPG", {"c.jpg"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SearchPattern, testing::ValuesIn(patternCases), CaseName());

TEST_F(FolderSearch, NothingToListGivesNoHandle)
{
    AddFolder("empty");
    AddFiles({"file.jpg"});
    // In turn: an empty folder, a missing one, a pattern without a match, a path with no pattern
    // after its slash, and a file where a folder should be.
    for (const char* pattern : {"empty/*", "missing/*.jpg", "*.png", "empty/", "file.jpg/*"}) {
        WIN32_FIND_DATAA data;
        EXPECT_EQ(FindFirstFileA(pattern, &data), INVALID_HANDLE_VALUE) << pattern;
    }
}

TEST_F(FolderSearch, SearchesOpenAtOnceKeepTheirOwnPlace)
{
    AddFiles({"a.jpg", "b.jpg"});
    WIN32_FIND_DATAA first;
    WIN32_FIND_DATAA second;
    const HANDLE one = FindFirstFileA("*.jpg", &first);
    const HANDLE other = FindFirstFileA("*.jpg", &second);
    ASSERT_NE(one, INVALID_HANDLE_VALUE);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_NE(one, other);
    // One search is run to its end before the other moves; the other must still stand at a.jpg and
    // so give b.jpg next.
    ASSERT_TRUE(FindNextFileA(one, &first));
    EXPECT_STREQ(first.cFileName, "b.jpg");
    EXPECT_FALSE(FindNextFileA(one, &first));
    ASSERT_TRUE(FindNextFileA(other, &second));
    EXPECT_STREQ(second.cFileName, "b.jpg");
    EXPECT_TRUE(FindClose(one));
    EXPECT_TRUE(FindClose(other));
}

TEST_F(FolderSearch, EndedClosedAndUnknownSearchesAreRefused)
{
    AddFiles({"a.jpg", "b.jpg"});
    WIN32_FIND_DATAA data;
    // An exact name gives a search of one entry, so the first FindNextFileA already meets the end.
    const HANDLE search = FindFirstFileA("a.jpg", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FindNextFileA(search, &data));
    EXPECT_FALSE(FindNextFileA(search, &data)) << "an ended search stays ended";
    EXPECT_STREQ(data.cFileName, "a.jpg") << "a refused call leaves the data alone";
    EXPECT_TRUE(FindClose(search));

    EXPECT_FALSE(FindClose(search)) << "closed twice";
    // Opened after the first search was closed, so that a handle value used again would show: the
    // old handle must not step this search.
    const HANDLE later = FindFirstFileA("*.jpg", &data);
    EXPECT_FALSE(FindNextFileA(search, &data)) << "a closed handle reaches no later search";
    EXPECT_TRUE(FindClose(later));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(FindClose(nullptr));
    // With no place to put the entry the search is refused, although the pattern has two files to
    // find.
    EXPECT_EQ(FindFirstFileA("*.jpg", nullptr), INVALID_HANDLE_VALUE);
}

}  // namespace
