/*
 * These tests cover the controls beyond the standard set: scroll box, spin edit and button, radio
 * group, masked edit, and controls that paint themselves. Each builds a form, drives the control
 * through its properties or through simulated keys and clicks, and reads back both its values and
 * its widget. The scroll box and painting tests also look at single pixels, because correct
 * numbers do not prove that a child can be seen. Those need the form shown first; the others work
 * without showing it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

TEST(ExtControls, ScrollBoxRangeAndBars) {
    Owned<TForm> form(new TForm);
    auto* box = new TScrollBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(0, 0, 200, 100);
    auto* child = new TPanel(form.get());
    child->SetParent(box);
    child->SetBounds(10, 20, 50, 40);
    // The range reaches to the far edge of the children: 10 + 50 = 60 across and 20 + 40 = 60
    // down, both within the 200 x 100 box.
    EXPECT_EQ(box->Range().X, 60);
    EXPECT_EQ(box->Range().Y, 60);
    EXPECT_FALSE(box->VertScrollBarVisible());
    child->SetBounds(10, 300, 50, 40);
    // The child now ends at 300 + 40 = 340, past the box's height of 100, while its right edge of
    // 60 still fits the width.
    EXPECT_TRUE(box->VertScrollBarVisible());
    EXPECT_FALSE(box->HorzScrollBarVisible());
    EXPECT_FALSE(WidgetDirectlyInside(child, box)) << "children lie on the scrolled canvas";
}

// Pages are built this way: the box is sized and shown first, then filled.
TEST(ExtControls, ScrollBoxCanvasFollowsChildrenAddedAfterShowing) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 308, 227);
    auto* box = new TScrollBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(0, 0, 200, 100);
    box->SetColor(clWhite);
    form->Show();
    // Without a bevel the panel is one flat colour, so a single pixel can identify it. It enters
    // the box with its bounds already set, and the range has to take them in at that moment.
    auto add = [&](int32_t left, int32_t top, TColor color) {
        auto* p = new TPanel(form.get());
        p->SetBevelOuter(bvNone);
        p->SetColor(color);
        p->SetBounds(left, top, 50, 40);
        p->SetParent(box);
        return p;
    };
    TPanel* near = add(10, 10, clLime);
    TPanel* low = add(10, 300, clRed);
    TPanel* right = add(400, 20, clBlue);
    auto contains = [&](TRect canvas, TControl* c) {
        return canvas.Left == 0 && canvas.Top <= 0 && -canvas.Top + canvas.Height() >= c->Top() + c->Height() &&
               canvas.Width() >= c->Left() + c->Width();
    };
    TRect canvas = ScrollCanvas(box);
    EXPECT_TRUE(contains(canvas, low) && contains(canvas, right) && contains(canvas, near));
    // The lowest child ends at 300 + 40 = 340 and the rightmost at 400 + 50 = 450.
    EXPECT_EQ(box->Range().Y, 340);
    EXPECT_EQ(box->Range().X, 450);
    EXPECT_TRUE(box->VertScrollBarVisible() && box->HorzScrollBarVisible());
    TPoint max = ScrollMaximum(box);
    EXPECT_GT(max.Y, 0);
    EXPECT_GT(max.X, 0);

    // Moved further down and made larger after the fact: the canvas follows.
    low->SetBounds(10, 500, 50, 60);
    EXPECT_TRUE(contains(ScrollCanvas(box), low));
    // The child's bottom edge went from 340 to 560, so there must be further to scroll than
    // before.
    EXPECT_GT(ScrollMaximum(box).Y, max.Y);

    // Scrolled into view, the child is really painted where a person would see it.
    box->ScrollInView(low);
    // Asks where the child is within the box after scrolling, since its place on the canvas does
    // not tell whether it is in view.
    TPoint at = PositionIn(low, box);
    EXPECT_GE(at.Y, 0);
    EXPECT_LE(at.Y + low->Height(), box->Height());
    // The probe is the middle of the 50 x 60 child; the two below use 20 down because those
    // children are 40 high.
    EXPECT_EQ(PixelAt(box, at.X + 25, at.Y + 30), static_cast<uint32_t>(clRed));
    SavePictureIfAsked(form.get(), "scrollbox-scrolled-to-child");
    box->ScrollInView(right);
    at = PositionIn(right, box);
    EXPECT_EQ(PixelAt(box, at.X + 25, at.Y + 20), static_cast<uint32_t>(clBlue));
    box->ScrollInView(near);
    at = PositionIn(near, box);
    EXPECT_EQ(PixelAt(box, at.X + 25, at.Y + 20), static_cast<uint32_t>(clLime));

    // Children gone or hidden: the range shrinks back and the bars go.
    right->Hide();
    FreeComponent()(low);
    // Only the first child still counts, ending at 10 + 40 = 50. A hidden child takes no part in
    // the range, just like a destroyed one.
    EXPECT_EQ(box->Range().Y, 50);
    EXPECT_FALSE(box->VertScrollBarVisible());
    EXPECT_FALSE(box->HorzScrollBarVisible());
    EXPECT_EQ(ScrollMaximum(box).Y, 0);
}

TEST(ExtControls, SpinEditKeysAndBounds) {
    Owned<TForm> form(new TForm);
    auto* spin = new TSpinEdit(form.get());
    spin->SetParent(form.get());
    spin->SetMinValue(1);
    spin->SetMaxValue(5);
    spin->SetIncrement(2);
    spin->SetValue(4);
    PressKey(spin, VK_UP);
    // 4 + 2 would be 6, so the step is cut short at the maximum of 5. The next step down starts
    // from there: 5 - 2 = 3.
    EXPECT_EQ(spin->Value(), 5) << "limited to the bounds";
    PressKey(spin, VK_DOWN);
    EXPECT_EQ(spin->Value(), 3);
    spin->SetText("abc");
    // Text that is not a number does not throw; the value reads as 1, which is the minimum here.
    EXPECT_EQ(spin->Value(), 1);
}

TEST(ExtControls, SpinButtonClicksUpAndDown) {
    Owned<TForm> form(new TForm);
    auto* button = new TSpinButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(0, 0, 20, 30);
    int up = 0, down = 0;
    button->SetOnUpClick([&](TObject*) { ++up; });
    button->SetOnDownClick([&](TObject*) { ++down; });
    // The button is 30 high, so y = 5 falls in the upper half and y = 25 in the lower. The press
    // alone counts, with no release sent.
    MouseDown(button, mbLeft, 5, 5);
    MouseDown(button, mbLeft, 5, 25);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
}

TEST(ExtControls, RadioGroupColumnsAndChoice) {
    Owned<TForm> form(new TForm);
    auto* group = new TRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 210, 100);
    group->SetColumns(2);
    for (const char* item : {"COM1", "COM2", "COM3"}) group->Items()->Add(item);
    EXPECT_EQ(group->ControlCount(), 3);
    // Three items in two columns make two rows: items 0 and 1 share the first column and item 2
    // starts the second.
    EXPECT_EQ(group->Buttons(0)->Left(), group->Buttons(1)->Left()) << "the first column fills first";
    EXPECT_GT(group->Buttons(2)->Left(), group->Buttons(0)->Left());
    int clicks = 0;
    group->SetOnClick([&](TObject*) { ++clicks; });
    ClickButton(group->Buttons(2));
    EXPECT_EQ(group->ItemIndex(), 2);
    // The click lands on the inner button, yet the group's own handler reports it, once.
    EXPECT_EQ(clicks, 1);
    group->SetItemIndex(7);
    // An index past the last item clears the choice; it is neither refused nor cut to the last
    // item.
    EXPECT_EQ(group->ItemIndex(), -1);
    group->Items()->Delete(0);
    EXPECT_EQ(group->ControlCount(), 2);
}

TEST(ExtControls, EditMasks) {
    struct Case {
        const char* mask;
        // The two notations use 0 and 9 the opposite way round, so a required digit 0 becomes 9
        // and an optional 9 becomes 0, while L becomes A. The leading ! and the middle field are
        // dropped, the blank character stays, and a mask without one gets an underscore.
        const char* qt;
    } cases[] = {{"", ""}, {"00:00;1;_", "99:99;_"}, {"!99/99/00;1;_", "00/00/99;_"}, {"LL-000", "AA-999;_"}, {"\\(999\\) 000;0; ", "\\(000\\) 999; "}};
    for (const Case& c : cases) EXPECT_EQ(EditMaskToQt(c.mask), c.qt) << c.mask;
    Owned<TForm> form(new TForm);
    auto* edit = new TMaskEdit(form.get());
    edit->SetEditMask("00:00;1;_");
    EXPECT_EQ(WidgetInputMask(edit), "99:99;_");
}

TEST(ExtControls, PaintedControlsPaint) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 208, 127);
    auto* box = new TPaintBox(form.get());
    box->SetParent(form.get());
    int paints = 0;
    box->SetOnPaint([&](TObject* sender) {
        ++paints;
        auto* b = static_cast<TPaintBox*>(sender);
        b->Canvas().SetBrushColor(clRed);
        b->Canvas().FillRect(b->ClientRect());
    });
    auto* bevel = new TBevel(form.get());
    bevel->SetParent(form.get());
    bevel->SetShape(bsFrame);
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(110, 0, 90, 60);
    // In this style the list leaves drawing to the handler, which is asked for one item at a time.
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(16);
    std::vector<int> drawn;
    list->SetOnDrawItem([&](TObject*, int32_t index, TRect, bool) { drawn.push_back(index); });
    list->Items()->Add("one");
    list->Items()->Add("two");
    form->Show();
    EXPECT_EQ(PixelAt(form.get(), 50, 50), static_cast<uint32_t>(clRed));
    EXPECT_GE(paints, 1);
    // Looks for the second item anywhere in the record, since how often and in what order items
    // are repainted is up to the platform.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 1), drawn.end());
    // The locals the handlers refer to are destroyed before the form is, so painting is ended
    // while they still exist.
    form->Hide();
}
