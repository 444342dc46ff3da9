// The section search dialog over a multi-section's page: its columns and rows, what it
// reads, choosing a key, its menu and buttons, and the keys a person presses.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INILink.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/UITesting.h"
#include "norvane/search/FFindSec.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/storage/INIDirs.h"

using namespace norvane;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

// Partners with a name and a city shown in the grid and a note that is not, on a page of
// a window; the search dialog registered.
class SearchDialog : public ::testing::Test {
protected:
    SearchDialog() : form(new TForm) {
        FormatSettings() = TFormatSettings{};
        DefaultPublicDir() = dir.Path().string() + "/";
        RegisterSearchDialog();
        form->SetBounds(0, 0, 608, 427);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("partners.ini"));
        root->Dirs().SetUseRunDirInstead(false);
        partners = new TINIMultiSection(form.get());
        partners->SetSectionName("Partners");
        partners->SetDatabase(root);
        name = Add<TINIEntryString>(partners, "Name", true);
        city = Add<TINIEntryString>(partners, "City", true);
        note = Add<TINIEntryString>(partners, "Note", false);
    }
    ~SearchDialog() override {
        FormatSettings() = TFormatSettings::FromSystemLocale();
        DefaultPublicDir() = ProgramDirectory();
    }

    template <class E>
    E* Add(TINICustomSection* section, const std::string& key, bool grid) {
        auto* e = new E(form.get());
        e->SetFieldName(key);
        if constexpr (std::is_base_of_v<TINIEntryStreamed, E>) e->SetShowInGrid(grid);
        e->SetTable(section);
        return e;
    }
    void Store(const std::string& ini) { WriteFile(dir.File("partners.ini"), ini); }
    void Open() {
        partners->Read();
        form->Show();
        Application().ProcessMessages();
        int32_t count = 0;
        partners->CreatePage(form.get(), form.get(), count);
        Application().ProcessMessages();
    }
    TfrmGetSection* Dialog() { return dynamic_cast<TfrmGetSection*>(root->SearchForm()); }
    TfrmGetSection* Search() {
        root->SearchSection(partners);
        Application().ProcessMessages();
        return Dialog();
    }
    std::vector<std::string> Row(int32_t row) {
        std::vector<std::string> cells;
        for (int32_t c = 0; c < Dialog()->LV()->ColumnCount(); ++c) cells.push_back(ListViewCell(Dialog()->LV(), row, c));
        return cells;
    }
    std::vector<std::string> ShownKeys() {
        std::vector<std::string> keys;
        TListView* list = Dialog()->LV();
        for (int32_t i = 0; i < list->ItemCount(); ++i)
            if (list->ItemShown(list->Items(i))) keys.push_back(list->Items(i)->Caption());
        return keys;
    }
    void TypeInto(TINIEntry* entry, const std::string& text) {
        auto* edit = static_cast<TEdit*>(entry->Control());
        edit->SelectAll();
        TypeText(edit, text);
    }

    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINIMultiSection* partners;
    TINIEntryString *name, *city, *note;
};

const char* kPartners =
    "[Partners]\n0=P1\n1=P2\n2=P3\nLast=3\nSelected=1\n"
    "[Partners\\P1]\nName=Šimun\nCity=Split\nNote=a\n"
    "[Partners\\P2]\nName=Ana\nCity=Zagreb\n"
    "[Partners\\P3]\nName=Bojan\nCity=Osijek\n";

}  // namespace

// Two grid entries give three columns, every key's stored values in its row; afterwards the
// current key is read from the store again, and what the user typed and did not write stays.
TEST_F(SearchDialog, GridColumnsWithEveryKeysValues) {
    Store(kPartners);
    Open();
    EXPECT_EQ(partners->CurrentKey(), "P2");
    TypeInto(city, "Zadar");
    // Another program changes the current key's name meanwhile.
    Store(std::string(kPartners).replace(std::string(kPartners).find("Name=Ana"), 8, "Name=Anna"));

    TfrmGetSection* dialog = Search();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Caption(), "Search Section");
    EXPECT_TRUE(dialog->ShowGridValues());
    TListView* list = dialog->LV();
    ASSERT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"P1", "Šimun", "Split"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"P2", "Anna", "Zagreb"})) << "the stored values, not the page's";
    EXPECT_EQ(Row(2), (std::vector<std::string>{"P3", "Bojan", "Osijek"}));
    EXPECT_GT(list->ColumnWidth(1), 30) << "columns sized to their contents";

    EXPECT_EQ(partners->CurrentKey(), "P2");
    EXPECT_EQ(name->Control()->Text(), "Anna") << "the current key read again";
    EXPECT_EQ(city->Control()->Text(), "Zadar") << "the typed value kept";
    EXPECT_TRUE(city->Modified());
    EXPECT_EQ(list->Selected(), list->Items(0)) << "the first row selected when shown";
}

