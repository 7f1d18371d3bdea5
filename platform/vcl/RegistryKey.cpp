/*
 * Finds the storage behind a registry path. Keys under HKEY_CURRENT_USER live in the user's hive
 * file, the machine's Run key is the system's autostart folder, and any other key gives null. A
 * HiveKey holds the file and the full key path but no values, so keys open at the same time see
 * each other's writes.
 */
#include "RegistryKey.h"

#include "AsciiCase.h"
#include "AutostartFolder.h"
#include "HiveFile.h"

namespace {

constexpr std::string_view RunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// A key of the current user's hive file, read again at every call.
class HiveKey : public RegistryKey {
public:
    HiveKey(HiveFile file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

    std::optional<RegistryValue> Find(const AnsiString& name) const override { return file_.Read().Find(path_, name); }

    void Write(const AnsiString& name, const RegistryValue& value) override
    {
        // Update reads the hive again under its lock, so the value is set among the current ones,
        // not those an earlier Find saw.
        file_.Update([&](RegistryHive& hive) { hive.Set(path_, name, value); });
    }

    bool Remove(const AnsiString& name) override
    {
        bool removed = false;
        try {
            file_.Update([&](RegistryHive& hive) { removed = hive.Remove(path_, name); });
        } catch (const ERegistryException&) {
            // The flag may already be true here, but the change did not reach the file, so the
            // answer is false.
            return false;
        }
        return removed;
    }

private:
    HiveFile file_;
    std::string path_;
};

// "\Software\Pulvane\" becomes "Software\Pulvane"; a path of backslashes alone becomes empty,
// which OpenHiveKey takes as the root itself.
std::string_view WithoutOuterBackslashes(std::string_view path)
{
    while (path.starts_with('\\'))
        path.remove_prefix(1);
    while (path.ends_with('\\'))
        path.remove_suffix(1);
    return path;
}

std::unique_ptr<RegistryKey> OpenHiveKey(std::string_view path, bool create)
{
    const std::string key = path.empty() ? "HKEY_CURRENT_USER" : "HKEY_CURRENT_USER\\" + std::string(path);
    try {
        const HiveFile file = HiveFile::CurrentUser();
        // Looking first means that opening an existing key neither takes the lock nor writes the
        // file.
        if (!file.Read().HasKey(key)) {
            if (!create)
                return nullptr;
            file.Update([&](RegistryHive& hive) { hive.AddKey(key); });
        }
        return std::make_unique<HiveKey>(file, key);
    } catch (const ERegistryException&) {
        // A hive that cannot be found, read or written looks to the caller like a key that cannot
        // be opened.
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<RegistryKey> OpenRegistryKey(HKEY root, const AnsiString& path, bool create)
{
    const std::string_view key = WithoutOuterBackslashes(path);
    if (root == HKEY_CURRENT_USER)
        return OpenHiveKey(key, create);
    if (root == HKEY_LOCAL_MACHINE && SameIgnoringCase(key, RunKey))
        return AutostartFolder::Open(AutostartFolder::SystemFolder(), create);
    return nullptr;
}
