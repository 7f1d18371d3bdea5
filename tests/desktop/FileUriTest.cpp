#include "platform/desktop/FileUri.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(FileUri, EncodesEveryByteButUnreservedCharactersAndSlashes)
{
    // Control bytes get two uppercase digits as well: a newline is %0A.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ala/.cache/pulvane/wallpaper-Ab3_x~.png", "file:///home/ala/.cache/pulvane/wallpaper-Ab3_x~.png"},
        {"/a b/'c' \"d\"/100%/#?&=+,;:@$!*()[]\\", "file:///a%20b/%27c%27%20%22d%22/100%25/"
                                                   "%23%3F%26%3D%2B%2C%3B%3A%40%24%21%2A%28%29%5B%5D%5C"},
        {"/Źdźbło żółć.png", "file:///%C5%B9d%C5%BAb%C5%82o%20%C5%BC%C3%B3%C5%82%C4%87.png"},
        {"/new\nline\x7f", "file:///new%0Aline%7F"},
    };
    for (const auto& [path, uri] : cases)
        EXPECT_EQ(FileUri(path), uri) << path;
}

}  // namespace
