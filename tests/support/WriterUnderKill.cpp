// Writes one of the program's files over and over, the two versions in turn, until it is killed; with "once",
// writes version 0 once and ends. Run as WRITER FOLDER [once].
#include <cstdio>
#include <string_view>

#include "platform/base/SysUtils.h"
#include "tests/support/KilledWriters.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string_view name = argv[1];
    const bool once = argc > 3 && std::string_view(argv[3]) == "once";
    for (const Writer writer : AllWriters()) {
        if (name != FileOf(writer).WriterName)
            continue;
        try {
            for (int version = 0;; version = 1 - version) {
                WriteVersion(writer, argv[2], version);
                if (once)
                    return 0;
            }
        } catch (const Exception& error) {
            std::fprintf(stderr, "%s\n", error.Message.c_str());
            return 1;
        }
    }
    return 2;
}
