#include "app/pulvane_c.h"
#include "platform/vcl/Application.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(glowna);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
