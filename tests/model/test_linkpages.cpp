// Linked sections and item lists on pages: the sizes of their controls, nested pages a
// person types into and tabs through, and what another process reads afterwards.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/INIPage.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Dialogs.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

// Builds a small settings tree in code and lays out one of its groups. The form owns the root, the
// sections and the entries, so tests hold plain pointers and delete nothing. A test adds entries
// to holder, calls Build, and only then reads Control() of an entry, since the controls come into
// being there. Sizes are compared with the metrics of CreateInfo(), not with fixed pixel counts,
// wherever they depend on the font.
class LinkPage : public ::testing::Test {
protected:
    LinkPage() : form(new TForm) {
        // The format settings are global: defaults here keep the machine's locale out of the
        // tests, and the destructor puts the system's settings back.
        FormatSettings() = TFormatSettings{};
        form->SetBounds(0, 0, 608, 427);
        root = new TNorvane(form.get());
        root->SetName("Norvane");
        root->SetFileName("pages.ini");
        root->Dirs().SetUseRunDirInstead(false);
        // Together with the line above, this keeps the settings file in the temporary directory.
        root->Dirs().SetPublic(dir.Path().string());
        // Tests compute expected sizes from LineHeight, CharWidth and Distance, so the metrics are
        // made ready before any of them runs.
        root->CreateInfo().EnsureMetrics();
        holder = Section("Holder");
        holder->SetDatabase(root);
    }
    ~LinkPage() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }

    // The section is not yet attached to anything: a top-level one still needs SetDatabase, a
    // linked one gets its place from Link.
    template <class S = TINISection>
    S* Section(const std::string& name) {
        auto* s = new S(form.get());
        s->SetSectionName(name);
        return s;
    }
    template <class E>
    E* Add(TINICustomSection* section, const std::string& field) {
        auto* e = new E(form.get());
        e->SetFieldName(field);
        e->SetTable(section);
        return e;
    }
    // The target becomes a child of the link entry, just as a section object nested inside a link
    // object does in the text form further down.
    TINIEntrySubSection* Link(TINICustomSection* from, TINICustomSection* to, const std::string& field) {
        auto* link = Add<TINIEntrySubSection>(from, field);
        to->SetParentComponent(link);
        return link;
    }
    // The holder's one group built into a frameless area of the given size.
    TScrollBox* Build(int32_t width, int32_t height) {
        // Each call adds another area at the same place and leaves the earlier one standing, so
        // after a second Build a test should look at the controls anew. Without a border the whole
        // width and height are there for the layout. Only group 0 of holder is built.
        auto* area = new TScrollBox(form.get());
        area->SetBorderStyle(bsNone);
        area->SetParent(form.get());
        area->SetBounds(0, 0, width, height);
        holder->CreateGroupControls(form.get(), area, holder->GetGroupName(0), 0);
        return area;
    }
    int32_t LineHeight() { return root->CreateInfo().LineHeight; }

    // Members are destroyed in reverse order, so the form and what it owns go before the directory
    // does.
    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINISection* holder;
};

}  // namespace

