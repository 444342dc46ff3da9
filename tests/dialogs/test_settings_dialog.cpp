// The ready settings dialog as a person uses it: typing, Apply, Escape, Defaults, Enter,
// the window's place, and a store that refuses the values.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestTree.h"
#include "norvane/dialogs/SettingsDialog.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/ShortCuts.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using namespace norvane::uitest;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// General (Name, Count) and Mail (Notify) in app.ini, read.
struct Settings : norvane::test::TestTree {
    TINIEntryString* name = nullptr;
    TINIEntryInteger* count = nullptr;
    TINIEntryBoolean* notify = nullptr;

    Settings() {
        TINISection* general = AddSection("General");
        TINISection* mail = AddSection("Mail");
        name = Add<TINIEntryString>(general, "Name");
        name->SetDefaultAsString("Ann");
        count = Add<TINIEntryInteger>(general, "Count");
        count->SetIMinValue(0);
        count->SetIMaxValue(1000);
        count->SetDefaultAsInteger(3);
        notify = Add<TINIEntryBoolean>(mail, "Notify");
        notify->SetDefaultAsBoolean(true);
        for (TINICustomSection* s : root->AttachedSections()) s->SetToDefaults();
        WriteFile(File(), "[General]\nName=Bo\n[Mail]\nNotify=0\n");
        root->Read();
    }
};

}  // namespace

TEST(SettingsDialog, ApplyEscapeDefaultsAndEnterAsAPersonUsesThem) {
    Settings s;
    TSettingsDialog dialog;
    dialog.SetSettings(s.root);
    dialog.Open();
    Application().ProcessMessages();
    SavePictureIfAsked(&dialog, "settings-dialog");
    ASSERT_NE(s.name->Control(), nullptr);
    EXPECT_FALSE(dialog.ApplyButton()->Enabled()) << "nothing to apply yet";

    // The keyboard: the page's first field has the focus; Tab leaves the page's last field
    // for the buttons; Ctrl+Tab turns the sections from the buttons too.
    auto* nameField = dynamic_cast<TWinControl*>(s.name->Control());
    auto* countField = dynamic_cast<TWinControl*>(s.count->Control());
    EXPECT_TRUE(nameField->Focused());
    countField->SetFocus();
    PressX11Key(countField, 23, 0xff09);  // Tab as X11 delivers it
    Application().ProcessMessages();
    EXPECT_TRUE(dialog.DefaultsButton()->Focused());
    // On along the button row as it reads, left to right, and round to the section tabs
    // above the page.
    const std::vector<TWinControl*> row = {dialog.DefaultsButton(), dialog.AllDefaultsButton(), dialog.OkButton(),
                                           dialog.CancelButton(), s.root->TabControl(), nameField};
    for (size_t i = 1; i < row.size(); ++i) {
        PressKeyInWindow(&dialog, VK_TAB);
        EXPECT_TRUE(row[i]->Focused()) << "stop " << i << " after the page";
    }
    countField->SetFocus();
    PressKeyInWindow(&dialog, VK_TAB, TShiftState{ssCtrl});
    EXPECT_EQ(s.root->TabControl()->TabIndex(), 1);
    PressKeyInWindow(&dialog, VK_TAB, TShiftState{ssCtrl, ssShift});
    EXPECT_EQ(s.root->TabControl()->TabIndex(), 0);

    UserClicks(s.name->Control());
    TypeText(s.name->Control(), "x");
    EXPECT_EQ(s.name->AsString(), "Box");
    EXPECT_TRUE(dialog.ApplyButton()->Enabled());
    ClickButton(dialog.ApplyButton());
    EXPECT_NE(ReadFile(s.File()).find("[General]\nName=\"Box\"\n"), std::string::npos);
    EXPECT_FALSE(dialog.ApplyButton()->Enabled());

    // Escape puts back what was applied, one change for the value that changed.
    UserClicks(s.count->Control());
    TypeText(s.count->Control(), "5");
    ASSERT_NE(s.count->AsInteger(), 3);
    int countChanges = 0, nameChanges = 0;
    s.count->SetOnChange([&](TINIField*) { ++countChanges; });
    s.name->SetOnChange([&](TINIField*) { ++nameChanges; });
    PressKeyInWindow(&dialog, VK_ESCAPE);
    EXPECT_EQ(s.count->AsInteger(), 3);
    EXPECT_EQ(s.count->Control()->Text(), "3") << "the page shows it";
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(nameChanges, 0);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(ReadFile(s.File()).find("Count"), std::string::npos);

    // Defaults on the page shown only, then on every page; Enter is OK and saves them.
    dialog.Open();
    UserSelectsTab(s.root->TabControl(), 1);
    ASSERT_EQ(dialog.ShownSection()->SectionName(), "Mail");
    ClickButton(dialog.DefaultsButton());
    EXPECT_TRUE(s.notify->AsBoolean());
    EXPECT_EQ(s.name->AsString(), "Box");
    EXPECT_TRUE(dialog.ApplyButton()->Enabled());
    ClickButton(dialog.AllDefaultsButton());
    EXPECT_EQ(s.name->AsString(), "Ann");
    bool ok = false;
    bool modal = false;
    Later([&] {
        modal = WindowBlocksOthers(&dialog);  // shown already by Open: it must be made modal all the same
        UserClicks(s.notify->Control());  // a check box: Enter is no toggle there
        ClickButton(s.notify->Control());
        PressKeyInWindow(&dialog, VK_RETURN);
    });
    ok = dialog.Execute();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(modal) << "the windows behind the dialog take no keys";
    EXPECT_FALSE(s.notify->AsBoolean());
    EXPECT_NE(ReadFile(s.File()).find("[General]\n[Mail]\nNotify=No\n"), std::string::npos)
        << "defaults are not stored: " << ReadFile(s.File());
}

