#pragma once
#include <string_view>
#include <vector>

#include "platform/base/SysUtils.h"

// A form's layout as written, before anything is made from it: the objects, nested as in the text, each
// with its properties in the text's order.
//
//   object glowna: Tglowna
//     Caption = 'Pulvane 1.1'
//     object obrazki: TDrawGrid
//       Left = 6
//       OnDblClick = obrazkiDblClick
//     end
//   end
//
// Values are whole numbers, 'quoted UTF-8 text' ('' for a quote), names (True, clBtnFace, a handler's name,
// ...) and sets ([fsUnderline]). The program's loader builds the form from it; the build reads the names it
// binds to the form's class from it.
struct LayoutValue {
    enum class Kind { Number, Text, Name, Set } Type = Kind::Number;
    long long Number = 0;
    AnsiString Text;  // the text, the name, or the set's members separated by commas
};

struct LayoutProperty {
    AnsiString Name;
    LayoutValue Data;
    int Line = 0;
};

struct LayoutObject {
    AnsiString Name;
    AnsiString Class;
    int Line = 0;
    std::vector<LayoutProperty> Properties;
    std::vector<LayoutObject> Children;
};

// A fault of a layout: the line it is on and what is wrong there. Its message is "Form layout, line N: what".
class ELayoutError : public Exception {
public:
    ELayoutError(int line, const AnsiString& what);
    int Line;
    AnsiString What;
};

// Reads the form's object and all it holds; raises ELayoutError where the text does not follow the form
// above. Every statement stands on a line of its own.
LayoutObject ReadFormLayout(std::string_view text);
