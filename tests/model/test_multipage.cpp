// A multi-section's page: the key bar over the entries, used with real keys and clicks.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

class MultiPage : public ::testing::Test {
protected:
    // The defaults given here, 9600 and "None", are what the tests expect wherever a key stores no
    // value of its own.
    MultiPage() : form(new TForm) {
        FormatSettings() = TFormatSettings{};
        form->SetBounds(0, 0, 608, 427);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("ports.ini"));
        root->Dirs().SetUseRunDirInstead(false);
        ports = new TINIMultiSection(form.get());
        ports->SetSectionName("Ports");
        ports->SetDatabase(root);
        speed = new TINIEntryInteger(form.get());
        speed->SetFieldName("Speed");
        speed->SetDefaultAsInteger(9600);
        speed->SetTable(ports);
        parity = new TINIEntryString(form.get());
        parity->SetFieldName("Parity");
        parity->SetDefaultAsString("None");
        parity->SetTable(ports);
        // The parts are built in code, not loaded from form data, so the values have to be brought
        // to their defaults by hand.
        ports->SetToDefaults();
        ports->SetOnChange([this](TObject* sender) { changes.push_back(sender); });
        ports->SetOnButtonClick([this](TObject* sender, TMultiSectionButton button) {
            clicks.push_back({sender, button});
            // Copies the key list at the moment of the event, so a test can tell whether the
            // button's work was already done when it fired.
            keysAtClick = ports->Keys().ToVector();
        });
    }
    ~MultiPage() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }

    void Store(const std::string& ini) { WriteFile(dir.File("ports.ini"), ini); }
    // Reads first, so the page shows stored values and the key bar has its keys. A test may call
    // it again after changing the file or the section's settings: page, made and bar then refer to
    // the new page.
    void Open() {
        ports->Read();
        form->Show();
        Application().ProcessMessages();
        int32_t count = 0;
        page = ports->CreatePage(form.get(), form.get(), count);
        made = count;
        bar = ports->KeyBar();
    }
    std::string StoredValue(const std::string& section, const std::string& key) {
        auto stream = CreateStream("", dir.File("ports.ini"), "File");
        return stream->ReadString(section, key, "<none>");
    }
    void TypeInto(TINIEntry* entry, const std::string& text) {
        auto* edit = static_cast<TEdit*>(entry->Control());
        edit->SelectAll();
        TypeText(edit, text);
    }
    // Empties the name first, then types it with real keys, so the combo receives it as a user's
    // input. This names a key without picking it.
    void Name(const std::string& name) {
        bar->SetNameText("");
        TypeText(bar->KeyCombo(), name);
    }

    // Declared before the form and so destroyed after it, which keeps the folder in place while
    // the components are still alive.
    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINIMultiSection* ports;
    TINIEntryInteger* speed;
    TINIEntryString* parity;
    TWinControl* page = nullptr;
    TPanelList* bar = nullptr;
    int32_t made = 0;
    std::vector<TObject*> changes;
    std::vector<std::pair<TObject*, TMultiSectionButton>> clicks;
    std::vector<std::string> keysAtClick;
};

// The key list is stored as numbered lines with their count in "Last", and each key's values in a
// section below it. A and C have no Parity, so they show its default.
const char* kThreeKeys =
    "[Ports]\n0=A\n1=B\n2=C\nLast=3\n"
    "[Ports\\A]\nSpeed=1200\n[Ports\\B]\nSpeed=2400\nParity=Odd\n[Ports\\C]\nSpeed=4800\n";

}  // namespace

