// Declarations that would lose values or hide entries without a word are told, each once,
// through the one warning handler an application can route.
#include <gtest/gtest.h>

#include "TestTree.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/Warnings.h"

using namespace norvane;

namespace {
// Looks for one single warning that holds every part, in whatever order. Parts spread over two
// warnings do not count as a match, so a test can pin down which names appear together in the same
// message.
bool Told(const std::vector<std::string>& warnings, std::initializer_list<const char*> parts) {
    for (const std::string& w : warnings) {
        bool all = true;
        for (const char* p : parts) all = all && w.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}
}  // namespace

TEST(Warnings, MistakesThatWouldLoseValuesAreToldOnce) {
    norvane::test::TempDir dir;
    std::vector<std::string> warnings;
    SetWarningHandler([&](const std::string& m) { warnings.push_back(m); });
    // The handler holds a reference to the local vector. Being declared after it, this guard is
    // destroyed first and takes the handler away while the vector still exists, also when an
    // ASSERT leaves the test early.
    struct Restore {
        ~Restore() { SetWarningHandler(nullptr); }
    } restore;
    TDataModule module(nullptr);
    auto* root = new TNorvane(&module);
    root->SetName("Settings");
    root->SetFileName("app.ini");
    root->Dirs().SetUseRunDirInstead(false);
    root->Dirs().SetPublic(dir.Path().string());
    // Declares a section holding one string entry "Value". With attach false the section gets no
    // root. The group name is set while the entry has no section yet, so there is nothing to check
    // it against at that moment.
    auto section = [&](const char* name, const char* section, bool attach, const char* group = "") {
        auto* s = new TINISection(&module);
        s->SetName(name);
        s->SetSectionName(section);
        if (attach) s->SetDatabase(root);
        auto* e = new TINIEntryString(&module);
        e->SetFieldName("Value");
        e->SetGroupName(group);  // before its section, as form data gives it
        e->SetTable(s);
        return std::make_pair(s, e);
    };
    // These four calls make three mistakes: secLost has no root, secGeneral and secAgain share the
    // section name "General", and secMisc's entry names a group its section does not have.
    section("secGeneral", "General", true);
    section("secLost", "Lost", false);
    section("secAgain", "General", true);
    auto [misc, placed] = section("secMisc", "Misc", true, "Advanced");
    placed->SetName("entPlaced");
    EXPECT_TRUE(warnings.empty()) << "nothing is told while the tree is being declared";

    // The first write brings the checks. The two sections named "General" give one warning that
    // names both, so the total is three and not four.
    root->Write();
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(Told(warnings, {"\"Lost\" (secLost)", "attached to no root", "SetDatabase"})) << warnings.front();
    EXPECT_TRUE(Told(warnings, {"\"General\" (secGeneral)", "\"General\" (secAgain)", "one place", "SectionName"}));
    EXPECT_TRUE(Told(warnings, {"\"Value\" (entPlaced)", "\"Misc\"", "\"Advanced\"", "GroupName"}));
    root->Read();
    root->Write();
    EXPECT_EQ(warnings.size(), 3u) << "each mistake is told once";

    // Tested after the count of three, because this call adds a warning of its own. It returns 0
    // pages and the message names the Parent.
    EXPECT_EQ(root->CreatePages(), 0);
    EXPECT_TRUE(Told(warnings, {"CreatePages", "\"Settings\"", "Parent"}));

    // In code, with the section there, a group it lacks is refused and told at once.
    warnings.clear();
    // Adding the missing group mends one mistake only. The lost section and the doubled name still
    // stand, so the empty list also shows that clearing the test's vector does not make them be
    // told again.
    misc->AddGroup("Advanced", 1);
    root->Write();
    EXPECT_TRUE(warnings.empty()) << "mended: nothing more is told";
    // The entry now has its section, so the check runs inside the setter. The refused name leaves
    // "Advanced" in place. The count is an ASSERT because the next line reads the first warning.
    placed->SetGroupName("Expert");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(Told(warnings, {"\"Value\"", "\"Expert\"", "stays in the group \"Advanced\"", "AddGroup"})) << warnings[0];
    EXPECT_EQ(placed->GetGroupName(), "Advanced");
}

// Declared defaults that are mistakes are told, naming the entry, and the program goes on
// with a sound value: clamped into the bounds (so a value at it is no change and is not
// written), 0 for no number, no date for no date; and two entries of one key are told.
TEST(Warnings, MistakenDefaultsAndSharedKeysAreToldAndGoOnSoundly) {
    norvane::test::TestTree t;
    std::vector<std::string> warnings;
    SetWarningHandler([&](const std::string& m) { warnings.push_back(m); });
    struct Restore {
        ~Restore() { SetWarningHandler(nullptr); }
    } restore;
    TINISection* s = t.AddSection("Terminal");
    TNorvane* root = t.root;
    // Returns the base type, so callers cast back to the class they just created. The defaults are
    // set after the entry has joined the section.
    auto add = [&](TINIEntry* e, const char* key) {
        e->SetFieldName(key);
        e->SetTable(s);
        return e;
    };
    TDataModule& module = t.module;
    auto* lines = static_cast<TINIEntryInteger*>(add(new TINIEntryInteger(&module), "Lines"));
    // The default is given both before and after the bounds. Either way the entry must end at 100,
    // the upper bound, which is checked after the read.
    lines->SetDefaultAsInteger(500);  // before its bounds are set, as form data may give it
    lines->SetIMinValue(1);
    lines->SetIMaxValue(100);
    lines->SetDefaultAsInteger(500);
    auto* ratio = static_cast<TINIEntryFloat*>(add(new TINIEntryFloat(&module), "Ratio"));
    ratio->SetDefaultAsString("one");
    auto* scale = static_cast<TINIEntryFloat*>(add(new TINIEntryFloat(&module), "Scale"));
    scale->SetDefaultAsString("1.5");
    auto* mode = static_cast<TINIEntryOneOfStrings*>(add(new TINIEntryOneOfStrings(&module), "Mode"));
    mode->AddItem("a", "A");
    mode->AddItem("b", "B");
    mode->SetDefaultAsString("c");
    // Two items make a stored form of two characters. In "1x" the first is kept and the second
    // becomes 0, hence the "10" expected in the warning.
    auto* styles = static_cast<TINIEntryManyOfStrings*>(add(new TINIEntryManyOfStrings(&module), "Styles"));
    styles->AddItem("Bold", "Bold");
    styles->AddItem("Italic", "Italic");
    styles->SetDefaultAsString("1x");
    auto* since = static_cast<TINIEntryDate*>(add(new TINIEntryDate(&module), "Since"));
    since->SetDefaultAsString("31.12.");
    auto* until = static_cast<TINIEntryDate*>(add(new TINIEntryDate(&module), "Until"));
    until->SetDefaultAsString("2027-12-31");
    // The names differ only in case and are still expected to be told as one key.
    add(new TINIEntryString(&module), "Shell");
    add(new TINIEntryString(&module), "SHELL");
    EXPECT_NO_THROW(s->SetToDefaults()) << "a default that is no number stops nothing";

    root->Read();
    // Checked only after the read, so the test leaves open whether a warning came from the setter,
    // SetToDefaults or Read.
    EXPECT_TRUE(Told(warnings, {"\"Lines\"", "\"Terminal\"", "500", "from 1 to 100", "100 is used"}));
    EXPECT_TRUE(Told(warnings, {"\"Ratio\"", "\"one\" is no number", "0 is used"}));
    EXPECT_FALSE(Told(warnings, {"\"Scale\""})) << "1.5 is a number in the stored form";
    EXPECT_TRUE(Told(warnings, {"\"Mode\"", "\"c\" is none of its items"}));
    EXPECT_TRUE(Told(warnings, {"\"Styles\"", "\"1x\"", "\"10\" is used"}));
    EXPECT_TRUE(Told(warnings, {"\"Since\"", "\"31.12.\" is no date"}));
    EXPECT_FALSE(Told(warnings, {"\"Until\""})) << "a date in the stored form is a date";
    EXPECT_TRUE(Told(warnings, {"\"Shell\"", "\"SHELL\"", "one key", "FieldName"}));
    EXPECT_EQ(lines->AsInteger(), 100);
    EXPECT_FALSE(lines->ShowsModifiedMark());
    EXPECT_EQ(ratio->AsFloat(), 0);
    EXPECT_EQ(scale->AsFloat(), 1.5);
    EXPECT_EQ(since->AsString(), "");
    EXPECT_EQ(until->GetAsDate(), EncodeDate(2027, 12, 31));
    EXPECT_EQ(until->AsString(), DateToStr(EncodeDate(2027, 12, 31))) << "shown in the locale's form";
    // The number itself is not fixed here. Only its staying the same across the write matters.
    const size_t told = warnings.size();
    root->Write();
    EXPECT_EQ(warnings.size(), told) << "each is told once";
    const std::string written = norvane::test::ReadFile(t.File());
    EXPECT_EQ(written.find("Lines"), std::string::npos) << "the clamped default is no change:\n" << written;
}
