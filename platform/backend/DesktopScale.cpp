#include "platform/backend/DesktopScale.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/backend/X11Connection.h"
#include "platform/base/Trimmed.h"

namespace backend {
namespace {

constexpr double standardDpi = 96;

// The factor a GDK_SCALE names: digits only, as a whole number in range.
std::optional<int> WholeScale(std::string_view text)
{
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > LargestDesktopScale)
        return std::nullopt;
    return scale;
}

// The factor a resolution in dots per inch stands for; resource files may pad the number with blanks.
std::optional<int> ScaleOfDpi(std::string_view text)
{
    text = Trimmed(text, " \t");
    if (text.empty())
        return std::nullopt;
    double dpi = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !(dpi > 0))
        return std::nullopt;
    const double scale = std::floor(dpi / standardDpi);
    if (scale < 2 || scale > LargestDesktopScale)
        return std::nullopt;
    return static_cast<int>(scale);
}

struct DatabaseDestroyer {
    void operator()(XrmDatabase database) const { XrmDestroyDatabase(database); }
};

// Xft.dpi as the display's RESOURCE_MANAGER holds it (what xrdb loaded), or empty.
std::string XftDpi()
{
    const X11Connection display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    const char* resources = XResourceManagerString(display.get());
    if (resources == nullptr)
        return {};
    XrmInitialize();
    const std::unique_ptr<std::remove_pointer_t<XrmDatabase>, DatabaseDestroyer> database(
        XrmGetStringDatabase(resources));
    char* type = nullptr;
    XrmValue value{};
    if (!database || !XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || value.addr == nullptr)
        return {};
    // The size counts the string's terminating zero.
    return std::string(value.addr, strnlen(value.addr, value.size));
}

}  // namespace

int DesktopScale(std::string_view gdkScale, std::string_view xftDpi)
{
    if (const std::optional<int> scale = WholeScale(gdkScale))
        return *scale;
    return ScaleOfDpi(xftDpi).value_or(1);
}

int ReadDesktopScale()
{
    const char* gdkScale = std::getenv("GDK_SCALE");
    return DesktopScale(gdkScale != nullptr ? gdkScale : "", XftDpi());
}

}  // namespace backend
