// With nfSettingsSearch, a box above the root's pages finds entries by caption, key name,
// hint and value, across nested and multi-section pages, never above the person's
// privilege level; choosing a match opens its page, focuses and flashes its control.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

class SettingsSearch : public ::testing::Test {
protected:
    SettingsSearch() : form(new TForm) {
        form->SetBounds(0, 0, 640, 480);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("s.ini"));
        root->Dirs().SetUseRunDirInstead(false);
        root->SetFeatures(TNorvaneFeatures{nfSettingsSearch});
        root->SetParent(form.get());
        general = Section<TINISection>("General");
        name = Add<TINIEntryString>(general, "UserName", "&Name");
        name->SetHint("Shown in the title bar");
        secret = Add<TINIEntryString>(general, "Secret", "Service code");
        secret->SetPrivilegLevel(0);  // for people of level 0 only: the others are level 10
        auto* advanced = Section<TINISection>("Advanced");
        advanced->SetPrivilegLevel(10);  // its link shows it at the section's level
        timeout = Add<TINIEntryInteger>(advanced, "Timeout", "Time-out");
        auto* link = Add<TINIEntrySubSection>(general, "Advanced", "Advanced");
        advanced->SetParentComponent(link);
        ports = Section<TINIMultiSection>("Ports");
        speed = Add<TINIEntryInteger>(ports, "Speed", "Speed");
        norvane::test::WriteFile(dir.File("s.ini"),
                                 "[General]\nUserName=\xC5\xA0ime\n[Ports]\n0=COM1\nLast=1\n[Ports\\COM1]\nSpeed=115200\n");
        root->SetUserPrivilegLevel(5);
        root->Read();
        form->Show();
        root->CreatePages();
        Application().ProcessMessages();
        box = root->SettingsSearch();
    }
    template <class S>
    S* Section(const std::string& name) {
        auto* s = new S(form.get());
        s->SetSectionName(name);
        s->SetDatabase(root);
        return s;
    }
    template <class E>
    E* Add(TINICustomSection* section, const std::string& field, const std::string& caption) {
        auto* e = new E(form.get());
        e->SetFieldName(field);
        e->SetDisplayLabel(caption);
        e->SetPrivilegLevel(10);
        e->SetTable(section);
        return e;
    }
    std::vector<std::string> Found(const std::string& text) {
        box->Box()->SetText("");
        box->Box()->SetFocus();
        TypeText(box->Box(), text);
        std::vector<std::string> paths;
        if (!box->Results() || !box->Results()->Visible()) return paths;
        for (int32_t row = 0; row < box->Results()->ItemCount(); ++row)
            paths.push_back(ListViewCell(box->Results(), row, 0) + " = " + ListViewCell(box->Results(), row, 1));
        return paths;
    }

    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINISection* general;
    TINIMultiSection* ports;
    TINIEntryString* name;
    TINIEntryString* secret;
    TINIEntryInteger* timeout;
    TINIEntryInteger* speed;
    TSettingsSearch* box = nullptr;
};

}  // namespace

TEST_F(SettingsSearch, FindsByCaptionKeyHintAndValueNeverAbovePrivilege) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(AccessibleName(box->Box()), "Search settings");
    const std::string name = "General \u203A Name = \xC5\xA0ime";
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"nam", {name}},                                 // caption, without its "&"
        {"username", {name}},                            // key name
        {"TITLE BAR", {name}},                           // hint
        {"\xC5\xA1im", {name}},                          // value, "š" finds "Š"
        {"time", {"General \u203A Advanced \u203A Time-out = 0"}},  // a nested section
        {"115200", {"Ports \u203A COM1 \u203A Speed = 115200"}},     // a multi-section's current key
        {"service", {}},                                 // above the person's level
        {"nothing like it", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(c.typed), c.found) << c.typed;
    EXPECT_FALSE(box->Results()->Visible()) << "nothing found, nothing shown";
    root->SetUserPrivilegLevel(0);
    EXPECT_EQ(Found("service"), std::vector<std::string>{"General \u203A Service code = "});
}

TEST_F(SettingsSearch, ChoosingAMatchOpensItsPageAndFocusesItsControl) {
    ASSERT_EQ(root->TabControl()->TabIndex(), 0);
    Found("speed");
    ASSERT_TRUE(box->Results()->Visible());
    SavePictureIfAsked(form.get(), "settings-search");
    PressKey(box->Box(), VK_DOWN);
    PressKey(box->Results(), VK_RETURN);
    Application().ProcessMessages();
    EXPECT_EQ(root->TabControl()->TabIndex(), 1) << "the Ports page";
    ASSERT_NE(speed->Control(), nullptr);
    EXPECT_TRUE(static_cast<TWinControl*>(speed->Control())->Focused());
    EXPECT_TRUE(Flashing(speed->Control()));
    EXPECT_FALSE(box->Results()->Visible());

    Found("time");
    PressKey(box->Box(), VK_RETURN);  // Enter in the box takes the first match
    Application().ProcessMessages();
    EXPECT_EQ(root->TabControl()->TabIndex(), 0);
    EXPECT_TRUE(static_cast<TWinControl*>(timeout->Control())->Focused());
}

// Gathering the entries takes milliseconds over a large tree: it happens once the pages
// stand and after each search, never at a keystroke, and still sees what changed since.
TEST_F(SettingsSearch, EntriesAreGatheredBeforeTheFirstKeystroke) {
    EXPECT_TRUE(box->IndexPrepared()) << "gathered once the pages were made";
    box->Box()->SetFocus();
    TypeText(box->Box(), "nic");
    EXPECT_TRUE(box->Hits().empty());
    auto* late = Add<TINIEntryString>(general, "Nickname", "Nickname");
    TypeText(box->Box(), "k");
    EXPECT_TRUE(box->Hits().empty()) << "a search looks at the entries as they were when it started";
    box->Box()->SetText("");
    EXPECT_FALSE(box->IndexPrepared());
    Application().ProcessMessages();
    EXPECT_TRUE(box->IndexPrepared()) << "gathered again once the search ended, before the next keystroke";
    TypeText(box->Box(), "nick");
    ASSERT_EQ(box->Hits().size(), 1u);
    EXPECT_EQ(box->Hits()[0].entry, late);
}

// A tree of 5,000 entries is searched at every keystroke; the page benchmark measures it,
// this only checks that every one of them is found where it should be.
TEST(SettingsSearchIndex, FindsAmongThousandsOfEntries) {
    Owned<TForm> form(new TForm);
    auto* root = new TNorvane(form.get());
    for (int s = 0; s < 50; ++s) {
        auto* section = new TINISection(form.get());
        section->SetSectionName("Section " + std::to_string(s));
        section->SetDatabase(root);
        for (int e = 0; e < 100; ++e) {
            auto* entry = new TINIEntryString(form.get());
            entry->SetFieldName("Key" + std::to_string(s * 100 + e));
            entry->SetTable(section);
        }
    }
    TSettingsIndex index;
    index.Build(root);
    EXPECT_EQ(index.Size(), 5000u);
    EXPECT_EQ(index.Find("key4999").size(), 1u);
    EXPECT_EQ(index.Find("key49", 1000).size(), 111u);  // Key49, Key490..499, Key4900..4999
    EXPECT_EQ(index.Find("key", 50).size(), 50u) << "a limit on what is listed";
}
