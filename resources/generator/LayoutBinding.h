#pragma once
#include <string>
#include <string_view>
#include <vector>

// What a form's layout names of the form's class: the form itself, the controls it makes and the handlers
// its events call.
struct LayoutNames {
    struct Object {
        std::string Name;
        std::string Class;
    };
    // The handler's kind is the shape of its arguments: a plain notification, a mouse press, a grid cell to
    // draw.
    enum class HandlerKind { Notify, Mouse, DrawCell };
    struct Handler {
        std::string Name;
        HandlerKind Kind;
    };

    Object Form;
    std::vector<Object> Controls;   // in the layout's order
    std::vector<Handler> Handlers;  // each once, in the order of first use
};

// Reads the names from a layout (platform/vcl/controls/FormLayoutText.h): the objects, and the handlers of
// the "OnEvent = Handler" properties; the values of other properties are left to the loader. Throws
// std::runtime_error naming the line when the text is no layout, an event is unknown, or one handler serves
// events of two kinds.
LayoutNames ReadLayoutNames(std::string_view layout);

// A C++ header that binds the layout to the form's class: it defines the FormBinding (app/FormBinding.h)
// named `binding`, after including the header that declares the class. Every name is used as a member of
// the class, so that one the class lacks fails the build.
std::string LayoutBindingHeader(const LayoutNames& names, std::string_view classHeader, std::string_view binding);
