#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "tests/support/RunProgram.h"

VirtualDisplay::VirtualDisplay(int width, int height)
{
    // Xvfb picks a free display itself and writes its number to the pipe once clients can connect. It must
    // not reset when its last client leaves, or the next test's window would find no server for a moment.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    SpawnActions actions;
    actions.Close(ready[0]).Open(STDERR_FILENO, "/dev/null", O_WRONLY);
    server_ = StartProgram(
        {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        actions);
    close(ready[1]);

    std::string number;
    char digit = 0;
    while (server_ > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(ready[0]);
    if (!number.empty())
        name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (server_ <= 0)
        return;
    Stop(server_);
}
