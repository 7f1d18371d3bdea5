#include "platform/vcl/controls/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/controls/MessageForm.h"
#include "platform/vcl/graphics/TextRenderer.h"
#include "tests/support/HeadlessApplication.h"

namespace {

// A line exactly as wide as the column stays whole; one pixel less and its last word (or a long word's last
// letter) goes down; one pixel more changes nothing. The font is the one a message box writes its text in.
TEST(TextWrap, ALineAsWideAsTheColumnStaysWhole)
{
    const HeadlessApplication application;
    const TMessageForm box("Pulvane", "x", ClassicLook::MessageIcon::Information, {0, 0, 600, 400});
    const TFont& font = box.Text->Font();
    const auto widthOf = [&](const char* text) { return MeasureText(font, text).Width; };
    const struct {
        const char* Text;
        const char* FittedLine;  // the text whose width is the column's, give or take the change
        int Change;
        std::vector<AnsiString> Lines;
    } cases[] = {
        {"Premature end of JPEG file.", "Premature end of JPEG file.", 0, {"Premature end of JPEG file."}},
        {"Premature end of JPEG file.", "Premature end of JPEG file.", -1, {"Premature end of JPEG", "file."}},
        {"Premature end of JPEG file.", "Premature end of JPEG file.", 1, {"Premature end of JPEG file."}},
        {"Premature end of JPEG file.", "Premature end", 0, {"Premature end", "of JPEG file."}},
        {"Premature end of JPEG file.", "Premature end", -1, {"Premature", "end of JPEG", "file."}},
        {"Premature end of JPEG file.", "Premature end", 1, {"Premature end", "of JPEG file."}},
        {"Premature\nend", "Premature", 0, {"Premature", "end"}},
        {"Premature\nend", "Premature", -1, {"Prematur", "e", "end"}},
        {"PrematurePremature", "Premature", 0, {"Premature", "Premature"}},
        {"PrematurePremature", "Premature", 1, {"Premature", "Premature"}},
    };
    for (const auto& test : cases) {
        const int width = widthOf(test.FittedLine) + test.Change;
        EXPECT_EQ(WrapText(test.Text, font, width), test.Lines)
            << test.Text << " in the width of " << test.FittedLine << " " << test.Change;
    }
}

}  // namespace
