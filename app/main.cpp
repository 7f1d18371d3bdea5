#include "app/ChangeAtOnce.h"
#include "app/pulvane_c.h"
#include "platform/process/SessionBus.h"
#include "platform/vcl/controls/Application.h"

#include <iostream>
#include <string_view>

namespace {

// The framework's entry: an Exception out of its steps is shown in the error box. A display that cannot be
// opened has no box to show it in, so Initialize's error goes on to main. The change at once makes the form,
// which reads the options, and never shows it.
int RunApplication(bool changeAtOnce)
{
    Application->Initialize();
    try {
        Application->CreateForm(glowna);
        if (changeAtOnce)
            return ChangeAtOnce(*glowna);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        if (changeAtOnce)
            return 1;
    }
    return Application->ExitCode;
}

}  // namespace

// The program takes no argument at a start by its own entry or by the `pulvane` command; --change is the
// change on demand, which the command passes on.
int main(int argc, char** argv)
{
    const bool change = argc == 2 && std::string_view(argv[1]) == "--change";
    if (argc > 1 && !change) {
        std::cerr << "usage: pulvane [--change]\n";
        return 2;
    }
    // The last resort, for what no box can show: a display that cannot be opened, or an error while
    // showing another one.
    KeepSessionBusFromBeingLaunched();
    try {
        return RunApplication(change);
    } catch (const std::exception& error) {
        std::cerr << "pulvane: " << error.what() << '\n';
        return 1;
    }
}
