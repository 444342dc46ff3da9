// Entries bound to a window's menu, and the entries that only shape a page: with real key
// events, the store and the menu's own actions.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIPage.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

// A window with a File menu holding Save, and a section "Menu" stored in menu.ini.
class MenuEntries : public ::testing::Test {
protected:
    // Builds things in the order they refer to each other: the menu item before the entries bound
    // to it, and the section before the entries that join it.
    MenuEntries() : form(new TForm) {
        // Set to fixed values for the test; the destructor puts the system's own back, since the
        // settings are shared by the whole program.
        FormatSettings() = TFormatSettings{};
        form->SetBounds(0, 0, 608, 427);
        auto* menu = new TMainMenu(form.get());
        auto* file = new TMenuItem(form.get());
        file->SetCaption("&File");
        menu->Items()->Add(file);
        save = new TMenuItem(form.get());
        save->SetCaption("&Save");
        save->SetOnClick([this](TObject*) { ++saves; });
        file->Add(save);
        form->SetMenu(menu);
        root = new TNorvane(form.get());
        root->SetFileName("menu.ini");
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(dir.Path().string());
        root->CreateInfo().EnsureMetrics();
        section = new TINISection(form.get());
        section->SetSectionName("Menu");
        section->SetDatabase(root);
        shown = Add<TINIEntryMenuItem>("SaveShown");
        shown->SetDisplayLabel("Save");
        // Save is visible by default. While the entry stays at this default it is not written,
        // which is why the stores expected below hold SaveKey alone.
        shown->SetDefaultAsBoolean(true);
        shown->SetMenuItem(save);
        shown->SetToDefault();
        key = Add<TINIEntryShortCut>("SaveKey");
        key->SetMenuItem(save);
        // Names the entry whose check box may take over this shortcut; it matters to the layout
        // only once the key is set to borrowed.
        key->SetEntryMenuItem(shown);
    }
    ~MenuEntries() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }

    template <class E>
    E* Add(const std::string& field) {
        auto* e = new E(form.get());
        e->SetFieldName(field);
        e->SetTable(section);
        return e;
    }
    // The section's one group in a frameless 400 x 300 area of the shown window.
    void Build() {
        // The window is shown and its events handled before the controls are made, and handled
        // again afterwards, so that tests measure a finished layout. A second call makes a new
        // area, so tests ask the entry for its control again after it.
        form->Show();
        Application().ProcessMessages();
        auto* area = new TScrollBox(form.get());
        area->SetBorderStyle(bsNone);
        area->SetParent(form.get());
        area->SetBounds(0, 0, 400, 300);
        section->CreateGroupControls(form.get(), area, section->GetGroupName(0), 0);
        Application().ProcessMessages();
    }
    std::string Store() { return ReadFile(dir.File("menu.ini")); }

    // Declared before the form, so the directory still exists while the form and its components
    // are destroyed.
    norvane::test::TempDir dir;
    Owned<TForm> form;
    TMenuItem* save;
    int saves = 0;
    TNorvane* root;
    TINISection* section;
    TINIEntryMenuItem* shown;
    TINIEntryShortCut* key;
};

}  // namespace

TEST_F(MenuEntries, TheMenuItemShowsAsTheStoreSays) {
    WriteFile(dir.File("menu.ini"), "[Menu]\nSaveShown=No\n");
    section->Read();
    // The read alone changes the menu item; no page has been built yet.
    EXPECT_FALSE(save->Visible());
    EXPECT_FALSE(MenuItemShown(save)) << "gone from the window's menu";
    WriteFile(dir.File("menu.ini"), "[Menu]\nSaveShown=Yes\n");
    section->Read();
    EXPECT_TRUE(save->Visible());
    EXPECT_TRUE(MenuItemShown(save));

    // Only a change reaches the menu: an item the application hid stays hidden by a read
    // of the same value.
    save->SetVisible(false);
    // The file and the entry both still say Yes, so this read changes no value and does not touch
    // the menu item.
    section->Read();
    EXPECT_FALSE(save->Visible());

    // The caption's colour says whether the item is one the user may use.
    Build();
    EXPECT_EQ(shown->Control()->Font().Color(), clGrayText);
    // The tag decides the colour: left unset it gave the grey caption above, and 1 gives the
    // normal one when the page is built again.
    shown->SetTag(1);
    Build();
    EXPECT_EQ(shown->Control()->Font().Color(), clWindowText);
}