// In a 400 x 300 area one column is 390 wide from x 5, and 292 high from y 4.
TEST_F(LinkPage, SubSectionAndSaveListPanelsTakeTheirHeights) {
    // Its height is left at 0, which makes its panel take what remains of the column; the section
    // named "Sized" asks for 120.
    auto* whole = Section("Whole");
    Add<TINIEntryString>(whole, "A");
    auto* sized = Section("Sized");
    sized->SetHeight(120);
    Add<TINIEntryString>(sized, "B");
    TINIEntrySubSection* first = Link(holder, sized, "first");
    Build(400, 300);
    EXPECT_EQ(first->Control()->BoundsRect(), Bounds(5, 4, 390, 120)) << "the section's Height";
    EXPECT_TRUE(dynamic_cast<TCfgSubPanel*>(first->Control()));
    // The linked section's own entry must have a control too, though only holder's group was
    // built.
    EXPECT_NE(sized->FindField("B") ? static_cast<TINIEntry*>(sized->FindField("B"))->Control() : nullptr, nullptr)
        << "the linked section's page is inside";

    // Both links are now in the group, so the second Build has to divide the column between them.
    TINIEntrySubSection* rest = Link(holder, whole, "rest");
    Build(400, 300);
    const TRect got = rest->Control()->BoundsRect();
    // The first panel ends at 4 + 120 = 124, so this one starts below that. Its lower edge is 296
    // wherever it starts, because its height is worked out from the space left.
    EXPECT_GT(got.Top, 4 + 120);
    EXPECT_EQ(got.Top + got.Height(), 4 + 292) << "Height 0: the rest of the column";

    // Save lists: one line plus 12 in combo mode, at most 160 wider than asked; LineCount
    // lines in memo mode, the rest of the column without a count.
    auto* lists = Section("Lists");
    lists->SetDatabase(root);
    // Build works on holder, so pointing it at the new section leaves the two link panels out of
    // the next layout.
    holder = lists;
    auto* combo = Add<TINIEntrySaveList>(lists, "Recent");
    combo->SetDisplayWidth(10);
    combo->SetCaptionStyle(csUp);
    auto* memo = Add<TINIEntrySaveList>(lists, "Lines");
    memo->SetPanelMode(pmMemo);
    memo->SetLineCount(4);
    memo->SetCaptionStyle(csUp);
    auto* all = Add<TINIEntrySaveList>(lists, "All");
    all->SetPanelMode(pmMemo);
    // A count of 0 means no fixed height; the check on the lower edge at 296 below relies on it.
    all->SetLineCount(0);
    all->SetCaptionStyle(csUp);
    Build(400, 300);
    const int32_t chars = 10 * root->CreateInfo().CharWidth;
    EXPECT_EQ(combo->Control()->Height(), LineHeight() + 12);
    // The column is the upper limit. With a CharWidth of 6 the width is 60 + 160 = 220; with 24 it
    // would be 400 and is cut to 390.
    EXPECT_EQ(combo->Control()->Width(), std::min(chars + 160, 390));
    EXPECT_TRUE(combo->List()->KeyBar() && combo->List()->KeyBar()->KeyCombo());
    EXPECT_EQ(memo->Control()->Height(), 4 * LineHeight());
    EXPECT_TRUE(memo->List()->KeyBar() && memo->List()->KeyBar()->Memo());
    EXPECT_EQ(AccessibleName(memo->List()->KeyBar()->Memo()), memo->DisplayLabel()) << "the memo takes the focus and the name";
    const TRect last = all->Control()->BoundsRect();
    EXPECT_EQ(last.Top + last.Height(), 4 + 292);
    form->Show();
    SavePictureIfAsked(form.get(), "save-lists");
}

TEST_F(LinkPage, ItemListControlsTakeTheirRows) {
    // Three and four items are both tried because the number of items decides the number of
    // columns: one column for three, two for four.
    auto* three = Add<TINIEntryOneOfStrings>(holder, "Three");
    three->SetEditControl(stRadioGroup);
    for (const char* s : {"a", "b", "c"}) three->AddItem(s, s);
    auto* four = Add<TINIEntryOneOfStrings>(holder, "Four");
    four->SetEditControl(stRadioGroup);
    for (const char* s : {"a", "b", "c", "d"}) four->AddItem(s, s);
    auto* list = Add<TINIEntryOneOfStrings>(holder, "List");
    list->SetEditControl(stListBox);
    list->SetDisplayHeight(2);
    for (const char* s : {"a", "b", "c", "d", "e"}) list->AddItem(s, s);
    auto* many = Add<TINIEntryManyOfStrings>(holder, "Many");
    // No items are added to this entry: the three descriptions alone must give it three boxes.
    TStringList descriptions;
    for (const char* s : {"Item 1", "Item 2", "Item 3"}) descriptions.Add(s);
    many->SetDescriptions(&descriptions);
    for (TINIEntry* e : std::vector<TINIEntry*>{three, four, list}) e->SetToDefault();
    Build(400, 400);

    // One item takes a text line plus 2. The examples below use a LineHeight of 13, so a row of
    // 15.
    const int32_t row = LineHeight() + 2;
    auto* radio3 = dynamic_cast<TCfgRadioGroup*>(three->Control());
    ASSERT_TRUE(radio3);
    // Three rows plus 4 for the whole control: 3 * 15 + 4 = 49.
    EXPECT_EQ(radio3->Height(), 3 * row + 4);
    EXPECT_EQ(radio3->Columns(), 1);
    auto* radio4 = dynamic_cast<TCfgRadioGroup*>(four->Control());
    // Two columns halve the height: (4 * 15 + 4) / 2 = 32.
    EXPECT_EQ(radio4->Height(), (4 * row + 4) / 2);
    EXPECT_EQ(radio4->Columns(), 2);
    auto* box = dynamic_cast<TCfgListBox*>(list->Control());
    ASSERT_TRUE(box);
    // DisplayHeight counts rows, so two of the five items are in view: 2 * 15 + 4 = 34.
    EXPECT_EQ(box->Height(), 2 * row + 4);
    EXPECT_EQ(box->ItemHeight(), row);
    auto* group = dynamic_cast<TCfgCheckGroup*>(many->Control());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->ButtonCount(), 3);
    const int32_t h = group->Buttons(0)->Height(), d = root->CreateInfo().Distance;
    // Each box takes its height and a gap, and h - d is added once. With h = 17 and d = 4 that is
    // 21 * 3 + 13 = 76.
    EXPECT_EQ(group->Height(), (h + d) * 3 + h - d);

    // Showing values marks nothing; a person's choices go into the entries.
    many->SetAsString("010");
    // Clears any mark left by setting the value from code, so that a mark found later could only
    // come from ShowValue.
    many->SetModified(false);
    many->ShowValue();
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_FALSE(many->Modified());
    ClickButton(group->Buttons(2));
    // The value has one character for each box, in order: ticking the third turns "010" into
    // "011".
    EXPECT_EQ(many->AsString(), "011");
    ClickButton(radio3->Buttons(2));
    EXPECT_EQ(three->AsString(), "c");
    SavePictureIfAsked(form.get(), "item-lists");
}

