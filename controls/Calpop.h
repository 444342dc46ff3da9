#pragma once
// The calendar popup of a date edit: a borderless modal form that draws a month and is
// driven by keys and the mouse.

#include <string>

#include "norvane/platform/ui/AccessibleGrid.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

class TDateEdit;

// Weekday names, Sunday first.
extern const char* const DayNames[7];

// The calendar a date edit drops down: a month of days to choose one from, with the keys
// and the mouse. Screen readers read it as a table of the month's days, the chosen one
// focused.
class TfrmCalPop : public TForm, public TAccessibleGrid {
public:
    // The calendar is drawn in "MS Sans Serif" at fontSize points (6 unless the date edit
    // asks for another size); every part of it is measured from that font.
    explicit TfrmCalPop(TDateEdit* edit, int32_t fontSize = 6);

    void FormKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
    void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    void FormMouseMove(TObject* sender, TShiftState shift, int32_t x, int32_t y);
    void FormMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    void FormPaint(TObject* sender);
    void FormCancel(TObject* sender);

    TDateEdit* Edit() const { return edit_; }
    double CurDate() const { return curDate_; }
    int32_t CellWidth() const { return cellWidth_; }
    int32_t RowHeight() const { return rowHeight_; }
    int32_t CurrentCell() const { return currentCell_; }
    int32_t PreviousCell() const { return previousCell_; }
    bool Tracking() const { return tracking_; }
    // Cell 1 to 42 of the six weeks shown; two blanks where no day falls.
    const std::string& Cells(int32_t index) const { return cells_.at(index - 1); }
    // The cell under a point of the day grid, or -1.
    int32_t CellAt(int32_t x, int32_t y) const;
    TRect CellRect(int32_t index) const;
    // The month arrows: square boxes in the title row, as high as the row leaves room
    // for, so that neither they nor their click areas reach the weekday row.
    TRect PrevMonthRect() const;
    TRect NextMonthRect() const;
    void MoveDate(int32_t delta);
    void HighlightCell(int32_t index);
    void Paint() override;
    // The heading of a weekday column as painted: the classic two letters, or the
    // locale's short name when the date edit asks for it.
    std::string WeekdayCaption(int32_t column) const;

    std::string GridName() const override;
    int32_t GridRows() const override { return 6; }
    int32_t GridColumns() const override { return 7; }
    std::string GridColumnName(int32_t column) const override;
    std::string GridCellName(int32_t row, int32_t column) const override;
    TRect GridCellRect(int32_t row, int32_t column) const override { return CellRect(row * 7 + column + 1); }
    int32_t GridCurrent() const override { return currentCell_ - 1; }

private:
    int32_t FirstCell() const;
    int32_t MonthLength(int32_t year, int32_t month) const;
    void FillCells();
    bool HoldsDay(int32_t cell) const;

    TDateEdit* edit_;
    double curDate_ = 0;
    int32_t year_ = 0, month_ = 0, day_ = 0, oldYear_ = 0, oldMonth_ = 0;
    int32_t cellWidth_ = 0, rowHeight_ = 0, currentCell_ = 0, previousCell_ = 0;
    std::vector<std::string> cells_ = std::vector<std::string>(42, "  ");
    bool tracking_ = false;
};

}  // namespace norvane
