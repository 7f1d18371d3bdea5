#pragma once
#include <optional>

#include "platform/vcl/registry/RegistryValue.h"

// A key of the store, opened with full access. Values are looked up without regard to the case of their
// names. Each call sees the values as they are stored at that moment.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    // Nothing when there is no such value; throws ERegistryException when it cannot be read.
    virtual std::optional<RegistryValue> Find(const AnsiString& name) const = 0;
    // Throws ERegistryException when the value cannot be written.
    virtual void Write(const AnsiString& name, const RegistryValue& value) = 0;
    // Whether a value was removed; false when there was none or it could not be removed.
    virtual bool Remove(const AnsiString& name) = 0;
};
