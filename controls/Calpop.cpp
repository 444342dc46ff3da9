/*
 * Shows a borderless month calendar next to a date edit and lets keys or mouse pick a day.
 * curDate_ is the master value: the constructor takes it from the edit's text, MoveDate shifts it
 * by whole days and derives the year, month, day, current cell and cell texts from it, and
 * FormPaint draws from those. Key and mouse handlers call MoveDate first and HighlightCell after
 * it, so the repaint sees the new state. Cells are numbered 1 to 42, seven to a week, and
 * painting, hit testing and naming share that numbering. The edit receives the date on Return or
 * when a tracked mouse press is released; Escape leaves it as it was.
 */
#include "norvane/controls/Calpop.h"

#include <algorithm>
#include <cmath>

#include "norvane/controls/Dateedit.h"
#include "norvane/platform/core/Conversions.h"

namespace norvane {

// Indexed by grid column, so the order has to match DayOfWeek, whose 1 is column 0. One literal is
// split after its hex escapes because the "e" that follows is itself a hex digit and would be read
// as part of the escape.
const char* const DayNames[7] = {"Ne", "Po", "Ut", "Sr", "\xC4\x8C" "e", "Pe", "Su"};

namespace {
// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

// The edit is used at once for its text and position and later through edit_, so it must not be
// null and must outlive the form.
TfrmCalPop::TfrmCalPop(TDateEdit* edit, int32_t fontSize) : TForm(edit), edit_(edit) {
    SetBorderStyle(bsNone);
    // The button face and its text pair in every palette (a fixed grey would put light
    // text on it in a dark one).
    SetColor(clBtnFace);
    SetKeyPreview(true);
    SetOnKeyDown([this](TObject* s, uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); });
    SetOnMouseDown([this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) { FormMouseDown(s, b, sh, x, y); });
    SetOnMouseMove([this](TObject* s, TShiftState sh, int32_t x, int32_t y) { FormMouseMove(s, sh, x, y); });
    SetOnMouseUp([this](TObject* s, TMouseButton b, TShiftState sh, int32_t x, int32_t y) { FormMouseUp(s, b, sh, x, y); });
    SetOnShow([this](TObject*) { TellGridCurrent(this); });

    TCanvas& c = Canvas();
    c.Font().SetName("MS Sans Serif");
    c.Font().SetSize(fontSize);
    // FormPaint resets the canvas from the form's font, so that font has to equal the one measured
    // below, or the text would no longer fit the cells.
    Font().Assign(&c.Font());
    c.SetPenColor(clWindowText);
    double width = c.AverageCharWidth(), height = c.TextHeight("Wg");
    // Halves round to even, as the platform's Round did.
    cellWidth_ = static_cast<int32_t>(std::nearbyint(width + 6 * width * 0.1));
    rowHeight_ = static_cast<int32_t>(std::nearbyint(height + height * (1.0 / 3.0)));
    // Eight rows are the title, the weekday names and six weeks; 21 cell widths are seven columns
    // of three, with 4 pixels of margin at each side. An average character width of 6 gives 9.6,
    // so a cell width of 10 and a form 218 pixels wide.
    int32_t h = 8 * rowHeight_ + 2, w = 21 * cellWidth_ + 8;

    TPoint p1 = edit->ClientToScreen({0, 0});
    TPoint p2 = edit->ClientToScreen({edit->ClientWidth(), edit->ClientHeight()});
    // Normally one pixel in from the edit's left edge; where that would run off the right of the
    // screen, the form is pushed back to end one pixel before it.
    int32_t left = p1.X + 1 + w <= Screen().Width() ? p1.X + 1 : Screen().Width() - w - 1;
    // Without room below the edit, the form sits above it, its bottom at the edit's top.
    int32_t top = p2.Y + 1 + h <= Screen().Height() ? p2.Y + 1 : p1.Y - h;
    SetBounds(left, top, w, h);

