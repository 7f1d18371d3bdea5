#pragma once
#include <functional>
#include <memory>

#include "platform/vcl/registry/RegistryKey.h"

// The roots of the store, with the numbers the program's platform gives them.
enum HKEY : unsigned {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002
};

// The key of HKEY_LOCAL_MACHINE whose values name the programs that start at login.
inline constexpr char StartAtLoginKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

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
