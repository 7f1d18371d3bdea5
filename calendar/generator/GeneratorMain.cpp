#include <fstream>
#include <iostream>
#include <sstream>

#include "calendar/generator/GenerateNameDayTable.h"
#include "calendar/generator/NameDayRecord.h"
#include "platform/base/FileReplace.h"

// Usage: pulvane_nameday_generator <imieniny.tsv> <NameDayTable.cpp>. Where the data breaks a rule, it says
// where and which, in the compiler's "file:line: error:" form, writes nothing and fails the build.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <imieniny.tsv> <NameDayTable.cpp>\n";
        return 2;
    }
    const std::string dataPath = argv[1];
    const std::string sourcePath = argv[2];

    std::ifstream data(dataPath, std::ios::binary);
    if (!data) {
        std::cerr << dataPath << ": error: cannot read the name-day data\n";
        return 1;
    }
    std::stringstream text;
    text << data.rdbuf();

    std::string source;
    try {
        source = GenerateNameDayTable(text.str());
    } catch (const NameDayDataError& error) {
        std::cerr << dataPath;
        if (error.Line > 0)
            std::cerr << ':' << error.Line;
        std::cerr << ": error: " << error.what() << '\n';
        return 1;
    }

    try {
        ReplaceFileContents(sourcePath, source);
    } catch (const Exception& error) {
        std::cerr << sourcePath << ": error: " << error.Message << '\n';
        return 1;
    }
    return 0;
}
