#pragma once
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager, made to jump back to the function that called the library instead of ending the
// process. Such a function keeps only trivially destructible objects in its own frame and calls nothing but
// the library between setjmp and its return, so the jump skips no destructor.
struct LibjpegTrap {
    jpeg_error_mgr Library;
    std::jmp_buf JumpBack;
    char Message[JMSG_LENGTH_MAX];
};

// Sets the trap up: errors jump back with their text in Message, warnings are ignored.
jpeg_error_mgr* InstallTrap(LibjpegTrap& trap);
