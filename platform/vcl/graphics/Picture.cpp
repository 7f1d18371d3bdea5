/*
 * Replaces the held graphic whole, with an empty bitmap or a freshly loaded one, so pointers
 * handed out before then dangle.
 */
#include "platform/vcl/graphics/Picture.h"

#include "platform/base/AsciiCase.h"

namespace {

// The extension without its dot, as the file name spells it; empty when the name has none.
AnsiString ExtensionOf(const AnsiString& fileName)
{
    const auto dot = fileName.find_last_of('.');
    const auto slash = fileName.find_last_of('/');
    // In "a.b/c" the dot at 1 comes before the slash at 3, so it belongs to a directory.
    if (dot == AnsiString::npos || (slash != AnsiString::npos && dot < slash))
        return {};
    return fileName.substr(dot + 1);
}

}  // namespace

TBitmap* TPicture::Bitmap()
{
    auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get());
    if (!bitmap) {
        graphic_ = std::make_unique<TBitmap>();
        bitmap = static_cast<TBitmap*>(graphic_.get());
    }
    return bitmap;
}

void TPicture::LoadFromFile(const AnsiString& fileName)
{
    const AnsiString extension = ExtensionOf(fileName);
    if (!SameIgnoringCase(extension, "bmp"))
        throw Exception(Format("Unknown picture file extension (.%s)", extension.c_str()));
    // Loaded apart from the held graphic, which therefore stays as it was when loading throws.
    auto graphic = std::make_unique<TBitmap>();
    graphic->LoadFromFile(fileName);
    graphic_ = std::move(graphic);
}
