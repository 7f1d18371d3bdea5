/*
 * Parses a form's layout by recursive descent into nested LayoutObject values. NextLine moves to
 * the next line that is not blank and leaves it in current_, which ParseObject and ParseProperty
 * then read; the call for an object returns at its "end", and its caller carries on from there. A
 * value's kind is told from its own characters, without regard to the property. The first fault
 * throws ELayoutError with the line reached, so no partial result comes back.
 */
#include "platform/vcl/controls/FormLayoutText.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/base/Trimmed.h"

ELayoutError::ELayoutError(int line, const AnsiString& what)
    : Exception(Format("Form layout, line %d: %s", line, what.c_str())), Line(line), What(what)
{
}

namespace {

[[noreturn]] void Fail(int line, const AnsiString& what) { throw ELayoutError(line, what); }

// Reads the layout one line at a time; every statement stands on a line of its own.
class LayoutParser {
public:
    explicit LayoutParser(std::string_view text) : text_(text) {}

    LayoutObject Parse()
    {
        if (!NextLine())
            Fail(line_, "the layout is empty");
        LayoutObject form = ParseObject();
        if (NextLine())
            Fail(line_, "text after the form's end");
        return form;
    }

private:
    // Blank lines are skipped but still counted, so line_ matches the text as written.
    bool NextLine()
    {
        while (position_ < text_.size()) {
            // Without a final newline, find gives npos and end becomes the text's size; position_
            // then passes it and the next call returns false.
            const auto end = std::min(text_.find('\n', position_), text_.size());
            current_ = text_.substr(position_, end - position_);
            position_ = end + 1;
            ++line_;
            current_ = Trimmed(current_);
            if (!current_.empty())
                return true;
        }
        return false;
    }

    // "object Name: Class", then properties and objects, then "end".
    LayoutObject ParseObject()
    {
        LayoutObject object;
        object.Line = line_;
        const auto colon = current_.find(':');
        if (!current_.starts_with("object ") || colon == std::string_view::npos)
            Fail(line_, "expected \"object Name: Class\"");
        // The first seven characters are "object ", without a colon, so colon - 7 cannot go below
        // zero.
        object.Name = Trim(current_.substr(7, colon - 7));
        object.Class = Trim(current_.substr(colon + 1));
        while (true) {
            if (!NextLine())
                Fail(line_, "the layout ends inside object " + object.Name);
            if (current_ == "end")
                return object;
            if (current_.starts_with("object "))
                object.Children.push_back(ParseObject());
            else
                object.Properties.push_back(ParseProperty());
        }
    }

    LayoutProperty ParseProperty()
    {
        // The first equals sign splits the line, so a value may hold others.
        const auto equals = current_.find('=');
        if (equals == std::string_view::npos)
            Fail(line_, "expected \"Property = value\"");
        LayoutProperty property{Trim(current_.substr(0, equals)), {}, line_};
        const AnsiString value = Trim(current_.substr(equals + 1));
        if (value.empty())
            Fail(line_, "no value for " + property.Name);
        // A value neither quoted nor bracketed is a number if its last character is a digit: -12
        // is one, and a name must not end in a digit.
        if (value.front() == '\'')
            property.Data = {LayoutValue::Kind::Text, 0, Unquote(value)};
        else if (value.front() == '[' && value.back() == ']')
            property.Data = {LayoutValue::Kind::Set, 0, AnsiString(value.substr(1, value.size() - 2))};
        else if (std::isdigit(static_cast<unsigned char>(value.back())))
            property.Data = {LayoutValue::Kind::Number, ParseNumber(value), {}};
        else
            property.Data = {LayoutValue::Kind::Name, 0, AnsiString(value)};
        return property;
    }

    long long ParseNumber(std::string_view text) const
    {
        std::size_t used = 0;
        long long number = 0;
        try {
            number = std::stoll(AnsiString(text), &used);
        } catch (const std::exception&) {
            // Reached on overflow or when no number starts the text. As the text is not empty, 0
            // fails the test below, which also rejects 1.5, where 1 of 3 characters is used.
            used = 0;
        }
        if (used != text.size())
            Fail(line_, "not a number: " + AnsiString(text));
        return number;
    }

    AnsiString Unquote(std::string_view text) const
    {
        // For 'it''s' the quote at 3 is followed by another, so one quote is added and the scan
        // resumes at 5; the quote at 6 ends the text, giving it's.
        AnsiString result;
        std::size_t at = 1;
        while (true) {
            const auto quote = text.find('\'', at);
            if (quote == std::string_view::npos)
                Fail(line_, "a text without its closing quote");
            result += text.substr(at, quote - at);
            if (quote + 1 < text.size() && text[quote + 1] == '\'') {
                result += '\'';
                at = quote + 2;
                continue;
            }
            if (quote + 1 != text.size())
                Fail(line_, "text after a quoted value");
            return result;
        }
    }

    static AnsiString Trim(std::string_view text) { return AnsiString(Trimmed(text, " \t")); }

    std::string_view text_;
    std::string_view current_;
    std::size_t position_ = 0;
    int line_ = 0;
};

}  // namespace

LayoutObject ReadFormLayout(std::string_view text) { return LayoutParser(text).Parse(); }
