#include "platform/vcl/registry/DesktopEntryExec.h"

#include <algorithm>
#include <utility>

namespace {

// Characters that keep their meaning inside a quoted word unless a backslash goes before them.
constexpr std::string_view QuotedSpecials = "\"`$\\";

// The shell and its script that run the program named by the argument after them.
const std::vector<std::string> ShellRunner = {"sh", "-c", "exec \"$0\""};

// One word of the command, quoted; before the string escapes of the whole value.
std::string QuotedWord(std::string_view text)
{
    std::string word = "\"";
    for (const char c : text) {
        if (QuotedSpecials.find(c) != std::string_view::npos)
            word += '\\';
        // A percent sign starts a field code, even inside quotes, unless it is doubled.
        if (c == '%')
            word += '%';
        word += c;
    }
    return word + "\"";
}

// The string escapes of every desktop-entry value, applied after the quoting.
std::string EscapeValue(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> UnescapeValue(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '\\') {
            text += value[at];
            continue;
        }
        if (++at == value.size())
            return std::nullopt;
        switch (value[at]) {
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case 's': text += ' '; break;
        default: return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::string DesktopEntryExec(std::string_view program)
{
    std::string command;
    if (program.find('%') != std::string_view::npos)
        for (const std::string& word : ShellRunner)
            command += QuotedWord(word) + " ";
    return EscapeValue(command + QuotedWord(program));
}

std::optional<std::string> DesktopEntryProgram(std::string_view value)
{
    auto words = SplitDesktopEntryExec(value);
    if (!words || words->empty())
        return std::nullopt;
    if (words->size() == ShellRunner.size() + 1 && std::equal(ShellRunner.begin(), ShellRunner.end(), words->begin()))
        return words->back();
    return words->front();
}

std::optional<std::vector<std::string>> SplitDesktopEntryExec(std::string_view value)
{
    const auto command = UnescapeValue(value);
    if (!command)
        return std::nullopt;
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (std::size_t at = 0; at < command->size(); ++at) {
        const char c = (*command)[at];
        if (quoted) {
            if (c == '"') {
                quoted = false;
                continue;
            }
            if (c == '\\') {
                if (at + 1 == command->size() || QuotedSpecials.find((*command)[at + 1]) == std::string_view::npos)
                    return std::nullopt;
                ++at;
            }
        } else if (c == ' ') {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
            continue;
        } else if (c == '"') {
            quoted = true;
            word = word.value_or("");
            continue;
        }
        const char next = at + 1 < command->size() ? (*command)[at + 1] : '\0';
        if ((*command)[at] == '%' && next == '%')
            ++at;
        word = word.value_or("") + (*command)[at];
    }
    if (quoted)
        return std::nullopt;
    if (word)
        words.push_back(*word);
    return words;
}
