#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

// A fresh folder that is the current folder while one test runs; the previous current folder comes back
// afterwards, so that tests which change it leave the others undisturbed.
class InTempFolder : public testing::Test {
protected:
    InTempFolder() { std::filesystem::current_path(folder_.Path()); }
    ~InTempFolder() override { std::filesystem::current_path(previous_); }

    const std::filesystem::path previous_ = std::filesystem::current_path();
    const TempFolder folder_;
};
