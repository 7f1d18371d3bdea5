#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "platform/vcl/controls/FormLoader.h"

// A form's layout bound to the form's class. The build writes the tables from the layout
// (resources/generator/LayoutBinding): every control that the layout makes, with the member of the class
// that points to it, and every handler that the layout names, with the member function of that name. A name
// that the class lacks, a member of another class than the layout's control, or a handler of the wrong kind
// for its event stops the build.
template <class Form>
struct FormBinding {
    struct Control {
        std::string_view Name;
        void (*Bind)(Form& form, std::string_view name);
    };
    template <class MemberFunction>
    struct Handler {
        using Function = MemberFunction;
        std::string_view Name;
        MemberFunction Member;
    };
    using NotifyHandler = Handler<void (Form::*)(TObject*)>;
    using MouseHandler = Handler<void (Form::*)(TObject*, TMouseButton, TShiftState, int, int)>;
    using DrawCellHandler = Handler<void (Form::*)(TObject*, int, int, const TRect&, TGridDrawState)>;

    std::span<const Control> Controls;
    std::span<const NotifyHandler> Notify;
    std::span<const MouseHandler> Mouse;
    std::span<const DrawCellHandler> DrawCell;
};

// Points the member at the form's control of that name, of that class.
template <class Form, class Control, Control* Form::*Member>
void BindControl(Form& form, std::string_view name)
{
    form.*Member = FindComponent<Control>(form, name);
}

// Builds the form from its layout, its events calling the form's handlers, and points the form's members at
// the controls made.
template <class Form>
void LoadBoundLayout(Form& form, std::string_view layout, const FormBinding<Form>& binding)
{
    TFormHandlers handlers;
    const auto add = [&form](auto& events, const auto& table) {
        for (const auto& handler : table)
            events[AnsiString(handler.Name)] = std::bind_front(handler.Member, &form);
    };
    add(handlers.Notify, binding.Notify);
    add(handlers.Mouse, binding.Mouse);
    add(handlers.DrawCell, binding.DrawCell);
    LoadFormLayout(form, layout, handlers);
    for (const auto& control : binding.Controls)
        control.Bind(form, control.Name);
}
