/*
 * Holds the one installed host, a borrowed pointer that may be null.
 */
#include "platform/vcl/controls/ControlHost.h"

namespace {

ControlHost* installed = nullptr;

}  // namespace

ControlHost* InstalledControlHost() { return installed; }

void InstallControlHost(ControlHost* host) { installed = host; }
