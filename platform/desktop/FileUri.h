#pragma once
#include <string>

// The file URI of an absolute path: "file://" and the path, every byte of it percent-encoded but the
// unreserved ASCII characters and "/". Spaces, quotes, "%" and UTF-8 letters all come through whatever
// reads the URI back, and the URI needs no quoting of its own in any string it is put into.
std::string FileUri(const std::string& absolutePath);
