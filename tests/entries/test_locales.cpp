// Stored values do not depend on the locale of whoever wrote them: written under one real
// locale (made with localedef in a private folder), read under each of the others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/platform/core/DataModule.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::RunCommand;
using norvane::test::WriteFile;

namespace {

const char* const kLocales[] = {"C", "en_GB.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"};

class Locales : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new norvane::test::TempDir;
        for (const char* locale : kLocales) {
            std::string name = locale;
            if (name == "C") continue;
            std::string source = name.substr(0, name.find('.'));
            auto r = RunCommand("localedef -i " + source + " -f UTF-8 '" + folder->File(name) + "'");
            // localedef warns about some sources and still makes the locale.
            if (!std::filesystem::exists(folder->File(name))) missing += name + ": " + r.out + "\n";
        }
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        if (!missing.empty()) GTEST_SKIP() << "localedef could not make the locales (package locales?):\n" << missing;
        RegisterNorvaneClasses();
    }
    void TearDown() override {
        ::unsetenv("LOCPATH");
        ::unsetenv("LC_ALL");
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }
    // The process takes the locale as a program started under it would.
    static void Use(const std::string& locale) {
        ::setenv("LOCPATH", folder->Path().c_str(), 1);
        ::setenv("LC_ALL", locale.c_str(), 1);
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }

    struct Tree {
        TDataModule module{nullptr};
        TNorvane* root;
        TINISection* section;
        TINIEntryFloat* ratio;
        TINIEntryFloat* amount;
        TINIEntryDate* since;
        TINIEntryDate* founded;
    };
    std::unique_ptr<Tree> MakeTree() {
        auto t = std::make_unique<Tree>();
        t->root = new TNorvane(&t->module);
        t->root->Dirs().SetUseRunDirInstead(false);
        t->root->SetFileName(dir.File("values.ini"));
        t->section = new TINISection(&t->module);
        t->section->SetSectionName("Values");
        t->section->SetDatabase(t->root);
        t->ratio = Add<TINIEntryFloat>(*t, "Ratio");
        t->amount = Add<TINIEntryFloat>(*t, "Amount");
        t->amount->SetDisplayFormat("#,##0.00");
        t->since = Add<TINIEntryDate>(*t, "Since");
        t->founded = Add<TINIEntryDate>(*t, "Founded");
        return t;
    }
    template <class E>
    static E* Add(Tree& t, const char* name) {
        auto* e = new E(&t.module);
        e->SetFieldName(name);
        e->SetTable(t.section);
        return e;
    }

    static inline norvane::test::TempDir* folder = nullptr;
    static inline std::string missing;
    norvane::test::TempDir dir;
};

}  // namespace

TEST_F(Locales, WrittenUnderOneLocaleReadTheSameUnderEveryOther) {
    // What a page shows under each locale: a number and a date.
    struct Shown {
        const char* locale;
        const char* ratio;
        const char* amount;
        const char* since;
    } shown[] = {
        {"C", "1.5", "1,234.50", "03/07/2024"},
        {"en_GB.UTF-8", "1.5", "1,234.50", "07/03/2024"},
        {"en_US.UTF-8", "1.5", "1,234.50", "03/07/2024"},
        {"de_DE.UTF-8", "1,5", "1.234,50", "07.03.2024"},
    };
    const std::string stored = "[Values]\nRatio=1.5\nAmount=1234.50\nSince=\"2024-03-07\"\nFounded=\"1930-05-01\"\n";
    for (const char* writer : kLocales) {
        std::filesystem::remove(dir.File("values.ini"));
        Use(writer);
        {
            auto t = MakeTree();
            t->ratio->SetAsFloat(1.5);
            t->amount->SetAsFloat(1234.5);
            t->since->SetAsDate(EncodeDate(2024, 3, 7));
            t->founded->SetAsDate(EncodeDate(1930, 5, 1));
            t->root->Write();
        }
        EXPECT_EQ(ReadFile(dir.File("values.ini")), stored) << "written under " << writer;
        for (const Shown& reader : shown) {
            Use(reader.locale);
            auto t = MakeTree();
            t->root->Read();
            EXPECT_EQ(t->ratio->AsFloat(), 1.5) << writer << " -> " << reader.locale;
            EXPECT_EQ(t->amount->AsFloat(), 1234.5) << writer << " -> " << reader.locale;
            EXPECT_EQ(t->since->GetAsDate(), EncodeDate(2024, 3, 7)) << writer << " -> " << reader.locale;
            EXPECT_EQ(t->founded->GetAsDate(), EncodeDate(1930, 5, 1)) << writer << " -> " << reader.locale;
            EXPECT_EQ(t->ratio->AsString(), reader.ratio);
            EXPECT_EQ(t->amount->AsString(), reader.amount);
            EXPECT_EQ(t->since->AsString(), reader.since);
            t->root->Write();
            EXPECT_EQ(ReadFile(dir.File("values.ini")), stored) << "read as it stands under " << reader.locale;
        }
    }
}

// Files written in the locale's own form before values were stored free of it still read
// right under that locale, and go to the stored form with the next write.
TEST_F(Locales, TheLocalesOwnFormStillReads) {
    struct Case {
        const char* locale;
        const char* file;
        double ratio;
        double since;
    } cases[] = {
        {"de_DE.UTF-8", "[Values]\nRatio=1,5\nSince=\"07.03.2024\"\n", 1.5, EncodeDate(2024, 3, 7)},
        {"en_GB.UTF-8", "[Values]\nRatio=0.25\nSince=07/03/24\n", 0.25, EncodeDate(2024, 3, 7)},
        {"en_US.UTF-8", "[Values]\nRatio=2\nSince=3/7/2024\n", 2, EncodeDate(2024, 3, 7)},
    };
    for (const Case& c : cases) {
        Use(c.locale);
        WriteFile(dir.File("values.ini"), c.file);
        auto t = MakeTree();
        t->root->Read();
        EXPECT_EQ(t->ratio->AsFloat(), c.ratio) << c.locale;
        EXPECT_EQ(t->since->GetAsDate(), c.since) << c.locale;
        t->root->Write();
        const std::string after = ReadFile(dir.File("values.ini"));
        EXPECT_NE(after.find("Since=\"2024-03-07\""), std::string::npos) << c.locale << "\n" << after;
        EXPECT_EQ(after.find(','), std::string::npos) << c.locale << "\n" << after;
    }
}
