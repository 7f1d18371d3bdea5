/*
 * Turns the text of a form layout into C++ source that ties the layout's names to members of the
 * form class. ReadLayoutNames parses the text and walks the object tree, gathering controls and
 * handlers into one LayoutNames; LayoutBindingHeader then writes these out as compile-time checks
 * followed by constant tables. A faulty layout ends the reading with a std::runtime_error.
 */
#include "resources/generator/LayoutBinding.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/vcl/controls/FormLayoutText.h"

namespace {

using Kind = LayoutNames::HandlerKind;

// The events a layout may bind, and the kind of handler each calls.
const std::map<std::string_view, Kind> EventKinds = {
    {"OnClick", Kind::Notify},    {"OnDblClick", Kind::Notify},   {"OnCreate", Kind::Notify},
    {"OnShow", Kind::Notify},     {"OnDestroy", Kind::Notify},    {"OnTimer", Kind::Notify},
    {"OnMouseDown", Kind::Mouse}, {"OnDrawCell", Kind::DrawCell},
};

// The message starts with the line number, as in "12: error: unknown event OnFoo", so a caller can
// put a file name in front.
[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::runtime_error(std::to_string(line) + ": error: " + what);
}

// Events of one kind may share a handler, which is then listed once: OnClick and OnTimer are both
// Notify. The same handler on OnClick and OnMouseDown fails, because one function cannot have both
// signatures.
void AddHandler(LayoutNames& names, const LayoutProperty& event)
{
    const auto kind = EventKinds.find(event.Name);
    if (kind == EventKinds.end())
        Fail(event.Line, "unknown event " + event.Name);
    if (event.Data.Type != LayoutValue::Kind::Name)
        Fail(event.Line, event.Name + " needs a handler's name");
    const std::string& handler = event.Data.Text;
    const auto known = std::find_if(names.Handlers.begin(), names.Handlers.end(),
                                    [&](const LayoutNames::Handler& seen) { return seen.Name == handler; });
    if (known == names.Handlers.end())
        names.Handlers.push_back({handler, kind->second});
    else if (known->Kind != kind->second)
        Fail(event.Line, handler + " is bound to events of two kinds");
}

// The handlers of the object's events, then the controls within it, each followed by what it holds.
void AddNames(LayoutNames& names, const LayoutObject& object)
{
    // The prefix alone makes a property an event, so a misspelt "OnClik" reaches AddHandler and
    // fails, while "Caption" is passed over.
    for (const LayoutProperty& property : object.Properties)
        if (property.Name.starts_with("On"))
            AddHandler(names, property);
    for (const LayoutObject& child : object.Children) {
        // A parent comes before its children: a panel holding a button, followed by a label, gives
        // panel, button, label, and the Controls table keeps that order.
        names.Controls.push_back({child.Name, child.Class});
        AddNames(names, child);
    }
}

// The text is pasted into generated identifiers: "Mouse" becomes both the type MouseHandler and
// the table MouseHandlers, so it has to agree with the names in FormBinding.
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
    LayoutObject form;
    // Parse errors are thrown again through Fail, so they have the same form as the errors found
    // in AddHandler.
    try {
        form = ReadFormLayout(layout);
    } catch (const ELayoutError& error) {
        Fail(error.Line, error.What);
    }
    LayoutNames names;
    // The form is stored apart because AddNames lists only children as controls, though it does
    // collect the form's own events.
    names.Form = {form.Name, form.Class};
    AddNames(names, form);
    return names;
}

std::string LayoutBindingHeader(const LayoutNames& names, std::string_view classHeader, std::string_view binding)
{
    const std::string& form = names.Form.Class;
    const std::string type = "FormBinding<" + form + ">";
    std::ostringstream out;
    out << "// Made by the build from the layout of " << names.Form.Name << "; change the layout, not this file.\n"
        << "#pragma once\n#include <array>\n#include <type_traits>\n\n#include \"app/FormBinding.h\"\n#include \""
        << classHeader << "\"\n\nnamespace " << binding << "Tables {\n\n";
    // The compiler's message names the member, whichever side is wrong.
    for (const LayoutNames::Object& control : names.Controls)
        out << "static_assert(std::is_same_v<decltype(" << form << "::" << control.Name << "), " << control.Class
            << "*>, \"" << form << "::" << control.Name << " is the layout's " << control.Class << "\");\n";
    // The types must be identical, not merely convertible, so a handler with a different parameter
    // list or return type stops the compilation here.
    for (const LayoutNames::Handler& handler : names.Handlers)
        out << "static_assert(std::is_same_v<decltype(&" << form << "::" << handler.Name << "), " << type
            << "::" << KindName(handler.Kind) << "Handler::Function>, \"" << form << "::" << handler.Name
            << " is a handler of the layout's " << KindName(handler.Kind) << " events\");\n";
    out << "\ninline constexpr std::array<" << type << "::Control, " << names.Controls.size() << "> Controls{{\n";
    // The member pointer is a template argument, so each control gets its own BindControl instance
    // that knows the member and its type.
    for (const LayoutNames::Object& control : names.Controls)
        out << "    {\"" << control.Name << "\", &BindControl<" << form << ", " << control.Class << ", &" << form
            << "::" << control.Name << ">},\n";
    out << "}};\n";
    // A kind without handlers still gets its table, with size 0, because the binding written at
    // the end names all three.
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
    out << "\n}  // namespace " << binding << "Tables\n\ninline constexpr " << type << " " << binding << "{" << binding
        << "Tables::Controls, " << binding << "Tables::NotifyHandlers, " << binding << "Tables::MouseHandlers, "
        << binding << "Tables::DrawCellHandlers};\n";
    return out.str();
}
