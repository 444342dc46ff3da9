// Links: sections nested in other sections' passes and stores, read from form data, and
// save lists, on both back-ends.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INISec.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/Registry.h"

using namespace norvane;

namespace {

// A tree two links deep: Definitions shows Ports (a multi-section) and Styles, which shows
// Special; Definitions also keeps a save list.
const char* kTree = R"(object Settings: TDataModule
  object Norvane: TNorvane
    FileName = '%FILE%'
    %DEST%
    Dirs.Public = '%DIR%'
    Dirs.UseRunDirInstead = False
    object secDefinitions: TINISection
      SectionName = 'Definitions'
      SectionGroups = (1, 'Ports', 1, 'Styles')
      object entName: TINIEntryString
        FieldName = 'Name'
        GroupName = 'Ports'
      end
      object lnkPorts: TINIEntrySubSection
        FieldName = 'portovi'
        GroupName = 'Ports'
        object secPorts: TINIMultiSection
          SectionName = 'Ports'
          object entSpeed: TINIEntryInteger
            FieldName = 'Speed'
            DefaultValue = 9600
          end
        end
      end
      object lnkStyles: TINIEntrySubSection
        FieldName = 'ss4'
        GroupName = 'Styles'
        object secStyles: TINISection
          SectionName = 'Styles'
          PrivilegLevel = 24
          object entFont: TINIEntryString
            FieldName = 'Font'
          end
          object lnkSpecial: TINIEntrySubSection
            FieldName = 'posebComm'
            object secSpecial: TINISection
              SectionName = 'Special'
              object entCommand: TINIEntryString
                FieldName = 'Command'
              end
            end
          end
        end
      end
      object lstRecent: TINIEntrySaveList
        FieldName = 'Recent'
        GroupName = 'Styles'
        StaticList.Strings = ('alpha')
      end
    end
  end
end
)";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not expanded again: replacing "X" by "XX" in "aXb" gives "aXXb" and ends. The searched text must
// not be empty, since an empty one matches at every position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every test here runs once per back-end, with the name of the destination as its parameter.
// GoogleTest builds a new fixture for each run, so each starts with its own temporary directory
// and no store in it.
class LinkTest : public ::testing::TestWithParam<const char*> {
protected:
    LinkTest() {
        // The registry base is set on file runs too, and before any tree is loaded. Class
        // registration likewise precedes Load, whose text names its classes as plain words such as
        // TINISection.
        SetRegistryBase(dir.File("registry"));
        std::filesystem::create_directories(dir.File("registry/" + ComputerName()));
        RegisterNorvaneClasses();
    }
    // A destructor's body runs before the members go, so the base no longer points into the
    // temporary directory when that directory is destroyed.
    ~LinkTest() override { SetRegistryBase(""); }