// Without grid entries the list holds the key names alone, and nothing is read.
TEST_F(SearchDialog, KeyNamesOnlyWithoutGridEntries) {
    for (TINIEntryString* e : {name, city}) e->SetShowInGrid(false);
    Store(kPartners);
    Open();
    Store(std::string(kPartners).replace(std::string(kPartners).find("Name=Ana"), 8, "Name=Anna"));
    TfrmGetSection* dialog = Search();
    EXPECT_FALSE(dialog->ShowGridValues());
    EXPECT_EQ(dialog->LV()->ColumnCount(), 1);
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"P1", "P2", "P3"}));
    EXPECT_EQ(name->AsString(), "Ana") << "no key was read";
}

// A linked plain section gives its grid entries as columns; a linked multi-section one
// column with its selected key.
TEST_F(SearchDialog, SubSectionColumns) {
    auto* address = new TINISection(form.get());
    address->SetSectionName("Address");
    Add<TINIEntryString>(address, "Street", true);
    Add<TINIEntryString>(address, "Zip", false);
    auto* toAddress = Add<TINIEntrySubSection>(partners, "adr", false);
    toAddress->SetSection(address);
    auto* contacts = new TINIMultiSection(form.get());
    contacts->SetSectionName("Contacts");
    Add<TINIEntryString>(contacts, "Phone", true);
    auto* toContacts = Add<TINIEntrySubSection>(partners, "con", false);
    toContacts->SetSection(contacts);
    Store(std::string(kPartners) +
          "[Partners\\P1\\Address]\nStreet=Riva 1\n"
          "[Partners\\P3\\Contacts]\n0=Ivo\n1=Eva\nLast=2\nSelected=1\n");
    Open();
    Search();
    TListView* list = Dialog()->LV();
    ASSERT_EQ(list->ColumnCount(), 5);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"P1", "Šimun", "Split", "Riva 1", ""}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"P3", "Bojan", "Osijek", "", "Eva"}));
}

// OK (or a move in the list with Syncronize checked) makes the row's key the current one
// and shows it, without writing what was typed for the key left.
TEST_F(SearchDialog, ChoosingARowWritesNothing) {
    Store(kPartners);
    Open();
    TypeInto(city, "Zadar");
    TfrmGetSection* dialog = Search();
    TListView* list = dialog->LV();
    list->SetSelected(list->Items(2));
    list->SetItemFocused(list->Items(2));
    EXPECT_EQ(partners->CurrentKey(), "P2") << "without Syncronize nothing happens before OK";
    ClickButton(dialog->BBOk());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(partners->CurrentKey(), "P3");
    EXPECT_EQ(name->Control()->Text(), "Bojan");
    EXPECT_EQ(partners->KeyBar()->ItemIndex(), 2) << "the key bar follows";
    EXPECT_EQ(ReadFile(dir.File("partners.ini")).find("Zadar"), std::string::npos);

    Search();
    dialog->MISyncronize()->Click();
    EXPECT_TRUE(dialog->MISyncronize()->Checked());
    EXPECT_EQ(list->Selected(), list->Items(0));
    PressKey(list, VK_DOWN);
    EXPECT_EQ(partners->CurrentKey(), "P2") << "synchronised at once";
    EXPECT_EQ(name->Control()->Text(), "Ana");
    PressKey(list, VK_UP);
    EXPECT_EQ(partners->CurrentKey(), "P1");
    EXPECT_EQ(name->Control()->Text(), "Šimun");
    ClickButton(dialog->BBCancel());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(partners->CurrentKey(), "P1");

    // OK without a row only closes.
    Search();
    list->SetSelected(nullptr);
    ClickButton(dialog->BBOk());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(partners->CurrentKey(), "P1");
}

// The window's own rules: stay on top both ways, the button panel no wider than 250 pixels,
// 200 x 120 at least, one dialog per root kept between searches, closed when the page goes.
TEST_F(SearchDialog, WindowRules) {
    Store(kPartners);
    Open();
    TfrmGetSection* dialog = Search();
    dialog->MIStayOnTop()->Click();
    EXPECT_TRUE(dialog->MIStayOnTop()->Checked());
    EXPECT_EQ(dialog->FormStyle(), fsStayOnTop);
    EXPECT_TRUE(WindowStaysOnTop(dialog));
    dialog->MIStayOnTop()->Click();
    EXPECT_EQ(dialog->FormStyle(), fsNormal);
    EXPECT_FALSE(WindowStaysOnTop(dialog));

    EXPECT_EQ(dialog->pnlButtons()->Width(), 250);
    EXPECT_TRUE(dialog->Visible() && WindowShown(dialog)) << "still shown after its style changed";
    UserPlacesWindow(dialog, 100, 100, 180, 200);
    EXPECT_EQ(dialog->pnlButtons()->Width(), dialog->ClientWidth());
    EXPECT_LT(dialog->pnlButtons()->Width(), 250);
    UserPlacesWindow(dialog, 100, 100, 600, 300);
    EXPECT_EQ(dialog->pnlButtons()->Width(), 250);
    EXPECT_EQ(dialog->MinTrackWidth(), 200);
    EXPECT_EQ(dialog->MinTrackHeight(), 120);

    dialog->MISyncronize()->Click();
    EXPECT_EQ(Search(), dialog) << "the same dialog again";
    EXPECT_TRUE(dialog->MISyncronize()->Checked()) << "its menu marks kept";

    // The page goes: the dialog forgets the section and closes.
    TControl::Free(partners->EditPanel());
    Application().ProcessMessages();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(dialog->SearchedSection(), nullptr);

    // Nothing to search: hidden and empty.
    dialog->Search(nullptr, nullptr);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(dialog->LV()->ItemCount(), 0);
}

