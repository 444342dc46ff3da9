#include <gtest/gtest.h>

#include "TestSupport.h"

#include "panels/PnlGroup.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

// The box under a form big enough to show it, white on white unless told otherwise.
struct TextBoxFixture {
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
    EXPECT_EQ(f.box->TextFormat().Bits(), 0x1802u);
    TRect centred = f.box->TextRect();
    EXPECT_EQ(centred.Left, (200 - centred.Width()) / 2);
    EXPECT_EQ(centred.Top, (60 - centred.Height()) / 2);

    f.box->SetXBorder(7);
    f.box->SetYBorder(3);
    f.box->SetTextFormat({});
    TRect plain = f.box->TextRect();
    EXPECT_EQ(plain.Left, 7);
    EXPECT_EQ(plain.Top, 3);
    f.box->SetTextFormat({dtRight});
    EXPECT_EQ(f.box->TextRect().Right, 200) << "flush right whatever XBorder says";
    f.box->SetTextFormat({dtBottom, dtVCenter});
    EXPECT_EQ(f.box->TextRect().Top, (60 - plain.Height()) / 2) << "vertical centre wins over bottom";

    f.box->SetCaption("Other");
    EXPECT_EQ(f.box->MessageText(), "Other");
}

TEST(PaintTextBox, PaintsBackgroundTextAndShadow) {
    TextBoxFixture f;
    f.box->Font().SetHeight(-20);
    f.box->SetShadow(2);
    f.box->SetShadowColor(clRed);
    f.box->SetTextFormat({});
    f.form->Show();
    bool red = false, dark = false;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 30; ++y) {
            uint32_t p = PixelAt(f.box, x, y);
            red = red || p == static_cast<uint32_t>(clRed);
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
    ASSERT_EQ(group->ControlCount(), 3);
    EXPECT_EQ(group->Controls(0), group->TitleBox());
    EXPECT_EQ(group->Controls(1), group->TitleLine());
    EXPECT_EQ(group->Controls(2), group->ScrollArea()) << "the scroll area is always the third child";
    EXPECT_EQ(group->TitleBox()->Top(), 1) << "below the lowered inner bevel";
    EXPECT_EQ(group->TitleLine()->Top(), 19);
    EXPECT_EQ(group->ScrollArea()->Top(), 22);
    EXPECT_TRUE(group->TitleBox()->Font().Style().Contains(fsBold));
    group->SetTitleContext("Port");
    EXPECT_EQ(group->TitleBox()->MessageText(), "Port");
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
    FitChildrenToWidth(outer, 5, true);
    EXPECT_EQ(wide->BoundsRect(), Bounds(10, 0, 85, 50));
    EXPECT_EQ(inner->BoundsRect(), Bounds(60, 0, 20, 20)) << "the children of a child are fitted too";
    EXPECT_EQ(fits->BoundsRect(), Bounds(0, 60, 50, 20));
    EXPECT_EQ(hidden->BoundsRect(), Bounds(90, 80, 50, 10));
    auto* again = new TPanel(form.get());
    again->SetParent(outer);
    again->SetBounds(80, 0, 50, 10);
    FitChildrenToWidth(outer, 5, false);
    EXPECT_EQ(again->BoundsRect(), Bounds(45, 0, 50, 10)) << "moved, not shrunk";
}

TEST(GroupPanel, CascadeTabsTopOrBottom) {
    Owned<TForm> form(new TForm);
    auto* cascade = new TPanelGroupCascade(form.get());
    cascade->SetParent(form.get());
    PlaceCascadeTabs(cascade, false);
    EXPECT_EQ(cascade->TabPosition(), tpBottom);
    PlaceCascadeTabs(cascade, true);
    EXPECT_EQ(cascade->TabPosition(), tpTop);
}