TEST_F(MultiPage, TheKeyBarOverTheEntriesAndPickingAKey) {
    Store(kThreeKeys);
    Open();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(made, 3) << "two entries and the key bar";
    EXPECT_EQ(bar->Parent(), page);
    EXPECT_EQ(bar->Align(), alTop);
    EXPECT_EQ(static_cast<TPanel*>(page)->BorderWidth(), 2);
    EXPECT_TRUE(dynamic_cast<TAutoAlignPanel*>(ports->EditPanel()));
    EXPECT_EQ(bar->Items()->ToVector(), (std::vector<std::string>{"A", "B", "C"}));
    // The first key is current right after the read, without anyone picking it.
    EXPECT_EQ(bar->ItemIndex(), 0);
    EXPECT_EQ(speed->Control()->Text(), "1200");
    EXPECT_TRUE(bar->ButtonSave()->Visible() && bar->ButtonDelete()->Visible() && bar->ButtonClear()->Visible());

    // An edit, then another key picked from the list: the edit is written to A first.
    TypeInto(speed, "1300");
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "1200") << "not written while typing";
    // Leaving A writes its 1300 before B is read; the other order would lose the edit.
    UserChoosesItem(bar->KeyCombo(), 1);
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "1300");
    EXPECT_EQ(ports->CurrentKey(), "B");
    EXPECT_EQ(speed->Control()->Text(), "2400");
    EXPECT_EQ(parity->Control()->Text(), "Odd");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], bar->KeyCombo()) << "picked from the list: the combo is the sender";

    // The key spin button steps to the next key; the multi-section is the sender then.
    TSpinButton* spin = bar->SpinKey();
    // A press near the bottom edge hits the lower half of the button, which steps forward from B
    // to C.
    MouseDown(spin, mbLeft, 5, spin->Height() - 3);
    EXPECT_EQ(ports->CurrentKey(), "C");
    EXPECT_EQ(speed->Control()->Text(), "4800");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], ports);
    // Picking and stepping report a change of key; the button event is for the bar's buttons.
    EXPECT_TRUE(clicks.empty());
    SavePictureIfAsked(form.get(), "multi-section-page");
}

TEST_F(MultiPage, SavingUnderANewNameAndUnderAnExistingOne) {
    Store(kThreeKeys);
    Open();
    // Still unsaved when the new name is typed, so saving has to store it under A before A's
    // values are copied to A2.
    TypeInto(speed, "1500");
    Name("A2");
    EXPECT_TRUE(bar->ButtonSave()->Enabled());
    ClickButton(bar->ButtonSave());
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "A2", "B", "C"})) << "right after A";
    EXPECT_EQ(ports->CurrentKey(), "A2");
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "1500") << "A keeps its edits";
    EXPECT_EQ(StoredValue("Ports\\A2", "Speed"), "1500") << "A's stored values are copied";
    EXPECT_EQ(speed->Control()->Text(), "1500");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, bar->ButtonSave());
    EXPECT_EQ(clicks[0].second, isSave);
    EXPECT_EQ(keysAtClick.size(), 4u) << "the event comes after the work";

    // Under B's name: B is overwritten with what the page changed, and becomes current
    // without being read.
    TypeInto(parity, "Mark");
    Name("B");
    ClickButton(bar->ButtonSave());
    EXPECT_EQ(ports->CurrentKey(), "B");
    EXPECT_EQ(StoredValue("Ports\\B", "Parity"), "Mark");
    EXPECT_EQ(StoredValue("Ports\\B", "Speed"), "1500") << "B takes what the page shows";
    EXPECT_EQ(speed->Control()->Text(), "1500") << "nothing was read";
    // The order is now A, A2, B, C, which puts B at 2.
    EXPECT_EQ(bar->ItemIndex(), 2);
}

// A name with a line break (pasted) is refused with a message before anything is saved.
TEST_F(MultiPage, ANameWithALineBreakIsRefusedBeforeTheStore) {
    Store(kThreeKeys);
    Open();
    const std::string before = ReadFile(dir.File("ports.ini"));
    // An unsaved edit that a save would first write to A. The file comparison at the end therefore
    // shows that the name is checked before that write too.
    TypeInto(speed, "1500");
    bar->SetNameText("D\nE");
    // The message count runs on through the whole program, so it is compared with its value before
    // the click.
    const int messages = MessageBoxCount();
    ClickButton(bar->ButtonSave());
    EXPECT_EQ(MessageBoxCount(), messages + 1);
    EXPECT_NE(LastMessageBoxText().find("line break"), std::string::npos) << LastMessageBoxText();
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ReadFile(dir.File("ports.ini")), before);
}

