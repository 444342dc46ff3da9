/*
 * Checks the panel that spreads its children over a grid of rows, comparing whole rectangles to
 * the pixel. The fixture supplies an empty panel on a form. Tests add children at a far-off place,
 * then size the panel or change a setting, which lays them out. The last test builds a panel from
 * form data instead, where the children arrive after the sizing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"

#include "norvane/panels/MisPanel.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;

namespace {


// Holds a form and a panel without a bevel, so that no bevel pixels enter the expected rectangles.
class GridPanel : public ::testing::Test {
protected:
    GridPanel() : form(new TForm) {
        panel = new TAutoAlignPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBevelOuter(bvNone);
    }
    // Children start near 1000, 1000 with a size of 5 by 5, so one the layout has not touched is
    // easy to tell. Adding them does not place them; the caller follows with SetBounds or Resize.
    std::vector<TPanel*> Children(int n) {
        std::vector<TPanel*> out;
        for (int i = 0; i < n; ++i) {
            auto* c = new TPanel(form.get());
            c->SetBounds(1000 + i, 1000, 5, 5);
            c->SetParent(panel);
            out.push_back(c);
        }
        return out;
    }
    std::unique_ptr<TForm, FreeComponent> form;
    TAutoAlignPanel* panel;
};

}  // namespace

TEST_F(GridPanel, FiveChildrenInTwoRows) {
    auto kids = Children(5);
    panel->SetDistances(3, 3);
    panel->SetRows(2);
    panel->SetBounds(0, 0, 300, 100);
    // Five in two rows means three above and two below. Above, (300 - 2 * 3) / 3 = 98. Below, 297
    // pixels split into 148 and 149, as the last child takes the odd pixel. The height splits
    // likewise: 97 into 48 and 49.
    std::vector<TRect> expected = {Bounds(0, 0, 98, 48), Bounds(101, 0, 98, 48), Bounds(202, 0, 98, 48),
                                   Bounds(0, 51, 148, 49), Bounds(151, 51, 149, 49)};
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->BoundsRect(), expected[i]) << i;
}

TEST_F(GridPanel, OneRowWithMargins) {
    auto kids = Children(3);
    panel->SetBounds(0, 0, 250, 34);
    panel->SetBorders(4, 4);
    panel->SetDistances(2, 2);
    // 250 less borders of 8 and distances of 4 leaves 238 for three: 79, 79 and 80. The last child
    // ends at 246, exactly the border's 4 pixels before the edge.
    std::vector<TRect> expected = {Bounds(4, 4, 79, 26), Bounds(85, 4, 79, 26), Bounds(166, 4, 80, 26)};
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->BoundsRect(), expected[i]) << i;
}

TEST_F(GridPanel, RowsShrinkToTheChildrenAndStaySo) {
    panel->SetBounds(0, 0, 200, 90);
    panel->SetRows(3);
    EXPECT_EQ(panel->Rows(), 3) << "no children: nothing moves, Rows stays";
    auto kids = Children(2);
    panel->Resize();
    // Three rows for two children are cut to two, and the cut is stored: a third child added below
    // does not bring the old value back.
    EXPECT_EQ(panel->Rows(), 2);
    EXPECT_EQ(kids[0]->BoundsRect(), Bounds(0, 0, 200, 45));
    EXPECT_EQ(kids[1]->BoundsRect(), Bounds(0, 45, 200, 45));
    Children(1);
    panel->Resize();
    EXPECT_EQ(panel->Rows(), 2) << "the shrunk value stays";
    // Zero and negative row counts are ignored, not clamped to 1.
    panel->SetRows(0);
    panel->SetRows(-4);
    EXPECT_EQ(panel->Rows(), 2);
}

TEST_F(GridPanel, InvisibleChildrenAndBorderWidth) {
    auto kids = Children(3);
    kids[1]->SetVisible(false);
    panel->SetBorderWidth(5);
    panel->SetBounds(0, 0, 110, 30);
    // BorderWidth leaves 100 by 20, shared by the two visible children. Once invisible ones count
    // too, the second of three stands at 5 + 33 = 38.
    EXPECT_EQ(kids[0]->BoundsRect(), Bounds(5, 5, 50, 20));
    EXPECT_EQ(kids[1]->BoundsRect(), Bounds(1001, 1000, 5, 5)) << "an invisible child keeps its place";
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(55, 5, 50, 20));
    panel->SetOnlyVisible(false);
    panel->Resize();
    EXPECT_EQ(kids[1]->BoundsRect(), Bounds(38, 5, 33, 20));
    panel->SetBorders(60, 0);
    EXPECT_LE(kids[2]->Width(), 0) << "too narrow: zero or negative widths, no error";
}

TEST_F(GridPanel, OnResizeRunsBeforeTheChildrenMove) {
    auto kids = Children(1);
    TRect seen;
    // The handler records the child's place at the moment it is called. It must still see the
    // starting rectangle, so a handler may change settings before the children are placed.
    panel->SetOnResize([&](TObject*) { seen = kids[0]->BoundsRect(); });
    panel->SetBounds(0, 0, 100, 40);
    EXPECT_EQ(seen, Bounds(1000, 1000, 5, 5));
    EXPECT_EQ(kids[0]->BoundsRect(), Bounds(0, 0, 100, 40));
}

// Writing what shapes the grid lays it out and reports it as a resize would.
TEST_F(GridPanel, LayoutWritesFireTheResizeNotification) {
    auto kids = Children(4);
    // Sized before the handler is set, so this resize is not counted.
    panel->SetBounds(0, 0, 200, 100);
    int resizes = 0;
    panel->SetOnResize([&](TObject*) { ++resizes; });
    struct Case {
        const char* what;
        std::function<void()> write;
        TRect first;
    } cases[] = {
        {"Rows", [&] { panel->SetRows(2); }, Bounds(0, 0, 100, 50)},
        {"BorderX", [&] { panel->SetBorderX(10); }, Bounds(10, 0, 90, 50)},
        {"BorderY", [&] { panel->SetBorderY(5); }, Bounds(10, 5, 90, 45)},
        {"DistanceHor", [&] { panel->SetDistanceHor(20); }, Bounds(10, 5, 80, 45)},
        {"DistanceVer", [&] { panel->SetDistanceVer(10); }, Bounds(10, 5, 80, 40)},
        {"SetBorders", [&] { panel->SetBorders(0, 0); }, Bounds(0, 0, 90, 45)},
        {"SetDistances", [&] { panel->SetDistances(0, 0); }, Bounds(0, 0, 100, 50)},
        {"Rows again", [&] { panel->SetRows(4); }, Bounds(0, 0, 200, 25)},
    };
    // The cases build on each other, so their order matters. With BorderX at 10 the width is (200
    // - 20) / 2 = 90, and a horizontal distance of 20 then makes it (180 - 20) / 2 = 80. Calls
    // that set two values must still notify once.
    for (const Case& c : cases) {
        int before = resizes;
        c.write();
        EXPECT_EQ(resizes, before + 1) << c.what;
        EXPECT_EQ(kids[0]->BoundsRect(), c.first) << c.what;
    }
}

// Read from form data, the children get their parent only after the panel has been sized:
// they are laid out once all are in.
TEST(GridPanelFromFormData, ChildrenLaidOutWhenLoaded) {
    // The classes named in the text must be registered before it is read.
    RegisterControlClasses();
    RegisterPanelClasses();
    Owned<TForm> form(new TForm);
    ReadComponentText(R"(object Form1: TForm
  Width = 400
  Height = 100
  object Buttons: TPanelForSBExt
    Align = alRight
    Width = 250
    BevelOuter = bvNone
    BorderX = 4
    BorderY = 4
    DistanceHor = 2
    object A: TBitBtn
      Width = 79
      Height = 26
    end
    object B: TBitBtn
      Width = 79
      Height = 26
    end
  end
end
)",
                      form.get());
    auto* a = dynamic_cast<TControl*>(form->FindComponent("A"));
    auto* b = dynamic_cast<TControl*>(form->FindComponent("B"));
    EXPECT_EQ(a->Left(), 4);
    EXPECT_EQ(b->Left(), 4 + a->Width() + 2);
    // The stored widths of 79 are replaced: borders and distance leave 240 for both buttons. The
    // sum is checked, so the split between them stays open.
    EXPECT_EQ(a->Width() + b->Width(), 250 - 8 - 2);
}
