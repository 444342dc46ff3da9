/*
 * Drives the calendar popup of a date edit: its geometry, paging by mouse, date keys, accepting
 * and cancelling, and the table a screen reader gets. The fixture keeps one shown form with an
 * edit; a popup is built on that edit, starts from its date and writes the chosen date back when
 * accepted. Tests that open the popup through the edit's button queue their input with Later
 * beforehand, because Click returns after the popup has closed.
 */
#include <gtest/gtest.h>

#include "RealLocales.h"
#include "TestSupport.h"

#include "norvane/controls/Calpop.h"
#include "norvane/controls/Dateedit.h"
#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using norvane::test::RealLocales;
using namespace norvane::uitest;

namespace {

class CalendarPopup : public ::testing::Test {
protected:
    CalendarPopup() : form(new TForm) {
        form->SetBounds(100, 100, 308, 227);
        edit = new TDateEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 121, 21);
        form->Show();
    }
    ~CalendarPopup() override { form->Hide(); }
    std::unique_ptr<TfrmCalPop, FreeComponent> Open(double date) {
        // The date goes in before the popup is built, since the popup takes its starting date from
        // the edit. The caller owns the popup and must let it go before the fixture frees the form
        // and the edit.
        edit->SetDate(date);
        return std::unique_ptr<TfrmCalPop, FreeComponent>(new TfrmCalPop(edit));
    }
    std::unique_ptr<TForm, FreeComponent> form;
    // Not freed here: the form is passed to the edit as its owner, and the fixture frees the form.
    TDateEdit* edit;
};
}  // namespace

