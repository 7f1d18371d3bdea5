#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/registry/RegistryValue.h"

// The text of a hive file in the registry editor's export format:
//
//     Windows Registry Editor Version 5.00
//
//     [HKEY_CURRENT_USER\Software\Morvik\Pulvane]
//     "Scale"=dword:00000001
//     "Name"="text with \"quotes\" and \\ backslashes"
//
// Keys and value names match without regard to ASCII case. Changing a value rewrites only its own line:
// keys, values and comments the program does not know are written back exactly as they were read.
class RegistryHive {
public:
    // Throws ERegistryException naming the line when the text is not a hive.
    static RegistryHive Parse(std::string_view text);

    std::string Text() const;

    bool HasKey(std::string_view key) const;
    // Adds an empty key at the end, when there is none of that path.
    void AddKey(std::string_view key);

    std::optional<RegistryValue> Find(std::string_view key, std::string_view name) const;
    // Changes the value in place, keeping the case of its name, or adds it at the end of its key (which is
    // added when missing). Throws ERegistryException for data the format cannot hold.
    void Set(std::string_view key, std::string_view name, const RegistryValue& value);
    // Whether there was such a value to remove.
    bool Remove(std::string_view key, std::string_view name);

private:
    struct Entry {
        enum Kind { Other, Key, Value } Kind = Other;
        std::string Text{};  // the entry's lines as they stand in the file, each with its line end
        std::string Path{};  // the key's path, for a key and for the values under it
        std::string Name{};
        RegistryValue Data{};
    };

    std::vector<Entry>::const_iterator FindValue(std::string_view key, std::string_view name) const;
    std::vector<Entry>::iterator EndOfKey(std::string_view key);

    std::vector<Entry> entries_;
};
