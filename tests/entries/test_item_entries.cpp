// The entries that choose from lists: one of the items, any of them, the keys of a
// multi-section, the installed fonts; read from and written to a real store.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// Checks entries whose value is picked from lists, against a real INI file in a temporary
// directory. The fixture joins a root, a section named Port and the entries a test adds; a test
// typically sets the file's text, has the section read it, compares the value and its index, and
// has the section write to see what the file then holds. Items are set directly, taken from the
// keys of a multi-section, loaded from form text or filled from the screen's fonts. An item shown
// only because nothing else fits stays out of the store until it is picked.
std::unique_ptr<TStringList> Lines(std::initializer_list<const char*> lines) {
    auto list = std::make_unique<TStringList>();
    for (const char* line : lines) list->Add(line);
    return list;
}

// One section "Port" in an INI file, with the entries a test adds.
class ItemEntries : public ::testing::Test {
protected:
    ItemEntries() : module(nullptr) {
        root = new TNorvane(&module);
        root->SetName("Norvane");
        root->SetFileName("items.ini");
        // With the run directory switched off, the public directory set below decides where
        // items.ini goes, which is where Store and SetStore look for it.
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(dir.Path().string());
        section = new TINISection(&module);
        section->SetSectionName("Port");
        section->SetDatabase(root);
    }
    // SetTable is what lets the section's Read and Write reach the entry. The module is its owner,
    // so a test just keeps the bare pointer.
    template <class E>
    E* Add(const std::string& field) {
        auto* e = new E(&module);
        e->SetFieldName(field);
        e->SetTable(section);
        return e;
    }
    std::string Store() const { return ReadFile(dir.File("items.ini")); }
    void SetStore(const std::string& text) { WriteFile(dir.File("items.ini"), text); }

    // Declared before the module, so its path is ready for the constructor body and the directory
    // outlives the components that use it.
    norvane::test::TempDir dir;
    TDataModule module;
    TNorvane* root;
    TINISection* section;
};

}  // namespace

TEST_F(ItemEntries, OneOfFindsTheStoredValueAmongTheItems) {
    auto* baud = Add<TINIEntryOneOfStrings>("BaudRate");
    auto rates = Lines({"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400"});
    // SetItems replaces only an empty default, so 9600 survives it, while the Port entry below has
    // none and gets com1.
    baud->SetDefaultAsString("9600");
    baud->SetItems(rates.get());
    EXPECT_EQ(baud->Descriptions()->ToVector(), rates->ToVector()) << "empty descriptions take the items";
    EXPECT_EQ(baud->GetDefaultAsString(), "9600") << "a default is kept";
    baud->SetToDefault();
    // Indexes count from 0: 110 is 0, so 9600 is 6.
    EXPECT_EQ(baud->AsInteger(), 6);

    auto* port = Add<TINIEntryOneOfStrings>("Port");
    port->SetItems(Lines({"com1", "com2", "com3", "com4"}).get());
    EXPECT_EQ(port->GetDefaultAsString(), "com1") << "an empty default becomes the first item";

    // Neither 12345 nor an empty text is an item, so both read as the default 9600 at index 6;
    // 19200 and 38400 are found at 8 and 9.
    struct Case {
        const char* stored;
        int32_t index;
        const char* value;
    } cases[] = {{"19200", 8, "19200"}, {"12345", 6, "9600"}, {"", 6, "9600"}, {"38400", 9, "38400"}};
    for (const Case& c : cases) {
        SetStore(std::string("[Port]\nBaudRate=") + c.stored + "\nPort=COM3\n");
        section->Read();
        EXPECT_EQ(baud->AsInteger(), c.index) << c.stored;
        EXPECT_EQ(baud->AsString(), c.value) << c.stored;
    }
    // COM3 matches the item com3, third in the list, because the search ignores letter case.
    EXPECT_EQ(port->AsInteger(), 2);
    EXPECT_EQ(port->AsString(), "COM3") << "the stored letter case is kept";

    // A value that is no item reads as the default and stays in the store as it is.
    SetStore("[Port]\nBaudRate=12345\n");
    section->Read();
    section->Write();
    EXPECT_EQ(Store(), "[Port]\nBaudRate=12345\n");
    // Picking an item is a real change, so the next write does replace the 12345 that a mere read
    // and write left alone.
    baud->SetAsString("110");
    section->Write();
    EXPECT_EQ(Store(), "[Port]\nBaudRate=110\n");

    // An index outside the items changes nothing; without items any text is the value.
    baud->SetAsInteger(99);
    EXPECT_EQ(baud->AsString(), "110");
    // Without a list there is nothing to check a text against and no position to report, hence the
    // -1 below.
    baud->ClearItems();
    baud->SetAsString("anything");
    EXPECT_EQ(baud->AsString(), "anything");
    EXPECT_EQ(baud->AsInteger(), -1);
}