TEST_F(CalendarPopup, GeometryAndCells) {
    auto pop = Open(EncodeDate(2023, 1, 15));
    // Eight rows are the title, the weekday captions and six weeks of days. The width is seven
    // columns of three cell widths.
    EXPECT_EQ(pop->Height(), 8 * pop->RowHeight() + 2);
    EXPECT_EQ(pop->Width(), 21 * pop->CellWidth() + 8);
    TPoint below = edit->ClientToScreen({0, edit->ClientHeight()});
    EXPECT_EQ(pop->Left(), edit->ClientToScreen({0, 0}).X + 1);
    EXPECT_EQ(pop->Top(), below.Y + 1) << "below the edit";
    // 1 January 2023 was a Sunday: the first cell.
    EXPECT_EQ(pop->Cells(1), "1");
    EXPECT_EQ(pop->Cells(31), "31");
    // January ends in cell 31, so cell 32 is a blank, held as two spaces. The accessible table
    // gives an empty string for its blanks.
    EXPECT_EQ(pop->Cells(32), "  ");
    EXPECT_EQ(pop->CurrentCell(), 15);
    TRect cell = pop->CellRect(10);
    // The centre of a cell's rectangle must map back to the same cell. The point (2, 2) lies in
    // the title row, where there are no days, and gives -1.
    EXPECT_EQ(pop->CellAt((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2), 10);
    EXPECT_EQ(pop->CellAt(2, 2), -1);
}

// At every size the arrows, their click areas, the title, the weekday row and the days
// keep apart.
TEST_F(CalendarPopup, ArrowsKeepToTheTitleRowAtEveryFontSize) {
    for (int32_t points = 6; points <= 14; ++points) {
        SCOPED_TRACE(points);
        edit->SetDate(EncodeDate(2023, 5, 17));
        // Built without Open, which has no way to pass the font size.
        std::unique_ptr<TfrmCalPop, FreeComponent> pop(new TfrmCalPop(edit, points));
        TRect prev = pop->PrevMonthRect(), next = pop->NextMonthRect();
        int32_t weekdayTop = pop->RowHeight() + 2;
        EXPECT_LE(prev.Bottom, weekdayTop);
        EXPECT_LE(next.Bottom, weekdayTop);
        EXPECT_GE(prev.Top, 1);
        EXPECT_GE(prev.Left, 1);
        EXPECT_LE(next.Right, pop->Width() - 1);
        EXPECT_LT(prev.Right, next.Left);
        EXPECT_GE(prev.Height(), pop->RowHeight() / 2) << "big enough to hit";
        EXPECT_EQ(prev.Width(), prev.Height());

        // A press on the weekday row, just under an arrow, pages nothing.
        double before = pop->CurDate();
        pop->FormMouseDown(pop.get(), mbLeft, {}, prev.Left + 2, weekdayTop + 1);
        pop->FormMouseDown(pop.get(), mbLeft, {}, next.Left + 2, weekdayTop + 1);
        EXPECT_EQ(pop->CurDate(), before);
        // A press anywhere on an arrow pages the month.
        pop->FormMouseDown(pop.get(), mbLeft, {}, prev.Right - 1, prev.Bottom - 1);
        EXPECT_EQ(pop->CurDate(), EncodeDate(2023, 4, 17));
        // Right and Bottom lie just outside a box, so the press before this one took the last
        // pixel of its arrow; this one takes the first pixel of the other. 17 May went to 17 April
        // and now comes back.
        pop->FormMouseDown(pop.get(), mbLeft, {}, next.Left, next.Top);
        EXPECT_EQ(pop->CurDate(), before);

        // Painted: the arrows' dark triangles lie inside their boxes, and the weekday row
        // under them shows no trace of them.
        pop->Show();
        bool triangle = false;
        // Walks down the middle column of the left arrow's box, less two rows at either end; one
        // black pixel is proof enough of the triangle.
        for (int32_t y = prev.Top + 2; y < prev.Bottom - 2; ++y)
            triangle = triangle || PixelAt(pop.get(), (prev.Left + prev.Right) / 2, y) == 0;
        EXPECT_TRUE(triangle);
        // Bottom is the first row below a box, so a triangle drawn too low would leave its colour
        // there.
        for (TRect box : {prev, next})
            for (int32_t x = box.Left; x < box.Right; ++x)
                EXPECT_EQ(PixelAt(pop.get(), x, box.Bottom), ColorToRGB(pop->Color())) << "under an arrow at " << x;
        if (points == 6 || points == 14) SavePictureIfAsked(pop.get(), "calendar-" + std::to_string(points) + "pt");
        pop->Hide();
    }
}

// The expected dates follow day counts. Page Down on 31 January 2023 adds 31 days and lands on 3
// March, or on 2 March in the leap year 2024. Home on 10 March 2023 goes 365 days on, and 29
// February 2024 lies between, so it stops at 9 March. End on 10 May 2024 goes back 366 days to 10
// May 2023.
TEST_F(CalendarPopup, KeysMoveTheDate) {
    struct Case {
        double from;
        uint16_t key;
        double to;
    } cases[] = {
        {EncodeDate(2023, 1, 31), VK_NEXT, EncodeDate(2023, 3, 3)},
        {EncodeDate(2024, 1, 31), VK_NEXT, EncodeDate(2024, 3, 2)},
        {EncodeDate(2023, 3, 10), VK_HOME, EncodeDate(2024, 3, 9)},
        {EncodeDate(2024, 3, 1), VK_PRIOR, EncodeDate(2024, 2, 1)},
        {EncodeDate(2024, 1, 15), VK_PRIOR, EncodeDate(2023, 12, 15)},
        {EncodeDate(2024, 5, 10), VK_END, EncodeDate(2023, 5, 10)},
        {EncodeDate(2024, 5, 10), VK_UP, EncodeDate(2024, 5, 3)},
        {EncodeDate(2024, 5, 31), VK_RIGHT, EncodeDate(2024, 6, 1)},
    };
    for (const Case& c : cases) {
        // A new popup for each case, so that no case starts from the date the last one reached.
        auto pop = Open(c.from);
        PressKey(pop.get(), c.key);
        EXPECT_EQ(pop->CurDate(), c.to) << c.key;
    }
}

TEST_F(CalendarPopup, EscLeavesTheEditEnterAndMouseChoose) {
    auto pop = Open(EncodeDate(2024, 5, 10));
    PressKey(pop.get(), VK_RIGHT);
    PressKey(pop.get(), VK_ESCAPE);
    // The arrow key moved the popup's own date to 11 May; closing with -1 leaves the edit at 10
    // May.
    EXPECT_EQ(pop->ModalResult(), -1);
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 5, 10));

    auto again = Open(EncodeDate(2024, 5, 10));
    // Two cells on from 10 May is 12 May.
    TRect cell = again->CellRect(again->CurrentCell() + 2);
    MouseDown(again.get(), mbLeft, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    EXPECT_TRUE(again->Tracking());
    // The release falls at (0, 0), away from the cell, and 12 May is still chosen: the press picks
    // the day and the release accepts it.
    again->FormMouseUp(again.get(), mbLeft, {}, 0, 0);
    EXPECT_EQ(again->ModalResult(), mrOk);
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 5, 12));
}

