/*
 * Throws SDL's latest error text; call it before SDL is used again.
 */
#include "platform/backend/SdlError.h"

#include <SDL.h>

#include "platform/base/SysUtils.h"

namespace backend {

void ThrowSdlError(const std::string& what) { throw Exception(what + ": " + SDL_GetError()); }

}  // namespace backend
