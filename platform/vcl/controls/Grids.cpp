#include "platform/vcl/controls/Grids.h"

#include <algorithm>

namespace {
constexpr int ArrowButtonHeight = 16;
constexpr int MinimumThumbHeight = 8;
}  // namespace

TDrawGrid::TDrawGrid(TComponent* owner) : TControl(owner) { SetColor(clWindow); }

void TDrawGrid::SetRowCount(int rows)
{
    // The count changes first because both clamps below depend on it. At least one row keeps
    // rowCount_ - 1 from going negative.
    Change(rowCount_, std::max(rows, 1));
    SetRow(std::min(row_, rowCount_ - 1));
    SetTopRow(topRow_);
}

void TDrawGrid::SetRow(int row)
{
    Change(row_, std::clamp(row, 0, rowCount_ - 1));
    ScrollIntoView(row_);
}

void TDrawGrid::SetTopRow(int row) { Change(topRow_, std::clamp(row, 0, MaxTopRow())); }

TRect TDrawGrid::ClientRect() const
{
    return Rect(BorderWidth, BorderWidth, Width() - BorderWidth - ScrollBarWidth, Height() - BorderWidth);
}

TRect TDrawGrid::ScrollBarRect() const
{
    return Rect(Width() - BorderWidth - ScrollBarWidth, BorderWidth, Width() - BorderWidth, Height() - BorderWidth);
}

int TDrawGrid::VisibleRows() const
{
    // Never less than 1, so paging always has a step and a partly visible row still counts.
    return DefaultRowHeight > 0 ? std::max(ClientRect().Height() / DefaultRowHeight, 1) : 1;
}

int TDrawGrid::MaxTopRow() const { return std::max(rowCount_ - VisibleRows(), 0); }

void TDrawGrid::ScrollIntoView(int row)
{
    // Scrolls as little as needed: with 5 visible rows from 0, row 7 makes 3 the top row.
    if (row < topRow_)
        SetTopRow(row);
    else if (row >= topRow_ + VisibleRows())
        SetTopRow(row - VisibleRows() + 1);
}

TRect TDrawGrid::ThumbRect() const
{
    const TRect bar = ScrollBarRect();
    const int trackTop = bar.Top + ArrowButtonHeight;
    const int track = bar.Bottom - ArrowButtonHeight - trackTop;
    // No thumb when all rows fit or the track is too short; this also keeps MaxTopRow from being a
    // zero divisor below.
    if (MaxTopRow() == 0 || track <= MinimumThumbHeight)
        return {};
    // With a track of 168, 20 rows and 5 visible, the thumb is 42 high; at top row 5 of 15 it lies
    // 126 * 5 / 15 = 42 below the track's top.
    const int thumb = std::max(track * VisibleRows() / rowCount_, MinimumThumbHeight);
    const int top = trackTop + (track - thumb) * topRow_ / MaxTopRow();
    return Rect(bar.Left, top, bar.Right, top + thumb);
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const TRect bar = ScrollBarRect();
    // Recorded before the button is tested, since Click and DblClick get no position and rely on
    // it.
    pressOnScrollBar_ = bar.Contains(x, y);
    if (pressOnScrollBar_) {
        if (button != mbLeft)
            return;
        // An empty thumb has no height, which rules out both dragging and paging.
        const TRect thumb = ThumbRect();
        if (y < bar.Top + ArrowButtonHeight)
            SetTopRow(topRow_ - 1);
        else if (y >= bar.Bottom - ArrowButtonHeight)
            SetTopRow(topRow_ + 1);
        else if (thumb.Contains(x, y))
            dragOffset_ = y - thumb.Top;
        else if (thumb.Height() > 0)
            SetTopRow(y < thumb.Top ? topRow_ - VisibleRows() : topRow_ + VisibleRows());
        return;
    }
    const TRect client = ClientRect();
    if (client.Contains(x, y) && DefaultRowHeight > 0) {
        // With top row 3 and height 60, a press 130 below the client's top gives 3 + 2 = 5. A
        // press below the last row keeps the selection.
        const int row = topRow_ + (y - client.Top) / DefaultRowHeight;
        if (row < rowCount_)
            SetRow(row);
    }
    TControl::MouseDown(button, shift, x, y);
}

void TDrawGrid::MouseMove(TShiftState shift, int, int y)
{
    if (dragOffset_ < 0 || !(shift & ssLeft))
        return;
    const TRect bar = ScrollBarRect();
    const int trackTop = bar.Top + ArrowButtonHeight;
    const int free = bar.Bottom - ArrowButtonHeight - trackTop - ThumbRect().Height();
    if (free <= 0)
        return;
    // The row whose thumb position lies nearest to where the thumb has been dragged.
    const int offset = y - dragOffset_ - trackTop;
    // Adding half of free rounds to the nearest row: offset 40 of 126 with 15 top rows gives 663 /
    // 126 = 5.
    SetTopRow((offset * MaxTopRow() + free / 2) / free);
}

void TDrawGrid::MouseUp(TMouseButton, TShiftState, int, int) { dragOffset_ = -1; }

void TDrawGrid::MouseWheel(int steps) { SetTopRow(topRow_ - steps); }

void TDrawGrid::KeyDown(TNavigationKey key)
{
    switch (key) {
    case TNavigationKey::Up: SetRow(row_ - 1); break;
    case TNavigationKey::Down: SetRow(row_ + 1); break;
    case TNavigationKey::PageUp: SetRow(row_ - VisibleRows()); break;
    case TNavigationKey::PageDown: SetRow(row_ + VisibleRows()); break;
    case TNavigationKey::Home: SetRow(0); break;
    case TNavigationKey::End: SetRow(rowCount_ - 1); break;
    }
}

void TDrawGrid::Click()
{
    if (!pressOnScrollBar_)
        TControl::Click();
}

void TDrawGrid::DblClick()
{
    if (!pressOnScrollBar_)
        TControl::DblClick();
}
