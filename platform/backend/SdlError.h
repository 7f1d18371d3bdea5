#pragma once
#include <string>

namespace backend {

// Raises the framework's Exception for a failed SDL call: what failed, ": " and SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);

}  // namespace backend
