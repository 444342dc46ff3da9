/*
 * Checks roots, sections and entries on their own, with no page, against a real INI file in a
 * temporary folder. The fixture builds a fresh module and root for each test, and its helpers
 * attach sections to the root and entries to sections. Tests then set values or write the file by
 * hand, run a read or write pass, and compare both the values in memory and the text on disk. The
 * module owns the components the helpers create unless a test names another owner, so freeing it
 * ends them together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// A module holding a root and what the tests add to it, on files in a temporary folder.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() {
        // These settings are shared by the whole process. Plain ones keep number formats
        // independent of the machine's locale, and the destructor puts the system's back for
        // whatever test runs next.
        FormatSettings() = TFormatSettings{};
        module = new TDataModule(nullptr);
        root = new TNorvane(module);
        root->SetName("Norvane");
        // The name is relative on purpose: the public folder set below is where it is looked up,
        // so the root's "a.ini" and the full path from File() are the same file.
        root->SetFileName("a.ini");
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(dir.Path().string());
    }
    // Takes the root, sections and entries along through ownership. It uses the module pointer
    // alone, so a test may free the root earlier.
    ~ModelTest() override {
        TComponent::Free(module);
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }
    // Name and mode are set before the section joins the root, so it is already complete when the
    // root first sees it.
    TINISection* AddSection(const std::string& name, TPrivateMode mode = pmPublic) {
        auto* s = new TINISection(module);
        s->SetSectionName(name);
        s->SetPrivateMode(mode);
        s->SetDatabase(root);
        return s;
    }
    // The owner is the module unless one is given. Passing the section as owner matters for
    // privileges: such an entry takes the section's level in place of its own.
    template <class E>
    E* AddEntry(TINICustomSection* section, const std::string& field, TComponent* owner = nullptr) {
        auto* e = new E(owner ? owner : module);
        e->SetFieldName(field);
        e->SetTable(section);
        return e;
    }
    std::string File(const std::string& name = "a.ini") { return dir.File(name); }

    norvane::test::TempDir dir;
    TDataModule* module;
    TNorvane* root;
};

}  // namespace

TEST_F(ModelTest, EffectiveFileNameAndParentDestination) {
    TINISection* s = AddSection("S");
    EXPECT_EQ(s->FileName(), "a.ini");
    EXPECT_TRUE(s->ParentDestination());
    // The flag follows the values: a file name unlike the root's turns it off, and "A.INI" turns
    // it on again because names are compared without regard to case. The destination below works
    // the same way.
    s->SetFileName("b.ini");
    EXPECT_FALSE(s->ParentDestination());
    EXPECT_EQ(s->FileName(), "b.ini");
    s->SetFileName("A.INI");
    EXPECT_TRUE(s->ParentDestination());
    s->SetDestination("Registry");
    EXPECT_FALSE(s->ParentDestination());
    EXPECT_EQ(s->Destination(), "Registry");
    s->SetDestination("File");
    EXPECT_TRUE(s->ParentDestination());
    try {
        // An unknown destination is refused before anything is stored, so the section still
        // answers "File" afterwards.
        s->SetDestination("Tape");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Stream [Tape] not registered");
    }
    EXPECT_EQ(s->Destination(), "File");

    s->SetParentDestination(false);
    s->SetFileName("");
    EXPECT_EQ(s->FileName(), "a.ini") << "an empty own file name is always inherited";
    // Turning the flag on copies "a.ini" into the section's own name. The root then moves to
    // "c.ini", which leaves that copy alone, and turning the flag off brings "a.ini" to light.
    s->SetParentDestination(true);
    root->SetFileName("c.ini");
    s->SetParentDestination(false);
    EXPECT_EQ(s->OwnFileName(), "a.ini") << "switching on copied the parent's values";

    // With no root there is nothing to inherit a file name or a stream from, so both calls throw
    // rather than return something empty.
    TINISection orphan(nullptr);
    EXPECT_THROW(orphan.FileName(), Exception);
    EXPECT_THROW(orphan.GetStream(), Exception);
}

TEST_F(ModelTest, FieldsLabelsWidthsAndIndex) {
    TINISection* s = AddSection("S");
    auto* a = AddEntry<TINIEntryString>(s, "Width");
    auto* b = AddEntry<TINIEntryString>(s, "Height");
    auto* c = AddEntry<TINIEntryString>(s, "");
    // Lookup ignores case. FindField suits a name that may be absent, while FieldByName throws
    // with the name in its message.
    EXPECT_EQ(s->FindField("width"), a);
    EXPECT_THROW(s->FieldByName("Depth"), EINIError);
    try {
        s->FieldByName("Depth");
    } catch (const EINIError& e) {
        EXPECT_EQ(e.Message(), "Field not found Depth");
    }
    EXPECT_EQ(c->DisplayLabel(), "Untitled");
    EXPECT_EQ(a->DisplayLabel(), "Width");
    // A label equal to the field name is not kept as an own label. That is why the label follows
    // when the field is renamed to "Breadth" below; a stored copy would have stayed "Width".
    a->SetDisplayLabel("Width");
    EXPECT_EQ(a->OwnDisplayLabel(), "");
    a->SetFieldName("Breadth");
    EXPECT_EQ(a->DisplayLabel(), "Breadth");
    a->SetDisplayWidth(-5);
    EXPECT_EQ(a->DisplayWidth(), 0);
    // Positions are clamped to the ends of the list: with three fields 99 becomes 2, and -1
    // becomes 0. With b moved to the front, a ends up at 1.
    b->SetIndex(99);
    EXPECT_EQ(s->Fields(2), b);
    b->SetIndex(-1);
    EXPECT_EQ(s->Fields(0), b);
    EXPECT_EQ(a->Index(), 1);
    // An entry outside a section has no position, so setting one has no effect and it reports -1.
    TINIEntryString loose;
    loose.SetIndex(3);
    EXPECT_EQ(loose.Index(), -1);
    // Change marks the entry as modified although its value stays as it was.
    c->Change();
    EXPECT_TRUE(c->Modified());
}

TEST_F(ModelTest, MovingAFieldRenamesItsComponent) {
    TINISection* secA = AddSection("A");
    secA->SetName("SecA");
    TINISection* secB = AddSection("B");
    secB->SetName("SecB");
    auto* w = AddEntry<TINIEntryString>(secA, "Width");
    // This name is the section's component name followed by the field name, so moving the entry
    // swaps "SecA" for "SecB". "OtherName" does not follow that pattern and is left alone.
    w->SetName("SecAWidth");
    auto* o = AddEntry<TINIEntryString>(secA, "Width2");
    o->SetName("OtherName");
    w->SetTable(secB);
    o->SetTable(secB);
    EXPECT_EQ(w->Name(), "SecBWidth");
    EXPECT_EQ(o->Name(), "OtherName");
    EXPECT_EQ(secA->FieldCount(), 0);
    EXPECT_EQ(secB->FieldCount(), 2);
}

TEST_F(ModelTest, PrivilegeGroupsAndAccess) {
    TINISection* s = AddSection("S");
    // Levels of sections and entries are clamped to 0 to 128: 500 becomes 128 here, and -5 becomes
    // 0 below.
    s->SetPrivilegLevel(500);
    EXPECT_EQ(s->PrivilegLevel(), 128);
    s->SetPrivilegLevel(4);
    // Owned by the section, not the module. Its own level of 90 is remembered, but the section's 4
    // is the one that counts.
    auto* owned = AddEntry<TINIEntryString>(s, "Owned", s);
    owned->SetPrivilegLevel(90);
    EXPECT_EQ(owned->PrivilegLevel(), 4) << "an entry owned by a section follows it";
    EXPECT_EQ(owned->OwnPrivilegLevel(), 90);
    auto* free = AddEntry<TINIEntryString>(s, "Free");
    free->SetPrivilegLevel(-5);
    EXPECT_EQ(free->PrivilegLevel(), 0);
    free->SetPrivilegLevel(5);
    // A smaller number is the stricter one: a user of level 5 reaches an entry of level 5 but not
    // one of level 4.
    EXPECT_FALSE(owned->IsAccessible(5));
    EXPECT_TRUE(free->IsAccessible(5));

    owned->SetAsString("x");
    free->SetAsString("y");
    root->SetUserPrivilegLevel(5);
    // Out of range for a user level, so the call is ignored and 5 stays. This differs from the
    // entry levels above, which are clamped.
    root->SetUserPrivilegLevel(129);
    EXPECT_EQ(root->UserPrivilegLevel(), 5);
    root->Write();
    EXPECT_EQ(ReadFile(File()), "[S]\nFree=\"y\"\n") << "the level-4 entry is not written for a level-5 user";

    // Groups.
    EXPECT_EQ(s->GroupCount(), 1);
    EXPECT_EQ(s->GetGroupName(0), "Untitled");
    EXPECT_EQ(s->GroupColumns(0), 1);
    // The list holds pairs of a layout number and a name. A plain 2 means two columns; 132 is 128
    // + 4, where the 128 makes the group row-wise and the 4 is its column count. The form value
    // printed below has to give back the same pairs.
    s->SetSectionGroupsValue(TFormValue::List({TFormValue::Integer(2), TFormValue::String("A"), TFormValue::Integer(132),
                                               TFormValue::String("B")}));
    EXPECT_EQ(s->GroupColumns(0), 2);
    EXPECT_FALSE(s->GroupRowWise(0));
    EXPECT_EQ(s->GroupColumns(1), 4);
    EXPECT_TRUE(s->GroupRowWise(1));
    EXPECT_EQ(FormValueToText(s->SectionGroupsValue()), "(2, 'A', 132, 'B')");
    // Once the entry is in a section, the index is checked against its groups. Before that no
    // groups are known, so the late entry below may take 7 and then falls back to the first group
    // when asked for its name.
    EXPECT_THROW(free->SetGroupIndex(7), EListError);
    auto* late = new TINIEntryString(module);
    late->SetGroupIndex(7);  // as form data sets it before the entry joins its section
    late->SetTable(s);
    EXPECT_EQ(late->GetGroupName(), "A") << "an index beyond the groups names the first group";
    // Group names are matched without regard to case. A name that matches no group is ignored, so
    // after "Nowhere" the entry is still in group 1.
    free->SetGroupName("b");
    EXPECT_EQ(free->GroupIndex(), 1);
    free->SetGroupName("Nowhere");
    EXPECT_EQ(free->GetGroupName(), "b");
    EXPECT_EQ(free->GroupIndex(), 1);
    // Entries refer to their group by index, so a rename shows up in them at once without touching
    // them.
    s->RenameGroup("B", "Texts");
    EXPECT_EQ(free->GetGroupName(), "Texts");
    EXPECT_EQ(s->GroupColumns(1), 4) << "the group keeps its layout";
    TINIEntryString alone;
    EXPECT_EQ(alone.GetGroupName(), "");
}

TEST_F(ModelTest, SectionPropertyClamping) {
    TINISection* s = AddSection("S");
    // Both 0 and 17 lie outside the allowed row counts and are ignored, leaving 1. The image index
    // and height below are clamped instead, to -1 and 0.
    s->SetRows(0);
    s->SetRows(17);
    EXPECT_EQ(s->Rows(), 1);
    s->SetRows(3);
    EXPECT_EQ(s->Rows(), 3);
    s->SetImageIndex(-7);
    EXPECT_EQ(s->ImageIndex(), -1);
    s->SetHeight(-3);
    EXPECT_EQ(s->Height(), 0);
    // The base class does not store groups; a TINISection does.
    TINICustomSection custom(nullptr);
    EXPECT_FALSE(custom.StoresGroups());
    EXPECT_TRUE(s->StoresGroups());
    // Ignored like the row counts: 0 and 128 are out of range, so the distance stays 2.
    root->SetDistance(0);
    root->SetDistance(128);
    EXPECT_EQ(root->Distance(), 2);
}

TEST_F(ModelTest, WriteRulesDefaultsForceWriteAndStoreIt) {
    TINISection* s = AddSection("S");
    // Each entry takes a different way through the write pass: back to its default, forced,
    // vetoed, failing, and unchanged. They all start at 5 in the file, so the text afterwards
    // shows what happened to each.
    auto* n = AddEntry<TINIEntryInteger>(s, "N");
    auto* forced = AddEntry<TINIEntryInteger>(s, "Forced");
    forced->SetForceWrite(true);
    auto* vetoed = AddEntry<TINIEntryInteger>(s, "Vetoed");
    vetoed->SetOnStoreIt([](TINIField*, bool& store) { store = false; });
    auto* throwing = AddEntry<TINIEntryInteger>(s, "Throwing");
    throwing->SetOnBeforeWrite([](TINIField*) { throw Exception("boom"); });
    auto* quiet = AddEntry<TINIEntryInteger>(s, "Quiet");
    int beforeWrites = 0;
    quiet->SetOnBeforeWrite([&](TINIField*) { ++beforeWrites; });
    WriteFile(File(), "[S]\nN=5\nForced=5\nVetoed=5\nThrowing=5\nQuiet=5\n");
    root->Read();
    EXPECT_EQ(n->GetAsInteger(), 5);
    // The read turned Quiet from 0 into 5 and so left it marked as modified. Clearing the flag
    // makes it an entry with nothing to write.
    quiet->SetModified(false);  // as if it had not changed since the read
    n->SetAsInteger(0);
    forced->SetAsInteger(0);
    vetoed->SetAsInteger(9);
    throwing->SetAsInteger(9);
    root->Write();
    // N is back at its default, so its line is removed, while Forced is written although it is 0
    // too. The veto removes the line of Vetoed. The exception stops Throwing alone, which keeps
    // its old 5 in the file, and the pass goes on to Quiet.
    EXPECT_EQ(ReadFile(File()), "[S]\nForced=0\nThrowing=5\nQuiet=5\n");
    EXPECT_EQ(beforeWrites, 1) << "OnBeforeWrite fires for an entry that is not written";
    EXPECT_TRUE(throwing->Modified()) << "a failed entry keeps its modified flag";

    TMemoryStream text;
    // Describes the values in memory, so Throwing shows 9 and not the 5 still in the file. Forced
    // is left out as well: forcing affects writing, not this text.
    s->Describe(text, 1);
    EXPECT_EQ(text.View(), "\tSection \"S\"={\r\n\t\tField \"Throwing\"=\"9\"\r\n\t\tField \"Quiet\"=\"5\"\r\n\t}\r\n")
        << "values equal to their default and vetoed ones are left out";
}

TEST_F(ModelTest, FailingReadLeavesNoStreamAndNoAfterRead) {
    TINISection* s = AddSection("S");
    auto* e = AddEntry<TINIEntryInteger>(s, "N");
    // Fails in the middle of the pass. There is no file at all here, so this also shows that the
    // event fires for an entry without a stored value.
    e->SetOnAfterRead([](TINIField*) { throw Exception("bad"); });
    int afterRead = 0;
    s->SetOnAfterRead([&](TObject*) { ++afterRead; });
    EXPECT_THROW(s->Read(), Exception);
    // The stream exists for the length of a pass and has to be dropped on the way out of a failed
    // one too. Otherwise the ReadValue below would find one left over.
    EXPECT_EQ(s->Stream(), nullptr);
    EXPECT_EQ(afterRead, 0);
    EXPECT_THROW(e->ReadValue(), Exception) << "outside a pass there is no stream";
}

TEST_F(ModelTest, WriteWithoutChangesTouchesNothingAndEraseTakesSubSections) {
    TINISection* s = AddSection("S");
    AddEntry<TINIEntryInteger>(s, "N");
    // The entry was never changed, so there is nothing to store and the file is not even created.
    root->Write();
    EXPECT_FALSE(std::filesystem::exists(File()));
    WriteFile(File(), "[S]\nN=1\n[S\\k1]\nx=1\n[Other]\ny=2\n");
    // Erasing takes the section and those whose names continue it after a backslash, here "S\k1".
    // Other sections stay as they are.
    s->Erase();
    EXPECT_EQ(ReadFile(File()), "[Other]\ny=2\n");
}

TEST_F(ModelTest, StorageFailureInAWritePassIsReported) {
    TINISection* s = AddSection("S");
    auto* a = AddEntry<TINIEntryInteger>(s, "A");
    auto* b = AddEntry<TINIEntryInteger>(s, "B");
    WriteFile(File(), "[S]\nA=1\nB=2\n");
    root->Read();
    // Both entries are changed, so the pass has two values to store when the file, made read-only
    // below, refuses it.
    a->SetAsInteger(10);
    b->SetAsInteger(20);
    ::chmod(File().c_str(), 0444);
    try {
        root->Write();
        FAIL() << "a failed write passed for a success";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + File() + ": Permission denied") << "with the system's reason";
    }
    // Neither value got through: a failed pass leaves the file as it was, not half written.
    EXPECT_EQ(ReadFile(File()), "[S]\nA=1\nB=2\n");
    ::chmod(File().c_str(), 0644);
    // Nothing is set again before this second pass. It works because the failure left both
    // modified flags on.
    root->Write();
    EXPECT_EQ(ReadFile(File()), "[S]\nA=10\nB=20\n") << "the entries stayed modified and are written now";
}

TEST_F(ModelTest, PrivateModesAndNameChanges) {
    TINISection* pub = AddSection("Pub");
    TINISection* grp = AddSection("Grp", pmGroupPrivate);
    TINISection* usr = AddSection("Usr", pmUserPrivate);
    std::map<std::string, int> reads;
    for (TINISection* s : {pub, grp, usr}) {
        AddEntry<TINIEntryInteger>(s, "N");
        // The section is captured by value because the loop variable changes with each round; the
        // counter map is shared by reference.
        s->SetOnAfterRead([&reads, s](TObject*) { ++reads[s->SectionName()]; });
    }
    // Limits which sections the root lists, not which it reads: the pass below reaches all three,
    // while the count and the index see just the user-private one.
    root->SetPrivateModes(TPrivateModes{pmUserPrivate});
    root->Read();
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Pub", 1}, {"Grp", 1}, {"Usr", 1}}));
    EXPECT_EQ(root->SectionCount(), 1);
    EXPECT_EQ(root->Sections(0), usr);
    try {
        root->Sections(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Section index out of range");
    }
    // A user's section sits below its group's, so the full name carries both parts; a
    // group-private one has the group part alone.
    EXPECT_EQ(usr->GetFullSectionName(), "Group\\DefaultGroup\\User\\DefaultUser\\Usr");
    EXPECT_EQ(grp->GetFullSectionName(), "Group\\DefaultGroup\\Grp");

    int rootAfterRead = 0;
    root->SetOnAfterRead([&](TObject*) { ++rootAfterRead; });
    // Setting the user reads the user-private section again, and the root's own event fires once
    // for it. The other two keep their counts.
    root->Names().SetUser("DefaultUser");  // the same text still re-reads
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Pub", 1}, {"Grp", 1}, {"Usr", 2}}));
    EXPECT_EQ(rootAfterRead, 1);
    // Setting the group reads the group-private section again. The user-private one gets a new
    // full name, since the group is part of it, but is not read a second time.
    root->Names().SetGroup("Sales");
    EXPECT_EQ(reads["Grp"], 2);
    EXPECT_EQ(reads["Usr"], 2);
    EXPECT_EQ(usr->GetFullSectionName(), "Group\\Sales\\User\\DefaultUser\\Usr");
}

TEST_F(ModelTest, GlyphsDescribeAndDestruction) {
    TBitmap wide;
    wide.SetSize(32, 16);
    // The number of glyphs is worked out from the shape, as square pictures side by side: 32 by 16
    // gives 2, and 16 by 16 gives 1.
    root->Glyphs().Save()->SetGlyph(&wide);
    EXPECT_EQ(root->Glyphs().Save()->NumGlyphs(), 2);
    TBitmap square;
    square.SetSize(16, 16);
    root->Glyphs().Delete()->SetGlyph(&square);
    EXPECT_EQ(root->Glyphs().Delete()->NumGlyphs(), 1);
    // A count of 5 is not accepted, so the value stays 1.
    root->Glyphs().Delete()->SetNumGlyphs(5);
    EXPECT_EQ(root->Glyphs().Delete()->NumGlyphs(), 1);
    EXPECT_THROW(root->SetDestination("Tape"), Exception);

    TINISection* s = AddSection("Modem");
    auto* port = AddEntry<TINIEntryString>(s, "Port");
    port->SetAsString("COM2");
    TMemoryStream text;
    // The sections are written one tab deeper than the root. The root's closing brace ends without
    // a line break, while the section's ends with one.
    root->Describe(text, 1);
    EXPECT_EQ(text.View(), "Database \"Norvane\"={\r\n\tSection \"Modem\"={\r\n\t\tField \"Port\"=\"COM2\"\r\n\t}\r\n}");

    // Destroying the root destroys its sections and their entries.
    int before = module->ComponentCount();
    // Three components leave the module: the root, the section and its entry. Clearing the pointer
    // afterwards keeps the fixture from holding a dangling one.
    TComponent::Free(root);
    root = nullptr;
    EXPECT_EQ(module->ComponentCount(), before - 3);
}

TEST_F(ModelTest, AssignCopiesTheEntryButNotItsKey) {
    TINISection* s = AddSection("S");
    auto* src = AddEntry<TINIEntryInteger>(s, "Source");
    auto* dst = AddEntry<TINIEntryInteger>(s, "Dest");
    src->SetHint("tip");
    src->SetDisplayLabel("Speed");
    src->SetDefaultAsInteger(7);
    src->SetAsInteger(42);
    src->SetForceWrite(true);
    // Moves the source behind the target, to position 1. The target is then at 0, so finding it at
    // 1 after Assign shows that the position is copied as well.
    src->SetIndex(1);
    // Takes over hint, label, default, value and position. The field name stays, as it is the key
    // the value is stored under, and so does the force-write setting.
    dst->Assign(src);
    EXPECT_EQ(dst->FieldName(), "Dest");
    EXPECT_EQ(dst->Hint(), "tip");
    EXPECT_EQ(dst->DisplayLabel(), "Speed");
    EXPECT_EQ(dst->GetDefaultAsInteger(), 7);
    EXPECT_EQ(dst->GetAsInteger(), 42);
    EXPECT_FALSE(dst->ForceWrite());
    EXPECT_EQ(dst->Index(), 1);
    // A list is not an entry, so there is nothing to take from it and the call throws.
    TStringList notAnEntry;
    EXPECT_THROW(dst->Assign(&notAnEntry), EConvertError);
}

TEST_F(ModelTest, LoadingInitialisesEntriesAndCalcFieldsFollowsARead) {
    // The classes have to be registered before the text below can create them by name.
    RegisterNorvaneClasses();
    TDataModule form(nullptr);
    int inits = 0;
    // Handlers are defined on the form under the names the text uses, and have to exist before
    // loading so that "OnInit = EntryInit" finds one.
    form.DefineMethod("EntryInit", TINIFieldNotifyEvent([&](TINIField* f) {
                             ++inits;
                             EXPECT_EQ(f->AsInteger(), 0) << "OnInit comes before the default is set";
                         }));
    form.DefineMethod("Calc", TNotifyEvent([&](TObject* sender) {
                             // The section is the sender. By the time this runs after the read, A
                             // already holds 21, so Sum becomes 42.
                             auto* s = static_cast<TINICustomSection*>(sender);
                             s->FieldByName("Sum")->SetAsInteger(s->FieldByName("A")->AsInteger() * 2);
                         }));
    // Written before loading, yet A is still 5 after it: loading takes the defaults, and just the
    // Read further down brings in the 21.
    WriteFile(File(), "[Calc]\nA=21\n");
    ReadComponentText("object Module: TDataModule\n"
                      "  object Norvane: TNorvane\n"
                      "    FileName = '" + File() + "'\n"
                      "    object secCalc: TINISection\n"
                      "      SectionName = 'Calc'\n"
                      "      OnCalcFields = Calc\n"
                      "      object entA: TINIEntryInteger\n"
                      "        FieldName = 'A'\n"
                      "        DefaultValue = 5\n"
                      "        OnInit = EntryInit\n"
                      "      end\n"
                      "      object entSum: TINIEntryInteger\n"
                      "        FieldName = 'Sum'\n"
                      "        Calculated = True\n"
                      "      end\n"
                      "    end\n"
                      "  end\n"
                      "end\n",
                      &form);
    auto* loaded = dynamic_cast<TNorvane*>(form.FindComponent("Norvane"));
    // Stops the test here if the root was not created, since the pointer is used below.
    ASSERT_TRUE(loaded);
    auto* a = dynamic_cast<TINIEntry*>(form.FindComponent("entA"));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(a->AsInteger(), 5) << "the default is taken when the form is loaded";
    loaded->Read();
    EXPECT_EQ(a->AsInteger(), 21);
    EXPECT_EQ(dynamic_cast<TINIEntry*>(form.FindComponent("entSum"))->AsInteger(), 42);
}

TEST_F(ModelTest, OverflowingAndNonFiniteNumbersNeverReachTheStore) {
    TINISection* s = AddSection("S");
    auto* ratio = AddEntry<TINIEntryFloat>(s, "Ratio");
    // A default other than 0 makes a fall back to the default distinguishable from a plain zero.
    // Huge keeps 0, so "abc" reads as 0 there.
    ratio->SetDefaultAsFloat(1.5);
    auto* huge = AddEntry<TINIEntryFloat>(s, "Huge");
    auto* text = AddEntry<TINIEntryString>(s, "Text");
    auto* count = AddEntry<TINIEntryInteger>(s, "Count");
    // "1e400" overflows a double: it reads as any other text that is no number does, as
    // the default.
    WriteFile(File(), "[S]\nRatio=1e400\nHuge=abc\nText=x\nCount=3\n");
    root->Read();
    EXPECT_EQ(ratio->GetAsFloat(), 1.5);
    EXPECT_EQ(huge->GetAsFloat(), 0);

    ratio->SetAsFloat(2.5);
    // Cleared so that a flag set by one of the bad values below would show.
    ratio->SetModified(false);
    // Infinity of either sign and NaN go into a float, a string and the float's default, and NaN
    // into an integer. Each setter has to ignore them, so the earlier values are checked after the
    // loop.
    for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        ratio->SetAsFloat(bad);
        huge->SetAsFloat(bad);
        text->SetAsFloat(bad);
        count->SetAsFloat(std::nan(""));
        ratio->SetDefaultAsFloat(bad);
    }
    EXPECT_EQ(ratio->GetAsFloat(), 2.5);
    EXPECT_FALSE(ratio->Modified()) << "an ignored value changes nothing";
    EXPECT_EQ(ratio->GetDefaultAsFloat(), 1.5);
    EXPECT_EQ(text->GetAsString(), "x");
    EXPECT_EQ(count->GetAsInteger(), 3);
    // A valid change gives the write pass something to store, so the checks that follow look at a
    // file that was really written.
    ratio->SetAsFloat(7);
    root->Write();
    std::string file = ReadFile(File());
    EXPECT_EQ(file.find("INF"), std::string::npos) << file;
    EXPECT_EQ(file.find("NAN"), std::string::npos) << file;
    EXPECT_NE(file.find("Ratio=7"), std::string::npos) << file;
}

// A read marks the values it changes as modified (they are written again), but only a change
// after the read counts as an edit, and the next read forgets it.
TEST_F(ModelTest, EditedMeansChangedSinceTheRead) {
    norvane::test::WriteFile(File(), "[S]\nName=Ana\n");
    TINISection* s = AddSection("S");
    auto* name = AddEntry<TINIEntryString>(s, "Name");
    auto* city = AddEntry<TINIEntryString>(s, "City");
    s->Read();
    // The read turned an empty value into "Ana", which sets the modified flag but is no edit.
    EXPECT_TRUE(name->Modified());
    EXPECT_FALSE(name->Edited());
    EXPECT_FALSE(city->Edited());
    city->SetAsString("Split");
    EXPECT_TRUE(city->Edited());
    // City has just been edited, so the failed read below has something to clear.
    city->SetOnAfterRead([](TINIField*) { throw Exception("bad"); });
    EXPECT_THROW(s->Read(), Exception);
    EXPECT_FALSE(city->Edited()) << "a failed read is still a read";
    // Removes the failing handler. The assignment after it checks that the exception did not leave
    // the entry in the state of a running read, in which changes are not counted as edits.
    city->SetOnAfterRead({});
    city->SetAsString("Zadar");
    EXPECT_TRUE(city->Edited()) << "edits count again after a failed read";
}