// The fonts and printers the system has. The print system is asked for its printers only
// when a person reaches for the printer's combo; until then the combo shows the stored name.
TEST_F(LinkPage, FontAndPrinterNamesOnAPage) {
    // Given out of order on purpose: the combo is expected to list the names sorted.
    PretendPrinters({"Photo", "Office laser on floor 3", "Draft"});
    auto* font = Add<TINIEntryFontName>(holder, "Font");
    auto* printer = Add<TINIEntryPrinterName>(holder, "Printer");
    font->DoInit();
    printer->DoInit();
    // The counter keeps running, so the checks compare with this starting point and not with zero.
    const int asked = PrinterListsMade();
    printer->SetStoredText("Office laser on floor 3");
    EXPECT_EQ(printer->AsString(), "Office laser on floor 3") << "kept as stored while no list is known";
    // Starting from the last font makes the later choice of item 0 a real change wherever there is
    // more than one font.
    font->SetAsString(Screen().Fonts().Get(Screen().Fonts().Count() - 1));
    Build(400, 300);
    form->Show();
    auto* fonts = dynamic_cast<TCfgComboBox*>(font->Control());
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->Items()->ToVector(), Screen().Fonts().ToVector());
    EXPECT_EQ(fonts->ItemIndex(), Screen().Fonts().Count() - 1);
    UserChoosesItem(fonts, 0);
    EXPECT_EQ(font->AsString(), Screen().Fonts().Get(0));

    auto* printers = dynamic_cast<TCfgComboBox*>(printer->Control());
    ASSERT_TRUE(printers);
    EXPECT_EQ(printers->Text(), "Office laser on floor 3");
    printer->SetStoredText("Draft");  // read again
    printer->ShowValue();
    EXPECT_EQ(printers->Text(), "Draft") << "the combo follows the value";
    // The one item is the stored name, not a printer reported by the system.
    EXPECT_EQ(printers->Items()->Count(), 1);
    EXPECT_FALSE(printer->PrintersFetched());
    EXPECT_EQ(PrinterListsMade(), asked) << "building the page asks the print system nothing";

    // Focus starts on the field before the printer combo, so that Tab brings it there as a person
    // would, and the arrival of the focus fetches the list.
    fonts->SetFocus();
    PressKeyInWindow(form.get(), VK_TAB);
    ASSERT_TRUE(printers->Focused());
    EXPECT_EQ(PrinterListsMade(), asked + 1);
    EXPECT_EQ(printers->Items()->ToVector(), (std::vector<std::string>{"Draft", "Office laser on floor 3", "Photo"}));
    EXPECT_EQ(printers->Text(), "Draft");
    EXPECT_EQ(printer->AsString(), "Draft");
    // "Draft" is at index 0 of the sorted list, so Down leads to index 1, the office printer.
    PressKey(printers, VK_DOWN);
    EXPECT_EQ(printer->AsString(), "Office laser on floor 3") << "the keys move through the printers";
    // Leaves the combo and comes back, so that it gets the focus a second time with its list
    // already fetched.
    PressKeyInWindow(form.get(), VK_TAB, TShiftState{ssShift});
    PressKeyInWindow(form.get(), VK_TAB);
    EXPECT_EQ(PrinterListsMade(), asked + 1) << "asked once";
}

