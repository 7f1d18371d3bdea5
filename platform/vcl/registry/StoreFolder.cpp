/*
 * Passes the message of a failed folder lookup on in ERegistryException, so handlers of the
 * store's errors catch it.
 */
#include "platform/vcl/registry/StoreFolder.h"

#include "platform/base/UserFolders.h"
#include "platform/vcl/registry/RegistryValue.h"

std::filesystem::path StoreConfigHome()
{
    try {
        return UserConfigHome();
    } catch (const Exception& error) {
        throw ERegistryException(error.Message);
    }
}