// Typing the name of another key names it and nothing more, however the focus leaves the
// combo: a mouse press on Save, Tab, Enter. Only Save overwrites that key with the page.
TEST_F(MultiPage, TypingAnExistingKeysNameOnlyNamesIt) {
    Store(kThreeKeys);
    Open();
    // An unsaved edit of A. If typing a name picked that key, this would be written to A and the
    // page would show other values.
    TypeInto(parity, "Mark");
    UserClicks(bar->KeyCombo());
    ASSERT_TRUE(bar->KeyCombo()->Focused());
    // Lower case, while the key is "B": a name differing just in case must not pick it either.
    Name("b");
    PressKeyInWindow(form.get(), VK_TAB);
    EXPECT_FALSE(bar->KeyCombo()->Focused());
    Name("C");
    PressKey(bar->KeyCombo(), VK_RETURN);
    EXPECT_EQ(ports->CurrentKey(), "A") << "typing picks no key";
    EXPECT_EQ(parity->Control()->Text(), "Mark");
    EXPECT_EQ(StoredValue("Ports\\A", "Parity"), "<none>") << "and writes nothing";
    EXPECT_TRUE(changes.empty());

    UserClicks(bar->KeyCombo());
    Name("B");
    // Uses a click that moves the focus as a real mouse does, so the combo loses it before the
    // button acts. Saving over an existing key writes the page there and leaves A without a
    // Parity, unlike saving under a new name.
    UserClicks(bar->ButtonSave());
    EXPECT_EQ(ports->CurrentKey(), "B");
    EXPECT_EQ(StoredValue("Ports\\A", "Parity"), "<none>") << "the key left keeps its values";
    EXPECT_EQ(StoredValue("Ports\\B", "Parity"), "Mark");
    EXPECT_EQ(StoredValue("Ports\\B", "Speed"), "1200") << "B is what the page shows";
    EXPECT_EQ(parity->Control()->Text(), "Mark");
    EXPECT_EQ(speed->Control()->Text(), "1200");
    EXPECT_EQ(bar->ItemIndex(), 1);
}

// Another program changes the shown key's values; picking another key writes what this
// program changed of the key it leaves, and nothing it only read.
TEST_F(MultiPage, PickingAnotherKeyKeepsAnotherProgramsChange) {
    Store(kThreeKeys);
    Open();
    // A separate program stores 4800 while this page still shows the 1200 it read. The single
    // quotes keep the shell from taking the backslash as its own.
    auto r = norvane::test::RunCommand(std::string(NORVANE_STORE_EXE) + " " + dir.File("ports.ini") + " write 'Ports\\A' Speed 4800");
    ASSERT_EQ(r.status, 0) << r.out;
    // Parity is the one value changed here, so leaving A writes that alone. Writing Speed as well
    // would put 1200 over the other program's 4800.
    TypeInto(parity, "Space");
    UserChoosesItem(bar->KeyCombo(), 1);
    EXPECT_EQ(ports->CurrentKey(), "B");
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "4800");
    EXPECT_EQ(StoredValue("Ports\\A", "Parity"), "Space");
}

