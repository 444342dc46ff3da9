// A person with a keyboard only, and a screen reader: Tab always moves the focus and never
// changes a value, the section tabs turn with the keys, and what is read out is right.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/controls/Chkgroup.h"
#include "norvane/controls/INICtrEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INILink.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

class Keyboard : public ::testing::Test {
protected:
    Keyboard() : form(new TForm) {
        FormatSettings() = TFormatSettings{};
        form->SetBounds(0, 0, 640, 480);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("k.ini"));
        root->Dirs().SetUseRunDirInstead(false);
    }
    ~Keyboard() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }
    TINISection* Section(const char* name) {
        auto* s = new TINISection(form.get());
        s->SetSectionName(name);
        s->SetDatabase(root);
        return s;
    }
    template <class E>
    E* Add(TINICustomSection* section, const char* key) {
        auto* e = new E(form.get());
        e->SetFieldName(key);
        e->SetTable(section);
        return e;
    }
    TWinControl* Win(TINIEntry* e) { return dynamic_cast<TWinControl*>(e->Control()); }
    // The section's page, at its defaults, in the shown window.
    void ShowPage(TINICustomSection* s) {
        s->SetToDefaults();
        form->Show();
        int32_t made = 0;
        s->CreatePage(form.get(), form.get(), made);
        Application().ProcessMessages();
    }
    // Tab (or Shift+Tab) as X11 delivers it to the focused field: the key with its tab
    // character.
    static void Tab(TWinControl* focused, bool back = false) {
        ASSERT_TRUE(focused->Focused());
        PressX11Key(focused, 23, back ? 0xfe20 : 0xff09, back ? TShiftState{ssShift} : TShiftState{});
        Application().ProcessMessages();
    }

    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
};

}  // namespace

// Tab and Shift+Tab move the focus through every kind of field; no field keeps Tab, takes
// it as a character or as a shortcut, and the calendar button is no stop on the way.
TEST_F(Keyboard, TabMovesTheFocusAndChangesNoValue) {
    TINISection* s = Section("S");
    auto* name = Add<TINIEntryString>(s, "Name");
    auto* since = Add<TINIEntryDate>(s, "Since");
    auto* key = Add<TINIEntryShortCut>(s, "Key");
    auto* count = Add<TINIEntryInteger>(s, "Count");
    ShowPage(s);
    UserClicks(name->Control());
    ASSERT_TRUE(Win(name)->Focused());

    Tab(Win(name));
    EXPECT_TRUE(Win(since)->Focused());
    Tab(Win(since));
    EXPECT_TRUE(Win(key)->Focused()) << "the date field lets Tab go, the calendar button is passed by";
    Tab(Win(key));
    EXPECT_TRUE(Win(count)->Focused()) << "the shortcut field lets Tab go";
    EXPECT_EQ(key->AsInteger(), 0) << "and does not take it as its shortcut";
    Tab(Win(count), true);
    Tab(Win(key), true);
    EXPECT_TRUE(Win(since)->Focused());
    EXPECT_EQ(since->AsString(), "") << "Tab typed nothing";
    EXPECT_EQ(key->AsInteger(), 0);

    // The calendar opens from the field with the keyboard instead.
    EXPECT_EQ(AccessibleName(static_cast<TCfgDateEdit*>(since->Control())->Button()), "Open calendar");
}

// Tab follows the layout into and out of every control that holds controls of its own: a
// check group's boxes, a radio group's choice and a save list's memo come at their fields'
// places, the memo although its panel lies beneath the others.
TEST_F(Keyboard, TabGoesThroughContainersAtTheirPlaces) {
    TINISection* s = Section("S");
    auto* first = Add<TINIEntryString>(s, "First");
    auto* many = Add<TINIEntryManyOfStrings>(s, "Many");
    many->AddItem("One", "One");
    many->AddItem("Two", "Two");
    auto* lines = Add<TINIEntrySaveList>(s, "Lines");
    lines->SetPanelMode(pmMemo);
    lines->SetLineCount(3);
    auto* choice = Add<TINIEntryOneOfStrings>(s, "Choice");
    choice->AddItem("Left", "Left");
    choice->AddItem("Right", "Right");
    choice->SetEditControl(stRadioGroup);
    auto* last = Add<TINIEntryString>(s, "Last");
    ShowPage(s);
    auto* group = static_cast<TCheckGroup*>(many->Control());
    auto* radios = static_cast<TRadioGroup*>(choice->Control());
    const std::vector<TWinControl*> order = {Win(first), group->Buttons(0), group->Buttons(1),
                                             lines->List()->KeyBar()->Memo(),
                                             static_cast<TWinControl*>(radios->Buttons(0)), Win(last)};
    ASSERT_TRUE(order[0]->Focused());
    for (size_t i = 1; i < order.size(); ++i) {
        Tab(order[i - 1]);
        ASSERT_TRUE(order[i]->Focused()) << "Tab from stop " << i - 1 << " goes to stop " << i;
    }
    for (size_t i = order.size() - 1; i > 0; --i) {
        Tab(order[i], true);
        ASSERT_TRUE(order[i - 1]->Focused()) << "Shift+Tab from stop " << i << " goes to stop " << i - 1;
    }
}