TEST(SettingsDialog, KeepsItsPlaceAndSaysWhyAStoreRefusedTheValues) {
    Settings s;
    {
        TSettingsDialog dialog;
        dialog.SetSettings(s.root);
        dialog.Open();
        UserPlacesWindow(&dialog, 60, 50, 640, 480);
        Application().ProcessMessages();
        ClickButton(dialog.CancelButton());
    }
    EXPECT_NE(ReadFile(s.File()).find("[SettingsDialog]"), std::string::npos);
    TSettingsDialog again;
    again.SetSettings(s.root);
    again.Open();
    Application().ProcessMessages();
    EXPECT_EQ(again.Width(), 640 + again.FrameSize().X);
    EXPECT_EQ(again.Height(), 480 + again.FrameSize().Y);

    UserClicks(s.name->Control());
    TypeText(s.name->Control(), "y");
    const std::string before = ReadFile(s.File());
    ::chmod(s.File().c_str(), 0444);
    const int boxes = MessageBoxCount();
    ClickButton(again.OkButton());
    ::chmod(s.File().c_str(), 0644);
    EXPECT_EQ(MessageBoxCount(), boxes + 1);
    EXPECT_NE(LastMessageBoxText().find("Unable to write to " + s.File()), std::string::npos) << LastMessageBoxText();
    EXPECT_TRUE(again.Visible()) << "the dialog stays open";
    EXPECT_EQ(s.name->AsString(), "Boy") << "nothing typed is lost";
    EXPECT_TRUE(again.ApplyButton()->Enabled());
    EXPECT_EQ(ReadFile(s.File()), before);
    ClickButton(again.OkButton());
    EXPECT_NE(ReadFile(s.File()).find("Name=\"Boy\""), std::string::npos) << ReadFile(s.File());
}

// An Alt key that a page's caption shares with a button of the dialog only moves the focus
// between them and presses nothing; a shortcut field takes it as the shortcut it records;
// "All defaults" asks before it resets pages the person cannot see; the clash is told.
TEST(SettingsDialog, AnAltKeyACaptionSharesWithAButtonPressesNothing) {
    Settings s;
    TINICustomSection* general = s.root->AttachedSections()[0];
    auto* spacing = s.Add<TINIEntryInteger>(general, "Spacing");
    spacing->SetDisplayLabel("&Line spacing");
    auto* key = s.Add<TINIEntryShortCut>(general, "Key");
    key->SetDisplayLabel("Shortcut");
    std::vector<std::string> warnings;
    SetWarningHandler([&](const std::string& message) { warnings.push_back(message); });
    TSettingsDialog dialog;
    dialog.SetSettings(s.root);
    dialog.Open();
    Application().ProcessMessages();
    SetWarningHandler(nullptr);
    bool told = false;
    for (const std::string& w : warnings)
        told = told || (w.find("&Line spacing") != std::string::npos && w.find("All defaults") != std::string::npos &&
                        w.find("Alt+L") != std::string::npos);
    EXPECT_TRUE(told) << testing::PrintToString(warnings);

    UserClicks(s.name->Control());
    TypeText(s.name->Control(), "x");
    ASSERT_EQ(s.name->AsString(), "Box");
    const int questions = QuestionCount();
    auto* spacingField = dynamic_cast<TWinControl*>(spacing->Control());
    std::vector<TWinControl*> focused;
    for (int press = 0; press < 3; ++press) {
        PressKeyInWindow(&dialog, 'L', TShiftState{ssAlt});
        focused.push_back(spacingField->Focused() ? spacingField : dialog.AllDefaultsButton()->Focused() ? dialog.AllDefaultsButton() : nullptr);
    }
    EXPECT_NE(focused[0], nullptr);
    EXPECT_NE(focused[1], nullptr);
    EXPECT_NE(focused[0], focused[1]) << "the focus moves between the two";
    EXPECT_EQ(focused[2], focused[0]);
    EXPECT_EQ(s.name->AsString(), "Box") << "All defaults was not pressed";
    EXPECT_EQ(QuestionCount(), questions);

    // The shortcut field records Alt+L, and the focus stays.
    auto* keyField = dynamic_cast<TWinControl*>(key->Control());
    ASSERT_NE(keyField, nullptr);
    keyField->SetFocus();
    PressKeyInWindow(&dialog, 'L', TShiftState{ssAlt});
    EXPECT_EQ(key->AsInteger(), scAlt | 'L');
    EXPECT_TRUE(keyField->Focused());
    EXPECT_EQ(s.name->AsString(), "Box");

    // A letter no caption shares stays the button's: Alt+D puts the defaults on this page.
    UserClicks(s.name->Control());
    PressKeyInWindow(&dialog, 'D', TShiftState{ssAlt});
    EXPECT_EQ(s.name->AsString(), "Ann");
    TypeText(s.name->Control(), "x");

    // All defaults asks, as other pages would be reset too: No keeps every value.
    s.notify->SetAsBoolean(false);
    SetHeadlessAnswer(false);
    ClickButton(dialog.AllDefaultsButton());
    EXPECT_EQ(QuestionCount(), questions + 1);
    EXPECT_FALSE(s.notify->AsBoolean());
    SetHeadlessAnswer(true);
    ClickButton(dialog.AllDefaultsButton());
    EXPECT_TRUE(s.notify->AsBoolean());
    EXPECT_EQ(s.name->AsString(), "Ann");
}
