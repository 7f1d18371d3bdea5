#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HeadlessApplication.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemporaryStore.h"

// The main window under a headless application, as each of its tests starts it: a settings store of the
// test's own and a program folder of its own (a fresh folder that the program takes for the one it lies in),
// so that tests of the window can run side by side. The current folder, which the window changes to its
// program folder, comes back afterwards.
class HeadlessMainWindow : public testing::Test {
protected:
    HeadlessMainWindow();
    ~HeadlessMainWindow() override;

    // Makes the main window anew, as the program does at its start; ShowWindow shows it too.
    void CreateWindow();
    void ShowWindow();

    std::filesystem::path ProgramFolder() const { return programFolder_.Path(); }
    std::filesystem::path Wallpaper() const { return ProgramFolder() / "tapeta.bmp"; }
    // Puts a picture (or any file) into the program folder.
    void AddPicture(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

    backend::HeadlessBackend& Headless() const { return application_.Backend(); }

    const std::filesystem::path startFolder_ = std::filesystem::current_path();
    TemporaryStore store_;
    TempFolder programFolder_;
    HeadlessApplication application_;
    ShownMessages shown_{application_.Backend()};
};