// A combo whose items are a multi-section's keys shows its value again when the keys
// change: the list is handed to the combo before the value is found in it anew.
TEST_F(LinkPage, AConnectedComboShowsItsValueAfterTheKeysChange) {
    auto* styles = Section<TINIMultiSection>("Styles");
    styles->SetDatabase(root);
    auto* style = Add<TINIEntryOneOfStrings>(holder, "Style");
    // From here on the combo's items are the keys of the section, so adding or removing a key
    // changes its list.
    style->SetConnection(styles);
    for (const char* key : {"Narrow", "Wide", "Bold"}) styles->AddKey(key);
    style->SetAsString("Wide");
    Build(400, 300);
    auto* combo = dynamic_cast<TCfgComboBox*>(style->Control());
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->Text(), "Wide");
    // Removing "Narrow" moves "Wide" from index 1 to index 0. A combo that kept its old index
    // would now show "Bold", so the value has to be looked up again by its text.
    styles->RemoveKey(0);
    EXPECT_EQ(style->AsString(), "Wide");
    EXPECT_EQ(combo->Items()->ToVector(), (std::vector<std::string>{"Wide", "Bold"}));
    EXPECT_EQ(combo->Text(), "Wide");
}

// A stored printer the system does not know: with no printer at all it stays shown and
// stored; among other printers it gives way to the first, as any value that is none of the
// items. A radio group lists the printers when it is made; a combo's list dropping down
// (here from code, without the focus) fetches them too.
TEST_F(LinkPage, PrintersTheSystemDoesNotKnowAndOtherWaysToTheList) {
    PretendPrinters({});
    auto* alone = Add<TINIEntryPrinterName>(holder, "Alone");
    auto* other = Add<TINIEntryPrinterName>(holder, "Other");
    auto* radio = Add<TINIEntryPrinterName>(holder, "Radio");
    radio->SetEditControl(stRadioGroup);
    // All three start with the same unknown name and differ only in what makes them fetch the
    // list: the focus, the drop-down, or being made as a radio group.
    for (auto* e : {alone, other, radio}) {
        e->DoInit();
        e->SetStoredText("Gone");
    }
    Build(400, 300);
    form->Show();
    Application().ProcessMessages();  // the window is active: the focus is announced
    auto* aloneCombo = dynamic_cast<TCfgComboBox*>(alone->Control());
    ASSERT_TRUE(aloneCombo);
    EXPECT_TRUE(radio->PrintersFetched());
    aloneCombo->SetFocus();
    EXPECT_TRUE(alone->PrintersFetched());
    EXPECT_EQ(aloneCombo->Text(), "Gone") << "no printer known: the stored name stays in view";
    EXPECT_EQ(alone->AsString(), "Gone");
    SavePictureIfAsked(form.get(), "printer-unlisted");

    // The first combo has already fetched the empty list. This entry has not fetched yet, so it
    // sees the new printers.
    PretendPrinters({"Photo", "Draft"});
    auto* otherCombo = dynamic_cast<TCfgComboBox*>(other->Control());
    ASSERT_TRUE(otherCombo);
    otherCombo->SetDroppedDown(true);
    EXPECT_TRUE(other->PrintersFetched());
    EXPECT_EQ(otherCombo->Items()->ToVector(), (std::vector<std::string>{"Draft", "Photo"}));
    // The first printer is the first in sorted order: "Draft", although "Photo" was given first.
    EXPECT_EQ(other->AsString(), "Draft");
    EXPECT_EQ(otherCombo->Text(), "Draft");
    otherCombo->SetDroppedDown(false);
}

