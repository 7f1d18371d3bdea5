#pragma once
#include <cstdint>

#include "platform/base/SysUtils.h"

// The kinds of data a value of the store holds.
enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// One value as the store keeps it: an integer, a string, or data of another kind that is kept but not read.
struct RegistryValue {
    TRegDataType Type = rdUnknown;
    std::int32_t Integer = 0;
    AnsiString String{};
};

// A failure of the store, such as a value read as the wrong kind or a value that cannot be written.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};
