#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The program's writers of whole files, each writing one of two versions of its file in a folder, for tests that
// kill a writer at random moments and look at what it left.
enum class Writer { Wallpaper, Settings, Autostart, ThumbnailCache };

struct WrittenFile {
    const char* WriterName;  // as the writer program takes it
    std::string Target;      // the file written, relative to the folder
    std::string UsersFile;   // a file of the user's beside it, which no writer may touch
};

WrittenFile FileOf(Writer writer);
std::vector<Writer> AllWriters();

// Writes version 0 or 1 of the writer's file in the folder, as the program does.
void WriteVersion(Writer writer, const std::filesystem::path& folder, int version);
