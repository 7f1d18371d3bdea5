#pragma once
#include <filesystem>

#include "platform/vcl/registry/RegistryKey.h"

// The user's own folder of the freedesktop autostart specification, which every desktop session reads at
// login, as a key of the store: the value "name" is the desktop entry "name.desktop", its data the path of
// the program that the entry runs, in the store's form, with every backslash doubled.
class AutostartFolder : public RegistryKey {
public:
    // "autostart" in the user's configuration folder (platform/base/UserFolders.h).
    static std::filesystem::path UserFolder();

    // Nothing when the folder cannot be made or is not writable: the key is opened with full access.
    static std::unique_ptr<AutostartFolder> Open(const std::filesystem::path& folder, bool create);

    std::optional<RegistryValue> Find(const AnsiString& name) const override;
    void Write(const AnsiString& name, const RegistryValue& value) override;
    bool Remove(const AnsiString& name) override;

private:
    explicit AutostartFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The entry's file, found without regard to case, or the file a new entry gets.
    std::filesystem::path EntryFile(const AnsiString& name) const;

    std::filesystem::path folder_;
};
