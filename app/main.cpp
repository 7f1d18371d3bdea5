#include "app/pulvane_c.h"
#include "platform/process/SessionBus.h"
#include "platform/vcl/controls/Application.h"

#include <iostream>

namespace {

// The framework's entry: an Exception out of its steps is shown in the error box. A display that cannot be
// opened has no box to show it in, so Initialize's error goes on to main.
void RunApplication()
{
    Application->Initialize();
    try {
        Application->CreateForm(glowna);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
}

}  // namespace

int main()
{
    // The last resort, for what no box can show: a display that cannot be opened, or an error while
    // showing another one.
    KeepSessionBusFromBeingLaunched();
    try {
        RunApplication();
    } catch (const std::exception& error) {
        std::cerr << "pulvane: " << error.what() << '\n';
        return 1;
    }
    return Application->ExitCode;
}