// What a person does: F5 in the key combo opens the dialog; with filtering on, typing in
// the list keeps the rows that hold the text (any case, any script), a click on a header
// sorts by that column, and Enter picks the row.
TEST_F(SearchDialog, KeysOfAPerson) {
    root->SetFeatures(TNorvaneFeatures{nfSearchFilter});
    std::string ini = "[Partners]\n";
    for (int i = 0; i < 12; ++i) ini += std::to_string(i) + "=Key " + std::to_string(i + 1) + "\n";
    ini += "Last=12\n[Partners\\Key 7]\nName=ŠIMUN\nCity=Split\n[Partners\\Key 10]\nName=Ana\nCity=Šibenik\n";
    Store(ini);
    Open();
    TComboBox* combo = partners->KeyBar()->KeyCombo();
    combo->SetFocus();
    PressX11Key(combo, 71, 0xffc2);  // F5
    TfrmGetSection* dialog = Dialog();
    ASSERT_NE(dialog, nullptr) << "F5 opened the dialog";
    EXPECT_TRUE(dialog->Visible());
    TListView* list = dialog->LV();
    ASSERT_NE(dialog->FilterEdit(), nullptr);
    EXPECT_TRUE(dialog->FilterEdit()->Visible());

    PressQtKey(list, 0x160, {}, "š");
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Key 7", "Key 10"}));
    EXPECT_EQ(dialog->FilterEdit()->Text(), "š") << "the filter box shows what was typed";
    PressQtKey(list, 'I', {}, "i");
    PressQtKey(list, 'B', {}, "b");
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Key 10"}));
    PressKey(list, VK_BACK);
    PressKey(list, VK_BACK);
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Key 7", "Key 10"}));

    UserClicksColumnHeader(list, 0);
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Key 7", "Key 10"})) << "numbers sort by value";
    UserClicksColumnHeader(list, 0);
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"Key 10", "Key 7"})) << "a second click turns the order";
    PressKey(list, VK_ESCAPE);
    EXPECT_EQ(list->ShownCount(), 12);
    EXPECT_EQ(list->Items(0)->Caption(), "Key 12");

    list->SetItemFocused(list->Items(2));
    list->SetSelected(list->Items(2));
    PressKey(list, VK_RETURN, {}, 13);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(partners->CurrentKey(), "Key 10");
    EXPECT_EQ(city->Control()->Text(), "Šibenik");
    SavePictureIfAsked(form.get(), "search-chosen");
}

// Filtering and sorting are the tree's choice: off, the dialog is the classic one.
TEST_F(SearchDialog, FilteringOffByDefault) {
    Store(kPartners);
    Open();
    TfrmGetSection* dialog = Search();
    EXPECT_EQ(dialog->FilterEdit(), nullptr);
    PressQtKey(dialog->LV(), 'B', {}, "b");
    EXPECT_EQ(dialog->LV()->ShownCount(), 3);
    UserClicksColumnHeader(dialog->LV(), 1);
    EXPECT_EQ(dialog->LV()->Items(0)->Caption(), "P1");
}

// A picture of the dialog over a few hundred keys, for a person to look at.
TEST_F(SearchDialog, ManyKeys) {
    root->SetFeatures(TNorvaneFeatures{nfSearchFilter});
    std::string ini = "[Partners]\n";
    const char* cities[] = {"Zagreb", "Split", "Rijeka", "Osijek", "Zadar", "Šibenik", "Pula", "Varaždin"};
    for (int i = 0; i < 300; ++i) ini += std::to_string(i) + "=Partner " + std::to_string(i + 1) + "\n";
    ini += "Last=300\n";
    for (int i = 0; i < 300; ++i)
        ini += "[Partners\\Partner " + std::to_string(i + 1) + "]\nName=Firma " + std::to_string(1000 + i * 7) +
               " d.o.o.\nCity=" + cities[i % 8] + "\n";
    Store(ini);
    Open();
    TfrmGetSection* dialog = Search();
    EXPECT_EQ(dialog->LV()->ItemCount(), 300);
    EXPECT_EQ(ListViewCell(dialog->LV(), 299, 2), "Osijek");
    SavePictureIfAsked(dialog, "search-300");
    dialog->FilterEdit()->SetText("šib");
    EXPECT_EQ(dialog->LV()->ShownCount(), 37) << "every eighth partner is in Šibenik";
    SavePictureIfAsked(dialog, "search-300-filtered");
}