    // The parameter is a const char*, so it is made a std::string first; comparing the bare
    // pointers would compare addresses.
    bool Registry() const { return std::string(GetParam()) == "Registry"; }
    // The form gives the file back-end only the name links.ini, with Dirs.Public as its directory;
    // the full path built here has to meet that same file. For the registry both use the same key
    // path.
    std::string Store() const { return Registry() ? "Software\\Acme" : dir.File("links.ini"); }
    std::string Form() const {
        // On a file run %DEST% becomes an empty line, so the tree is read without any Destination
        // and takes the default one.
        std::string text = Replace(kTree, "%FILE%", Registry() ? "Software\\Acme" : "links.ini");
        text = Replace(text, "%DEST%", Registry() ? "Destination = 'Registry'" : "");
        return Replace(text, "%DIR%", dir.Path().string());
    }
    // A tree read from the form, as a program starting up has it.
    norvane::test::Owned<TDataModule> Load() {
        norvane::test::Owned<TDataModule> module(new TDataModule(nullptr));
        ReadComponentText(Form(), module.get(), "links.txt");
        return module;
    }
    // A missing name and a component of another type both end as null. The failure is recorded
    // with the name, but EXPECT_NE does not stop the test, so the caller still receives the null.
    template <class T>
    static T* Find(TDataModule* module, const char* name) {
        auto* c = dynamic_cast<T*>(module->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return CreateStream("", Store(), Registry() ? "Registry" : "File")->ReadString(section, key, "<none>");
    }
    // The sections below one (the file back-end names the section itself as "").
    std::vector<std::string> Sections(const std::string& under) {
        TStringList names;
        CreateStream("", Store(), Registry() ? "Registry" : "File")->ReadSubSections(under, &names);
        return names.ToVector();
    }

    norvane::test::TempDir dir;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothStores, LinkTest, ::testing::Values("File", "Registry"));

TEST_P(LinkTest, LinkedSectionsAreReadAndWrittenBelowTheirHolder) {
    {
        // The block ends this tree's life before the store is checked and a second tree loaded, so
        // nothing below can be answered from the first tree's memory.
        auto module = Load();
        auto* root = Find<TNorvane>(module.get(), "Norvane");
        auto* ports = Find<TINIMultiSection>(module.get(), "secPorts");
        EXPECT_EQ(root->SectionCount(), 1) << "linked sections are not top-level";
        EXPECT_EQ(ports->GetParentComponent(), module->FindComponent("lnkPorts"));
        EXPECT_EQ(ports->GetDatabase(), root) << "reached through the link";
        root->Read();
        Find<TINIEntry>(module.get(), "entName")->SetAsString("desk");
        // The key comes before the speed because entSpeed's value belongs to a key: 19200 ends up
        // below Definitions\Ports\COM1, not in Ports itself.
        ports->AddKey("COM1");
        Find<TINIEntry>(module.get(), "entSpeed")->SetAsInteger(19200);
        Find<TINIEntry>(module.get(), "entFont")->SetAsString("Mono");
        Find<TINIEntry>(module.get(), "entCommand")->SetAsString("ESC @");
        root->Write();
    }
    EXPECT_EQ(Stored("Definitions", "Name"), "desk");
    // A multi-section stores its keys as a numbered list starting at 0, and the values of each key
    // in a subsection named after that key.
    EXPECT_EQ(Stored("Definitions\\Ports", "0"), "COM1");
    EXPECT_EQ(Stored("Definitions\\Ports\\COM1", "Speed"), "19200");
    EXPECT_EQ(Stored("Definitions\\Styles", "Font"), "Mono");
    EXPECT_EQ(Stored("Definitions\\Styles\\Special", "Command"), "ESC @") << "two links deep";
    EXPECT_EQ(Stored("Definitions\\Recent", "0"), "<none>") << "the static strings need no storing";
    // The section must not appear at the top of the store as well; its path is made of the section
    // names of its holders.
    EXPECT_EQ(Stored("Special", "Command"), "<none>");

    // A program starting again reads it all back, and describes each linked section at its
    // link's place.
    auto module = Load();
    auto* root = Find<TNorvane>(module.get(), "Norvane");
    root->Read();
    EXPECT_EQ(Find<TINIEntry>(module.get(), "entCommand")->AsString(), "ESC @");
    EXPECT_EQ(Find<TINIEntry>(module.get(), "entSpeed")->AsInteger(), 19200);
    TMemoryStream text;
    root->Describe(text, 1);
    // The links' own field names, portovi and ss4, do not show: each linked section stands in its
    // link's place under its section name, in the order of the form. Recent lists alpha although
    // nothing was stored for it, because the static strings count as keys.
    EXPECT_EQ(text.View(),
              "Database \"Norvane\"={\r\n"
              "\tSection \"Definitions\"={\r\n"
              "\t\tField \"Name\"=\"desk\"\r\n"
              "\t\tMultiSection \"Ports\"={\r\n"
              "\t\t\tItem \"COM1\"={\r\n\t\t\t\tField \"Speed\"=\"19200\"\r\n\t\t\t}\r\n"
              "\t\t}\r\n"
              "\t\tSection \"Styles\"={\r\n"
              "\t\t\tField \"Font\"=\"Mono\"\r\n"
              "\t\t\tSection \"Special\"={\r\n\t\t\t\tField \"Command\"=\"ESC @\"\r\n\t\t\t}\r\n"
              "\t\t}\r\n"
              "\t\tMultiSection \"Recent\"={\r\n\t\t\tItem \"alpha\"={\r\n\t\t\t}\r\n\t\t}\r\n"
              "\t}\r\n}");

    // Erasing the holder erases what hangs below it.
    Find<TINISection>(module.get(), "secDefinitions")->Erase();
    EXPECT_EQ(Stored("Definitions\\Styles\\Special", "Command"), "<none>");
    EXPECT_EQ(Stored("Definitions\\Ports", "0"), "<none>");
    EXPECT_EQ(Stored("Definitions\\Recent", "0"), "<none>");
}

TEST_P(LinkTest, PrivilegeFollowsTheLinkedSection) {
    auto module = Load();
    auto* root = Find<TNorvane>(module.get(), "Norvane");
    auto* link = Find<TINIEntry>(module.get(), "lnkStyles");
    auto* styles = Find<TINISection>(module.get(), "secStyles");
    // The form sets no level on lnkStyles, so the 24 can only come from secStyles.
    EXPECT_EQ(link->PrivilegLevel(), 24) << "taken when linked";
    styles->SetPrivilegLevel(40);
    EXPECT_EQ(link->PrivilegLevel(), 40) << "and on every change";

    // A user above the linked section's level writes nothing of it, even an entry open to
    // every user.
    root->SetUserPrivilegLevel(41);
    auto* font = Find<TINIEntry>(module.get(), "entFont");
    // With 128 the entry alone would let a user of level 41 write. That leaves the section's level
    // of 40 as what holds the value back.
    font->SetPrivilegLevel(128);
    font->SetAsString("Mono");
    root->Write();
    EXPECT_EQ(Stored("Definitions\\Styles", "Font"), "<none>");
    // The limit is inclusive: 41 is above the section's 40 and wrote nothing, while 40 equals it
    // and writes. The value set earlier was kept in the entry meanwhile, so it needs no setting
    // again.
    root->SetUserPrivilegLevel(40);
    root->Write();
    EXPECT_EQ(Stored("Definitions\\Styles", "Font"), "Mono");
}

TEST_P(LinkTest, FormDataKeepsLinksAndMovingASectionOutDropsItsLink) {
    auto module = Load();
    // Written again, the tree reads into the same text: each linked section inside its link.
    std::string once = WriteComponentText(module.get());
    // The leading spaces are part of the check: six before the link and eight before the section
    // show that one is nested in the other.
    EXPECT_NE(once.find("      object lnkStyles: TINIEntrySubSection\n"), std::string::npos) << once;
    EXPECT_NE(once.find("        object secStyles: TINISection\n"), std::string::npos) << once;
    EXPECT_EQ(once.find("TINICustomMultiSection"), std::string::npos) << "the save list's own list is not written";
    norvane::test::Owned<TDataModule> again(new TDataModule(nullptr));
    ReadComponentText(once, again.get(), "again.txt");
    // Written text is compared with written text, so the layout and placeholders of kTree do not
    // matter; only a loss or change between reading and writing can make the two differ.
    EXPECT_EQ(WriteComponentText(again.get()), once);

    // A section given to the root becomes top-level again, and its link goes.
    auto* root = Find<TNorvane>(module.get(), "Norvane");
    auto* styles = Find<TINISection>(module.get(), "secStyles");
    // Changing the parent has effects in three places: the link component is destroyed, the root
    // counts a second top-level section, and Definitions loses the field ss4. Pointers to the old
    // link must not be used after this call.
    styles->SetParentComponent(root);
    EXPECT_EQ(module->FindComponent("lnkStyles"), nullptr);
    EXPECT_FALSE(styles->IsLinked());
    EXPECT_EQ(root->SectionCount(), 2);
    EXPECT_EQ(Find<TINISection>(module.get(), "secDefinitions")->FindField("ss4"), nullptr);

    // A link given another section lets the first one go without destroying it.
    auto* link = Find<TINIEntrySubSection>(module.get(), "lnkSpecial");
    auto* special = Find<TINISection>(module.get(), "secSpecial");
    // The owner is the module while the parent becomes the link. Because the two are separate, the
    // section pushed out below lives on with its owner, yet has no database, which it had reached
    // only through the link.
    auto* other = new TINISection(module.get());
    other->SetSectionName("Other");
    other->SetParentComponent(link);
    EXPECT_EQ(link->LinkedSection(), other);
    EXPECT_FALSE(special->IsLinked());
    EXPECT_EQ(special->Owner(), module.get()) << "still its owner's";
    EXPECT_EQ(special->FindDatabase(), nullptr);

    // A linked section that goes leaves its link empty, and the empty link does nothing.
    TComponent::Free(other);
    EXPECT_EQ(link->LinkedSection(), nullptr);
    // No expectation follows these calls; the test asks only that writing and reading get past a
    // link without a section.
    root->Write();
    root->Read();
}

TEST_P(LinkTest, SaveListsKeepAStoredListOfStrings) {
    auto module = Load();
    auto* root = Find<TNorvane>(module.get(), "Norvane");
    auto* recent = Find<TINIEntrySaveList>(module.get(), "lstRecent");
    TINICustomMultiSection* list = recent->List();
    // The save list keeps its strings in a multi-section of its own, which here carries the same
    // name as the entry's field.
    EXPECT_EQ(list->SectionName(), "Recent");
    EXPECT_EQ(list->Buttons(), (TMultiSectionButtons{isSave, isDelete, isChange, isExchange}));
    EXPECT_EQ(list->Keys().ToVector(), std::vector<std::string>{"alpha"}) << "the static list is the default";

    // Stored strings and the static ones merge on reading.
    {
        auto stream = CreateStream("", Store(), Registry() ? "Registry" : "File");
        TStringList stored;
        stored.Add("beta");
        stored.Add("gamma");
        // The last argument is the zero-based index of the current key: 1 picks gamma from beta
        // and gamma, which is what CurrentKey gives after the read.
        stream->WriteList("Definitions\\Recent", &stored, 1);
        stream->Commit();
    }
    root->Read();
    // The stored strings come first in their stored order, and the static alpha follows because
    // the store does not hold it.
    EXPECT_EQ(list->Keys().ToVector(), (std::vector<std::string>{"beta", "gamma", "alpha"}));
    EXPECT_EQ(list->CurrentKey(), "gamma");
    // Unlike Ports, whose keys have subsections for their values, this list has only the strings
    // themselves. An empty result passes the loop as well.
    for (const std::string& name : Sections("Definitions\\Recent")) EXPECT_EQ(name, "") << "no key sections";

    // A list the application does not want stored is erased by the next write.
    recent->SetOnStoreIt([](TINIField*, bool& store) { store = false; });
    // Key 0 held beta until this write, so finding nothing there shows that the old list was
    // removed and not merely left alone.
    root->Write();
    EXPECT_EQ(Stored("Definitions\\Recent", "0"), "<none>");

    // A negative count is raised to 0, and the 0 is still written to the form data instead of
    // being left out.
    recent->SetLineCount(-3);
    EXPECT_EQ(recent->LineCount(), 0);
    EXPECT_NE(WriteComponentText(module.get()).find("LineCount = 0"), std::string::npos);
}

// A save list in a user's own section is stored in that user's record, as the section is.
TEST(SaveList, FollowsItsSectionsPrivateMode) {
    norvane::test::TempDir dir;
    // The module owns everything created with its address below, so none of it is deleted by hand.
    // It is declared after dir and therefore goes first.
    TDataModule module(nullptr);
    auto* root = new TNorvane(&module);
    root->SetFileName("private.ini");
    root->Dirs().SetUseRunDirInstead(false);
    // All three directories are the same one, so private.ini is found there whichever of them the
    // private mode selects.
    root->Dirs().SetPublic(dir.Path().string());
    root->Dirs().SetGroup(dir.Path().string());
    root->Dirs().SetUser(dir.Path().string());
    root->Names().SetUser("ana");
    auto* section = new TINISection(&module);
    section->SetSectionName("Mine");
    section->SetPrivateMode(pmUserPrivate);
    section->SetDatabase(root);
    auto* recent = new TINIEntrySaveList(&module);
    recent->SetFieldName("Recent");
    recent->SetTable(section);
    recent->List()->AddKey("x");
    root->Write();
    // The whole file is compared, so nothing else may be written. The user name ana is the one set
    // above, while no group was named and DefaultGroup stands in the path. One key gives the entry
    // 0 and Last=1.
    EXPECT_EQ(norvane::test::ReadFile(dir.File("private.ini")),
              "[Group\\DefaultGroup\\User\\ana\\Mine\\Recent]\n0=\"x\"\nLast=1\n");
}
