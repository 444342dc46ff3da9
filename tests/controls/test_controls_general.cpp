#include <gtest/gtest.h>

#include "TestSupport.h"

#include "controls/Chkgroup.h"
#include "controls/Cmbcolor.h"
#include "controls/ShortCut.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

TEST(ShortCutEdit, PressingAKeyDefinesTheShortcut) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEditShortCut(form.get());
    edit->SetParent(form.get());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->Enabled());
    edit->SetEnabled(true);
    std::vector<std::string> texts;
    edit->SetOnChange([&](TObject* s) { texts.push_back(static_cast<TEdit*>(s)->Text()); });
    PressKey(edit, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(edit->ShortCut(), 0x4053);
    EXPECT_EQ(edit->Text(), "Ctrl+S");
    PressKey(edit, VK_SPACE, TShiftState{ssCtrl}, ' ');
    EXPECT_EQ(edit->Text(), "Ctrl+Space");
    texts.clear();
    PressKey(edit, VK_SPACE, {}, ' ');
    EXPECT_EQ(edit->ShortCut(), 0);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(texts, (std::vector<std::string>{"Space", ""})) << "the name shows for a moment";
    PressKey(edit, VK_BACK, {}, '\b');
    EXPECT_EQ(edit->Text(), "BkSp");
    PressKey(edit, VK_SHIFT, TShiftState{ssShift});
    EXPECT_EQ(edit->Text(), "Shift+Shift") << "a modifier alone is a shortcut too";
}

TEST(ShortCutEdit, CheckBoxLendsItsKeyboard) {
    Owned<TForm> form(new TForm);
    auto* box = new TCheckBoxWithSC(form.get());
    box->SetParent(form.get());
    int keyDowns = 0;
    box->SetOnKeyDown([&](TObject*, uint16_t&, TShiftState) { ++keyDowns; });
    PressKey(box, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(keyDowns, 0) << "without an edit the key goes nowhere";
    auto* edit = new TEditShortCut(form.get());
    box->SetBorrowEdit(edit);
    PressKey(box, VK_F1 + 4, TShiftState{ssShift});
    EXPECT_EQ(edit->Text(), "Shift+F5");
    EXPECT_EQ(keyDowns, 0);
    box->SetSaveCaption("Save");
    box->SetShortCutText(", " + edit->Text());
    EXPECT_EQ(box->Caption(), "Save, Shift+F5");
    box->SetShortCutText("");
    EXPECT_EQ(box->Caption(), "Save");
    TComponent::Free(edit);
    EXPECT_EQ(box->BorrowEdit(), nullptr);
}

TEST(ColourCombo, DrawsSwatchesAndNames) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 208, 127);
    auto* combo = new TComboGetColor(form.get());
    combo->SetParent(form.get());
    combo->SetBounds(0, 0, 150, 22);
    EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
    for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red", "Lime",
                             "Yellow", "Blue", "Fuchsia", "Aqua", "White"})
        combo->Items()->Add(name);
    EXPECT_EQ(ComboColors[9], clRed);
    combo->SetItemIndex(9);
    form->Show();
    // The box draws the chosen item: its swatch lies 2 pixels in from the item's edges.
    TRect edit = WidgetRect(combo);
    (void)edit;
    bool red = false;
    for (int x = 2; x < 30 && !red; ++x)
        for (int y = 4; y < 18 && !red; ++y) red = PixelAt(combo, x, y) == static_cast<uint32_t>(clRed);
    EXPECT_TRUE(red) << "a red swatch shows in the box";
    form->Hide();
}

TEST(CheckGroup, BuildsArrangesAndReportsClicks) {
    Owned<TForm> form(new TForm);
    auto* group = new TCheckGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 200, 150);
    EXPECT_EQ(group->ButtonCount(), 0);
    TStringList items;
    for (const char* s : {"One", "Two", "Three"}) items.Add(s);
    group->SetItems(&items);
    ASSERT_EQ(group->ButtonCount(), 3);
    int32_t cy = group->Buttons(0)->Height();
    EXPECT_EQ(group->Buttons(0)->Top(), 5);
    EXPECT_EQ(group->Buttons(1)->Top(), 5 + cy + 1);
    EXPECT_EQ(group->Buttons(2)->Top(), 5 + 2 * (cy + 1));
    EXPECT_EQ(group->Buttons(1)->Left(), 8);
    EXPECT_TRUE(group->Buttons(2)->Visible());

    std::vector<std::string> log;
    group->SetOnClick([&](TObject*) { log.push_back("click"); });
    group->SetOnCheckBoxClick([&](TObject*, int32_t ndx, bool checked) {
        log.push_back(std::to_string(ndx) + (checked ? " on" : " off"));
    });
    group->CheckItem(2);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "2 on"}));
    group->CheckItem(2);
    EXPECT_EQ(log.size(), 2u) << "an already checked box raises no click";
    ClickButton(group->Buttons(0));
    EXPECT_EQ(log.back(), "0 on");
    EXPECT_EQ(group->LastIndex(), 0);
    group->CheckItem(9);
    group->Items()->Clear();
    EXPECT_EQ(group->LastIndex(), -1);
    EXPECT_EQ(group->ButtonCount(), 0);
    group->Items()->Add("Again");
    group->SetEnabled(false);
    EXPECT_FALSE(group->Buttons(0)->Enabled());
}