TEST_F(MenuEntries, ATypedShortCutIsStoredAndWorksInTheWindow) {
    Build();
    auto* edit = dynamic_cast<TCfgShortCutEdit*>(key->Control());
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->Visible());
    EXPECT_NE(key->CaptionLabel(), nullptr) << "not borrowed: an edit of its own with its caption";
    PressKey(edit, 'S', TShiftState{ssCtrl});
    // A shortcut is one number, the key code plus a bit for each modifier: S is 83 and Ctrl is
    // 16384, together 16467.
    EXPECT_EQ(key->AsInteger(), 16467);
    // The menu item takes the shortcut as soon as it is typed, before anything is written.
    EXPECT_EQ(save->ShortCut(), 16467);
    EXPECT_EQ(MenuItemShortCutText(save), "Ctrl+S");
    section->Write();
    EXPECT_EQ(Store(), "[Menu]\nSaveKey=16467\n");

    // Pressed in the window, the shortcut chooses the menu item.
    PressKeyInWindow(form.get(), 'S', TShiftState{ssCtrl});
    EXPECT_EQ(saves, 1);
    // Not while the item is hidden.
    shown->SetAsBoolean(false);
    PressKeyInWindow(form.get(), 'S', TShiftState{ssCtrl});
    EXPECT_EQ(saves, 1);
    // Shown again on purpose: with the item hidden, the last key press would do nothing anyway and
    // prove nothing about the cleared shortcut.
    shown->SetAsBoolean(true);

    // Space clears it: no shortcut, and the key goes from the store.
    PressKey(edit, VK_SPACE);
    EXPECT_EQ(key->AsInteger(), 0);
    EXPECT_EQ(save->ShortCut(), 0);
    EXPECT_EQ(MenuItemShortCutText(save), "");
    PressKeyInWindow(form.get(), 'S', TShiftState{ssCtrl});
    EXPECT_EQ(saves, 1);
    // No shortcut is stored as a missing key, not as SaveKey=0; the section's header line stays.
    section->Write();
    EXPECT_EQ(Store(), "[Menu]\n");
}

