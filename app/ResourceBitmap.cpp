/*
 * Fetches the bytes of a built-in picture by name and feeds them to the bitmap through a memory
 * stream.
 */
#include "app/ResourceBitmap.h"

#include "platform/base/Classes.h"
#include "platform/base/SysUtils.h"
#include "resources/Resources.h"

void LoadResourceBitmap(TBitmap& bitmap, std::string_view name)
{
    const auto bytes = FindResource(name);
    if (bytes.empty())
        throw Exception(Format("Resource %.*s not found", static_cast<int>(name.size()), name.data()));
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing left the position at the end, and loading reads from the current one.
    stream.SetPosition(0);
    bitmap.LoadFromStream(&stream);
}