// Every Tab stop shows that it has the focus: what the window shows around a control
// changes when Tab reaches it, for every kind of field, the list box and the radio group's
// choice included.
TEST_F(Keyboard, EveryTabStopShowsThatItHasTheFocus) {
    TINISection* s = Section("S");
    Add<TINIEntryString>(s, "Text");
    Add<TINIEntryInteger>(s, "Count");
    Add<TINIEntryFloat>(s, "Ratio");
    Add<TINIEntryBoolean>(s, "Flag");
    Add<TINIEntryColor>(s, "Colour");
    for (TSelectType type : {stComboBox, stListBox, stRadioGroup}) {
        auto* one = Add<TINIEntryOneOfStrings>(s, type == stComboBox ? "Combo" : type == stListBox ? "List" : "Radio");
        one->AddItem("First", "First");
        one->AddItem("Second", "Second");
        one->SetEditControl(type);
    }
    auto* many = Add<TINIEntryManyOfStrings>(s, "Many");
    many->AddItem("One", "One");
    many->AddItem("Two", "Two");
    Add<TINIEntryDate>(s, "Since");
    Add<TINIEntryShortCut>(s, "Key");
    form->SetBounds(0, 0, 640, 600);
    ShowPage(s);
    std::vector<TControl*> stops = {FocusedControl()};
    ASSERT_NE(stops[0], nullptr);
    for (int i = 0; i < 40; ++i) {
        Tab(static_cast<TWinControl*>(FocusedControl()));
        if (FocusedControl() == stops[0]) break;
        stops.push_back(FocusedControl());
    }
    ASSERT_EQ(stops.size(), 12u) << "every field and box is a stop, the radio group one";
    for (size_t i = 1; i <= stops.size(); ++i) {
        TControl* next = stops[i % stops.size()];
        const std::vector<uint32_t> before = PixelsAround(next, 3);
        Tab(static_cast<TWinControl*>(stops[i - 1]));
        ASSERT_EQ(FocusedControl(), next);
        EXPECT_NE(PixelsAround(next, 3), before) << next->ClassName() << " '" << AccessibleName(next)
                                                  << "' looks the same with the focus";
    }
}

