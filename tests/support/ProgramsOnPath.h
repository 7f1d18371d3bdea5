#pragma once
#include <string>

#include "tests/support/InTempFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShellTool.h"

// Programs written by the test into a folder, the current one, that is the whole of PATH.
class ProgramsOnPath : public InTempFolder {
protected:
    ProgramsOnPath() { environment_.Set("PATH", folder_.Path()); }

    void AddProgram(const std::string& name, const std::string& body) const
    {
        WriteShellTool(folder_.PathOf(name), body);
    }

    ScopedEnvironment environment_;
};
