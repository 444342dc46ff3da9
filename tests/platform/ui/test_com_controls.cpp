/*
 * Exercises tab, page, list, menu and combo controls through their public calls and checks the
 * indices, rectangles, callbacks and pixels that result. Controls are built in code, or read from
 * form text after their classes are registered. Setters stand for the program's own changes, while
 * UserSelectsTab and MouseDown stand for the user's, and the tab tests count OnChange calls to
 * tell the two apart. Tests that read pixels show the form first, and those about layout compare a
 * client-aligned panel with the space that the tabs or the menu bar leave it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

TEST(ComControls, TabControlTabsIndexAndUserChanges) {
    Owned<TForm> form(new TForm);
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(0, 0, 300, 200);
    int changes = 0;
    tabs->SetOnChange([&](TObject*) { ++changes; });
    tabs->Tabs()->Add("Display");
    tabs->Tabs()->Add("Ports");
    // Nothing has set an index yet: adding tabs to an empty control makes the first one current.
    EXPECT_EQ(tabs->TabIndex(), 0);
    tabs->SetTabIndex(1);
    EXPECT_EQ(changes, 0) << "the program's choices are not the user's";
    UserSelectsTab(tabs, 0);
    EXPECT_EQ(changes, 1);
    auto* panel = new TPanel(form.get());
    panel->SetParent(tabs);
    panel->SetAlign(alClient);
    TRect display = tabs->DisplayRect();
    EXPECT_GT(display.Top, 10) << "the tabs take the top";
    // A client-aligned child fills the page area only, not the whole 300 by 200 control, so its
    // bounds must equal DisplayRect exactly.
    EXPECT_EQ(panel->BoundsRect(), display);
    tabs->SetTabPosition(tpBottom);
    // With the tabs below, only a margin of 2 pixels stays above the panel, and its bottom must
    // end more than 10 pixels short of the control's 200 to leave them room.
    EXPECT_EQ(panel->Top(), 2);
    EXPECT_LT(panel->BoundsRect().Bottom, 190);
}

TEST(ComControls, PageControlSheetsFromFormData) {
    // The text names its classes, so they have to be registered before CreateComponentFromText
    // builds objects from it.
    RegisterComCtrlClasses();
    RegisterComponentClass<TForm>();
    Owned<TComponent> root(CreateComponentFromText(
        "object F: TForm\n"
        "  Width = 408\n  Height = 327\n"
        "  object Pages: TPageControl\n"
        "    Left = 0\n    Top = 0\n    Width = 400\n    Height = 300\n"
        "    object SheetA: TTabSheet\n      Caption = 'Alpha'\n    end\n"
        "    object SheetB: TTabSheet\n      Caption = 'Beta'\n    end\n"
        "  end\n"
        "end\n"));
    auto* pages = dynamic_cast<TPageControl*>(root->FindComponent("Pages"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->PageCount(), 2);
    // The form text lists no tabs: their titles come from the sheets' captions, in the order the
    // sheets stand.
    EXPECT_EQ(pages->Tabs()->ToVector(), (std::vector<std::string>{"Alpha", "Beta"}));
    auto* a = pages->Pages(0);
    auto* b = pages->Pages(1);
    EXPECT_EQ(pages->ActivePage(), a);
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(b->Visible());
    UserSelectsTab(pages, 1);
    EXPECT_EQ(pages->ActivePage(), b);
    EXPECT_TRUE(b->Visible());
    // The sheet that was hidden at first must have the full page area once it is shown.
    EXPECT_EQ(b->BoundsRect(), pages->DisplayRect());
    // A caption changed later has to reach the tab as well, not just the one read at load time.
    b->SetCaption("Gamma");
    EXPECT_EQ(pages->Tabs()->Get(1), "Gamma");
    // Freeing a sheet directly must also take it out of the page control. The active sheet b moves
    // from index 1 to 0 here, so the active page has to follow the sheet and not the number.
    TComponent::Free(a);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), b);
}

TEST(ComControls, ListViewColumnsItemsAndSelection) {
    Owned<TForm> form(new TForm);
    auto* list = new TListView(form.get());
    list->SetParent(form.get());
    list->SetBounds(0, 0, 304, 100);
    list->SetViewStyle(vsReport);
    list->AddColumn("Key", 100);
    list->AddColumn("Value", 0, true);
    // Of the 304 pixels, 100 go to "Key" and 200 to this column, so 4 belong to neither.
    EXPECT_EQ(list->ColumnWidth(1), 200) << "the auto-sized column takes what is left";
    TListItem* changed = nullptr;
    int changes = 0;
    list->SetOnChange([&](TObject*, TListItem* item) {
        changed = item;
        ++changes;
    });
    TListItem* one = list->AddItem();
    one->SetCaption("COM1");
    one->SubItems()->Add("9600");
    one->Update();
    TListItem* two = list->AddItem();
    two->SetCaption("COM2");
    // Cell column 1 is the first subitem, since column 0 shows the caption.
    EXPECT_EQ(ListViewCell(list, 0, 1), "9600");
    list->SetItemFocused(two);
    EXPECT_EQ(changed, two);
    EXPECT_EQ(list->ItemFocused(), two);
    // Focus was given to the second item above and selection now goes to the first, so the two are
    // set and asked for separately.
    list->SetSelected(one);
    EXPECT_EQ(list->Selected(), one);
    EXPECT_TRUE(one->Selected());
    list->DeleteItem(0);
    EXPECT_EQ(list->ItemCount(), 1);
    // Items after a deleted one move up: this one had index 1 and must now report 0.
    EXPECT_EQ(two->Index(), 0);
    // Only a lower bound is checked, so the test doesn't depend on how many notifications
    // focusing, selecting and deleting send.
    EXPECT_GE(changes, 1);
}

TEST(ComControls, MenusFromFormDataAndShortCuts) {
    RegisterMenuClasses();
    RegisterComponentClass<TForm>();
    int opened = 0;
    Owned<TComponent> root(nullptr);
    auto* form = new TForm(nullptr);
    root.reset(form);
    // The handler is defined under its name before the text is read, because the line "OnClick =
    // OpenClick" refers to it by that name.
    form->DefineMethod("OpenClick", TNotifyEvent([&](TObject*) { ++opened; }));
    ReadComponentText(
        "object F: TForm\n"
        "  object Popup: TPopupMenu\n"
        "    object mnuFile: TMenuItem\n      Caption = 'File'\n"
        "      object mnuOpen: TMenuItem\n        Caption = 'Open'\n        ShortCut = 16463\n        OnClick = OpenClick\n      end\n"
        "    end\n"
        "    object mnuHidden: TMenuItem\n      Caption = 'Hidden'\n      Visible = False\n      ShortCut = 16456\n    end\n"
        "  end\n"
        "end\n",
        form);
    auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("Popup"));
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Items()->Count(), 2);
    TMenuItem* file = popup->Items()->Items(0);
    EXPECT_EQ(file->Items(0)->Caption(), "Open");
    // IsShortCut does more than look: it searches below the top items, finds mnuOpen inside
    // mnuFile and runs its OnClick, which is why opened is 1 afterwards. The key text must convert
    // to the same 16463 that the form data holds.
    EXPECT_TRUE(IsShortCut(popup->Items(), TextToShortCut("Ctrl+O")));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(IsShortCut(popup->Items(), TextToShortCut("Ctrl+H"))) << "hidden items take no shortcuts";
    std::string text = WriteComponentText(form);
    // Writing the form back must give the item at the same depth, with the shortcut as the same
    // number.
    EXPECT_NE(text.find("      object mnuOpen: TMenuItem\n        Caption = 'Open'\n        ShortCut = 16463\n"), std::string::npos) << text;
}

// A list added at once lands after the items there, objects with it; a sorted combo puts
// each in its place.
TEST(ComControls, ComboTakesAListAtOnce) {
    Owned<TForm> form(new TForm);
    TObject marker;
    TStringList list;
    list.Add("beta");
    list.AddObject("alpha", &marker);
    for (bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "in order");
        auto* combo = new TComboBox(form.get());
        combo->SetSorted(sorted);
        combo->Items()->Add("gamma");
        combo->Items()->AddStrings(&list);
        // Unsorted, "gamma" keeps index 0 and the list follows in its own order, "beta" then
        // "alpha". Sorted, "alpha" is added last yet must come first.
        const std::vector<std::string> expected =
            sorted ? std::vector<std::string>{"alpha", "beta", "gamma"} : std::vector<std::string>{"gamma", "beta", "alpha"};
        EXPECT_EQ(combo->Items()->ToVector(), expected);
        const int alpha = combo->Items()->IndexOf("alpha");
        // The object has to travel with its string: "alpha" is at index 2 in the unsorted combo
        // and at 0 in the sorted one.
        EXPECT_EQ(combo->Items()->GetObject(alpha), &marker);
        EXPECT_EQ(combo->Items()->GetObject(combo->Items()->IndexOf("beta")), nullptr);
        // Unlike AddStrings, Assign drops what was there: three items become two and "gamma" is
        // gone.
        combo->Items()->Assign(&list);
        EXPECT_EQ(combo->Items()->Count(), 2) << "assigned: the list alone";
    }
}

TEST(ComControls, OwnerDrawnComboPaintsItsItems) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 208, 127);
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetBounds(0, 0, 150, 24);
    combo->SetStyle(csOwnerDrawFixed);
    combo->Items()->Add("Red");
    combo->Items()->Add("Blue");
    combo->SetItemIndex(0);
    std::vector<int32_t> drawn;
    combo->SetOnDrawItem([&](TObject* sender, int32_t index, TRect rect, bool) {
        drawn.push_back(index);
        auto* c = static_cast<TComboBox*>(sender);
        // The colour depends on the index passed in, so a wrong index would show up as blue in the
        // pixel check below.
        c->Canvas().SetBrushColor(index == 0 ? clRed : clBlue);
        c->Canvas().FillRect(rect);
    });
    form->Show();
    // The point lies inside the 150 by 24 box, at half its height and left of the button, where
    // the handler's fill for item 0 must show.
    EXPECT_EQ(PixelAt(combo, 10, 12), static_cast<uint32_t>(clRed)) << "the box shows the chosen item as drawn";
    EXPECT_FALSE(drawn.empty());
    form->Hide();
}

// Owner-drawn combos of the same colours are drawn with one palette: each must still
// show its own colours, whichever was drawn first.
TEST(ComControls, OwnerDrawnCombosOfOtherColoursKeepTheirOwnFrames) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 408, 127);
    std::vector<TComboBox*> combos;
    // The first and third combos share a colour and the second stands between them, so a palette
    // kept from the previous combo would show in one of the comparisons.
    for (TColor color : {clWindow, clYellow, clWindow}) {
        auto* combo = new TComboBox(form.get());
        combo->SetParent(form.get());
        // Steps of 130 with a width of 120 leave gaps of 10, and the last combo ends at 380,
        // inside the form's 408.
        combo->SetBounds(static_cast<int32_t>(combos.size()) * 130, 0, 120, 24);
        combo->SetStyle(csOwnerDrawFixed);
        combo->SetColor(color);
        combo->Items()->Add("Item");
        combo->SetItemIndex(0);
        // The handler paints nothing, so the colours sampled come from the combo's own drawing.
        combo->SetOnDrawItem([](TObject*, int32_t, TRect, bool) {});
        combos.push_back(combo);
    }
    form->Show();
    // A point of the drop-down button, beside its arrow.
    auto frame = [](TComboBox* combo) { return PixelAt(combo, combo->Width() - 4, 4); };
    // The order of these reads matters: white, yellow, white, then yellow again, so each colour is
    // also checked after the other has been in use.
    const uint32_t white = frame(combos[0]), yellow = frame(combos[1]);
    EXPECT_NE(white, yellow);
    EXPECT_EQ(frame(combos[2]), white);
    EXPECT_EQ(frame(combos[1]), yellow) << "drawn again after a combo of the other colour";
    // Yellow: red without blue.
    EXPECT_GT(yellow & 0xFF, (yellow >> 16) & 0xFF) << std::hex << yellow;
    form->Hide();
}

TEST(ComControls, MainMenuTakesItsBarFromTheWindow) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 308, 227);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetAlign(alClient);
    // Taken before the menu exists, as the reference for both the height lost to the bar and the
    // height given back.
    int32_t before = panel->Height();
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->SetCaption("File");
    menu->Items()->Add(file);
    form->SetMenu(menu);
    EXPECT_GT(form->MenuHeight(), 0);
    EXPECT_EQ(panel->Height(), before - form->MenuHeight()) << "the bar takes its height from the client area";
    // Besides shrinking, the panel must move down by the bar's height, as measured on the widget
    // itself.
    EXPECT_EQ(WidgetRect(panel).Top, form->MenuHeight());
    // Freeing the menu must clear the form's pointer to it and return the bar's space, without a
    // call to SetMenu(nullptr).
    TComponent::Free(menu);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(panel->Height(), before);
}

TEST(ComControls, MultiLineTabsWrapAndBringTheChosenRowToThePage) {
    Owned<TForm> form(new TForm);
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(0, 0, 220, 200);
    tabs->SetMultiLine(true);
    for (int i = 1; i <= 8; ++i) tabs->Tabs()->Add("Section " + std::to_string(i));
    tabs->SetTabIndex(0);
    int rows = tabs->TabRows();
    EXPECT_GE(rows, 3) << "eight tabs do not fit one row of 220 pixels";
    std::vector<TRect> rects = tabs->TabRects();
    // Kept for the check after the click: choosing a tab in another row reorders the rows but not
    // their number, so the page must not move.
    int32_t pageTop = tabs->DisplayRect().Top;
    EXPECT_EQ(rects[0].Bottom, pageTop - 2) << "the chosen tab's row lies next to the page";
    int changes = 0;
    tabs->SetOnChange([&](TObject*) { ++changes; });
    // The rectangle is read before the click, while the last tab still stands in a row away from
    // the page. The click lands 3 pixels inside its corner.
    TRect last = rects[7];
    MouseDown(tabs, mbLeft, last.Left + 3, last.Top + 3);
    EXPECT_EQ(tabs->TabIndex(), 7);
    EXPECT_EQ(changes, 1);
    // The rectangles have to be fetched again, since the click moved the rows and the earlier copy
    // is out of date.
    EXPECT_EQ(tabs->TabRects()[7].Bottom, pageTop - 2);

    // The tabs are measured again in another font (their widths are kept per font).
    const int32_t narrow = tabs->TabRects()[0].Width();
    tabs->Font().SetSize(tabs->Font().Size() * 2);
    EXPECT_GT(tabs->TabRects()[0].Width(), narrow + 20);
    EXPECT_GT(tabs->TabRows(), rows);
    // Doubling and then halving gives the first size back exactly, so the width must be the old
    // one to the pixel.
    tabs->Font().SetSize(tabs->Font().Size() / 2);
    EXPECT_EQ(tabs->TabRects()[0].Width(), narrow);
}

// Tabs added or removed after the control is shown move the page below them (and are painted
// again: on a real display nothing else would paint a tab added later).
TEST(ComControls, MultiLineTabsAddedLaterMoveThePageAndArePainted) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 260, 240);
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(0, 0, 220, 200);
    tabs->SetMultiLine(true);
    auto* page = new TPanel(form.get());
    page->SetParent(tabs);
    page->SetAlign(alClient);
    tabs->Tabs()->Add("Alpha");
    tabs->SetTabIndex(0);
    form->Show();
    Application().ProcessMessages();
    // The page's top with a single tab, used below both to show that it moved and that it came
    // back.
    const int32_t oneRow = page->Top();
    EXPECT_EQ(oneRow, tabs->DisplayRect().Top);
    for (int i = 1; i <= 6; ++i) tabs->Tabs()->Add("Section " + std::to_string(i));
    Application().ProcessMessages();
    // An assertion that stops the test, because without a second row the checks that follow would
    // prove nothing.
    ASSERT_GE(tabs->TabRows(), 2);
    EXPECT_EQ(page->Top(), tabs->DisplayRect().Top) << "the page moved below the new rows";
    EXPECT_GT(page->Top(), oneRow);
    // Deleting from the highest index down keeps the remaining indices valid and leaves only
    // "Alpha", the chosen tab, at 0.
    tabs->Tabs()->Delete(6);
    tabs->Tabs()->Delete(5);
    tabs->Tabs()->Delete(4);
    tabs->Tabs()->Delete(3);
    tabs->Tabs()->Delete(2);
    tabs->Tabs()->Delete(1);
    // Messages are not processed after the deletions, so the page must already be back in place
    // when Delete returns.
    EXPECT_EQ(page->Top(), oneRow) << "back to one row";
}
