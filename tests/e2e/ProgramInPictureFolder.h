#pragma once
#include <filesystem>
#include <string>

#include "tests/support/InTempFolder.h"

// The program copied into a folder of the sample pictures, as a user keeps it; the folder is the test's
// current folder.
class ProgramInPictureFolder : public InTempFolder {
protected:
    ProgramInPictureFolder()
    {
        namespace fs = std::filesystem;
        fs::copy_file(PULVANE_BINARY, folder_.PathOf("pulvane"));
        for (const auto& sample : fs::directory_iterator(PULVANE_SAMPLES))
            if (sample.path().extension() == ".jpg")
                fs::copy_file(sample.path(), folder_.PathOf(sample.path().filename()));
    }

    std::string Program() const { return folder_.PathOf("pulvane"); }
};
