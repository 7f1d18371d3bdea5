#include "platform/vcl/registry/RegistryHive.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/base/AsciiCase.h"
#include "platform/base/Trimmed.h"

namespace {

constexpr std::string_view Header = "Windows Registry Editor Version 5.00";
constexpr std::string_view OldHeader = "REGEDIT4";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Damaged(int line, const char* what)
{
    throw ERegistryException(Format("The settings file is damaged at line %d: %s", line, what));
}

// Reads the quoted text that begins at `at` and moves `at` past its closing quote; a backslash takes the
// next character as it is.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& at)
{
    std::string text;
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return text;
        }
        // A backslash at the very end has nothing to take; the loop then runs out and the result
        // is nothing, as for a missing closing quote.
        if (c == '\\' && ++at < line.size())
            c = line[at];
        text += c;
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Just the two characters that ReadQuoted would otherwise take as syntax: a\b is written
        // "a\\b" and read back as a\b.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

bool IsHexList(std::string_view data)
{
    // The cast matters because isxdigit is undefined for negative values, which a plain char can
    // have for bytes above 127. An empty list passes.
    return std::ranges::all_of(data, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ','; });
}

// The data after a value's "=", with any continuation lines joined and their backslashes and spaces removed.
RegistryValue ParseData(std::string_view data, int line)
{
    RegistryValue value;
    if (data.starts_with('"')) {
        std::size_t at = 0;
        const auto text = ReadQuoted(data, at);
        if (!text || at != data.size())
            Damaged(line, "a text value is not closed by its quote");
        value.Type = rdString;
        value.String = *text;
    } else if (data.starts_with("dword:")) {
        const std::string_view digits = data.substr(6);
        if (digits.size() != 8 ||
            !std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            Damaged(line, "a number is not written as eight hexadecimal digits");
        value.Type = rdInteger;
        value.Integer = static_cast<std::int32_t>(std::stoul(std::string(digits), nullptr, 16));
    } else if (data.starts_with("hex:") && IsHexList(data.substr(4))) {
        value.Type = rdBinary;
    } else if (data.starts_with("hex(2):") && IsHexList(data.substr(7))) {
        value.Type = rdExpandString;
    } else if (const auto close = data.find("):");
               data.starts_with("hex(") && close != std::string_view::npos && IsHexList(data.substr(close + 2))) {
        value.Type = rdUnknown;
    } else {
        Damaged(line, "a value's data is of no known kind");
    }
    return value;
}

std::string DataText(const RegistryValue& value)
{
    switch (value.Type) {
    case rdInteger: return Format("dword:%08x", static_cast<std::uint32_t>(value.Integer));
    case rdString:
        if (value.String.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw ERegistryException("A text with a line break cannot be kept in the settings file");
        return Quoted(value.String);
    default: throw ERegistryException("Only numbers and texts can be written to the settings file");
    }
}

std::string ValueLine(std::string_view name, const RegistryValue& value)
{
    return (name.empty() ? std::string("@") : Quoted(name)) + "=" + DataText(value) + "\n";
}

}  // namespace

RegistryHive RegistryHive::Parse(std::string_view text)
{
    // Text in UTF-16 is refused here as well, since its ASCII characters carry zero bytes.
    if (text.find('\0') != std::string_view::npos)
        Damaged(1, "it holds binary data");
    RegistryHive hive;
    bool headerSeen = false;
    std::string key;
    int number = 0;
    std::size_t at = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (at < text.size()) {
        Entry entry;
        const auto readLine = [&] {
            // Without a further line break, find gives npos and the minimum picks the last
            // character, so the end is the text's size: for "ab" it is 1 + 1 = 2. The callers
            // check that text is left, so the raw line is never empty.
            const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
            const std::string_view raw = text.substr(at, end - at);
            at = end;
            ++number;
            entry.Text += raw;
            return Trimmed(raw.substr(0, raw.size() - (raw.back() == '\n')));
        };
        // Taken before reading, so that an error in a continued value names the line it starts on.
        const int first = number + 1;
        const std::string_view line = readLine();
        if (!headerSeen) {
            if (!line.empty() && line != Header && line != OldHeader)
                Damaged(first, "the file does not begin as a settings file does");
            headerSeen = !line.empty();
        } else if (line.starts_with('[')) {
            // Refusing "[]" keeps a key's path from being empty, which lets the check below take
            // an empty path to mean that no key came yet.
            if (line.size() < 3 || !line.ends_with(']'))
                Damaged(first, "a key's name is not closed by \"]\"");
            key = line.substr(1, line.size() - 2);
            entry.Kind = Entry::Key;
            entry.Path = key;
        } else if (line.starts_with('"') || line.starts_with('@')) {
            if (key.empty())
                Damaged(first, "a value stands before any key");
            std::string logical(line);
            // Each continuation line is joined in place of the backslash: "hex:01,\" followed by
            // "02" gives "hex:01,02". readLine also adds these lines to the entry's text, so they
            // are written back as they stood.
            while (logical.ends_with('\\') && at < text.size()) {
                logical.pop_back();
                logical += readLine();
            }
            std::size_t cursor = 0;
            std::optional<std::string> name = std::string();
            if (logical.starts_with('"'))
                name = ReadQuoted(logical, cursor);
            else
                cursor = 1;
            if (!name || cursor >= logical.size() || logical[cursor] != '=')
                Damaged(first, "a value's name is not followed by \"=\"");
            std::string data = logical.substr(cursor + 1);
            // Spaces inside a quoted text belong to the value; elsewhere they are only layout.
            if (!data.starts_with('"'))
                std::erase_if(data, [](char c) { return c == ' ' || c == '\t'; });
            entry.Kind = Entry::Value;
            entry.Path = key;
            entry.Name = *name;
            entry.Data = ParseData(data, first);
        } else if (!line.empty() && !line.starts_with(';')) {
            Damaged(first, "the line is neither a key, a value nor a comment");
        }
        hive.entries_.push_back(std::move(entry));
    }
    // Text of nothing but blank lines counts as an empty hive, so that Text and AddKey supply the
    // header. Otherwise the byte order mark skipped above goes back in front of the first entry.
    if (!headerSeen)
        hive.entries_.clear();
    else if (text.starts_with(ByteOrderMark))
        hive.entries_.front().Text.insert(0, ByteOrderMark);
    return hive;
}

std::string RegistryHive::Text() const
{
    if (entries_.empty())
        return std::string(Header) + "\n";
    std::string text;
    for (const Entry& entry : entries_)
        text += entry.Text;
    return text;
}

bool RegistryHive::HasKey(std::string_view key) const
{
    return std::ranges::any_of(entries_,
                               [&](const Entry& e) { return e.Kind == Entry::Key && SameIgnoringCase(e.Path, key); });
}

void RegistryHive::AddKey(std::string_view key)
{
    if (HasKey(key))
        return;
    if (entries_.empty())
        entries_.push_back({.Text = std::string(Header) + "\n"});
    // A last line without its line end would run together with what is added next.
    if (!entries_.back().Text.ends_with('\n'))
        entries_.back().Text += '\n';
    if (!Trimmed(entries_.back().Text).empty())
        entries_.push_back({.Text = "\n"});
    entries_.push_back({.Kind = Entry::Key, .Text = "[" + std::string(key) + "]\n", .Path = std::string(key)});
}

std::vector<RegistryHive::Entry>::const_iterator RegistryHive::FindValue(std::string_view key,
                                                                         std::string_view name) const
{
    return std::ranges::find_if(entries_, [&](const Entry& e) {
        return e.Kind == Entry::Value && SameIgnoringCase(e.Path, key) && SameIgnoringCase(e.Name, name);
    });
}

std::optional<RegistryValue> RegistryHive::Find(std::string_view key, std::string_view name) const
{
    const auto found = FindValue(key, name);
    if (found == entries_.end())
        return std::nullopt;
    return found->Data;
}

// Just past the last key line or value of the key, so that a new value joins the others before any blank
// line or comment that follows them.
std::vector<RegistryHive::Entry>::iterator RegistryHive::EndOfKey(std::string_view key)
{
    auto end = entries_.end();
    // Runs through to the last match, so when a key has two sections the new value goes into the
    // later one.
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->Kind != Entry::Other && SameIgnoringCase(entry->Path, key))
            end = entry + 1;
    return end;
}

void RegistryHive::Set(std::string_view key, std::string_view name, const RegistryValue& value)
{
    const auto found = FindValue(key, name);
    if (found != entries_.end()) {
        Entry& entry = entries_[static_cast<std::size_t>(found - entries_.begin())];
        entry.Text = ValueLine(entry.Name, value);
        entry.Data = value;
        return;
    }
    std::string line = ValueLine(name, value);
    AddKey(key);
    auto end = EndOfKey(key);
    if (!(end - 1)->Text.ends_with('\n'))
        (end - 1)->Text += '\n';
    entries_.insert(end, {.Kind = Entry::Value,
                          .Text = std::move(line),
                          .Path = std::string(key),
                          .Name = std::string(name),
                          .Data = value});
}

bool RegistryHive::Remove(std::string_view key, std::string_view name)
{
    const auto found = FindValue(key, name);
    if (found == entries_.end())
        return false;
    // Takes the value's continuation lines along; the key's own line stays, even with no values
    // left.
    entries_.erase(found);
    return true;
}