// The section tabs of CreatePages, in rows: a tab stop whose arrows pick the tabs, turned
// with Ctrl+Tab and Ctrl+PgDn from anywhere on a page, read out as a page tab list with its
// tabs; the pages not shown are hidden.
TEST_F(Keyboard, SectionTabsTurnWithTheKeysAndAreReadOut) {
    std::vector<TINIEntryString*> first;
    std::vector<TINISection*> sections;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        sections.push_back(Section(name));
        first.push_back(Add<TINIEntryString>(sections.back(), "Value"));
    }
    auto* key = Add<TINIEntryShortCut>(sections[0], "Key");
    form->Show();
    root->SetCreatePageOnChange(false);  // every page made at once: the ones not shown are hidden
    auto* area = new TPanel(form.get());
    area->SetParent(form.get());
    area->SetAlign(alClient);
    root->SetParent(area);
    ASSERT_EQ(root->CreatePages(), 1);
    Application().ProcessMessages();
    TTabControl* tabs = root->TabControl();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->MultiLine());
    EXPECT_EQ(AccessibleRole(tabs), "page tab list");
    EXPECT_EQ(AccessibleChildren(tabs), (std::vector<std::string>{"Alpha (selected)", "Beta", "Gamma"}));
    EXPECT_EQ(AccessibleRole(form.get()), "window");

    UserClicks(first[0]->Control());
    ASSERT_TRUE(Win(first[0])->Focused());
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_TRUE(Win(first[1])->Focused()) << "the new page's first field";
    EXPECT_FALSE(AccessibleShowing(first[0]->Control())) << "the page left is hidden";
    EXPECT_FALSE(first[0]->Control()->Showing());
    PressKeyInWindow(form.get(), VK_NEXT, TShiftState{ssCtrl});
    EXPECT_EQ(tabs->TabIndex(), 2);
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(tabs->TabIndex(), 0) << "round the end";
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssCtrl, ssShift});
    EXPECT_EQ(tabs->TabIndex(), 2);
    PressKeyInWindow(form.get(), VK_PRIOR, TShiftState{ssCtrl});
    EXPECT_EQ(tabs->TabIndex(), 1);

    // Shift+Tab from the page's first field reaches the tab list; the arrows pick tabs.
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssShift});
    EXPECT_TRUE(tabs->Focused());
    PressKeyInWindow(form.get(), VK_RIGHT);
    EXPECT_EQ(tabs->TabIndex(), 2);
    EXPECT_EQ(AccessibleChildren(tabs), (std::vector<std::string>{"Alpha", "Beta", "Gamma (selected) (focused)"}));
    PressKeyInWindow(form.get(), VK_HOME);
    EXPECT_EQ(tabs->TabIndex(), 0);
    PressAccessibleTab(tabs, 1);
    EXPECT_EQ(tabs->TabIndex(), 1) << "a screen reader's press chooses the tab";

    // From a shortcut field too: Shift and Ctrl go down first, then Tab; the field keeps
    // its value and the page turns.
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssCtrl, ssShift});
    ASSERT_EQ(tabs->TabIndex(), 0);
    UserClicks(key->Control());
    ASSERT_TRUE(Win(key)->Focused());
    PressX11Key(Win(key), 50, 0xffe1, TShiftState{ssShift});    // Shift_L
    PressX11Key(Win(key), 37, 0xffe3, TShiftState{ssCtrl});     // Control_L
    PressX11Key(Win(key), 23, 0xff09, TShiftState{ssCtrl});     // Tab
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_EQ(key->AsInteger(), 0) << "neither a modifier alone nor Ctrl+Tab is taken as the shortcut";
    EXPECT_EQ(static_cast<TEdit*>(key->Control())->Text(), "");
}

// Radio items are radio buttons to a screen reader; a key combo is named by its section; a
// control without a caption by its hint, else its key.
TEST_F(Keyboard, WhatAScreenReaderHears) {
    TINISection* s = Section("S");
    auto* choice = Add<TINIEntryOneOfStrings>(s, "Choice");
    choice->AddItem("a", "A");
    choice->AddItem("b", "B");
    choice->AddItem("c", "C");
    choice->SetEditControl(stRadioGroup);
    auto* bare = Add<TINIEntryString>(s, "Bare");
    bare->SetCaptionStyle(csWithout);
    auto* hinted = Add<TINIEntryString>(s, "Hinted");
    hinted->SetCaptionStyle(csWithout);
    hinted->SetHint("Where it goes");
    auto* ports = new TINIMultiSection(form.get());
    ports->SetSectionName("Ports");
    ports->SetDatabase(root);
    Add<TINIEntryInteger>(ports, "Speed");
    s->SetToDefaults();
    ports->SetToDefaults();
    form->Show();
    int32_t made = 0;
    s->CreatePage(form.get(), form.get(), made);
    auto* radio = static_cast<TRadioGroup*>(choice->Control());
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(AccessibleRole(radio->Buttons(i)), "radio button");
    radio->SetItemIndex(-1);
    EXPECT_EQ(radio->ItemIndex(), -1) << "a group may still hold no choice";
    EXPECT_EQ(AccessibleName(bare->Control()), "Bare");
    EXPECT_EQ(AccessibleName(hinted->Control()), "Where it goes");

    Owned<TForm> other(new TForm);
    other->Show();
    ports->CreatePage(other.get(), other.get(), made);
    TPanelList* bar = ports->KeyBar();
    EXPECT_EQ(AccessibleDescription(bar->KeyCombo()), "Ports key");
    // The arrows beside the key combo are a spin button whose actions turn the keys.
    bar->KeyCombo()->Items()->Add("COM1");
    bar->KeyCombo()->Items()->Add("COM2");
    bar->KeyCombo()->SetItemIndex(0);
    bar->SpinKey()->SetEnabled(true);
    EXPECT_EQ(AccessibleRole(bar->SpinKey()), "spin button");
    int ups = 0, downs = 0;
    bar->SpinKey()->SetOnUpClick([&](TObject*) { ++ups; });
    bar->SpinKey()->SetOnDownClick([&](TObject*) { ++downs; });
    DoAccessibleAction(bar->SpinKey(), "Increase");
    DoAccessibleAction(bar->SpinKey(), "Decrease");
    DoAccessibleAction(bar->SpinKey(), "Decrease");
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 2);
    bar->SpinKey()->SetEnabled(false);
    DoAccessibleAction(bar->SpinKey(), "Increase");
    EXPECT_EQ(ups, 1) << "a disabled spin button does nothing";
}

