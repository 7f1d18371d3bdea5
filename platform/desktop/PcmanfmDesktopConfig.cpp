/*
 * Rewrites the settings text in one pass, setting three wallpaper keys in the desktop's group and
 * passing other lines through in their order. The keys still to be written are tracked in
 * `missing`: a key found in the group is replaced where it stands, and what remains is added when
 * the group ends. Without such a group, a new one goes in front of the text.
 */
#include "platform/desktop/PcmanfmDesktopConfig.h"

#include <map>
#include <vector>

#include "platform/base/Trimmed.h"

namespace {

constexpr std::string_view DesktopGroup = "[*]";

// A string value as a key file writes it: backslashes, line ends and tabs escaped, a leading blank kept.
std::string Escaped(std::string_view value)
{
    // Only the first character can meet an empty result, so " a b" becomes "\sa b" and the inner
    // blank stays.
    std::string escaped;
    for (const char c : value) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == ' ' && escaped.empty())
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a further line end the rest of the text is the last line; a closing line end
        // adds no empty line.
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

bool IsGroup(std::string_view line) { return Trimmed(line).starts_with('['); }

}  // namespace

std::string WithMonitorWallpaper(std::string_view settings, std::string_view picture)
{
    // One wallpaper for all workspaces (wallpaper_common), so that `wallpaper` is the one shown.
    const std::map<std::string, std::string> keys = {
        {"wallpaper", Escaped(picture)}, {"wallpaper_common", "1"}, {"wallpaper_mode", "stretch"}};
    std::map<std::string, std::string> missing = keys;
    const auto addMissing = [&](std::string& text) {
        for (const auto& [key, value] : missing)
            text += key + "=" + value + "\n";
        // Emptied so that a second group of the same name does not get the keys again.
        missing.clear();
    };

    std::string result;
    bool inGroup = false;
    bool sawGroup = false;
    for (const std::string_view line : Lines(settings)) {
        if (IsGroup(line)) {
            // The next group's header is about to be copied, so this is the last place where the
            // keys still land in the desktop's group.
            if (inGroup)
                addMissing(result);
            inGroup = Trimmed(line) == DesktopGroup;
            sawGroup = sawGroup || inGroup;
        } else if (inGroup) {
            const std::string key(Trimmed(line.substr(0, line.find('='))));
            if (line.find('=') != std::string_view::npos && keys.contains(key)) {
                // Erasing succeeds only the first time, so a repeated key is dropped instead of
                // being written twice.
                if (missing.erase(key))
                    result += key + "=" + keys.at(key) + "\n";
                continue;
            }
        }
        result += std::string(line) + "\n";
    }
    // The group may run to the end of the text, with no header after it to trigger the addition.
    if (inGroup)
        addMissing(result);
    if (!sawGroup) {
        // The desktop's group first, as pcmanfm writes it.
        std::string group = std::string(DesktopGroup) + "\n";
        addMissing(group);
        result = group + (result.empty() ? "" : "\n" + result);
    }
    return result;
}
