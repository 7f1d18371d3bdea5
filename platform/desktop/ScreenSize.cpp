#include "platform/desktop/ScreenSize.h"

backend::ScreenSize PrimaryScreenSize() { return backend::ProgramWindow().Screen(); }
