#pragma once
#include <filesystem>

// The user's configuration folder (UserConfigHome), which holds the store's files; its lack is raised as
// the store's own error, ERegistryException, as every other failure of the store is.
std::filesystem::path StoreConfigHome();
