/*
 * Checks by a table how two desktop settings, given as text, become one whole factor from 1 to 8:
 * a readable GdkScale other than zero decides alone, otherwise XftDpi is divided by 96 and rounded
 * down, and a value out of range or unreadable gives 1.
 */
#include "platform/backend/DesktopScale.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

#include <ostream>

namespace {

struct ScaleCase {
    const char* Name;
    // Both settings are passed as text, and an empty one stands for a setting that is absent.
    const char* GdkScale;
    const char* XftDpi;
    int Expected;

    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.Name; }
};

class DesktopScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScaleTest, IsTheWholeFactorTheDesktopAsksFor)
{
    EXPECT_EQ(backend::DesktopScale(GetParam().GdkScale, GetParam().XftDpi), GetParam().Expected);
}

// The limits follow from the division by 96: 191.9 gives 1.99 and so 1, 287 gives 2.98 and so 2,
// and 863 gives 8.99 and so 8. 864 gives 9, which is past the largest factor and falls back to 1
// instead of being held at 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopScaleTest,
    testing::Values(ScaleCase{"NothingSet", "", "", 1}, ScaleCase{"GdkScale", "2", "", 2},
                    ScaleCase{"LargestGdkScale", "8", "", 8}, ScaleCase{"GdkScaleOfOneWinsOverDpi", "1", "192", 1},
                    ScaleCase{"GdkScaleWinsOverDpi", "3", "192", 3},
                    ScaleCase{"ZeroGdkScaleLeavesItToDpi", "0", "192", 2}, ScaleCase{"NegativeGdkScale", "-2", "", 1},
                    ScaleCase{"AbsurdGdkScale", "9", "", 1}, ScaleCase{"HugeGdkScale", "99999999999", "", 1},
                    ScaleCase{"FractionalGdkScale", "1.5", "", 1}, ScaleCase{"GdkScaleWithWords", "2x", "", 1},
                    ScaleCase{"GdkScaleOfWords", "two", "", 1}, ScaleCase{"StandardDpi", "", "96", 1},
                    ScaleCase{"DpiJustUnderTwice", "", "191.9", 1}, ScaleCase{"TwiceTheDpi", "", "192", 2},
                    ScaleCase{"DpiRoundsDown", "", "287", 2}, ScaleCase{"ThriceTheDpi", "", "288.0", 3},
                    ScaleCase{"DpiPaddedWithBlanks", "", " 192\t", 2}, ScaleCase{"LargestDpi", "", "863", 8},
                    ScaleCase{"AbsurdDpi", "", "864", 1}, ScaleCase{"ZeroDpi", "", "0", 1},
                    ScaleCase{"NegativeDpi", "", "-192", 1}, ScaleCase{"DpiWithUnit", "", "192dpi", 1},
                    ScaleCase{"DpiOfWords", "", "high", 1}, ScaleCase{"InfiniteDpi", "", "inf", 1},
                    ScaleCase{"BothUnreadable", "big", "high", 1}),
    CaseName());

}  // namespace
