#pragma once
#include <functional>
#include <map>
#include <string_view>

#include "platform/vcl/controls/Forms.h"
#include "platform/vcl/controls/Grids.h"

// The handlers a form offers to its layout, by the names the layout binds them with.
struct TFormHandlers {
    std::map<AnsiString, TNotifyEvent> Notify;
    std::map<AnsiString, TMouseEvent> Mouse;
    std::map<AnsiString, TDrawCellEvent> DrawCell;
};

// Builds a form from its layout (FormLayoutText.h shows how one reads): the form's own properties, then its
// components, each owned by the form, named, parented to the object it is written in and given its
// properties and handlers. Anything it does not know raises an ELayoutError naming the line.
void LoadFormLayout(TForm& form, std::string_view layout, const TFormHandlers& handlers);

// The component of the form with that name, of that class; raises an Exception when there is none.
template <class T>
T* FindComponent(const TComponent& owner, std::string_view name)
{
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (owner.Components(i)->Name == name)
            if (auto* found = dynamic_cast<T*>(owner.Components(i)))
                return found;
    throw Exception(Format("Component %.*s not found", static_cast<int>(name.size()), name.data()));
}
