#pragma once
#include <memory>

#include "platform/base/Classes.h"
#include "platform/vcl/registry/RegistryRoots.h"

// The program's access to the store of settings: a root, one open key at a time, and its values read and
// written by name. Failures to read or write a value raise ERegistryException.
class TRegistry : public TObject {
public:
    TRegistry() = default;

    // Closes the open key, which belongs to the old root.
    void SetRootKey(HKEY root);

    // Opens the key at `key` under the root, closing the one open before; false when it cannot be opened.
    bool OpenKey(const AnsiString& key, bool canCreate);
    void CloseKey();

    // Whether the open key holds the value; false when no key is open or the value cannot be read.
    bool ValueExists(const AnsiString& name) const;
    TRegDataType GetDataType(const AnsiString& name) const;

    std::int32_t ReadInteger(const AnsiString& name) const;
    void WriteInteger(const AnsiString& name, std::int32_t value);
    AnsiString ReadString(const AnsiString& name) const;
    void WriteString(const AnsiString& name, const AnsiString& value);
    // Whether the value was there and is gone.
    bool DeleteValue(const AnsiString& name);

private:
    RegistryValue Read(const AnsiString& name, TRegDataType type) const;
    void Write(const AnsiString& name, const RegistryValue& value);

    HKEY root_ = HKEY_CURRENT_USER;
    std::unique_ptr<RegistryKey> key_;
};
