#pragma once
#include <cstddef>
#include <cstdint>

// Room for a decoded picture's rows, `stride` bytes apart, through which the decoder writes a window of rows
// rather than the whole picture: row r lies at Origin() + r * stride, and moving the window down keeps the
// rows still needed at the start of the room, where the decoder then writes its next rows over the pages of
// the rows already used. A picture decoded from top to bottom so holds its longest stretch of rows in flight
// on pages taken once: in a virtual machine, taking a fresh page costs more than decoding its pixels. The room
// is reserved for the whole picture, not committed, so that a stretch of any length fits.
class WebpOutputRows {
public:
    WebpOutputRows(std::size_t stride, int height);
    ~WebpOutputRows();
    WebpOutputRows(const WebpOutputRows&) = delete;
    WebpOutputRows& operator=(const WebpOutputRows&) = delete;

    // Where row 0 would lie, for the decoder, which writes row r at Origin() + r * stride: while the window
    // starts below row 0 it lies before the room, and only rows of the window may be written through it.
    std::uint8_t* Origin() const;
    // Row `row` of the window.
    const std::uint8_t* Row(int row) const { return Origin() + stride_ * static_cast<std::size_t>(row); }
    // The whole picture's bytes, as the decoder checks them.
    std::size_t Size() const { return size_; }
    // Moves the window down to row `first`, keeping the written rows from there to `end` (first <= end):
    // the rows above `first` are gone, and the next rows written take the places of the rows after `end`.
    // The pages past twice the window's latest stretch of rows are given back.
    void MoveWindowTo(int first, int end);

private:
    std::uint8_t* data_;
    std::size_t size_;
    std::size_t stride_;
    int first_ = 0;         // the row at the start of the room
    int end_ = 0;           // the end of the rows written when the window last moved
    std::size_t held_ = 0;  // the bytes from the room's start that may hold pages, a whole number of pages
};