TEST_F(MultiPage, DeletingTheLastKeyAndTheOnlyKey) {
    Store(kThreeKeys);
    Open();
    ports->SelectKey("C");
    // Brings the bar to the same key as the section, so that the keyboard command below acts on C.
    bar->SetItemIndex(2);
    PressKey(bar->KeyCombo(), VK_DELETE, TShiftState{ssCtrl});
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ports->CurrentKey(), "B") << "the previous key, when the last one goes";
    EXPECT_EQ(speed->Control()->Text(), "2400");
    EXPECT_EQ(StoredValue("Ports", "Last"), "2") << "the shorter list is stored at once";
    EXPECT_EQ(StoredValue("Ports\\C", "Speed"), "<none>");
    EXPECT_TRUE(clicks.empty()) << "keyboard commands fire no button event";

    // Starts over with a single key; the second Open reads the new file and builds a new page for
    // it.
    Store("[Ports]\n0=Only\nLast=1\n[Ports\\Only]\nSpeed=300\n");
    Open();
    ClickButton(bar->ButtonDelete());
    EXPECT_EQ(ports->ItemIndex(), -1);
    EXPECT_EQ(speed->GetAsInteger(), 9600);
    EXPECT_EQ(speed->Control()->Text(), "9600") << "the defaults, shown";
    EXPECT_EQ(bar->Items()->Count(), 0) << "the key bar shows the static keys: none";
    EXPECT_FALSE(ports->EditPanel()->Enabled()) << "no key, no editing";
    EXPECT_FALSE(bar->ButtonDelete()->Enabled());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].second, isDelete);
    // With no key left, the count is removed from the file instead of being stored as 0.
    EXPECT_EQ(StoredValue("Ports", "Last"), "<none>");
}

TEST_F(MultiPage, KeyboardCommandsOrderingSortedAndStatic) {
    Store(kThreeKeys);
    Open();
    // Moves the current key down by one place, from 0 to 1, and A stays current. Without Ctrl, the
    // same key would not be a command to reorder.
    PressKey(bar->KeyCombo(), VK_DOWN, TShiftState{ssCtrl});
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(ports->CurrentKey(), "A");
    EXPECT_EQ(bar->ItemIndex(), 1);
    EXPECT_EQ(StoredValue("Ports", "0"), "A") << "the order is stored with the next write";
    PressKey(bar->KeyCombo(), VK_UP, TShiftState{ssCtrl});
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "B", "C"}));
    TypeInto(speed, "1250");
    PressKey(bar->KeyCombo(), VK_F2);
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "1250") << "F2 saves the current key";
    EXPECT_TRUE(clicks.empty());
    // Clearing puts the defaults on the page alone; the 1250 that F2 just saved stays in the file
    // until a later write.
    ClickButton(bar->ButtonClear());
    EXPECT_EQ(speed->Control()->Text(), "9600") << "the defaults shown";
    EXPECT_EQ(StoredValue("Ports\\A", "Speed"), "1250") << "and nothing written";
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].second, isClear);

    // Sorted: no order to change.
    ports->SetSorted(true);
    // Builds the page again so that the bar is made for a sorted section. Ctrl+Down then has to do
    // nothing, not merely have its button hidden.
    Open();
    EXPECT_FALSE(bar->SpinOrder()->Visible());
    PressKey(bar->KeyCombo(), VK_DOWN, TShiftState{ssCtrl});
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "B", "C"}));
    ports->SetSorted(false);

    // Static: no typing, no deleting.
    TStringList statics;
    for (const char* k : {"A", "B", "C"}) statics.Add(k);
    ports->SetStaticSections(&statics);
    ports->SetStatic(true);
    // Called by hand because no form data is loaded here; the fixed keys are meant to be in place
    // before the page is opened.
    ports->Loaded();
    Open();
    EXPECT_EQ(bar->KeyCombo()->Style(), csDropDownList);
    EXPECT_FALSE(bar->ButtonDelete()->Enabled());
    // The keyboard command has to respect the fixed keys as well, not just the disabled button:
    // all three remain.
    PressKey(bar->KeyCombo(), VK_DELETE, TShiftState{ssCtrl});
    EXPECT_EQ(ports->KeyCount(), 3);
    EXPECT_FALSE(bar->SpinOrder()->Visible()) << "fixed keys keep their order";
    PressKey(bar->KeyCombo(), VK_DOWN, TShiftState{ssCtrl});
    EXPECT_EQ(ports->Keys().ToVector(), (std::vector<std::string>{"A", "B", "C"}));
}
