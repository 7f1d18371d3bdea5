/*
 * Builds the components a layout describes onto a form that already exists. The text is parsed
 * whole first, so a fault of syntax throws before the form is touched; an unknown class, property,
 * value or handler is found while building, when earlier parts are already in place. Build goes
 * through the objects depth first: Create makes a component from its class name, and Apply sets
 * its properties one at a time, in the text's order.
 */
#include "platform/vcl/controls/FormLoader.h"

#include <vector>

#include "platform/vcl/controls/Buttons.h"
#include "platform/vcl/controls/ComCtrls.h"
#include "platform/vcl/controls/ExtCtrls.h"
#include "platform/vcl/controls/FormLayoutText.h"
#include "platform/vcl/controls/StdCtrls.h"

namespace {

// Being noreturn, it lets functions such as Create and As end on it without returning a value.
[[noreturn]] void Fail(int line, const AnsiString& what) { throw ELayoutError(line, what); }

// ---- values by kind

long long NumberOf(const LayoutProperty& property)
{
    if (property.Data.Type != LayoutValue::Kind::Number)
        Fail(property.Line, property.Name + " needs a number");
    return property.Data.Number;
}

int IntOf(const LayoutProperty& property) { return static_cast<int>(NumberOf(property)); }

const AnsiString& TextOf(const LayoutProperty& property)
{
    if (property.Data.Type != LayoutValue::Kind::Text)
        Fail(property.Line, property.Name + " needs a quoted text");
    return property.Data.Text;
}

// Matches a name exactly, case included. The kind is tested as well as the text, because a quoted
// 'True' holds the same characters as the name True and must still be refused.
template <class Enum>
Enum NamedOf(const LayoutProperty& property, std::initializer_list<std::pair<const char*, Enum>> names)
{
    for (const auto& [name, value] : names)
        if (property.Data.Type == LayoutValue::Kind::Name && property.Data.Text == name)
            return value;
    Fail(property.Line, "unknown value for " + property.Name + ": " + property.Data.Text);
}

bool BoolOf(const LayoutProperty& property) { return NamedOf<bool>(property, {{"True", true}, {"False", false}}); }

TColor ColorOf(const LayoutProperty& property)
{
    // A number is cast to the colour directly and is not compared with the named ones.
    if (property.Data.Type == LayoutValue::Kind::Number)
        return static_cast<TColor>(property.Data.Number);
    return NamedOf<TColor>(property, {{"clBlack", clBlack},
                                      {"clWhite", clWhite},
                                      {"clBlue", clBlue},
                                      {"clRed", clRed},
                                      {"clGreen", clGreen},
                                      {"clNavy", clNavy},
                                      {"clBtnFace", clBtnFace},
                                      {"clWindow", clWindow},
                                      {"clWindowText", clWindowText},
                                      {"clHighlight", clHighlight},
                                      {"clHighlightText", clHighlightText},
                                      {"clBackground", clBackground}});
}

TFontStyles StylesOf(const LayoutProperty& property)
{
    if (property.Data.Type != LayoutValue::Kind::Set)
        Fail(property.Line, property.Name + " needs a set");
    TFontStyles styles = 0;
    std::string_view members = property.Data.Text;
    // For "fsBold, fsUnderline" the comma at 6 ends the first member and 7 characters are dropped;
    // the second loses its leading space. With no comma left, comma is the remaining size and the
    // rest is dropped, ending the loop. Empty members are passed over, so [] gives no styles.
    while (!members.empty()) {
        const auto comma = std::min(members.find(','), members.size());
        std::string_view member = members.substr(0, comma);
        while (!member.empty() && member.front() == ' ')
            member.remove_prefix(1);
        while (!member.empty() && member.back() == ' ')
            member.remove_suffix(1);
        if (member == "fsBold")
            styles |= fsBold;
        else if (member == "fsUnderline")
            styles |= fsUnderline;
        else if (!member.empty())
            Fail(property.Line, "unknown font style " + AnsiString(member));
        members.remove_prefix(std::min(comma + 1, members.size()));
    }
    return styles;
}

// ---- components by class

// A new component of the object's class, owned by the form.
TComponent& Create(const LayoutObject& object, TForm& form)
{
    // TForm is not among the classes: the outermost object is the form handed to LoadFormLayout,
    // so forms cannot be nested.
    const AnsiString& name = object.Class;
    if (name == "TLabel")
        return *new TLabel(&form);
    if (name == "TCheckBox")
        return *new TCheckBox(&form);
    if (name == "TRadioButton")
        return *new TRadioButton(&form);
    if (name == "TGroupBox")
        return *new TGroupBox(&form);
    if (name == "TPanel")
        return *new TPanel(&form);
    if (name == "TSpeedButton")
        return *new TSpeedButton(&form);
    if (name == "TProgressBar")
        return *new TProgressBar(&form);
    if (name == "TDrawGrid")
        return *new TDrawGrid(&form);
    if (name == "TTimer")
        return *new TTimer(&form);
    Fail(object.Line, "unknown class " + name);
}

// This cast is the check that a property belongs to the component's class: Min on a TLabel ends in
// "no property Min on" and the label's name.
template <class T>
T& As(TComponent& component, const LayoutProperty& property)
{
    if (auto* typed = dynamic_cast<T*>(&component))
        return *typed;
    Fail(property.Line, "no property " + property.Name + " on " + component.Name);
}

// Returns a reference into the caller's map. Apply assigns it to an event, which copies the
// function, so the map may go once loading is done.
template <class Event>
const Event& HandlerOf(const std::map<AnsiString, Event>& handlers, const LayoutProperty& property)
{
    if (property.Data.Type == LayoutValue::Kind::Name)
        if (const auto found = handlers.find(property.Data.Text); found != handlers.end())
            return found->second;
    Fail(property.Line, "no handler " + property.Data.Text + " for " + property.Name);
}

void ApplyFontProperty(TControl& control, const LayoutProperty& p)
{
    // Works on a copy of the whole font, so setting one part keeps the others, including those
    // taken from the parent.
    TFont font = control.Font();
    if (p.Name == "Font.Color")
        font.Color = ColorOf(p);
    else if (p.Name == "Font.Height")
        font.Height = IntOf(p);
    else if (p.Name == "Font.Name")
        font.Name = TextOf(p);
    else if (p.Name == "Font.Style")
        font.Style = StylesOf(p);
    else
        Fail(p.Line, "unknown property " + p.Name);
    control.SetFont(font);
}

void Apply(TComponent& c, const LayoutProperty& p, const TFormHandlers& handlers)
{
    const AnsiString& n = p.Name;
    // Timers are handled apart because they are components but not controls, and As<TControl>
    // below would refuse them. This branch returns or throws on every path, so a property such as
    // Left on a timer is an error.
    if (auto* timer = dynamic_cast<TTimer*>(&c)) {
        if (n == "Enabled")
            return timer->SetEnabled(BoolOf(p));
        if (n == "Interval")
            return timer->SetInterval(static_cast<unsigned>(NumberOf(p)));
        if (n == "OnTimer") {
            timer->OnTimer = HandlerOf(handlers.Notify, p);
            return;
        }
        Fail(p.Line, "no property " + n + " on " + c.Name);
    }
    TControl& control = As<TControl>(c, p);
    if (n == "Left")
        return control.SetLeft(IntOf(p));
    if (n == "Top")
        return control.SetTop(IntOf(p));
    // The client sizes set the same bounds as Width and Height; if a layout gives both, the later
    // one wins.
    if (n == "Width" || n == "ClientWidth")
        return control.SetWidth(IntOf(p));
    if (n == "Height" || n == "ClientHeight")
        return control.SetHeight(IntOf(p));
    if (n == "Caption")
        return control.SetCaption(TextOf(p));
    if (n == "Hint") {
        control.Hint = TextOf(p);
        return;
    }
    if (n == "ShowHint") {
        control.ShowHint = BoolOf(p);
        return;
    }
    if (n == "Tag") {
        control.Tag = IntOf(p);
        return;
    }
    if (n == "Color")
        return control.SetColor(ColorOf(p));
    if (n == "Enabled")
        return control.SetEnabled(BoolOf(p));
    if (n == "Visible")
        return control.SetVisible(BoolOf(p));
    if (n == "Cursor")
        return control.SetCursor(NamedOf<TCursor>(p, {{"crDefault", crDefault},
                                                      {"crArrow", crArrow},
                                                      {"crHandPoint", crHandPoint},
                                                      {"crAppStart", crAppStart}}));
    if (n.starts_with("Font."))
        return ApplyFontProperty(control, p);
    if (n == "OnClick") {
        control.OnClick = HandlerOf(handlers.Notify, p);
        return;
    }
    if (n == "OnDblClick") {
        control.OnDblClick = HandlerOf(handlers.Notify, p);
        return;
    }
    if (n == "OnMouseDown") {
        control.OnMouseDown = HandlerOf(handlers.Mouse, p);
        return;
    }
    if (n == "Checked") {
        // Two classes share this property: a check box is tried first, and As then reports
        // anything that is not a radio button.
        if (auto* box = dynamic_cast<TCheckBox*>(&c))
            return box->SetChecked(BoolOf(p));
        return As<TRadioButton>(c, p).SetChecked(BoolOf(p));
    }
    if (n == "WordWrap") {
        As<TLabel>(c, p).WordWrap = BoolOf(p);
        return;
    }
    if (n == "Layout") {
        As<TSpeedButton>(c, p).Layout = NamedOf<TButtonLayout>(p, {{"blGlyphLeft", blGlyphLeft},
                                                                   {"blGlyphRight", blGlyphRight},
                                                                   {"blGlyphTop", blGlyphTop},
                                                                   {"blGlyphBottom", blGlyphBottom}});
        return;
    }
    if (n == "Flat") {
        As<TSpeedButton>(c, p).Flat = BoolOf(p);
        return;
    }
    if (n == "BevelOuter" || n == "BevelInner") {
        // The conditional below yields the panel's member itself rather than a copy, so the
        // assignment reaches the panel.
        const TBevelCut cut =
            NamedOf<TBevelCut>(p, {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}});
        (n == "BevelOuter" ? As<TPanel>(c, p).BevelOuter : As<TPanel>(c, p).BevelInner) = cut;
        return;
    }
    if (n == "Min" || n == "Max") {
        // Each end is set against the other's current value, so order counts. From the default 0
        // to 100, Min = 200 first gives 200 to 200, and Max = 300 then gives 200 to 300. Max = -10
        // before Min = -50 is raised to 0 and stays there, so Min belongs first. Position is
        // clamped when set and belongs after both: 300 under the default maximum is stored as 100.
        TProgressBar& bar = As<TProgressBar>(c, p);
        return n == "Min" ? bar.SetRange(IntOf(p), bar.Max()) : bar.SetRange(bar.Min(), IntOf(p));
    }
    if (n == "Position")
        return As<TProgressBar>(c, p).SetPosition(IntOf(p));
    if (n == "Step") {
        As<TProgressBar>(c, p).Step = IntOf(p);
        return;
    }
    if (n == "RowCount")
        return As<TDrawGrid>(c, p).SetRowCount(IntOf(p));
    if (n == "DefaultColWidth") {
        As<TDrawGrid>(c, p).DefaultColWidth = IntOf(p);
        return;
    }
    if (n == "DefaultRowHeight") {
        As<TDrawGrid>(c, p).DefaultRowHeight = IntOf(p);
        return;
    }
    if (n == "GridLineWidth") {
        As<TDrawGrid>(c, p).GridLineWidth = IntOf(p);
        return;
    }
    if (n == "DefaultDrawing") {
        As<TDrawGrid>(c, p).DefaultDrawing = BoolOf(p);
        return;
    }
    if (n == "OnDrawCell") {
        As<TDrawGrid>(c, p).OnDrawCell = HandlerOf(handlers.DrawCell, p);
        return;
    }
    if (n == "OnCreate" || n == "OnShow" || n == "OnDestroy") {
        // Just the outermost object can pass this cast, as Create makes no forms. The handlers are
        // stored here, not called.
        TForm& form = As<TForm>(c, p);
        (n == "OnCreate" ? form.OnCreate
         : n == "OnShow" ? form.OnShow
                         : form.OnDestroy) = HandlerOf(handlers.Notify, p);
        return;
    }
    Fail(p.Line, "unknown property " + n);
}