TEST_F(ItemEntries, AddingItemsAndTheDefaultWithoutOne) {
    auto* style = Add<TINIEntryOneOfStrings>("Style");
    // The value to store comes first and the text to show second; both lists grow together, so an
    // index means the same in each.
    style->AddItem("0", "Normal");
    style->AddItem("1", "Bold");
    EXPECT_EQ(style->GetDefaultAsString(), "0") << "the first item added";
    EXPECT_EQ(style->Descriptions()->ToVector(), (std::vector<std::string>{"Normal", "Bold"}));

    // Items but no default: a reset shows the first item, which nobody chose: it is not
    // written until it is picked (also as the item already shown).
    auto* port = Add<TINIEntryOneOfStrings>("Port");
    // Filled through the list itself, not through SetItems, so the default stays empty instead of
    // becoming com1.
    port->Items()->Assign(Lines({"com1", "com2"}).get());
    port->Descriptions()->Assign(Lines({"com1", "com2"}).get());
    port->RestoreDefault();
    EXPECT_EQ(port->AsString(), "com1");
    EXPECT_TRUE(port->Unchosen());
    EXPECT_FALSE(port->NeedsStoring());
    section->Write();
    EXPECT_EQ(Store(), "");
    // The value stays com1, but setting it counts as a choice: Unchosen is cleared and the next
    // write stores it.
    port->SetAsInteger(0);
    EXPECT_FALSE(port->Unchosen());
    section->Write();
    EXPECT_EQ(Store(), "[Port]\nPort=com1\n");

    // A default that names no item shows the first one, unchosen; a stored item is a choice.
    port->SetDefaultAsString("com7");
    // The file still holds Port=com1 from the write above, so com1 comes from the store here and
    // not as a stand-by for com7.
    section->Read();
    EXPECT_EQ(port->AsString(), "com1");
    EXPECT_FALSE(port->Unchosen()) << "read from the store";
    SetStore("");
    // With the key gone the read falls back on com7, which is no item, so com1 is shown unchosen
    // again and the write adds nothing.
    section->Read();
    EXPECT_TRUE(port->Unchosen());
    section->Write();
    EXPECT_EQ(Store(), "");
}

TEST_F(ItemEntries, ManyOfKeepsOneCharacterPerDescription) {
    auto* options = Add<TINIEntryManyOfStrings>("Options");
    options->SetDescriptions(Lines({"Item 1", "Item 2", "Item 3"}).get());
    options->SetDefaultAsString("000");
    options->SetToDefault();
    // Position 1 is the second character, which turns 000 into 010.
    options->SetChecked(1, true);
    EXPECT_EQ(options->AsString(), "010");
    EXPECT_TRUE(options->Modified());
    section->Write();
    EXPECT_EQ(Store(), "[Port]\nOptions=010\n");

    // The value is fitted to the three descriptions: a short text is filled up with 0 at the end,
    // as 1 becomes 100, and a long one is cut, as 10110 becomes 101.
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {{"1", "100"}, {"10110", "101"}, {"", "000"}, {"x0", "x00"}};
    for (const Case& c : cases) {
        options->SetAsString(c.text);
        EXPECT_EQ(options->AsString(), c.value) << c.text;
    }
    // The last case left x00 as the value, so position 0 holds an x and counts as chosen; position
    // 5 lies past the end and reads as not chosen.
    EXPECT_TRUE(options->GetChecked(0)) << "any character but 0 is chosen";
    EXPECT_FALSE(options->GetChecked(5));
    options->SetAsString("010");
    // Positions 5 and -1 are outside 0 to 2, so both calls leave the value alone rather than
    // lengthen it.
    options->SetChecked(5, true);
    options->SetChecked(-1, true);
    EXPECT_EQ(options->AsString(), "010");

    // A fourth description grows value and default at once.
    options->Descriptions()->Add("Item 4");
    EXPECT_EQ(options->AsString(), "0100");
    EXPECT_EQ(options->GetDefaultAsString(), "0000");
    SetStore("[Port]\nOptions=1\n");
    // The stored 1 is shorter than the four descriptions and is filled up on reading too.
    section->Read();
    EXPECT_EQ(options->AsString(), "1000");
}

