// With nfModifiedMarks, every caption of a value other than its default carries a small
// mark, and a screen reader is told the same; without it, captions stay as declared.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

class Marks : public ::testing::Test {
protected:
    // The file holds "bob" while the entry's default is "ana", so Name starts out changed from its
    // default once it is read. Flag has no line in the file and no default set here, so it starts
    // unmarked.
    Marks() : form(new TForm) {
        form->SetBounds(0, 0, 500, 300);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("a.ini"));
        root->Dirs().SetUseRunDirInstead(false);
        section = new TINISection(form.get());
        section->SetSectionName("S");
        section->SetDatabase(root);
        name = new TINIEntryString(form.get());
        name->SetFieldName("Name");
        name->SetDisplayLabel("&Name");
        name->SetDefaultAsString("ana");
        name->SetTable(section);
        flag = new TINIEntryBoolean(form.get());
        flag->SetFieldName("Flag");
        flag->SetDisplayLabel("&Flag");
        flag->SetTable(section);
        norvane::test::WriteFile(dir.File("a.ini"), "[S]\nName=bob\n");
    }
    // Reads the section before the page is made, so the controls come up showing stored values. A
    // test that wants marks sets the root's features before calling this, so that the page is
    // built with them.
    void Open() {
        section->Read();
        form->Show();
        int32_t count = 0;
        section->CreatePage(form.get(), form.get(), count);
        Application().ProcessMessages();
    }
    // Selecting the old text first makes the typed text replace it instead of adding to it. Call
    // it after Open, which creates the page and with it the edit that the cast relies on.
    void TypeName(const std::string& text) {
        auto* edit = static_cast<TEdit*>(name->Control());
        edit->SelectAll();
        TypeText(edit, text);
    }

    // Declared before the form, so it is destroyed after it: the folder outlives the components
    // that use the file in it. The raw pointers below belong to the form.
    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINISection* section;
    TINIEntryString* name;
    TINIEntryBoolean* flag;
};

}  // namespace

TEST_F(Marks, FollowEveryChangeWhenAskedFor) {
    root->SetFeatures(TNorvaneFeatures{nfModifiedMarks});
    Open();
    // The mark is a space and a bullet after the declared caption; the "&" of the shortcut stays
    // in place.
    EXPECT_EQ(name->CaptionLabel()->Caption(), "&Name \u2022") << "the stored value is not the default";
    // What a screen reader says: the caption without the mark or the "&", the mark in words.
    EXPECT_EQ(AccessibleName(name->Control()), "Name");
    EXPECT_EQ(AccessibleName(name->CaptionLabel()), "Name");
    EXPECT_EQ(AccessibleDescription(name->Control()), "Name (changed from the default)");
    EXPECT_EQ(flag->Control()->Caption(), "&Flag");
    // Goes from "bob" to "ana" and on to "eva", so the mark has to disappear and come back while
    // typing, with no read or write between.
    TypeName("ana");
    EXPECT_EQ(name->CaptionLabel()->Caption(), "&Name") << "typed back to the default";
    EXPECT_EQ(AccessibleDescription(name->Control()), "Name");
    TypeName("eva");
    EXPECT_TRUE(name->ShowsModifiedMark());
    ClickButton(flag->Control());
    EXPECT_EQ(flag->Control()->Caption(), "&Flag \u2022") << "a check box carries its own caption";
    EXPECT_EQ(AccessibleName(flag->Control()), "Flag");
    SavePictureIfAsked(form.get(), "modified-marks");
    name->RestoreDefault();
    EXPECT_FALSE(name->ShowsModifiedMark());
    EXPECT_EQ(AccessibleName(name->Control()), "Name") << "the name stays the caption";
}

TEST_F(Marks, CaptionsStayAsDeclaredByDefault) {
    Open();
    TypeName("eva");
    EXPECT_EQ(name->CaptionLabel()->Caption(), "&Name");
    EXPECT_FALSE(name->ShowsModifiedMark());
    // The reset menus depend on the same feature as the marks: without it, neither the edit nor
    // the page gets a menu.
    EXPECT_EQ(name->Control()->PopupMenu(), nullptr);
    EXPECT_EQ(section->EditPanel()->PopupMenu(), nullptr);
}

// The context menu as the menu key opens it: after the edit's own commands, the resets;
// nothing reaches the file before the next write pass.
TEST_F(Marks, ContextMenusResetAValueOrThePage) {
    root->SetFeatures(TNorvaneFeatures{nfModifiedMarks});
    Open();
    // The second argument names the item to pick, and the result lists the captions that were
    // shown. Without that argument, as further down, the menu is just listed.
    std::vector<std::string> shown = UserOpensContextMenu(name->Control(), "Reset to default");
    ASSERT_GE(shown.size(), 3u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Select All"), shown.end()) << "the edit's own commands stay";
    // Just the last two items are compared, since the edit's own commands come before them. The
    // size check above keeps "end() - 2" inside the list.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()),
              (std::vector<std::string>{"Reset to default", "Reset page to defaults"}));
    Application().ProcessMessages();
    EXPECT_EQ(static_cast<TEdit*>(name->Control())->Text(), "ana");
    EXPECT_FALSE(name->ShowsModifiedMark());
    EXPECT_EQ(norvane::test::ReadFile(dir.File("a.ini")), "[S]\nName=bob\n") << "nothing written yet";
    // The index -2 from the end is the item before "Reset page to defaults". The value is "ana"
    // again, so there is nothing left for it to reset.
    EXPECT_EQ(UserOpensContextMenu(name->Control()).end()[-2], "Reset to default (disabled)") << "at the default already";

    // Moves both entries off their defaults, so that the page reset has two values to undo.
    TypeName("eva");
    ClickButton(flag->Control());
    // The page's free space, and a check box (no text of its own), show the menu alone.
    EXPECT_EQ(UserOpensContextMenu(section->EditPanel()), std::vector<std::string>{"Reset page to defaults"});
    shown = UserOpensContextMenu(flag->Control(), "Reset page to defaults");
    EXPECT_EQ(shown, (std::vector<std::string>{"Reset to default", "Reset page to defaults"}));
    Application().ProcessMessages();
    EXPECT_EQ(name->AsString(), "ana");
    EXPECT_FALSE(flag->AsBoolean());
    EXPECT_FALSE(flag->ShowsModifiedMark());
    // The reset left Name at its default, and a write pass takes such a value out of the file, so
    // "bob" goes without "ana" having to replace it.
    section->Write();
    EXPECT_EQ(norvane::test::ReadFile(dir.File("a.ini")).find("bob"), std::string::npos) << "the write pass stores the reset";
}
