// Runs a fuzz target over the files of its corpus, for builds without libFuzzer: every file that once
// made a target fail stays a test.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int argument = 1; argument < argc; ++argument) {
        if (fs::is_directory(argv[argument])) {
            for (const auto& file : fs::recursive_directory_iterator(argv[argument]))
                if (file.is_regular_file())
                    inputs.push_back(file.path());
        } else {
            inputs.push_back(argv[argument]);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER-OR-FILE...\n", argv[0]);
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
