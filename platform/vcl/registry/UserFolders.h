#pragma once
#include <filesystem>

// The user's folders of the freedesktop base directory specification. A variable that is not an absolute
// path counts as unset, so that no folder handed to a tool ever starts with "-".

// $XDG_CONFIG_HOME, or ~/.config, the home folder taken from HOME or else from the user's account. Throws
// ERegistryException when neither the variable nor a home folder is known.
std::filesystem::path UserConfigFolder();

// The program's cache: "pulvane" in $XDG_CACHE_HOME, or ~/.cache/pulvane with the home folder from HOME.
// It may not exist yet. Throws Exception when neither variable names a folder.
std::filesystem::path UserCacheFolder();
