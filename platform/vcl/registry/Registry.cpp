#include "platform/vcl/registry/Registry.h"

void TRegistry::SetRootKey(HKEY root)
{
    CloseKey();
    root_ = root;
}

bool TRegistry::OpenKey(const AnsiString& key, bool canCreate)
{
    // The result replaces the key held before even when it is null, so a failed open leaves no key
    // open.
    key_ = OpenRegistryKey(root_, key, canCreate);
    return key_ != nullptr;
}

void TRegistry::CloseKey() { key_.reset(); }

bool TRegistry::ValueExists(const AnsiString& name) const
{
    try {
        return key_ && key_->Find(name);
    } catch (const ERegistryException&) {
        return false;
    }
}

TRegDataType TRegistry::GetDataType(const AnsiString& name) const
{
    try {
        const auto value = key_ ? key_->Find(name) : std::nullopt;
        return value ? value->Type : rdUnknown;
    } catch (const ERegistryException&) {
        return rdUnknown;
    }
}

RegistryValue TRegistry::Read(const AnsiString& name, TRegDataType type) const
{
    std::optional<RegistryValue> value;
    try {
        value = key_ ? key_->Find(name) : std::nullopt;
    } catch (const ERegistryException& error) {
        throw ERegistryException(Format("Failed to get data for '%s': %s", name.c_str(), error.Message.c_str()));
    }
    if (!value)
        throw ERegistryException(Format("Failed to get data for '%s'", name.c_str()));
    // The kind must match exactly and nothing is converted: ReadString refuses an rdExpandString
    // value.
    if (value->Type != type)
        throw ERegistryException(Format("Invalid data type for '%s'", name.c_str()));
    return *value;
}

void TRegistry::Write(const AnsiString& name, const RegistryValue& value)
{
    if (!key_)
        throw ERegistryException(Format("Failed to set data for '%s': no key is open", name.c_str()));
    try {
        key_->Write(name, value);
    } catch (const ERegistryException& error) {
        throw ERegistryException(Format("Failed to set data for '%s': %s", name.c_str(), error.Message.c_str()));
    }
}

std::int32_t TRegistry::ReadInteger(const AnsiString& name) const { return Read(name, rdInteger).Integer; }

void TRegistry::WriteInteger(const AnsiString& name, std::int32_t value)
{
    Write(name, {.Type = rdInteger, .Integer = value});
}

AnsiString TRegistry::ReadString(const AnsiString& name) const { return Read(name, rdString).String; }

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value)
{
    Write(name, {.Type = rdString, .String = value});
}

// With no key open this is false, where Write throws.
bool TRegistry::DeleteValue(const AnsiString& name) { return key_ && key_->Remove(name); }
