#include "platform/vcl/registry/StoredPath.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredPath, EveryBackslashIsDoubledInTheStoreAndMadeOneAgainOutOfIt)
{
    const struct {
        AnsiString Path;
        AnsiString Stored;
    } cases[] = {
        {"", ""},
        {"/home/ala/Obrazy/pulvane", "/home/ala/Obrazy/pulvane"},
        {"/home/ala/a\\b/pulvane", "/home/ala/a\\\\b/pulvane"},
        {"/opt/\\\\/pulvane", "/opt/\\\\\\\\/pulvane"},
        {"/opt/pulvane\\", "/opt/pulvane\\\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredFormOfPath(c.Path), c.Stored) << c.Path;
        EXPECT_EQ(PathOfStoredForm(c.Stored), c.Path) << c.Stored;
    }
}

// A value written by hand may hold a single backslash: it stays, as the path's own character.
TEST(StoredPath, ALoneBackslashOfAStoredValueStays)
{
    EXPECT_EQ(PathOfStoredForm("C:\\pulvane"), "C:\\pulvane");
    EXPECT_EQ(PathOfStoredForm("a\\\\\\"), "a\\\\");
}

}  // namespace
