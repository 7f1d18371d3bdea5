#pragma once
#include <filesystem>

// The user's folders of the freedesktop base directory specification, each found the same way: the
// variable when it holds an absolute path, else its default under the home folder, taken from HOME when
// that is absolute and else from the user's account. A variable that is not an absolute path counts as
// unset, so that no folder handed to a tool ever starts with "-". The folders may not exist yet. Each
// throws Exception when neither the variable nor a home folder is known.

// $XDG_CONFIG_HOME, or ~/.config.
std::filesystem::path UserConfigHome();

// $XDG_CACHE_HOME, or ~/.cache.
std::filesystem::path UserCacheHome();

// $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path UserDataHome();

// $XDG_STATE_HOME, or ~/.local/state.
std::filesystem::path UserStateHome();
