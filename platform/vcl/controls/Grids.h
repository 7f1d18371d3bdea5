#pragma once
#include <functional>

#include "platform/vcl/controls/Controls.h"

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = std::function<void(TObject* sender, int col, int row, const TRect& rect, TGridDrawState state)>;

// A grid of one column of equal cells, drawn by the program through OnDrawCell, inside a sunken border with
// a vertical scroll bar. A press selects the row under the pointer; the wheel, the scroll bar and the arrow
// keys move through the rows.
class TDrawGrid : public TControl {
public:
    static constexpr int BorderWidth = 2;
    static constexpr int ScrollBarWidth = 16;

    explicit TDrawGrid(TComponent* owner);

    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);  // never fewer than 1
    int Row() const { return row_; }
    void SetRow(int row);
    TGridRect Selection() const { return {0, row_, 0, row_}; }
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int DefaultColWidth = 80;
    int DefaultRowHeight = 60;
    int GridLineWidth = 0;
    bool DefaultDrawing = false;
    TDrawCellEvent OnDrawCell;

    // The canvas that OnDrawCell draws on, in the grid's client coordinates; valid only while painting.
    TCanvas* Canvas() const { return paintCanvas_; }
    // Rows that fit whole in the client area.
    int VisibleRows() const;
    TRect ClientRect() const;
    TRect ScrollBarRect() const;
    // The scroll bar's thumb in the grid's coordinates.
    TRect ThumbRect() const;

    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseWheel(int steps) override;
    void KeyDown(TNavigationKey key) override;
    void Click() override;
    void DblClick() override;

protected:
    bool CapturesMouse() const override { return true; }
    bool TakesKeys() const override { return true; }

private:
    int MaxTopRow() const;
    void ScrollIntoView(int row);

    int rowCount_ = 5;
    int row_ = 0;
    int topRow_ = 0;
    TCanvas* paintCanvas_ = nullptr;
    // The scroll bar lies outside the grid's client area: pressing it scrolls and raises no grid events.
    bool pressOnScrollBar_ = false;
    // While the thumb is dragged: the pointer's offset from the thumb's top.
    int dragOffset_ = -1;
};
