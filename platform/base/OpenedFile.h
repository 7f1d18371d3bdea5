#pragma once
#include <cstdio>
#include <memory>

// A C stream, closed when this goes. Where the close can fail in a way that matters (a file being written),
// the owner closes it itself with std::fclose(file.release()) and looks at the result.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenedFile = std::unique_ptr<std::FILE, FileCloser>;
