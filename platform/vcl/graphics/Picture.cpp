#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

AnsiString Lowercase(AnsiString text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::map<AnsiString, TPicture::GraphicFactory>& FileFormats()
{
    static std::map<AnsiString, TPicture::GraphicFactory> formats = {
        {"bmp", [] { return std::make_unique<TBitmap>(); }},
    };
    return formats;
}

// The extension without its dot, as the file name spells it; empty when the name has none.
AnsiString ExtensionOf(const AnsiString& fileName)
{
    const auto dot = fileName.find_last_of('.');
    const auto slash = fileName.find_last_of('/');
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
    const auto format = FileFormats().find(Lowercase(extension));
    if (format == FileFormats().end())
        throw Exception(Format("Unknown picture file extension (.%s)", extension.c_str()));
    std::unique_ptr<TGraphic> graphic = format->second();
    graphic->LoadFromFile(fileName);
    graphic_ = std::move(graphic);
}

void TPicture::RegisterFileFormat(const AnsiString& extension, GraphicFactory factory)
{
    FileFormats()[Lowercase(extension)] = std::move(factory);
}
