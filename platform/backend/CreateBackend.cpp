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

namespace {

// Made once and never destroyed by itself, so that it is there for as long as anything may show a window:
// the application object closes the window on its way out (SetProgramWindow(nullptr)).
std::unique_ptr<Backend>& TheProgramWindow()
{
    static auto* window = new std::unique_ptr<Backend>;
    return *window;
}

}  // namespace

Backend& ProgramWindow()
{
    std::unique_ptr<Backend>& window = TheProgramWindow();
    if (!window)
        window = CreateBackend();
    return *window;
}

void SetProgramWindow(std::unique_ptr<Backend> window) { TheProgramWindow() = std::move(window); }

}  // namespace backend
