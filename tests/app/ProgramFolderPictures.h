#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramFolder.h"
#include "platform/win/ModuleFileName.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/TempFolder.h"

// Pictures put beside the test program, which is the program's folder for the main window, and removed
// again with "tapeta.bmp" when this goes.
class ProgramFolderPictures {
public:
    ~ProgramFolderPictures()
    {
        for (const std::filesystem::path& file : files_)
            std::filesystem::remove(file);
        std::filesystem::remove(Folder() / "tapeta.bmp");
    }

    static std::filesystem::path Folder() { return FolderOfPath(ModuleFileName()); }

    void Add(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        files_.push_back(Folder() / name);
        WriteFileBytes(files_.back().string(), bytes);
    }

private:
    std::vector<std::filesystem::path> files_;
};