// A tab control with one row reads out as Qt cannot: which tab is selected, and focused only
// where it has the focus; a hidden one's tabs do not show.
TEST_F(Keyboard, OneRowOfTabsSaysWhichIsSelected) {
    auto* pages = new TPageControl(form.get());
    pages->SetParent(form.get());
    pages->SetBounds(0, 0, 300, 200);
    for (const char* name : {"General", "Advanced"}) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetCaption(name);
        sheet->SetParent(pages);
    }
    pages->SetActivePageIndex(0);
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(0, 210, 100, 21);
    form->Show();
    Application().ProcessMessages();
    edit->SetFocus();
    Application().ProcessMessages();
    EXPECT_EQ(AccessibleChildren(pages), (std::vector<std::string>{"General (selected)", "Advanced"}));
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssShift});  // from the field back to the tabs
    PressKeyInWindow(form.get(), VK_RIGHT);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(AccessibleChildren(pages), (std::vector<std::string>{"General", "Advanced (selected) (focused)"}));
    pages->SetVisible(false);
    EXPECT_EQ(AccessibleChildren(pages), (std::vector<std::string>{"General (invisible)", "Advanced (selected) (invisible)"}));
}

// A one-of list box is chosen with the arrow keys as with the mouse.
TEST_F(Keyboard, ListBoxItemsAreChosenWithTheArrows) {
    TINISection* s = Section("S");
    auto* pick = Add<TINIEntryOneOfStrings>(s, "Pick");
    for (const char* item : {"a", "b", "c"}) pick->AddItem(item, item);
    pick->SetEditControl(stListBox);
    ShowPage(s);
    UserClicks(pick->Control());
    ASSERT_TRUE(Win(pick)->Focused());
    const int32_t clicked = pick->AsInteger();
    PressX11Key(Win(pick), 116, 0xff54);  // Down
    EXPECT_EQ(pick->AsInteger(), clicked + 1);
    PressX11Key(Win(pick), 115, 0xff57);  // End
    EXPECT_EQ(pick->AsString(), "c");
    static_cast<TListBox*>(pick->Control())->SetItemIndex(0);
    EXPECT_EQ(pick->AsString(), "c") << "the program's own choice is no click";
}

// Enter presses the default button unless the focus is on another button or in a text of
// several lines (or a shortcut field, whose Enter clears it); Escape presses the cancel
// button; in any form, not only in dialogs.
TEST_F(Keyboard, EnterAndEscapePressTheFormsButtons) {
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(8, 8, 120, 21);
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(8, 40, 120, 60);
    std::vector<std::string> pressed;
    auto button = [&](const char* caption, int32_t left) {
        auto* b = new TButton(form.get());
        b->SetParent(form.get());
        b->SetCaption(caption);
        b->SetBounds(left, 120, 75, 25);
        b->SetOnClick([&pressed, caption](TObject*) { pressed.push_back(caption); });
        return b;
    };
    TButton* ok = button("OK", 8);
    ok->SetDefault(true);
    TButton* cancel = button("Cancel", 90);
    cancel->SetCancel(true);
    form->Show();
    Application().ProcessMessages();
    const uint32_t returnKey = 0xff0d, escapeKey = 0xff1b;

    UserClicks(edit);
    PressX11Key(edit, 36, returnKey);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK"}));
    PressX11Key(edit, 9, escapeKey);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK", "Cancel"}));
    UserClicks(memo);
    PressX11Key(memo, 36, returnKey);
    EXPECT_EQ(pressed.size(), 2u) << "Enter is the memo's own";
    EXPECT_EQ(memo->Text(), "\n") << "a new line";
    cancel->SetFocus();
    Application().ProcessMessages();
    PressX11Key(cancel, 36, returnKey);
    EXPECT_EQ(pressed.back(), "Cancel") << "the focused button, not the default one";
    ok->SetEnabled(false);
    UserClicks(edit);
    PressX11Key(edit, 36, returnKey);
    EXPECT_EQ(pressed.size(), 3u) << "a disabled default button is not pressed";
}
