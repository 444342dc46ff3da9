// Declarations that would lose values or hide entries without a word are told, each once,
// through the one warning handler an application can route.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/Warnings.h"

using namespace norvane;

namespace {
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
    struct Restore {
        ~Restore() { SetWarningHandler(nullptr); }
    } restore;
    TDataModule module(nullptr);
    auto* root = new TNorvane(&module);
    root->SetName("Settings");
    root->SetFileName("app.ini");
    root->Dirs().SetUseRunDirInstead(false);
    root->Dirs().SetPublic(dir.Path().string());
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
    section("secGeneral", "General", true);
    section("secLost", "Lost", false);
    section("secAgain", "General", true);
    auto [misc, placed] = section("secMisc", "Misc", true, "Advanced");
    placed->SetName("entPlaced");
    EXPECT_TRUE(warnings.empty()) << "nothing is told while the tree is being declared";

    root->Write();
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(Told(warnings, {"\"Lost\" (secLost)", "attached to no root", "SetDatabase"})) << warnings.front();
    EXPECT_TRUE(Told(warnings, {"\"General\" (secGeneral)", "\"General\" (secAgain)", "one place", "SectionName"}));
    EXPECT_TRUE(Told(warnings, {"\"Value\" (entPlaced)", "\"Misc\"", "\"Advanced\"", "GroupName"}));
    root->Read();
    root->Write();
    EXPECT_EQ(warnings.size(), 3u) << "each mistake is told once";

    EXPECT_EQ(root->CreatePages(), 0);
    EXPECT_TRUE(Told(warnings, {"CreatePages", "\"Settings\"", "Parent"}));

    // In code, with the section there, a group it lacks is refused and told at once.
    warnings.clear();
    misc->AddGroup("Advanced", 1);
    root->Write();
    EXPECT_TRUE(warnings.empty()) << "mended: nothing more is told";
    placed->SetGroupName("Expert");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(Told(warnings, {"\"Value\"", "\"Expert\"", "stays in the group \"Advanced\"", "AddGroup"})) << warnings[0];
    EXPECT_EQ(placed->GetGroupName(), "Advanced");
}
