#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/base/FileReplace.h"
#include "resources/generator/LayoutBinding.h"

// Usage: pulvane_layout_binder <form.layout> <Binding.h> <header of the form's class> <binding's name>
// Writes the header that binds the layout's controls and handlers to the form's class; a layout it cannot
// read fails the build, in the compiler's "file:line: error:" form.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " <form.layout> <Binding.h> <header of the form's class> <name>\n";
        return 2;
    }
    const std::string layoutPath = argv[1];
    const std::string headerPath = argv[2];
    std::ifstream in(layoutPath, std::ios::binary);
    std::ostringstream layout;
    layout << in.rdbuf();
    if (!in) {
        std::cerr << layoutPath << ": error: cannot read the layout\n";
        return 1;
    }
    std::string header;
    try {
        header = LayoutBindingHeader(ReadLayoutNames(layout.str()), argv[3], argv[4]);
    } catch (const std::runtime_error& error) {
        std::cerr << layoutPath << ":" << error.what() << "\n";
        return 1;
    }
    try {
        ReplaceFileContents(headerPath, header);
    } catch (const Exception& error) {
        std::cerr << headerPath << ": error: " << error.Message << '\n';
        return 1;
    }
    return 0;
}
