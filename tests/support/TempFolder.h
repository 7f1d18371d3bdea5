#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The full name of `name` inside the folder.
    std::string PathOf(const std::string& name) const;
    // The names of everything in the folder, sorted.
    std::vector<std::string> FileNames() const;
    // Writes the bytes as the file `name` in the folder and returns its full name.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string path_;
};

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
// A text file's contents; empty when it cannot be read, as a file not yet written.
std::string FileText(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
