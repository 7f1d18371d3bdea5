#include "platform/vcl/controls/Registration.h"

namespace {
std::map<AnsiString, std::vector<AnsiString>>& Palette()
{
    // Created on the first call, so registering works even during static initialisation elsewhere.
    static std::map<AnsiString, std::vector<AnsiString>> palette;
    return palette;
}
}  // namespace

void RegisterComponents(const AnsiString& page, std::initializer_list<AnsiString> classNames)
{
    auto& classes = Palette()[page];
    classes.insert(classes.end(), classNames);
}

const std::map<AnsiString, std::vector<AnsiString>>& ComponentPalette() { return Palette(); }
