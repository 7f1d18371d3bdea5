/*
 * Searches the table of built-in pictures from its start, so the first of two names differing only
 * in case wins.
 */
#include "resources/Resources.h"

#include <algorithm>

#include "platform/base/AsciiCase.h"
#include "resources/ResourceTable.h"

std::span<const std::uint8_t> FindResource(std::string_view name)
{
    for (const EmbeddedResource& resource : EmbeddedResources) {
        if (SameIgnoringCase(resource.Name, name))
            return resource.Bytes;
    }
    return {};
}
