/*
 * Judges pictures by the name's ending alone, without opening the file.
 */
#include "jpeg/PictureFormat.h"

#include "platform/base/AsciiCase.h"

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    // Without the size test first, a shorter name would make substr throw.
    return name.size() >= ending.size() && SameIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

}  // namespace

PictureFormat FormatOfFile(std::string_view name)
{
    if (EndsWithIgnoringCase(name, ".png"))
        return PictureFormat::Png;
    if (EndsWithIgnoringCase(name, ".webp"))
        return PictureFormat::Webp;
    return PictureFormat::Jpeg;
}

bool IsPictureName(std::string_view name)
{
    // FormatOfFile gives Jpeg even for "notes.txt", so the JPEG endings are tested here.
    return EndsWithIgnoringCase(name, ".jpg") || EndsWithIgnoringCase(name, ".jpeg") ||
           FormatOfFile(name) != PictureFormat::Jpeg;
}
