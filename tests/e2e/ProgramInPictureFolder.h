#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

    // Puts one picture, obraz.jpg, in place of the samples, so that every change composes that picture.
    void LeaveOnePicture(const std::vector<std::uint8_t>& jpeg) { LeavePictures({{"obraz.jpg", jpeg}}); }

    // Puts the pictures, by name, in place of the samples.
    void LeavePictures(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& pictures)
    {
        namespace fs = std::filesystem;
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg")
                fs::remove(file.path());
        for (const auto& [name, jpeg] : pictures)
            folder_.Write(name, jpeg);
    }
};