TEST_F(LinkPage, SaveListsExchangeWithListAndComboBoxes) {
    auto* recent = Add<TINIEntrySaveList>(holder, "Recent");
    auto* combo = new TComboBox(form.get());
    combo->Items()->Add("one");
    combo->Items()->Add("two");
    combo->SetText("two");
    recent->SetConnectedControl(combo);
    auto* edit = new TEdit(form.get());
    recent->SetConnectedControl(edit);
    EXPECT_EQ(recent->ConnectedControl(), combo) << "an edit is refused and the combo kept";
    // True reads the control into the list: the items become keys, and the combo's text becomes
    // the current key. False goes the other way.
    recent->ExchangeConnected(true);
    EXPECT_EQ(recent->List()->Keys().ToVector(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(recent->List()->CurrentKey(), "two");
    recent->List()->AddKey("three");
    recent->ExchangeConnected(false);
    EXPECT_EQ(combo->Items()->ToVector(), (std::vector<std::string>{"one", "two", "three"}));
    // AddKey made the new key the current one, so the combo's text changes from "two" to "three".
    EXPECT_EQ(combo->Text(), "three");

    auto* box = new TListBox(form.get());
    box->SetParent(form.get());
    recent->SetConnectedControl(box);
    recent->ExchangeConnected(false);
    EXPECT_EQ(box->Items()->ToVector(), (std::vector<std::string>{"one", "two", "three"}));
    // The list still holds "one" at this point. Reading the box back must drop it, so the keys are
    // replaced and not merged.
    box->Items()->Delete(0);
    recent->ExchangeConnected(true);
    EXPECT_EQ(recent->List()->Keys().ToVector(), (std::vector<std::string>{"two", "three"}));
}

namespace {

// Definitions shows Styles, which shows Special: a page two links deep.
const char* kNested = R"(object Settings: TDataModule
  object Norvane: TNorvane
    FileName = 'nested.ini'
    Dirs.Public = '%DIR%'
    Dirs.UseRunDirInstead = False
    object secDefinitions: TINISection
      SectionName = 'Definitions'
      SectionGroups = (1, 'Main')
      object entName: TINIEntryString
        FieldName = 'Name'
        GroupName = 'Main'
      end
      object lnkStyles: TINIEntrySubSection
        FieldName = 'ss4'
        GroupName = 'Main'
        object secStyles: TINISection
          SectionName = 'Styles'
          SectionGroups = (1, 'Styles')
          object entFont: TINIEntryString
            FieldName = 'Font'
            GroupName = 'Styles'
          end
          object entParity: TINIEntryOneOfStrings
            FieldName = 'Parity'
            GroupName = 'Styles'
            DefaultValue = 'n'
            Items.Strings = ('n' 'o' 'e')
            Descriptions.Strings = ('None' 'Odd' 'Even')
          end
          object lnkSpecial: TINIEntrySubSection
            FieldName = 'posebComm'
            GroupName = 'Styles'
            object secSpecial: TINISection
              SectionName = 'Special'
              SectionGroups = (1, 'Command')
              object entCommand: TINIEntryString
                FieldName = 'Command'
                GroupName = 'Command'
              end
            end
          end
        end
      end
    end
  end
end
)";

// Starts the separate tree program and returns what it prints. It shares no memory with the test,
// so it can know only what has reached the files.
std::string RunTree(const std::string& args) {
    return norvane::test::RunCommand(std::string(NORVANE_TREE_EXE) + " " + args).out;
}

}  // namespace

// What a person types and picks two links deep is stored below the holders, and another
// process starting afresh reads it back.
TEST(NestedPage, TypedTwoLinksDeepAndReadByAnotherProcess) {
    norvane::test::TempDir dir;
    // The text names its classes as words, so they have to be registered before ReadComponentText
    // can create the objects.
    RegisterNorvaneClasses();
    std::string text = kNested;
    // Replaces the five characters of the marker with the temporary directory. The finished text
    // is also written to a file, because the other process needs the same definitions to find and
    // read the settings.
    text.replace(text.find("%DIR%"), 5, dir.Path().string());
    norvane::test::WriteFile(dir.File("nested.txt"), text);
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 608, 427);
    // Declared after the form and therefore destroyed before it, so the entries go while the form
    // still exists.
    TDataModule module(nullptr);
    ReadComponentText(text, &module, "nested.txt");
    auto* root = dynamic_cast<TNorvane*>(module.FindComponent("Norvane"));
    auto* definitions = dynamic_cast<TINISection*>(module.FindComponent("secDefinitions"));
    auto entry = [&](const char* name) { return dynamic_cast<TINIEntry*>(module.FindComponent(name)); };
    // No settings file exists yet in the fresh directory, so the page starts from the default
    // values.
    root->Read();
    form->Show();
    Application().ProcessMessages();
    int32_t count = 0;
    definitions->CreatePage(form.get(), form.get(), count);
    Application().ProcessMessages();
    // One CreatePage call on the outermost section must reach through both links and make this
    // control too.
    ASSERT_NE(entry("entCommand")->Control(), nullptr);
    EXPECT_TRUE(static_cast<TWinControl*>(entry("entName")->Control())->Focused()) << "the holder's page has the focus";

    // Tab runs through the nested controls in their places.
    auto* name = static_cast<TWinControl*>(entry("entName")->Control());
    PressKey(name, VK_TAB);
    EXPECT_TRUE(static_cast<TWinControl*>(entry("entFont")->Control())->Focused());
    PressKey(static_cast<TWinControl*>(entry("entFont")->Control()), VK_TAB);
    EXPECT_TRUE(static_cast<TWinControl*>(entry("entParity")->Control())->Focused());
    PressKey(static_cast<TWinControl*>(entry("entParity")->Control()), VK_TAB);
    EXPECT_TRUE(static_cast<TWinControl*>(entry("entCommand")->Control())->Focused());

    TypeText(entry("entCommand")->Control(), "ESC @");
    // The combo shows descriptions but stores items: index 2 is "Even" on the screen and "e" in
    // the file.
    UserChoosesItem(static_cast<TComboBox*>(entry("entParity")->Control()), 2);
    SavePictureIfAsked(form.get(), "nested-page");
    // Has to come before the other process starts, which sees only what was written.
    root->Write();

    const std::string described = RunTree("describe " + dir.File("nested.txt"));
    // The piece is matched as one run of text, so the tabs that show the nesting and the order of
    // the lines are checked along with the values.
    EXPECT_NE(described.find("\t\tSection \"Styles\"={\r\n\t\t\tField \"Parity\"=\"e\"\r\n"
                             "\t\t\tSection \"Special\"={\r\n\t\t\t\tField \"Command\"=\"ESC @\"\r\n"),
              std::string::npos)
        << described;
    // The stored path is made of the section names joined with backslashes; the links' field
    // names, "ss4" and "posebComm", are not part of it.
    EXPECT_NE(norvane::test::ReadFile(dir.File("nested.ini")).find("[Definitions\\Styles\\Special]\nCommand=\"ESC @\"\n"),
              std::string::npos);
}

