// What a screen reader hears of a page: every control named by its caption (without the
// accelerator's "&"), described by its entry's hint; the key bar's buttons by their hints.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

template <class E>
E* Add(TComponent* owner, TINICustomSection* section, const std::string& key) {
    auto* e = new E(owner);
    e->SetFieldName(key);
    e->SetDisplayLabel("&" + key + " value");
    e->SetHint("What " + key + " does");
    e->SetTable(section);
    return e;
}

}  // namespace

TEST(Accessibility, EveryScalarControlIsNamedByItsCaption) {
    norvane::test::TempDir dir;
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 700, 600);
    auto* root = new TNorvane(form.get());
    root->SetFileName(dir.File("a.ini"));
    root->Dirs().SetUseRunDirInstead(false);
    auto* section = new TINISection(form.get());
    section->SetSectionName("S");
    section->SetDatabase(root);
    std::vector<TINIEntry*> entries = {
        Add<TINIEntryString>(form.get(), section, "Text"),
        Add<TINIEntryInteger>(form.get(), section, "Count"),
        Add<TINIEntryFloat>(form.get(), section, "Ratio"),
        Add<TINIEntryBoolean>(form.get(), section, "Flag"),
        Add<TINIEntryDate>(form.get(), section, "Since"),
        Add<TINIEntryColor>(form.get(), section, "Colour"),
        Add<TINIEntryShortCut>(form.get(), section, "Key"),
        Add<TINIEntryFontName>(form.get(), section, "Font"),
    };
    auto* choice = Add<TINIEntryOneOfStrings>(form.get(), section, "Choice");
    choice->AddItem("a", "A");
    choice->AddItem("b", "B");
    entries.push_back(choice);
    auto* list = Add<TINIEntryOneOfStrings>(form.get(), section, "Pick");
    list->AddItem("a", "A");
    list->SetEditControl(stListBox);
    entries.push_back(list);
    auto* speed = Add<TINIEntryInteger>(form.get(), section, "Speed");
    speed->SetIMinValue(1);
    speed->SetIMaxValue(12);
    auto* many = Add<TINIEntryManyOfStrings>(form.get(), section, "Several");
    many->AddItem("a", "A");
    entries.push_back(many);
    section->SetToDefaults();
    form->Show();
    int32_t count = 0;
    section->CreatePage(form.get(), form.get(), count);
    Application().ProcessMessages();

    for (TINIEntry* e : entries) {
        ASSERT_NE(e->Control(), nullptr) << e->FieldName();
        // On Linux Qt names a combo box by its current text and gives its caption through
        // the label relation; the other controls are named by their captions.
        const bool combo = dynamic_cast<TComboBox*>(e->Control()) != nullptr;
        if (combo) {
            EXPECT_EQ(AccessibleLabel(e->Control()), e->FieldName() + " value") << e->FieldName();
        } else {
            EXPECT_EQ(AccessibleName(e->Control()), e->FieldName() + " value") << e->FieldName();
        }
        EXPECT_EQ(AccessibleDescription(e->Control()), "What " + e->FieldName() + " does") << e->FieldName();
    }
    // A check group is a named group: its boxes' own names ("A") say nothing of the setting.
    EXPECT_EQ(AccessibleRole(many->Control()), "grouping");
    // A number with arrows is a spin button with its value and limits; the shortcut field
    // takes keys, so it is no read-only text, and its value is the shortcut recorded.
    TControl* countField = entries[1]->Control();
    EXPECT_EQ(AccessibleRole(countField), "spin button");
    EXPECT_EQ(AccessibleValue(countField), "0 in none..none by 1");
    EXPECT_EQ(AccessibleValue(speed->Control()), "1 in 1..12 by 1");
    TControl* keyField = entries[6]->Control();
    EXPECT_EQ(AccessibleRole(keyField), "text");
    EXPECT_FALSE(AccessibleReadOnly(keyField));
    UserClicks(keyField);
    PressKey(keyField, 'K', TShiftState{ssCtrl});
    EXPECT_EQ(AccessibleValue(keyField), "Ctrl+K");
}

TEST(Accessibility, KeyBarButtonsAreNamedByTheirHints) {
    norvane::test::TempDir dir;
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 600, 400);
    auto* root = new TNorvane(form.get());
    root->SetFileName(dir.File("a.ini"));
    root->Dirs().SetUseRunDirInstead(false);
    auto* ports = new TINIMultiSection(form.get());
    ports->SetSectionName("Ports");
    ports->SetDatabase(root);
    Add<TINIEntryInteger>(form.get(), ports, "Speed");
    ports->SetToDefaults();
    form->Show();
    int32_t count = 0;
    ports->CreatePage(form.get(), form.get(), count);
    TPanelList* bar = ports->KeyBar();
    ASSERT_NE(bar, nullptr);
    SavePictureIfAsked(form.get(), "key-bar-in-code");
    // Declared in code, no form data gave the buttons glyphs: they show standard pictures.
    for (TBitBtn* b : {bar->ButtonSave(), bar->ButtonDelete(), bar->ButtonClear()})
        EXPECT_TRUE(b->ShowsPicture()) << b->Hint();
    EXPECT_EQ(AccessibleName(bar->ButtonSave()), "Save key values");
    EXPECT_EQ(AccessibleName(bar->ButtonDelete()), "Delete key");
    EXPECT_EQ(AccessibleName(bar->ButtonClear()), "Reset key values");
    EXPECT_EQ(AccessibleName(bar->SpinKey()), "Next/previous key");
    EXPECT_EQ(AccessibleName(bar->SpinOrder()), "Change key order");
}
