/*
 * Turns the text of a pixel map into a palette and one palette index per pixel. ParsePixelMap cuts
 * the text into lines, strips the blanks at their ends and hands each line with its number to a
 * PixelMapReader, which holds the state between lines: the map so far and a table from character
 * to palette index. A colour line adds to both and a row looks its characters up in the table, so
 * the colours must come first. Finish is called once, after the last line; the first fault throws
 * and no map comes out.
 */
#include "resources/generator/PixelMap.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The space belongs to the keyword: a row whose pixels happen to spell "colour" stays a row, since
// rows hold no space.
constexpr std::string_view colourKeyword = "colour ";

std::string Quoted(char c) { return std::string("'") + c + "'"; }

// A colour written "rrggbb": red, green and blue, two hexadecimal digits each.
std::optional<PaletteColour> ColourValue(std::string_view hex)
{
    std::array<std::uint8_t, 3> channels{};
    if (hex.size() != 2 * channels.size())
        return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // Setting bit 0x20 turns 'A' to 'F' into small letters and leaves the digits, which have
        // it already, unchanged. The position found is the digit's value.
        const auto digit = std::string_view("0123456789abcdef").find(static_cast<char>(hex[i] | 0x20));
        if (digit == std::string_view::npos)
            return std::nullopt;
        // The high digit comes first: "80" makes 8, then 8 * 16 + 0 = 128.
        channels[i / 2] = static_cast<std::uint8_t>(channels[i / 2] * 16 + digit);
    }
    return PaletteColour{channels[0], channels[1], channels[2]};
}

class PixelMapReader {
public:
    void ReadLine(std::string_view text, int line)
    {
        if (text.empty() || text.front() == '#')
            return;
        if (text.starts_with(colourKeyword))
            ReadColour(text.substr(colourKeyword.size()), line);
        else
            ReadRow(text, line);
    }

    PixelMap Finish()
    {
        if (map_.Height == 0)
            throw PixelMapError(0, "the map has no rows");
        return std::move(map_);
    }

private:
    // "c rrggbb", perhaps followed by a space and a description
    void ReadColour(std::string_view text, int line)
    {
        // Text too short for six digits can pass here, but substr then gives fewer than six
        // characters and ColourValue refuses it.
        const bool spaced = text.size() > 2 && text[1] == ' ' && (text.size() <= 8 || text[8] == ' ');
        const std::optional<PaletteColour> colour = spaced ? ColourValue(text.substr(2, 6)) : std::nullopt;
        if (!colour)
            throw PixelMapError(line, "a colour is written \"colour c rrggbb\"");
        if (map_.Height > 0)
            throw PixelMapError(line, "the colours come before the rows");
        const char c = text[0];
        // A byte above '~' is refused whether char is signed or not, as it compares either below '
        // ' or above '~'.
        if (c <= ' ' || c > '~' || c == '#')
            throw PixelMapError(line,
                                Quoted(c) + " cannot stand for a colour: a pixel is a visible character, not '#'");
        if (indexOf_[static_cast<unsigned char>(c)])
            throw PixelMapError(line, Quoted(c) + " stands for a colour already");
        if (map_.Palette.size() == MaxPixelMapColours)
            throw PixelMapError(line, "more than " + std::to_string(MaxPixelMapColours) + " colours");
        map_.Palette.push_back(*colour);
        // Taken after the push, the size is the new index + 1: the first colour is stored as 1,
        // which keeps 0 free for "none".
        indexOf_[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(map_.Palette.size());
    }

    void ReadRow(std::string_view text, int line)
    {
        const auto width = static_cast<int>(text.size());
        if (map_.Height > 0 && width != map_.Width)
            throw PixelMapError(line, "the row is " + std::to_string(width) + " pixels wide, the rows above " +
                                          std::to_string(map_.Width));
        for (const char c : text) {
            const std::uint8_t index = indexOf_[static_cast<unsigned char>(c)];
            if (index == 0)
                throw PixelMapError(line, Quoted(c) + " stands for no colour");
            map_.Pixels.push_back(static_cast<std::uint8_t>(index - 1));
        }
        map_.Width = width;
        ++map_.Height;
    }

    PixelMap map_;
    std::array<std::uint8_t, 256> indexOf_{};  // palette index + 1 of each character, 0 for none
};

}  // namespace

PixelMap ParsePixelMap(std::string_view text)
{
    PixelMapReader reader;
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        // A last line without '\n' ends at the text's end; start then passes the size and the loop
        // stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view content = text.substr(start, end - start);
        while (!content.empty() && (content.back() == ' ' || content.back() == '\r' || content.back() == '\t'))
            content.remove_suffix(1);
        reader.ReadLine(content, line);
        start = end + 1;
    }
    return reader.Finish();
}
