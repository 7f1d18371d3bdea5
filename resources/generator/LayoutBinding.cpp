#include "LayoutBinding.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/base/Trimmed.h"

namespace {

using Kind = LayoutNames::HandlerKind;

// The events a layout may bind, and the kind of handler each calls.
const std::map<std::string_view, Kind> EventKinds = {
    {"OnClick", Kind::Notify},  {"OnDblClick", Kind::Notify},   {"OnCreate", Kind::Notify},
    {"OnShow", Kind::Notify},   {"OnDestroy", Kind::Notify},    {"OnTimer", Kind::Notify},
    {"OnMouseDown", Kind::Mouse}, {"OnDrawCell", Kind::DrawCell},
};

[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::runtime_error(std::to_string(line) + ": error: " + what);
}

void AddHandler(LayoutNames& names, std::string_view event, std::string_view handler, int line)
{
    const auto kind = EventKinds.find(event);
    if (kind == EventKinds.end())
        Fail(line, "unknown event " + std::string(event));
    const auto known = std::find_if(names.Handlers.begin(), names.Handlers.end(),
                                    [&](const LayoutNames::Handler& seen) { return seen.Name == handler; });
    if (known == names.Handlers.end())
        names.Handlers.push_back({std::string(handler), kind->second});
    else if (known->Kind != kind->second)
        Fail(line, std::string(handler) + " is bound to events of two kinds");
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Notify: return "Notify";
    case Kind::Mouse: return "Mouse";
    case Kind::DrawCell: return "DrawCell";
    }
    return "";
}

}  // namespace

LayoutNames ReadLayoutNames(std::string_view layout)
{
    LayoutNames names;
    int depth = 0;
    bool formSeen = false;
    int line = 0;
    std::istringstream lines{std::string(layout)};
    for (std::string text; std::getline(lines, text);) {
        ++line;
        const std::string_view statement = Trimmed(text);
        if (statement.empty())
            continue;
        if (depth == 0 && formSeen)
            Fail(line, "text after the form's end");
        if (statement.starts_with("object ")) {
            const auto colon = statement.find(':');
            if (colon == std::string_view::npos)
                Fail(line, "expected \"object Name: Class\"");
            const LayoutNames::Object object{std::string(Trimmed(statement.substr(7, colon - 7))),
                                             std::string(Trimmed(statement.substr(colon + 1)))};
            if (depth == 0)
                names.Form = object;
            else
                names.Controls.push_back(object);
            formSeen = true;
            ++depth;
            continue;
        }
        if (depth == 0)
            Fail(line, "expected \"object Name: Class\"");
        if (statement == "end") {
            --depth;
            continue;
        }
        const auto equals = statement.find('=');
        if (equals == std::string_view::npos)
            Fail(line, "expected \"Property = value\"");
        const std::string_view property = Trimmed(statement.substr(0, equals));
        if (property.starts_with("On"))
            AddHandler(names, property, Trimmed(statement.substr(equals + 1)), line);
    }
    if (!formSeen)
        Fail(line, "the layout is empty");
    if (depth != 0)
        Fail(line, "the layout ends inside an object");
    return names;
}

std::string LayoutBindingHeader(const LayoutNames& names, std::string_view classHeader, std::string_view binding)
{
    const std::string& form = names.Form.Class;
    const std::string type = "FormBinding<" + form + ">";
    std::ostringstream out;
    out << "// Made by the build from the layout of " << names.Form.Name << "; change the layout, not this file.\n"
        << "#pragma once\n#include <array>\n#include <type_traits>\n\n#include \"app/FormBinding.h\"\n#include \"" << classHeader
        << "\"\n\nnamespace " << binding << "Tables {\n\n";
    // The compiler's message names the member, whichever side is wrong.
    for (const LayoutNames::Object& control : names.Controls)
        out << "static_assert(std::is_same_v<decltype(" << form << "::" << control.Name << "), " << control.Class
            << "*>, \"" << form << "::" << control.Name << " is the layout's " << control.Class << "\");\n";
    for (const LayoutNames::Handler& handler : names.Handlers)
        out << "static_assert(std::is_same_v<decltype(&" << form << "::" << handler.Name << "), " << type
            << "::" << KindName(handler.Kind) << "Handler::Function>, \"" << form << "::" << handler.Name
            << " is a handler of the layout's " << KindName(handler.Kind) << " events\");\n";
    out << "\ninline constexpr std::array<" << type << "::Control, " << names.Controls.size() << "> Controls{{\n";
    for (const LayoutNames::Object& control : names.Controls)
        out << "    {\"" << control.Name << "\", &BindControl<" << form << ", " << control.Class << ", &" << form
            << "::" << control.Name << ">},\n";
    out << "}};\n";
    for (const Kind kind : {Kind::Notify, Kind::Mouse, Kind::DrawCell}) {
        const auto count = std::count_if(names.Handlers.begin(), names.Handlers.end(),
                                         [&](const LayoutNames::Handler& handler) { return handler.Kind == kind; });
        out << "\ninline constexpr std::array<" << type << "::" << KindName(kind) << "Handler, " << count << "> "
            << KindName(kind) << "Handlers{{\n";
        for (const LayoutNames::Handler& handler : names.Handlers)
            if (handler.Kind == kind)
                out << "    {\"" << handler.Name << "\", &" << form << "::" << handler.Name << "},\n";
        out << "}};\n";
    }
    out << "\n}  // namespace " << binding << "Tables\n\ninline constexpr " << type << " " << binding << "{"
        << binding << "Tables::Controls, " << binding << "Tables::NotifyHandlers, " << binding
        << "Tables::MouseHandlers, " << binding << "Tables::DrawCellHandlers};\n";
    return out.str();
}
