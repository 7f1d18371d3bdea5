// The parser of the settings file, on any text: it either refuses it or reads a hive whose text, written
// back, is the same text and parses again.
#include <cstdlib>
#include <string_view>

#include "platform/vcl/registry/RegistryHive.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RegistryHive hive;
    try {
        hive = RegistryHive::Parse(text);
    } catch (const ERegistryException&) {
        return 0;
    }
    // Text that holds more than blank lines is written back byte for byte.
    std::string_view content = text;
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    if (content.find_first_not_of(" \t\r\n") != std::string_view::npos && hive.Text() != text)
        std::abort();
    // A value set in any hive that parsed leaves a hive that parses and holds it.
    hive.Set("HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane", "Scale", {.Type = rdInteger, .Integer = 1});
    const auto value = RegistryHive::Parse(hive.Text()).Find("HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane", "SCALE");
    if (!value || value->Type != rdInteger || value->Integer != 1)
        std::abort();
    return 0;
}
