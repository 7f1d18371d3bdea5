#include "platform/backend/Backend.h"

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/NamedDisplays.h"
#include "platform/backend/SdlBackend.h"

namespace backend {

std::unique_ptr<Backend> CreateBackend()
{
    if (NamedDisplays::FromEnvironment().Any())
        return std::make_unique<SdlBackend>();
    return std::make_unique<HeadlessBackend>();
}

}  // namespace backend
