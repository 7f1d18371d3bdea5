#include "platform/vcl/controls/TextWrap.h"

#include <cstddef>
#include <string_view>

#include "platform/vcl/graphics/TextRenderer.h"

namespace {

int WidthOf(const TFont& font, std::string_view text) { return MeasureText(font, text).Width; }

// The length of the UTF-8 character that starts at the byte; 1 for a stray continuation byte.
std::size_t CharacterLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Where each character of the text starts, and the text's end.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(static_cast<unsigned char>(text[at])))
        starts.push_back(at);
    starts.push_back(text.size());
    return starts;
}

// Breaks one word that is wider than the width into pieces that fit, the last piece left to go on with.
void BreakWord(std::string_view word, const TFont& font, int width, std::vector<AnsiString>& lines, AnsiString& rest)
{
    const std::vector<std::size_t> starts = CharacterStarts(word);
    std::size_t begin = 0;
    for (std::size_t index = 1; index + 1 < starts.size(); ++index)
        if (WidthOf(font, word.substr(begin, starts[index + 1] - begin)) > width) {
            lines.emplace_back(word.substr(begin, starts[index] - begin));
            begin = starts[index];
        }
    rest = AnsiString(word.substr(begin));
}

void WrapParagraph(std::string_view paragraph, const TFont& font, int width, std::vector<AnsiString>& lines)
{
    AnsiString line;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
        const std::string_view word = paragraph.substr(at, space - at);
        const AnsiString joined = line.empty() ? AnsiString(word) : line + ' ' + AnsiString(word);
        if (WidthOf(font, joined) <= width) {
            line = joined;
        } else {
            if (!line.empty())
                lines.push_back(line);
            if (WidthOf(font, word) <= width)
                line = AnsiString(word);
            else
                BreakWord(word, font, width, lines, line);
        }
        at = space + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<AnsiString> WrapText(const AnsiString& text, const TFont& font, int width)
{
    std::vector<AnsiString> lines;
    const std::string_view whole = text;
    for (std::size_t at = 0; at <= whole.size();) {
        const std::size_t end = std::min(whole.find('\n', at), whole.size());
        WrapParagraph(whole.substr(at, end - at), font, width, lines);
        at = end + 1;
    }
    return lines;
}

AnsiString TruncateMiddle(const AnsiString& text, const TFont& font, int width)
{
    if (WidthOf(font, text) <= width)
        return text;
    static constexpr std::string_view ellipsis = "\u2026";
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // Characters are taken out from the middle, alternately before and after it, until the rest fits; the
    // end keeps at least the extension.
    const std::size_t dot = text.rfind('.');
    const std::size_t kept = dot == AnsiString::npos ? text.size() : dot;
    std::size_t head = 0;
    while (head + 1 < starts.size() && starts[head] < kept / 2)
        ++head;
    std::size_t tail = head;
    const std::string_view whole = text;
    for (bool fromHead = true;; fromHead = !fromHead) {
        const AnsiString tried =
            AnsiString(whole.substr(0, starts[head])) + AnsiString(ellipsis) + AnsiString(whole.substr(starts[tail]));
        if (WidthOf(font, tried) <= width || (head == 0 && starts[tail] >= kept))
            return tried;
        if ((fromHead && head > 0) || starts[tail] >= kept)
            --head;
        else
            ++tail;
    }
}
