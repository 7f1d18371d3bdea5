// The options are kept under the user's key of the settings store; starting at login is a value of the
// machine-wide key of programs that start with the desktop.
#include <memory>

#include "app/pulvane_c.h"
#include "platform/vcl/controls/Application.h"
#include "platform/vcl/registry/RegistryRoots.h"
#include "platform/vcl/registry/StoredPath.h"

namespace {

constexpr const char* SettingsKey = "Software\\Morvik\\Pulvane\\";
constexpr const char* AutoRunName = "pulvane";

// A fresh accessor on the root, kept in the window's Registry field for as long as one operation works.
class StoreAccess {
public:
    StoreAccess(TRegistry*& field, HKEY root) : field_(field)
    {
        accessor_->SetRootKey(root);
        field_ = accessor_.get();
    }
    ~StoreAccess() { field_ = nullptr; }
    StoreAccess(const StoreAccess&) = delete;
    StoreAccess& operator=(const StoreAccess&) = delete;

    TRegistry& operator*() const { return *accessor_; }
    TRegistry* operator->() const { return accessor_.get(); }

private:
    std::unique_ptr<TRegistry> accessor_ = std::make_unique<TRegistry>();
    TRegistry*& field_;
};

}  // namespace

void Tglowna::WriteSetting(const AnsiString& name, std::int32_t value)
{
    const StoreAccess registry(Registry, HKEY_CURRENT_USER);
    try {
        if (!registry->OpenKey(SettingsKey, true))
            throw ERegistryException("The settings key cannot be opened");
        registry->WriteInteger(name, value);
        registry->CloseKey();
    } catch (const Exception&) {
        ShowMessage("Error write register value");
    }
}

std::int32_t Tglowna::ReadSetting(const AnsiString& name)
{
    std::int32_t result = -1;
    const StoreAccess registry(Registry, HKEY_CURRENT_USER);
    if (registry->OpenKey(SettingsKey, true) && registry->ValueExists(name)) {
        try {
            result = registry->ReadInteger(name);
        } catch (const ERegistryException&) {
            ShowMessage("Error read register value");
        }
    }
    return result;
}

bool Tglowna::AutoRunExists()
{
    const StoreAccess registry(Registry, HKEY_LOCAL_MACHINE);
    return registry->OpenKey(StartAtLoginKey, true) && registry->ValueExists(AutoRunName);
}

void Tglowna::WriteAutoRun(const AnsiString& path)
{
    const AnsiString data = StoredFormOfPath(path);
    const StoreAccess registry(Registry, HKEY_LOCAL_MACHINE);
    bool written = false;
    try {
        registry->OpenKey(StartAtLoginKey, true);
        // Raises when the key could not be opened.
        registry->WriteString(AutoRunName, data);
        written = registry->ValueExists(AutoRunName);
    } catch (const ERegistryException&) {
    }
    if (!written)
        ShowMessage("Error write register value");
}

void Tglowna::DeleteAutoRun()
{
    const StoreAccess registry(Registry, HKEY_LOCAL_MACHINE);
    if (registry->OpenKey(StartAtLoginKey, true) && registry->ValueExists(AutoRunName) &&
        !registry->DeleteValue(AutoRunName))
        ShowMessage("Error delete register value");
}