// Pages made before the last section tab came are laid out in the room the rows of tabs
// leave at the end: with a font wide enough for a second row, a linked group made first
// must not be taller than its place (it would scroll and clip its key bar).
TEST_F(LinkPage, PagesFitTheRoomLeftByEveryRowOfTabs) {
    auto* keys = Section<TINIMultiSection>("Keys");
    Add<TINIEntryString>(keys, "K");
    Link(holder, keys, "keys");
    // Twelve long names, together with the holder's own tab, are meant to need more than one row
    // of tabs.
    for (int i = 0; i < 12; ++i) {
        TINISection* s = Section("Section number " + std::to_string(i));
        s->SetDatabase(root);
        Add<TINIEntryString>(s, "C");
    }
    auto* area = new TPanel(form.get());
    area->SetParent(form.get());
    area->SetAlign(alClient);
    root->SetParent(area);
    // Makes every page at once, so the first is laid out while later tabs are still to come.
    root->SetCreatePageOnChange(false);
    form->Show();
    root->CreatePages();
    Application().ProcessMessages();
    TTabControl* tabs = root->TabControl();
    ASSERT_NE(tabs, nullptr);
    // With a single row the test would prove nothing, so it stops here in that case.
    ASSERT_GE(tabs->TabRows(), 2);
    // A std::function, because the lambda has to call itself by name to walk down the tree of
    // controls. It captures by reference and runs only while this test's variables exist.
    std::function<void(TWinControl*)> check = [&](TWinControl* c) {
        if (dynamic_cast<TScrollBox*>(c) && c->Showing()) {
            // A vertical maximum of 0 means the content fits the box with nothing to scroll. Boxes
            // on hidden pages are passed over.
            EXPECT_EQ(ScrollMaximum(c).Y, 0) << c->ClassName() << " " << c->Name() << " scrolls";
        }
        for (int32_t i = 0; i < c->ControlCount(); ++i)
            if (auto* w = dynamic_cast<TWinControl*>(c->Controls(i))) check(w);
    };
    check(tabs);
    // The walk looks only at what is showing, so this makes sure that the linked group's page
    // really is the one in view.
    ASSERT_NE(keys->KeyBar(), nullptr);
    EXPECT_TRUE(keys->KeyBar()->Showing());
}
