#pragma once
#include <optional>
#include <string>

namespace backend {

// While it lives, the X input method that SDL opens as its video starts reads no compose table. The program
// takes no text, and parsing the table of the user's locale (en_US.UTF-8's has some six thousand sequences)
// was a quarter of the time to the first window. Xlib takes the table's file from XCOMPOSEFILE, which this
// points at an empty file; the user's own value, or its absence, is put back when it ends, so that the
// programs started later (the web browser of the link) compose as the user set. The environment is changed
// only while the program runs no other thread, as another thread's getenv must never meet a setenv.
class WithoutComposeTable {
public:
    WithoutComposeTable();
    ~WithoutComposeTable();
    WithoutComposeTable(const WithoutComposeTable&) = delete;
    WithoutComposeTable& operator=(const WithoutComposeTable&) = delete;

private:
    bool changed_ = false;
    std::optional<std::string> before_;
};

}  // namespace backend