TEST_F(MenuEntries, ABorrowedShortCutIsTypedOnTheMenuItemsLine) {
    // Set before Build, because it decides where the shortcut's edit is placed.
    key->SetBorrowed(true);
    // An entry behind the pair, to show that the borrowed edit does not shift the column for what
    // follows.
    auto* after = Add<TINIEntryString>("After");
    Build();
    auto* box = dynamic_cast<TCfgCheckBoxSC*>(shown->Control());
    auto* edit = dynamic_cast<TCfgShortCutEdit*>(key->Control());
    ASSERT_TRUE(box && edit);
    // The edit exists but stays hidden while borrowed; keys pressed on the check box reach the
    // shortcut's entry instead.
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(box->BorrowEdit(), edit);
    EXPECT_EQ(edit->Top(), box->Top()) << "on the check box's line";
    EXPECT_GT(edit->Left(), box->Left());
    EXPECT_EQ(after->CaptionLabel()->Left(), box->Left()) << "the column goes on where it was";

    PressKey(box, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(key->AsInteger(), 16467);
    // The check box shows its label and the shortcut together, as the hidden edit cannot show it.
    EXPECT_EQ(box->Caption(), "Save, Ctrl+S");
    EXPECT_EQ(save->ShortCut(), 16467);

    // The menu item's entry not on the page: the shortcut stands on a line of its own.
    shown->SetVisible(false);
    Build();
    // The key is still set to borrowed, but with no check box to stand beside it gets a visible
    // edit and a caption of its own.
    EXPECT_TRUE(key->Control()->Visible());
    EXPECT_NE(key->CaptionLabel(), nullptr);
    SavePictureIfAsked(form.get(), "menu-entries");
}

namespace {

// A page of two columns with the layout entries between string entries.
class LayoutEntries : public MenuEntries {
protected:
    // Has to run before Build, which asks the section for the name of group 0. The list gives the
    // number of columns, 2, and then the group's name.
    void TwoColumns() {
        TFormValue groups = TFormValue::List({TFormValue::Integer(2), TFormValue::String("Layout")});
        section->SetSectionGroupsValue(groups);
    }
    TControl* C(TINIEntry* e) { return e->Control(); }
};

}  // namespace

TEST_F(LayoutEntries, SeparatorsAndNextColumn) {
    // The fixture's two entries would take up the first lines of the page, so they go before
    // positions are compared.
    TComponent::Free(shown);
    TComponent::Free(key);
    TwoColumns();
    // The order of the Add calls is the order on the page: A, the two lines and B fill the first
    // column, and C opens the second.
    auto* a = Add<TINIEntryString>("A");
    auto* line1 = Add<TINIEntrySeparator>("Line1");
    auto* line2 = Add<TINIEntrySeparator>("Line2");
    auto* b = Add<TINIEntryString>("B");
    auto* next = Add<TINIEntryNextColumn>("Next");
    auto* c = Add<TINIEntryString>("C");
    auto* last = Add<TINIEntryNextColumn>("Last");
    auto* d = Add<TINIEntryString>("D");
    Build();
    // The gap between one control and the next below it. Each top is worked out as the previous
    // top plus the separator's height of 3 plus this gap.
    const int32_t distance = root->CreateInfo().Distance;
    EXPECT_EQ(C(line1)->Height(), 3);
    EXPECT_EQ(C(line1)->Width(), 193) << "across the column";
    EXPECT_EQ(C(line1)->Left(), 5) << "never left of the page's margin";
    EXPECT_EQ(C(line2)->Top(), C(line1)->Top() + 3 + distance);
    EXPECT_EQ(C(b)->Top(), C(line2)->Top() + 3 + distance);
    EXPECT_FALSE(C(next)->Visible());
    EXPECT_EQ(C(c)->Top(), C(a)->Top()) << "the top of the second column";
    EXPECT_GT(c->CaptionLabel()->Left(), 150);
    EXPECT_EQ(C(d)->Left(), C(c)->Left()) << "no column after the last: nothing changes";
    // D still takes the next place under C, so the surplus column break leaves no overlap.
    EXPECT_GT(C(d)->Top(), C(c)->Top());
    (void)last;
}

TEST_F(LayoutEntries, ButtonsAndPaintBoxes) {
    TComponent::Free(shown);
    TComponent::Free(key);
    auto* plain = Add<TINIEntryButton>("Plain");
    plain->SetDisplayLabel("Apply");
    // No label beside the button; SetShowCaption puts the text on the button itself. The image
    // button below sets neither, so it has a label and a blank face.
    plain->SetCaptionStyle(csWithout);
    plain->SetShowCaption(true);
    plain->SetWidth(64);
    plain->SetHeight(24);
    TObject* clicked = nullptr;
    plain->SetOnClick([&](TObject* sender) { clicked = sender; });
    auto* image = Add<TINIEntryButton>("Image");
    image->SetDisplayLabel("Pick");
    // The bitmap below is 32 by 16, room for two pictures of 16 by 16 side by side.
    image->SetNumGlyphs(2);
    TBitmap glyph;
    glyph.SetSize(32, 16);
    image->SetGlyph(&glyph);
    auto* box = Add<TINIEntryPaintBox>("Box");
    // Zero is a valid width, meaning the whole column, whereas the -5 set below is dropped; the
    // box ends with width 0 and height 64.
    box->SetWidth(0);
    box->SetHeight(64);
    box->SetWidth(-5);
    box->SetHeight(-5);
    int paints = 0;
    // The fill covers the whole client area and the text starts at the top left, so a pixel near
    // the bottom right corner shows whether the handler painted it.
    box->SetOnPaint([&](TObject* sender) {
        ++paints;
        auto* pb = static_cast<TPaintBox*>(sender);
        pb->Canvas().SetBrushColor(clWhite);
        pb->Canvas().FillRect(pb->ClientRect());
        pb->Canvas().TextOut(2, 2, "painted");
    });
    // The paint box is made with the page, so there is none to fetch until Build has run.
    EXPECT_EQ(box->GetPaintBox(), nullptr) << "no page yet";
    Build();

    auto* first = dynamic_cast<TCfgButton*>(plain->Control());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Caption(), "Apply");
    EXPECT_EQ(plain->CaptionLabel(), nullptr);
    EXPECT_EQ(first->Width(), 64);
    EXPECT_EQ(first->Height(), 24);
    ClickButton(first);
    // The sender is the button on the page, not the entry on which the handler was set.
    EXPECT_EQ(clicked, first) << "the handler hears from the button";
    auto* second = dynamic_cast<TCfgButton*>(image->Control());
    EXPECT_EQ(second->Caption(), "");
    ASSERT_NE(image->CaptionLabel(), nullptr);
    EXPECT_EQ(image->CaptionLabel()->Caption(), "Pick");
    EXPECT_LT(image->CaptionLabel()->Left(), second->Left()) << "the label left of an image-only button";
    EXPECT_EQ(second->NumGlyphs(), 2);
    EXPECT_EQ(second->Glyph()->Width(), 32);

    TPaintBox* pb = box->GetPaintBox();
    ASSERT_NE(pb, nullptr);
    // The area is 400 wide; less a margin of 5 on each side, 390 are left.
    EXPECT_EQ(pb->Width(), 390) << "Width 0 spans the column (-5 was ignored)";
    EXPECT_EQ(pb->Height(), 64);
    ASSERT_NE(box->CaptionLabel(), nullptr);
    EXPECT_LE(box->CaptionLabel()->Top() + box->CaptionLabel()->Height(), pb->Top())
        << "a box as wide as the column has its caption above it, not under it";
    // Showing the window may have painted the box more than once already, so only a rise in the
    // count is checked.
    const int before = paints;
    box->ShowValue();
    EXPECT_GT(paints, before) << "painted again at once";
    // Three pixels in from the corner, clear of the text, so white must come from the handler's
    // fill.
    EXPECT_EQ(PixelAt(pb, pb->Width() - 3, pb->Height() - 3), static_cast<uint32_t>(clWhite));
    SavePictureIfAsked(form.get(), "layout-entries");
}
