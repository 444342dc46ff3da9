/*
 * Checks how a text box, a titled group panel, a tabbed cascade and a key bar place their parts,
 * mostly as exact pixel rectangles. Each test builds its own form, puts the control on it, changes
 * settings and reads the bounds back. Only the paint test shows its form, since it reads pixels.
 * The text box tests share one fixture, and the key bar layouts come from a helper that sets
 * visibility and border before the layout runs.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

// The box under a form big enough to show it, white on white unless told otherwise.
struct TextBoxFixture {
    // The form is declared first because the box is built with it as owner and parent. The box is
    // a plain pointer that nothing here deletes.
    Owned<TForm> form{new TForm};
    TPaintTextBox* box;
    TextBoxFixture() {
        form->SetBounds(0, 0, 308, 127);
        box = new TPaintTextBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(0, 0, 200, 60);
        box->SetColor(clWhite);
        box->SetMessageText("Title");
    }
};
}  // namespace

TEST(PaintTextBox, PlacesTheTextByItsFormat) {
    TextBoxFixture f;
    EXPECT_EQ(f.box->TextFormat(), (TTextFormatFlag{dtCenter, dtVCenter, dtWordBreak}));
    // Three flags give three set bits. The number pins the flag values themselves, so reordering
    // the enumeration would fail here even though the set comparison above still passed.
    EXPECT_EQ(f.box->TextFormat().Bits(), 0x1802u);
    TRect centred = f.box->TextRect();
    // The expected place is derived from the measured text, so the test holds for whatever font is
    // in use. A text 40 pixels wide would start at (200 - 40) / 2 = 80.
    EXPECT_EQ(centred.Left, (200 - centred.Width()) / 2);
    EXPECT_EQ(centred.Top, (60 - centred.Height()) / 2);

    f.box->SetXBorder(7);
    f.box->SetYBorder(3);
    // An empty format means left and top, the case in which both borders move the text. The size
    // of this rectangle is used again below for the vertical centre.
    f.box->SetTextFormat({});
    TRect plain = f.box->TextRect();
    EXPECT_EQ(plain.Left, 7);
    EXPECT_EQ(plain.Top, 3);
    f.box->SetTextFormat({dtRight});
    EXPECT_EQ(f.box->TextRect().Right, 200) << "flush right whatever XBorder says";
    f.box->SetTextFormat({dtBottom, dtVCenter});
    EXPECT_EQ(f.box->TextRect().Top, (60 - plain.Height()) / 2) << "vertical centre wins over bottom";

    // Caption and MessageText are two names for one text: writing the first shows in the second.
    f.box->SetCaption("Other");
    EXPECT_EQ(f.box->MessageText(), "Other");
}

TEST(PaintTextBox, PaintsBackgroundTextAndShadow) {
    TextBoxFixture f;
    f.box->Font().SetHeight(-20);
    f.box->SetShadow(2);
    f.box->SetShadowColor(clRed);
    // Puts the text in the top left corner, so that the scan of 80 by 30 pixels below meets both
    // the text and its shadow.
    f.box->SetTextFormat({});
    f.form->Show();
    bool red = false, dark = false;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 30; ++y) {
            uint32_t p = PixelAt(f.box, x, y);
            red = red || p == static_cast<uint32_t>(clRed);
            // All three colour channels must be below 60. Smoothed glyph edges therefore need not
            // be pure black, while the red shadow, with one full channel, is not mistaken for
            // text.
            dark = dark || ((p & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60 && ((p >> 16) & 0xFF) < 60);
        }
    EXPECT_TRUE(red) << "the shadow shows";
    EXPECT_TRUE(dark) << "the text shows";
    f.box->SetMessageText("");
    EXPECT_EQ(PixelAt(f.box, 5, 5), static_cast<uint32_t>(clWhite)) << "an empty text still fills the background";
    f.form->Hide();
}

TEST(GroupPanel, TitleLineAndScrollAreaInThatOrder) {
    Owned<TForm> form(new TForm);
    auto* group = new TPanelGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 200, 150);
    // An ASSERT, because the lines below fetch children by index. The order of the three is part
    // of what is tested.
    ASSERT_EQ(group->ControlCount(), 3);
    EXPECT_EQ(group->Controls(0), group->TitleBox());
    EXPECT_EQ(group->Controls(1), group->TitleLine());
    EXPECT_EQ(group->Controls(2), group->ScrollArea()) << "the scroll area is always the third child";
    EXPECT_EQ(group->TitleBox()->Top(), 1) << "below the lowered inner bevel";
    // Tops of 1, 19 and 22 leave 18 rows for the title and 3 for the line before the scroll area
    // begins.
    EXPECT_EQ(group->TitleLine()->Top(), 19);
    EXPECT_EQ(group->ScrollArea()->Top(), 22);
    EXPECT_TRUE(group->TitleBox()->Font().Style().Contains(fsBold));
    group->SetTitleContext("Port");
    EXPECT_EQ(group->TitleBox()->MessageText(), "Port");
    // False moves the title to the bottom. It ends at 149, one bevel pixel above the panel's
    // height of 150, and the scroll area moves up to the row the title had.
    PlaceGroupTitle(group, false);
    EXPECT_EQ(group->TitleBox()->BoundsRect().Bottom, 149);
    EXPECT_EQ(group->ScrollArea()->Top(), 1);
}

TEST(GroupPanel, FitChildrenToWidthShrinksOrMovesDepthFirst) {
    Owned<TForm> form(new TForm);
    auto* outer = new TPanel(form.get());
    outer->SetParent(form.get());
    outer->SetBounds(0, 0, 100, 100);
    auto* wide = new TPanel(form.get());
    wide->SetParent(outer);
    wide->SetBounds(10, 0, 120, 50);
    auto* inner = new TPanel(form.get());
    inner->SetParent(wide);
    inner->SetBounds(60, 0, 40, 20);
    auto* fits = new TPanel(form.get());
    fits->SetParent(outer);
    fits->SetBounds(0, 60, 50, 20);
    auto* hidden = new TPanel(form.get());
    hidden->SetParent(outer);
    hidden->SetBounds(90, 80, 50, 10);
    hidden->SetVisible(false);
    // The right limit is 100 - 5 = 95, so the panel at 10 shrinks from 120 to 85. Its child is
    // then measured against the new width: 85 - 5 = 80, minus its left of 60, gives 20. Measured
    // against the old 120 the child would have kept its 40, so the parent has to be fitted first.
    // The hidden panel reaches 140 and is still left alone.
    FitChildrenToWidth(outer, 5, true);
    EXPECT_EQ(wide->BoundsRect(), Bounds(10, 0, 85, 50));
    EXPECT_EQ(inner->BoundsRect(), Bounds(60, 0, 20, 20)) << "the children of a child are fitted too";
    EXPECT_EQ(fits->BoundsRect(), Bounds(0, 60, 50, 20));
    EXPECT_EQ(hidden->BoundsRect(), Bounds(90, 80, 50, 10));
    auto* again = new TPanel(form.get());
    again->SetParent(outer);
    again->SetBounds(80, 0, 50, 10);
    // With false the width of 50 is kept and the left edge moves to 95 - 50 = 45. The panels
    // fitted before already end within their limits and stay.
    FitChildrenToWidth(outer, 5, false);
    EXPECT_EQ(again->BoundsRect(), Bounds(45, 0, 50, 10)) << "moved, not shrunk";
}

TEST(GroupPanel, CascadeTabsTopOrBottom) {
    Owned<TForm> form(new TForm);
    auto* cascade = new TPanelGroupCascade(form.get());
    cascade->SetParent(form.get());
    // Both positions are set in turn, so one of the two checks must see a real change whatever the
    // starting position is.
    PlaceCascadeTabs(cascade, false);
    EXPECT_EQ(cascade->TabPosition(), tpBottom);
    PlaceCascadeTabs(cascade, true);
    EXPECT_EQ(cascade->TabPosition(), tpTop);
}

// --- the key bar ---------------------------------------------------------------------------------

namespace {
// Builds a combo-mode key bar 400 pixels wide with a chosen set of visible controls. Visibility
// and border are set before the final Resize, which lays the controls out from them.
struct KeyBar {
    Owned<TForm> form{new TForm};
    TPanelList* bar;
    explicit KeyBar(bool save, bool del, bool clear, bool spinKey, bool spinOrder, int32_t border = 2) {
        bar = new TPanelList(form.get(), pmComboList);
        bar->SetParent(form.get());
        bar->SetBorderWidth(border);
        bar->ButtonSave()->SetVisible(save);
        bar->ButtonDelete()->SetVisible(del);
        bar->ButtonClear()->SetVisible(clear);
        bar->SpinKey()->SetVisible(spinKey);
        bar->SpinOrder()->SetVisible(spinOrder);
        bar->SetBounds(0, 0, 400, 27);
        bar->Resize();
    }
    // Gives the first column past the control. A gap is the next control's left minus this value,
    // and 400 means flush with the bar's right edge.
    static int32_t Right(TControl* c) { return c->Left() + c->Width(); }
};
}  // namespace

TEST(KeyBarPanel, LaysItsControlsOutFromTheRight) {
    KeyBar all(true, true, true, true, true);
    TPanelList* b = all.bar;
    EXPECT_EQ(b->Height(), 27);
    EXPECT_EQ(b->KeyCombo()->Height(), 21);
    // Reading from the right with a border of 2: the clear button ends at 374 + 26 = 400, delete
    // ends at 373 and save at 346, each one pixel before its neighbour. The order spin ends at
    // 318, two pixels before save at 320.
    EXPECT_EQ(b->ButtonClear()->BoundsRect(), Bounds(374, 1, 26, 21));
    EXPECT_EQ(b->ButtonDelete()->BoundsRect(), Bounds(347, 1, 26, 21));
    EXPECT_EQ(b->ButtonSave()->BoundsRect(), Bounds(320, 1, 26, 21));
    EXPECT_EQ(b->SpinOrder()->BoundsRect(), Bounds(303, 2, 15, 19));
    EXPECT_EQ(b->SpinKey()->BoundsRect(), Bounds(1, 2, 15, 19));
    // The combo takes what is left: it starts one pixel after the key spin's end at 16 and stops
    // at 302, one pixel before the order spin. A bar of another width changes this control and not
    // the fixed ones.
    EXPECT_EQ(b->KeyCombo()->BoundsRect(), Bounds(17, 1, 285, 21));
    EXPECT_EQ(b->SpinKey()->Hint(), "Next/previous key");
    EXPECT_EQ(b->SpinOrder()->Hint(), "Change key order");
    EXPECT_EQ(b->ButtonSave()->Hint(), "Save key values");
    EXPECT_EQ(b->ButtonDelete()->Hint(), "Delete key");
    EXPECT_EQ(b->ButtonClear()->Hint(), "Reset key values");
    EXPECT_EQ(b->ButtonSave()->Font().Size(), b->Font().Size() - 1);

    KeyBar none(false, false, false, false, false);
    EXPECT_EQ(none.bar->KeyCombo()->Left(), 1);
    EXPECT_EQ(KeyBar::Right(none.bar->KeyCombo()), 400) << "the combo runs to the right edge";
    EXPECT_GT(none.bar->ButtonSave()->Top(), none.bar->Height()) << "hidden controls go below the bar";

    KeyBar noSpinKey(true, true, true, false, true);
    // Without the key spin the combo starts at 1 instead of 17, so no hole is left where the spin
    // was.
    EXPECT_EQ(noSpinKey.bar->KeyCombo()->Left(), 1);

    // Only the clear button: flush right, and G + 1 pixels before it.
    KeyBar onlyClear(false, false, true, false, true);
    EXPECT_EQ(KeyBar::Right(onlyClear.bar->ButtonClear()), 400);
    EXPECT_EQ(onlyClear.bar->ButtonClear()->Left() - KeyBar::Right(onlyClear.bar->SpinOrder()), 2);
    KeyBar onlyClearNoSpin(false, false, true, false, false);
    // The gap of 2 belongs before the first button, whichever control stands there: the order spin
    // above, the combo here.
    EXPECT_EQ(onlyClearNoSpin.bar->ButtonClear()->Left() - KeyBar::Right(onlyClearNoSpin.bar->KeyCombo()), 2);

    // A border of 0 or 1 still leaves a gap of one pixel.
    for (int32_t border : {0, 1}) {
        // The clear button is hidden here, so delete takes the place at the right edge.
        KeyBar thin(true, true, false, true, true, border);
        EXPECT_EQ(KeyBar::Right(thin.bar->ButtonDelete()), 400) << border;
        EXPECT_EQ(thin.bar->ButtonDelete()->Left() - KeyBar::Right(thin.bar->ButtonSave()), 1) << border;
        EXPECT_EQ(thin.bar->SpinKey()->Left(), 1) << border;
    }
}

TEST(KeyBarPanel, MemoModeHoldsOnlyTheMemo) {
    Owned<TForm> form(new TForm);
    auto* bar = new TPanelList(form.get(), pmMemo);
    bar->SetParent(form.get());
    EXPECT_EQ(bar->KeyCombo(), nullptr);
    // An ASSERT, since the memo is used below. The combo, in contrast, does not exist in this
    // mode, so callers must test for null.
    ASSERT_NE(bar->Memo(), nullptr);
    EXPECT_EQ(bar->Height(), 32);
    EXPECT_EQ(bar->Memo()->Align(), alClient);
    bar->SetOnListChange([](TObject*) {});
    bar->SetOnButtonSaveClick([](TObject*) {});
    // The setters accept a handler without error but drop it, and the getters return an empty one.
    // Setting the item index is ignored in the same way.
    EXPECT_FALSE(bar->OnListChange()) << "memo mode keeps no handlers";
    EXPECT_FALSE(bar->OnButtonSaveClick());
    bar->SetItemIndex(3);
    EXPECT_EQ(bar->ItemIndex(), 0);
    bar->Items()->Add("one");
    bar->Items()->Add("two");
    // Lines added through Items arrive in the memo, so code that fills the list works in both
    // modes.
    EXPECT_EQ(bar->Memo()->Lines()->Count(), 2);
}
