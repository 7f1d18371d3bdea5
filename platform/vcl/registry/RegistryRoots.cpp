#include "platform/vcl/registry/RegistryRoots.h"

#include "platform/base/AsciiCase.h"
#include "platform/base/ProgramLog.h"
#include "platform/vcl/registry/AutostartFolder.h"
#include "platform/vcl/registry/HiveFile.h"

namespace {

// Changes the hive file; when the change had to move a file that holds no hive out of the way, the user
// learns where it is kept, once, as the new file replaces it.
void UpdateHive(const HiveFile& file, const std::function<void(RegistryHive&)>& change)
{
    if (const auto setAside = file.Update(change))
        RegistryNotice()(Format("The settings file \"%s\" could not be read. It is kept as \"%s\", and the options are "
                                "saved in a new file.",
                                file.Path().c_str(), setAside->c_str()));
}

// Whether the hive holds the key. A file that holds no hive may hold it: its values read as unreadable, and
// the first write starts a new file.
bool MayHoldKey(const HiveFile& file, const std::string& key)
{
    try {
        return file.Read().HasKey(key);
    } catch (const EDamagedHive&) {
        return true;
    }
}

// A key of the current user's hive file, read again at every call.
class HiveKey : public RegistryKey {
public:
    HiveKey(HiveFile file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

    std::optional<RegistryValue> Find(const AnsiString& name) const override { return file_.Read().Find(path_, name); }

    void Write(const AnsiString& name, const RegistryValue& value) override
    {
        UpdateHive(file_, [&](RegistryHive& hive) { hive.Set(path_, name, value); });
    }

    bool Remove(const AnsiString& name) override
    {
        bool removed = false;
        try {
            UpdateHive(file_, [&](RegistryHive& hive) { removed = hive.Remove(path_, name); });
        } catch (const ERegistryException&) {
            return false;
        }
        return removed;
    }

private:
    HiveFile file_;
    std::string path_;
};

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
        if (!MayHoldKey(file, key)) {
            if (!create)
                return nullptr;
            UpdateHive(file, [&](RegistryHive& hive) { hive.AddKey(key); });
        }
        return std::make_unique<HiveKey>(file, key);
    } catch (const ERegistryException&) {
        return nullptr;
    }
}

}  // namespace

std::function<void(const AnsiString& text)>& RegistryNotice()
{
    static std::function<void(const AnsiString& text)> notice = LogLine;
    return notice;
}

std::unique_ptr<RegistryKey> OpenRegistryKey(HKEY root, const AnsiString& path, bool create)
{
    const std::string_view key = WithoutOuterBackslashes(path);
    if (root == HKEY_CURRENT_USER)
        return OpenHiveKey(key, create);
    if (root == HKEY_LOCAL_MACHINE && SameIgnoringCase(key, StartAtLoginKey))
        try {
            return AutostartFolder::Open(AutostartFolder::UserFolder(), create);
        } catch (const ERegistryException&) {
            return nullptr;
        }
    return nullptr;
}
