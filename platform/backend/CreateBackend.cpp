#include "platform/backend/Backend.h"

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"

#include <cstdlib>

namespace backend {
namespace {

bool Names(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::unique_ptr<Backend> CreateBackend()
{
    if (Names("DISPLAY") || Names("WAYLAND_DISPLAY"))
        return std::make_unique<SdlBackend>();
    return std::make_unique<HeadlessBackend>();
}

}  // namespace backend