TEST_F(CalendarPopup, TheButtonShowsThePopupModally) {
    edit->SetDate(EncodeDate(2024, 1, 31));
    // A failed ASSERT leaves just the lambda, so this flag tells the test body whether the lambda
    // got past it.
    bool seen = false;
    Later([&] {
        ASSERT_NE(edit->Popup(), nullptr);
        seen = true;
        PressKey(edit->Popup(), VK_NEXT);
        PressKey(edit->Popup(), VK_RETURN);
    });
    edit->Button()->Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 3, 2));
    EXPECT_EQ(edit->Popup(), nullptr) << "the popup is gone";
}

// A screen reader reads the open calendar as a table of the month's days in the locale's
// words, the chosen day selected, named by the month it shows (that the chosen day is
// focused and announced as it moves, the keyboard walk on a real display checks). The
// painted weekday row keeps the classic two letters unless the edit asks for the locale's.
TEST_F(CalendarPopup, ReadsAsATableOfNamedDaysInTheLocalesWords) {
    ASSERT_EQ(RealLocales::Missing(), "");
    RealLocales::Scope german("de_DE.UTF-8");
    edit->SetDate(EncodeDate(2026, 12, 18));
    // Filled inside the lambda but checked after Click, when the popup no longer exists.
    TAccessibleTableText shown, moved;
    std::string captionClassic, captionLocale;
    Later([&] {
        TfrmCalPop* pop = edit->Popup();
        ASSERT_NE(pop, nullptr);
        shown = AccessibleTable(pop);
        // Right goes from 18 to 19 December, and Page Down adds December's 31 days to reach 19
        // January 2027.
        PressKey(pop, VK_RIGHT);
        PressKey(pop, VK_NEXT);
        moved = AccessibleTable(pop);
        captionClassic = pop->WeekdayCaption(1);
        edit->SetLocaleDayNames(true);
        captionLocale = pop->WeekdayCaption(1);
        SavePictureIfAsked(pop, "calendar-locale-names");
        // Ends the modal loop; without it the Click below would not return.
        PressKey(pop, VK_ESCAPE);
    });
    edit->Button()->Click();

    EXPECT_EQ(shown.name, "Dezember 2026");
    EXPECT_EQ(shown.columns, (std::vector<std::string>{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                                       "Freitag", "Samstag"}));
    ASSERT_EQ(shown.cells.size(), 42u);
    // 1 December 2026 is a Tuesday: the first row starts with two blanks.
    EXPECT_EQ(shown.cells[0], "");
    EXPECT_EQ(shown.cells[2], "Dienstag 1 Dezember 2026");
    // Two blanks come before day 1, so day 18 has index 2 + 18 - 1 = 19.
    EXPECT_EQ(shown.cells[19], "Freitag 18 Dezember 2026 (selected)");
    EXPECT_EQ(std::count_if(shown.cells.begin(), shown.cells.end(),
                            [](const std::string& c) { return c.find("(selected)") != std::string::npos; }),
              1);
    EXPECT_EQ(moved.name, "Januar 2027");
    // 1 January 2027 is a Friday, which leaves five blanks: day 19 has index 5 + 19 - 1 = 23, the
    // third column of the fourth row.
    EXPECT_EQ(moved.cells[3 * 7 + 2], "Dienstag 19 Januar 2027 (selected)");
    // Column 1 is Monday, counted from Sunday at 0. The classic caption stays the same under the
    // German locale.
    EXPECT_EQ(captionClassic, "Po");
    EXPECT_EQ(captionLocale, "Mo");
}
