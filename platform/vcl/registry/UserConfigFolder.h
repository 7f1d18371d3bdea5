#pragma once
#include <filesystem>

// The user's configuration folder of the freedesktop base directory specification: $XDG_CONFIG_HOME, or
// ~/.config when the variable is unset or not an absolute path. Throws ERegistryException when neither
// that nor a home folder is known.
std::filesystem::path UserConfigFolder();
