#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/vcl/registry/RegistryValue.h"

// The roots of the store, with the numbers the program's platform gives them.
enum HKEY : unsigned {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002
};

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

// The key at `path` under the root (backslashes between the names, a leading or trailing one ignored); made
// when it is missing and `create` asks for it. Nothing when it cannot be opened.
//
// HKEY_CURRENT_USER is the hive file of the current user. Of HKEY_LOCAL_MACHINE, only the key of the
// programs that start at login exists: its values are the desktop entries of the user's own autostart
// folder, since on Linux almost no one who starts the program may write the system's.
std::unique_ptr<RegistryKey> OpenRegistryKey(HKEY root, const AnsiString& path, bool create);

// How the store tells the user what they must know of a write that succeeded (where a settings file that
// could not be read is kept). The application object shows it in a message box; without one it goes to
// the program's log.
std::function<void(const AnsiString& text)>& RegistryNotice();
