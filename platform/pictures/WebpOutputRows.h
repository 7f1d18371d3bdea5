#pragma once
#include <cstddef>
#include <cstdint>

// Room for a whole decoded picture's rows, `stride` bytes apart, of which only the rows being decoded take
// memory: the room is reserved, not committed, and the rows already used are given back to the kernel, so
// that a picture decoded from top to bottom holds a band of rows rather than the whole picture.
class WebpOutputRows {
public:
    WebpOutputRows(std::size_t stride, int height);
    ~WebpOutputRows();
    WebpOutputRows(const WebpOutputRows&) = delete;
    WebpOutputRows& operator=(const WebpOutputRows&) = delete;

    std::uint8_t* Data() { return data_; }
    std::size_t Size() const { return size_; }
    // Gives back the whole pages of the rows above `row`; their bytes read as zeros afterwards.
    void ReleaseRowsAbove(int row);

private:
    std::uint8_t* data_;
    std::size_t size_;
    std::size_t stride_;
    std::size_t released_ = 0;  // bytes from the start already given back, a whole number of pages
};