void Build(const LayoutObject& object, TComponent& component, TForm& form, const TFormHandlers& handlers)
{
    // An object's own properties come before its children, because a child copies its parent's
    // font when it is made. With Font.Height = -13 on a group box, its label starts at -13, and
    // the label's own Font.Color then changes the colour alone. The copy is made once: a later
    // change of the parent's font does not reach the child.
    for (const LayoutProperty& property : object.Properties)
        Apply(component, property, handlers);
    for (const LayoutObject& child : object.Children) {
        TComponent& made = Create(child, form);
        // Named before Build runs on it, since the error messages of Apply and As quote the name.
        made.Name = child.Name;
        // A timer skips this block and gets no parent. A control needs a TWinControl around it, so
        // one written inside a progress bar or a timer is refused. Parenting follows the text's
        // order, which puts later siblings on top.
        if (auto* control = dynamic_cast<TControl*>(&made)) {
            auto* parent = dynamic_cast<TWinControl*>(&component);
            if (!parent)
                Fail(child.Line, child.Name + " lies in " + object.Name + ", which holds no controls");
            control->SetParent(parent);
            // Controls take their parent's font until the layout gives them one.
            control->SetFont(parent->Font());
        }
        Build(child, made, form, handlers);
    }
}

}  // namespace

void LoadFormLayout(TForm& form, std::string_view layout, const TFormHandlers& handlers)
{
    const LayoutObject description = ReadFormLayout(layout);
    // The class written for the outermost object is not compared with the form's; its name and
    // properties are applied to whatever form was given.
    form.Name = description.Name;
    Build(description, form, form, handlers);
}
