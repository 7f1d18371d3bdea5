/*
 * Checks RegistryHive against registry export text held in memory, with no file involved. Text
 * goes in through Parse, is queried with HasKey and Find or altered with Set and Remove, and comes
 * out again through Text. Lookups have to ignore case, refusals have to name the line at fault,
 * and edits have to leave the other lines exactly as they stood.
 */
#include "platform/vcl/registry/RegistryHive.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Key = "HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane";

TEST(RegistryHive, ReadsNumbersTextsAndOtherKindsWithoutRegardToCase)
{
    // The input opens with a UTF-8 byte order mark, ends its lines with CRLF and continues the hex
    // value on a second line after a backslash, so parsing has to cope with all three.
    const RegistryHive hive = RegistryHive::Parse(
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\r\n"
        "\"Scale\"=dword:00000005\r\n\"Negative\"=dword:fffffffd\r\n\"Path\"=\"C:\\\\a \\\"b\\\"\"\r\n"
        "\"Blob\"=hex:00,01,\\\r\n  "
        "02,03\r\n\"Expand\"=hex(2):41,00,00,00\r\n\"Multi\"=hex(7):00,00\r\n@=\"default\"\r\n");
    // A dword is read as a signed 32-bit number: fffffffd is 2^32 - 3 and so comes back as -3. For
    // kinds that hold no number, Integer stays 0, and hex(7) is reported as rdUnknown.
    const struct {
        const char* Name;
        TRegDataType Type;
        std::int32_t Integer;
        const char* String;
    } cases[] = {
        {"scale", rdInteger, 5, ""},  {"NEGATIVE", rdInteger, -3, ""},   {"Path", rdString, 0, "C:\\a \"b\""},
        {"Blob", rdBinary, 0, ""},    {"Expand", rdExpandString, 0, ""}, {"Multi", rdUnknown, 0, ""},
        {"", rdString, 0, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto value = hive.Find(Key, c.Name);
        // ASSERT ends the test here, because the lines below dereference the value.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->Type, c.Type);
        EXPECT_EQ(value->Integer, c.Integer);
        EXPECT_EQ(value->String, c.String);
    }
    EXPECT_TRUE(hive.HasKey("hkey_current_user\\software\\morvik\\pulvane"));
    EXPECT_FALSE(hive.Find(Key, "Missing").has_value());
    EXPECT_FALSE(hive.Find("HKEY_CURRENT_USER\\Software\\Other", "Scale").has_value());
}

TEST(RegistryHive, RefusesTextThatIsNotAHiveNamingTheLine)
{
    const struct {
        std::string Text;
        const char* Message;
    } cases[] = {
        {std::string("Windows Registry Editor Version 5.00\n\0\0", 39), "line 1: it holds binary data"},
        {"[HKEY_CURRENT_USER\\X]\n", "line 1: the file does not begin as a settings file does"},
        {"REGEDIT4\n\n[HKEY_CURRENT_USER\\X\n", "line 3: a key's name is not closed"},
        {"REGEDIT4\n\"Early\"=dword:00000001\n", "line 2: a value stands before any key"},
        {"REGEDIT4\n[K]\n\"Scale\"=dwo", "line 3: a value's data is of no known kind"},
        {"REGEDIT4\n[K]\n\"Scale\"=dword:1\n", "line 3: a number is not written as eight hexadecimal digits"},
        {"REGEDIT4\n[K]\n\"Name\"=\"open\n", "line 3: a text value is not closed by its quote"},
        {"REGEDIT4\n[K]\n\"Name\" \"x\"\n", "line 3: a value's name is not followed by \"=\""},
        {"REGEDIT4\n[K]\n\"a\"=hex:00,\\\n  zz\n", "line 3: a value's data is of no known kind"},
        {"REGEDIT4\n[K]\nScale=1\n", "line 3: the line is neither a key, a value nor a comment"},
    };
    for (const auto& c : cases) {
        try {
            RegistryHive::Parse(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const ERegistryException& error) {
            EXPECT_NE(error.Message.find(c.Message), std::string::npos) << error.Message;
        }
    }
}

TEST(RegistryHive, ChangesOnlyTheLinesOfTheValuesItSets)
{
    // The last line has no line feed, and Text must give the input back unchanged even so.
    const std::string text =
        "Windows Registry Editor Version 5.00\n\n; a comment\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
        "\"polozenie\"=dword:00000001\n\"Blob\"=hex:00,\\\n  01\n\n[HKEY_CURRENT_USER\\Other]\n\"x\"=\"y\"";
    RegistryHive hive = RegistryHive::Parse(text);
    EXPECT_EQ(hive.Text(), text);
    // The name matches without regard to case, and the line keeps the spelling it already had,
    // "polozenie".
    hive.Set(Key, "Polozenie", {.Type = rdInteger, .Integer = 4});
    // A new value goes after the last value of its key, here behind the continued "Blob" and
    // before the blank line. -1 is written as ffffffff.
    hive.Set(Key, "Scale", {.Type = rdInteger, .Integer = -1});
    hive.Set("HKEY_CURRENT_USER\\Other", "Path", {.Type = rdString, .String = "a\\b \"c\""});
    hive.Set("HKEY_CURRENT_USER\\New", "n", {.Type = rdInteger, .Integer = 255});
    EXPECT_TRUE(hive.Remove("hkey_current_user\\other", "X"));
    EXPECT_FALSE(hive.Remove(Key, "Absent"));
    EXPECT_EQ(hive.Text(),
              "Windows Registry Editor Version 5.00\n\n; a comment\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
              "\"polozenie\"=dword:00000004\n\"Blob\"=hex:00,\\\n  01\n\"Scale\"=dword:ffffffff\n\n"
              "[HKEY_CURRENT_USER\\Other]\n\"Path\"=\"a\\\\b "
              "\\\"c\\\"\"\n\n[HKEY_CURRENT_USER\\New]\n\"n\"=dword:000000ff\n");
    EXPECT_EQ(RegistryHive::Parse(hive.Text()).Find("HKEY_CURRENT_USER\\Other", "path")->String, "a\\b \"c\"");
    // A quoted value has to fit on one line, so text with a line feed is refused instead of being
    // written in a form that could not be read back.
    EXPECT_THROW(hive.Set(Key, "Lines", {.Type = rdString, .String = "two\nlines"}), ERegistryException);
    EXPECT_EQ(RegistryHive::Parse("").Text(), "Windows Registry Editor Version 5.00\n");
}

}  // namespace
