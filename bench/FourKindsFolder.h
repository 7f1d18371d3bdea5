#pragma once
#include <filesystem>

// A folder of `count` pictures of one size in four kinds, one after another: baseline 4:2:0 JPEG,
// progressive JPEG, PNG and WebP. They are hard links to one file of each kind, made once in the pictures
// folder: without a thumbnail cache every name is decoded anew, as distinct files would be, while the disk
// holds four. Made afresh in the work folder on each call.
std::filesystem::path FourKindsFolder(const std::filesystem::path& work, int width, int height, int count);
