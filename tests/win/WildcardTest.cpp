/*
 * Matches file names against patterns of * and ?, with a table in which each row runs as a test of
 * its own. The pattern must account for the whole name, letter case aside.
 */
#include "platform/win/Wildcard.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/CaseName.h"

namespace {

struct MatchCase {
    const char* Name;
    const char* FileName;
    const char* Pattern;
    bool Matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.Name; }

class Wildcard : public testing::TestWithParam<MatchCase> {};

TEST_P(Wildcard, MatchesTheWholeName)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchesWildcard(c.FileName, c.Pattern), c.Matches) << c.FileName << " against " << c.Pattern;
}

// "[" and "{" are 0x5B and 0x7B, as far apart as a capital and its small letter, so folding by
// that bit alone would make them equal. In "abcabd" the "ab" of "*abd" fits at the start but fails
// at "c"; the star must then take "abc" for the rest to match.
const MatchCase matchCases[] = {
    {"StarMayStandForNothing", ".jpg", "*.jpg", true},
    {"StarAloneMatchesTheEmptyName", "", "*", true},
    {"EmptyPatternMatchesOnlyTheEmptyName", "a", "", false},
    {"TextAfterTheMatchFails", "a.jpg.txt", "*.jpg", false},
    {"ALongerExtensionFails", "a.jpeg", "*.jpg", false},
    {"LetterCaseIsIgnored", "Photo.JPG", "pHOTO.jpg", true},
    {"OnlyLettersFoldTheirCase", "a[.jpg", "a{.jpg", false},
    {"OtherBytesAreComparedAsTheyAre", "\xC5\xBB.jpg", "\xC5\xBC.jpg", false},
    {"QuestionMarkTakesAWholeCharacter", "\xC5\xBC.jpg", "?.jpg", true},
    {"QuestionMarkTakesOnlyOneCharacter", "ab.jpg", "?.jpg", false},
    {"QuestionMarkNeedsACharacter", ".jpg", "?.jpg", false},
    {"TwoQuestionMarksAreNotOneCharacter", "\xC5\xBC", "??", false},
    {"StarRetriesAfterAFalseStart", "abcabd", "*abd", true},
    {"EveryStarRetries", "aXbYbZc", "a*b*c", true},
    {"RetriesEndInFailure", "aXbYc", "a*b*d", false},
    {"TrailingStarsMatchNothing", "abc", "abc**", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Wildcard, testing::ValuesIn(matchCases), CaseName());

}  // namespace