    // Empty text and text that does not parse both start the calendar at today's date.
    if (edit->Text().empty() || !edit->TryTextToDate(edit->Text(), curDate_)) curDate_ = norvane::Date();
    DecodeDate(curDate_, year_, month_, day_);
    // FirstCell reads year_ and month_, so this has to follow DecodeDate. In a month that starts
    // in cell 4, the 15th is in cell 18.
    currentCell_ = FirstCell() + day_ - 1;
    previousCell_ = 0;
    FillCells();
    tracking_ = false;
}

// The month must be 1 to 12, as it indexes the table unchecked; the year matters for February
// alone.
int32_t TfrmCalPop::MonthLength(int32_t year, int32_t month) const {
    static const int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// The cell of the month's first day, 1 to 7, which is also the offset between day numbers and
// cells: day = cell - FirstCell() + 1.
int32_t TfrmCalPop::FirstCell() const { return DayOfWeek(EncodeDate(year_, month_, 1)); }

void TfrmCalPop::FillCells() {
    int32_t first = FirstCell(), length = MonthLength(year_, month_);
    // With the first day in cell 4 and 30 days, cells 4 to 33 get "1" to "30" and the rest blanks.
    // Six weeks are enough for the longest case, 31 days from cell 7, which ends in cell 37.
    for (int32_t i = 1; i <= 42; ++i)
        cells_[i - 1] = i >= first && i <= first + length - 1 ? std::to_string(i - first + 1) : std::string("  ");
}

bool TfrmCalPop::HoldsDay(int32_t cell) const {
    int32_t first = FirstCell();
    return cell >= first && cell < first + MonthLength(year_, month_);
}

// Moves by days, across month and year ends as needed. The old year and month are kept for
// comparison, since the cell texts change only with the month shown.
void TfrmCalPop::MoveDate(int32_t delta) {
    previousCell_ = currentCell_;
    oldYear_ = year_;
    oldMonth_ = month_;
    curDate_ += delta;
    DecodeDate(curDate_, year_, month_, day_);
    currentCell_ = FirstCell() + day_ - 1;
    if (year_ != oldYear_ || month_ != oldMonth_) FillCells();
}

void TfrmCalPop::HighlightCell(int32_t /*index*/) {
    // The whole calendar is painted at once; the cell that was current before is drawn
    // plainly then, and the current one highlighted.
    Invalidate();
    TellGridCurrent(this);
}

std::string TfrmCalPop::WeekdayCaption(int32_t column) const {
    return edit_->LocaleDayNames() ? FormatSettings().ShortDayNames[column] : std::string(DayNames[column]);
}

std::string TfrmCalPop::GridName() const { return FormatDate("mmmm yyyy", curDate_); }

// Unlike WeekdayCaption, this uses the long locale names whatever the edit's setting, and answers
// an empty string for a column outside 0 to 6.
std::string TfrmCalPop::GridColumnName(int32_t column) const {
    return column >= 0 && column < 7 ? FormatSettings().LongDayNames[column] : std::string();
}

std::string TfrmCalPop::GridCellName(int32_t row, int32_t column) const {
    const int32_t cell = row * 7 + column + 1;
    // The column needs its own check, because column 7 would otherwise pass as the first cell of
    // the next row. A bad row gives a cell that HoldsDay turns down.
    if (column < 0 || column >= 7 || !HoldsDay(cell)) return {};
    return FormatDate("dddd d mmmm yyyy", EncodeDate(year_, month_, cell - FirstCell() + 1));
}

void TfrmCalPop::FormCancel(TObject* /*sender*/) {
    tracking_ = false;
    SetModalResult(-1);
}

void TfrmCalPop::FormKeyDown(TObject* sender, uint16_t& key, TShiftState /*shift*/) {
    switch (key) {
        case VK_RETURN:
            edit_->SetDate(curDate_);
            SetModalResult(mrOk);
            return;
        case VK_ESCAPE:
            FormCancel(sender);
            return;
        case VK_PRIOR: {
            int32_t prevMonth = month_ == 1 ? 12 : month_ - 1;
            int32_t prevYear = month_ == 1 ? year_ - 1 : year_;
            // Going back by the length of the month before keeps the day number where that month
            // has such a day: 15 March 2023 less 28 days is 15 February.
            MoveDate(-MonthLength(prevYear, prevMonth));
            HighlightCell(currentCell_);
            return;
        }
        case VK_NEXT:
            // The same forwards with the length of the month shown: 15 January plus 31 days is 15
            // February.
            MoveDate(MonthLength(year_, month_));
            HighlightCell(currentCell_);
            return;
        case VK_END:  // a year back
            if (IsLeapYear(year_) && month_ > 3) MoveDate(-1);
            MoveDate(-365);
            if (IsLeapYear(year_) && month_ < 3) MoveDate(-1);
            HighlightCell(currentCell_);
            return;
        case VK_HOME:  // a year forward
            if (IsLeapYear(year_) && month_ < 3) MoveDate(1);
            MoveDate(365);
            if (IsLeapYear(year_) && month_ > 3) MoveDate(1);
            HighlightCell(currentCell_);
            return;
        case VK_LEFT: MoveDate(-1); break;
        case VK_RIGHT: MoveDate(1); break;
        case VK_UP: MoveDate(-7); break;
        case VK_DOWN: MoveDate(7); break;
        default: return;
    }
    HighlightCell(currentCell_);
}

TRect TfrmCalPop::CellRect(int32_t index) const {
    // Row 1 is the first week. It starts two row heights down, below the title and the weekday
    // names. Cell 11 gives row 2, column 3.
    int32_t r = (index - 1) / 7 + 1, c = (index - 1) % 7;
    int32_t x = 4 + 3 * cellWidth_ * c;
    return Rect(x, (r + 1) * rowHeight_ + 2, x + 3 * cellWidth_, (r + 2) * rowHeight_ + 2);
}

TRect TfrmCalPop::PrevMonthRect() const {
    // The arrow boxes are squares that follow the row height, never under 5 pixels. Painting, the
    // title's width and the mouse test all take them from these two methods, so a change here
    // reaches all three.
    int32_t size = std::max(5, rowHeight_ - 2);
    return Rect(4, 2, 4 + size, 2 + size);
}

TRect TfrmCalPop::NextMonthRect() const {
    int32_t size = std::max(5, rowHeight_ - 2);
    int32_t right = 21 * cellWidth_ + 5;
    return Rect(right - size, 2, right, 2 + size);
}

// The way back from a point to a cell, or -1 outside the six weeks. It uses the same margins and
// sizes as CellRect, so the two must change together.
int32_t TfrmCalPop::CellAt(int32_t x, int32_t y) const {
    if (!(x > 4 && x < 21 * cellWidth_ + 4 && y > 2 * rowHeight_ + 2 && y < 8 * rowHeight_ + 2)) return -1;
    // With a row height of 20, y = 65 gives 63 / 20 - 1 = 2.15, so row 2. The bounds above keep
    // the result within 1 to 6.
    int32_t row = static_cast<int32_t>(std::trunc(static_cast<double>(y - 2) / rowHeight_ - 1));
    int32_t c = 0;
    while (c < 6 && x > 4 + 3 * cellWidth_ * (c + 1)) ++c;
    return (row - 1) * 7 + c + 1;
}

void TfrmCalPop::FormMouseDown(TObject* sender, TMouseButton /*button*/, TShiftState shift, int32_t x, int32_t y) {
    auto inBox = [&](TRect r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; };
    uint16_t key;
    if (inBox(PrevMonthRect())) {
        // The arrows act as Page Up and Page Down. They return before tracking_ is set, so a click
        // on one does not close the form when the button is released.
        key = VK_PRIOR;
        FormKeyDown(sender, key, shift);
        return;
    }
    if (inBox(NextMonthRect())) {
        key = VK_NEXT;
        FormKeyDown(sender, key, shift);
        return;
    }
    int32_t cell = CellAt(x, y);
    if (cell < 0) return;
    tracking_ = true;
    if (HoldsDay(cell)) {
        // Both cells lie in the month shown, so their difference is a number of days: from cell 18
        // to cell 20 is two days on.
        MoveDate(cell - currentCell_);
        HighlightCell(cell);
    } else {
        // A press on a blank cell must not count as a choice, or the release would close the form
        // with the old date.
        tracking_ = false;
    }
}

void TfrmCalPop::FormMouseMove(TObject* /*sender*/, TShiftState /*shift*/, int32_t x, int32_t y) {
    if (!tracking_) return;
    int32_t cell = CellAt(x, y);
    // Dragging over blanks or outside the grid keeps the last day reached, and staying within the
    // same cell causes no repaint.
    if (cell < 0 || !HoldsDay(cell) || cell == currentCell_) return;
    MoveDate(cell - currentCell_);
    HighlightCell(cell);
}

void TfrmCalPop::FormMouseUp(TObject* /*sender*/, TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
    if (!tracking_) return;
    tracking_ = false;
    // The date comes from the last move, not from where the button is released, so letting go
    // outside the grid still takes the last day reached.
    edit_->SetDate(curDate_);
    SetModalResult(mrOk);
}

void TfrmCalPop::Paint() { FormPaint(this); }

void TfrmCalPop::FormPaint(TObject* /*sender*/) {
    TCanvas& c = Canvas();
    int32_t w = ClientWidth(), h = ClientHeight();
    c.SetBrushColor(Color());
    c.FillRect(Rect(0, 0, w, h));
    // Frame, with a light edge at the left and top and a dark one at the right and bottom.
    c.SetPenStyle(psSolid);
    c.SetPenWidth(1);
    c.SetPenColor(clWindowText);
    c.SetBrushStyle(bsClear);
    c.Rectangle(Rect(0, 0, w, h));
    c.SetPenColor(clWindow);
    c.MoveTo(1, h - 2);
    c.LineTo(1, 1);
    c.LineTo(w - 2, 1);
    c.SetPenColor(clInactiveCaption);
    c.MoveTo(w - 2, 1);
    c.LineTo(w - 2, h - 2);
    c.LineTo(1, h - 2);

    // Title.
    c.Font().Assign(&Font());
    // Bold and the text colour are set on the canvas's copy; the form's own font stays plain for
    // the next paint.
    c.Font().SetStyle(TFontStyles{fsBold});
    c.Font().SetColor(clBtnText);
    TRect title = Rect(PrevMonthRect().Right, 2, NextMonthRect().Left, rowHeight_);
    c.SetBrushColor(clBtnFace);
    c.FillRect(title);
    c.SetBrushStyle(bsClear);
    c.DrawText(FormatDate("dd. mmmm yyyy.", curDate_), title, DT_SINGLELINE | DT_BOTTOM | DT_VCENTER | DT_CENTER);

    // Weekday names and the etched line under them.
    for (int32_t i = 0; i < 7; ++i) {
        TRect r = Rect(4 + 3 * cellWidth_ * i, rowHeight_ + 2, 4 + 3 * cellWidth_ * (i + 1), 2 * rowHeight_ + 2);
        c.DrawText(WeekdayCaption(i), r, DT_SINGLELINE | DT_CENTER);
    }
    c.SetPenColor(clInactiveCaption);
    c.MoveTo(4, 2 * rowHeight_ - 1);
    c.LineTo(21 * cellWidth_ + 4, 2 * rowHeight_ - 1);
    c.SetPenColor(clWindow);
    c.MoveTo(4, 2 * rowHeight_);
    c.LineTo(21 * cellWidth_ + 4, 2 * rowHeight_);

    // Days.
    c.Font().SetStyle({});
    for (int32_t i = 1; i <= 42; ++i) {
        TRect r = CellRect(i);
        c.DrawText(cells_[i - 1], r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }

    // The month arrows.
    auto arrowBox = [&](TRect box, bool left) {
        c.SetBrushColor(clBtnFace);
        c.SetPenColor(clWindowText);
        c.Rectangle(box);
        c.SetPenColor(clWindow);
        c.MoveTo(box.Left + 1, box.Bottom - 2);
        c.LineTo(box.Left + 1, box.Top + 1);
        c.LineTo(box.Right - 2, box.Top + 1);
        c.SetPenColor(clInactiveCaption);
        c.MoveTo(box.Right - 2, box.Top + 1);
        c.LineTo(box.Right - 2, box.Bottom - 2);
        c.LineTo(box.Left + 1, box.Bottom - 2);
        c.SetPenColor(clWindowText);
        c.SetBrushColor(clWindowText);
        // The triangle keeps to the box's middle, a fifth of the box (at least 3 pixels) in
        // from its edges, whatever the box's size.
        int32_t inset = std::max(3, box.Width() / 5);
        // Right and Bottom lie one past the box's last pixel, hence the extra 1. A box from 2 to
        // 20 with an inset of 3 gives a top of 5, a bottom of 16 and a tip at 10.
        int32_t top = box.Top + inset, bottom = box.Bottom - inset - 1, middle = (top + bottom) / 2;
        int32_t nearX = box.Left + inset, farX = box.Right - inset - 1;
        if (left) c.Polygon({{farX, top}, {farX, bottom}, {nearX, middle}});
        else c.Polygon({{nearX, top}, {nearX, bottom}, {farX, middle}});
        c.SetBrushColor(clBtnFace);
    };
    arrowBox(PrevMonthRect(), true);
    arrowBox(NextMonthRect(), false);

    // The current day, bold in a sunken edge.
    if (currentCell_ >= 1 && currentCell_ < 42 && HoldsDay(currentCell_)) {
        TRect r = CellRect(currentCell_);
        c.Font().SetStyle(TFontStyles{fsBold});
        c.SetBrushStyle(bsClear);
        c.DrawText(cells_[currentCell_ - 1], r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        // Dark at the left and top, light at the right and bottom: the reverse of the form's
        // frame, which makes the cell look pressed in.
        c.SetPenColor(clInactiveCaption);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Left, r.Top);
        c.LineTo(r.Right - 1, r.Top);
        c.SetPenColor(clWindow);
        c.LineTo(r.Right - 1, r.Bottom - 1);
        c.LineTo(r.Left, r.Bottom - 1);
        c.SetPenColor(clWindowText);
        c.Font().SetStyle({});
    }
}

}  // namespace norvane
