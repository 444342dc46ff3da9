/*
 * Checks how the date edit handles typing, selection, invalid dates and its button. Text and date
 * are separate state: typed text becomes the date on DoExit if it is valid, while SetDate rewrites
 * the text. Parts 1, 2 and 3 are day, month and year, and Part and SelText show which one is
 * active.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "norvane/controls/Dateedit.h"
#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

class DateEditTest : public ::testing::Test {
protected:
    DateEditTest() : form(new TForm) {
        edit = new TDateEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(0, 0, 121, 21);
    }
    void Type(const std::string& text) {
        // A digit's character equals its virtual key code, so it is sent as both; other characters
        // go with key code 0.
        for (char c : text) PressKey(edit, c >= '0' && c <= '9' ? c : 0, {}, c);
    }
    std::unique_ptr<TForm, FreeComponent> form;
    TDateEdit* edit;
};
}  // namespace

TEST_F(DateEditTest, TypingRules) {
    edit->DoEnter();
    Type("12.05.2024");
    EXPECT_EQ(edit->Text(), "12.05.2024");
    EXPECT_EQ(edit->Part(), 3);
    Type(".x-");
    EXPECT_EQ(edit->Text(), "12.05.2024") << "a third separator and letters are swallowed";
    int changes = 0;
    edit->SetOnDateChange([&](TObject*) { ++changes; });
    edit->DoExit();
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 5, 12));
    EXPECT_EQ(edit->Text(), "12.05.2024.") << "the date's own form with its closing full stop";
    EXPECT_EQ(changes, 1);
}

TEST_F(DateEditTest, PartsAreSelectedWhole) {
    edit->SetDate(EncodeDate(2024, 5, 12));
    edit->DoEnter();
    EXPECT_EQ(edit->SelText(), "12");
    // In "12.05.2024." the month takes up positions 3 and 4, so a caret at 4 stands inside it.
    // Releasing the mouse widens the caret to the whole part.
    edit->Select(4, 0);  // the caret between the first and second separator
    edit->MouseUp(mbLeft, {}, 0, 0);
    EXPECT_EQ(edit->Part(), 2);
    EXPECT_EQ(edit->SelText(), "05");
    edit->Select(8, 0);
    edit->MouseUp(mbLeft, {}, 0, 0);
    EXPECT_EQ(edit->SelText(), "2024") << "the closing full stop is left out";
}

// Ctrl+A, as X11 delivers it (with the letter's control character), selects the whole date
// and types nothing; what is typed next replaces it.
TEST_F(DateEditTest, CtrlASelectsTheWholeDate) {
    edit->SetDate(EncodeDate(2024, 5, 12));
    form->Show();
    edit->SetFocus();
    // Lets the focus change take effect before the key is sent.
    Application().ProcessMessages();
    const std::string before = edit->Text();
    PressX11Key(edit, 38, 'a', TShiftState{ssCtrl});
    EXPECT_EQ(edit->Text(), before);
    EXPECT_EQ(edit->SelText(), before);
    Type("01.02.2025");
    EXPECT_EQ(edit->Text(), "01.02.2025");
}

TEST_F(DateEditTest, DoubleClickSetsTodayOnce) {
    int changes = 0;
    edit->SetOnDateChange([&](TObject*) { ++changes; });
    edit->DblClick();
    EXPECT_EQ(edit->Date(), Date());
    // The double click has already set this date, so the count of changes must stay at 1.
    edit->SetDate(Date());
    EXPECT_EQ(changes, 1) << "the same date again changes nothing";
    // A date of 0 means no date and empties the text.
    edit->SetDate(0);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(DateEditTest, InvalidDatesStayAndMarkTheirPart) {
    edit->SetDate(EncodeDate(2024, 5, 12));
    edit->SetText("31.02.2023.");
    edit->DoExit();
    EXPECT_EQ(edit->Date(), EncodeDate(2024, 5, 12)) << "an invalid text leaves the date";
    // The counter runs on across tests, so the check compares it with its value before the click.
    int beeps = BeepCount();
    edit->Button()->Click();
    EXPECT_EQ(edit->Part(), 1) << "31 is beyond February";
    EXPECT_EQ(edit->SelText(), "31");
    EXPECT_EQ(BeepCount(), beeps + 1);
    // Day 10 is valid and month 13 is not, so the mark moves on to the second part.
    edit->SetText("10.13.2023.");
    edit->MarkInvalidPart();
    EXPECT_EQ(edit->SelText(), "13");
    edit->SetText("00.01.2023.");
    edit->MarkInvalidPart();
    EXPECT_EQ(edit->Part(), 3) << "a day of 0 passes the day test";
}

TEST_F(DateEditTest, ButtonSitsAtTheRightWithTheCalendarGlyph) {
    edit->SetBounds(0, 0, 121, 21);
    // The position is relative to the edit, the button's parent. Of the edit's 121 by 21 pixels
    // 117 by 17 remain inside its border, so a button 17 wide starts at 117 - 17 = 100.
    EXPECT_EQ(edit->Button()->BoundsRect(), Bounds(100, 0, 17, 17));
    EXPECT_EQ(edit->Button()->Parent(), edit);
    const TBitmap& glyph = CalPopupGlyph();
    EXPECT_EQ(glyph.Width(), 11);
    EXPECT_EQ(glyph.Height(), 9);
    // Row 8 is the last of nine, so this is the bottom left pixel.
    EXPECT_EQ(glyph.Pixel(0, 8), static_cast<uint32_t>(clSilver)) << "the transparent colour";
    EXPECT_EQ(glyph.Pixel(2, 3), static_cast<uint32_t>(clRed));
}