TEST_F(ItemEntries, ItemsFromAMultiSectionsKeys) {
    auto* styles = new TINIMultiSection(&module);
    styles->SetSectionName("Styles");
    styles->SetDatabase(root);
    auto* stil = Add<TINIEntryOneOfStrings>("Stil");
    stil->SetConnection(styles);
    EXPECT_FALSE(stil->StoreItemLists());

    // Always stored with an empty default, even empty.
    section->WriteAs("");
    EXPECT_EQ(Store(), "[Port]\nStil=\n");

    // Only the numbered lines become items; Last=2 does not turn up among them.
    SetStore("[Port]\nStil=Wide\n[Styles]\n0=Narrow\n1=Wide\nLast=2\n");
    // This reads the Port section alone. The connected lists are still empty, so Wide must be held
    // as text until styles is read and it can be looked up.
    section->Read();
    EXPECT_EQ(stil->AsString(), "Wide") << "no items yet: the text is the value";
    EXPECT_EQ(stil->AsInteger(), -1);
    styles->Read();
    EXPECT_EQ(stil->Items()->ToVector(), (std::vector<std::string>{"Narrow", "Wide"})) << "the keys, once read";
    EXPECT_EQ(stil->AsInteger(), 1) << "and the value found among them";
    // A key added at run time reaches the entry's lists at once, without another read.
    styles->AddKey("Bold");
    EXPECT_EQ(stil->Descriptions()->ToVector(), (std::vector<std::string>{"Narrow", "Wide", "Bold"}));

    // The lists are not the entry's own: form data leaves them out.
    std::string text = WriteComponentText(&module);
    EXPECT_EQ(text.find("Items.Strings"), std::string::npos) << text;
    EXPECT_NE(text.find("Connection = "), std::string::npos) << text;

    // The multi-section going leaves the entry without a connection.
    TComponent::Free(styles);
    EXPECT_EQ(stil->Connection(), nullptr);
    // Once the connection is gone, the entry's lists count as its own again and belong in form
    // data.
    EXPECT_TRUE(stil->StoreItemLists());
}

TEST_F(ItemEntries, FormDataFillsTheListsAndFontsComeFromTheScreen) {
    // The reader creates objects from the class names in the text, so the classes have to be
    // registered before it runs.
    RegisterNorvaneClasses();
    // The three entries cover items with descriptions and a default, items alone, and a font entry
    // whose default is not in the screen's list.
    const std::string form =
        "object Settings: TDataModule\n"
        "  object Norvane: TNorvane\n"
        "    FileName = 'items.ini'\n"
        "    object secPort: TINISection\n"
        "      SectionName = 'Port'\n"
        "      object entParity: TINIEntryOneOfStrings\n"
        "        FieldName = 'Parity'\n"
        "        DefaultValue = 'n'\n"
        "        Items.Strings = ('n' 'o' 'e')\n"
        "        Descriptions.Strings = ('None' 'Odd' 'Even')\n"
        "        EditControl = stRadioGroup\n"
        "      end\n"
        "      object entStop: TINIEntryOneOfStrings\n"
        "        FieldName = 'Stop'\n"
        "        Items.Strings = ('1' '1.5' '2')\n"
        "      end\n"
        "      object entFont: TINIEntryFontName\n"
        "        FieldName = 'Font'\n"
        "        DefaultValue = 'No Such Font Anywhere'\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    TDataModule loaded(nullptr);
    ReadComponentText(form, &loaded, "items.txt");
    auto* parity = dynamic_cast<TINIEntryOneOfStrings*>(loaded.FindComponent("entParity"));
    ASSERT_TRUE(parity);
    EXPECT_EQ(parity->AsString(), "n");
    EXPECT_EQ(parity->EditControl(), stRadioGroup);
    auto* stop = dynamic_cast<TINIEntryOneOfStrings*>(loaded.FindComponent("entStop"));
    EXPECT_EQ(stop->Descriptions()->ToVector(), (std::vector<std::string>{"1", "1.5", "2"}))
        << "items alone are shown as they are";

    auto* font = dynamic_cast<TINIEntryFontName*>(loaded.FindComponent("entFont"));
    const TStringList& fonts = Screen().Fonts();
    // An assertion that ends the test, because the lines below take the first font by index.
    ASSERT_GT(fonts.Count(), 0);
    EXPECT_EQ(font->Items()->ToVector(), fonts.ToVector());
    EXPECT_EQ(font->AsString(), fonts.Get(0)) << "a default no font has gives the first font";
    std::string text = WriteComponentText(&loaded);
    EXPECT_NE(text.find("Items.Strings = ('n' 'o' 'e')"), std::string::npos) << text;
    EXPECT_EQ(text.find(fonts.Get(0)), std::string::npos) << "the installed fonts are not the form's";
}
