/*
 * Replaces libjpeg's exit on error with a saved message and a longjmp.
 */
#include "tests/support/LibjpegTrap.h"

namespace {

void JumpBack(j_common_ptr info)
{
    // Library must stay the first member: the cast relies on both sharing one address.
    auto* trap = reinterpret_cast<LibjpegTrap*>(info->err);
    (*trap->Library.format_message)(info, trap->Message);
    std::longjmp(trap->JumpBack, 1);
}

void IgnoreWarnings(j_common_ptr, int) {}

}  // namespace

jpeg_error_mgr* InstallTrap(LibjpegTrap& trap)
{
    jpeg_std_error(&trap.Library);
    trap.Library.error_exit = JumpBack;
    trap.Library.emit_message = IgnoreWarnings;
    trap.Message[0] = '\0';
    return &trap.Library;
}
