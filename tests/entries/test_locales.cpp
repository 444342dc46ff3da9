// Stored values do not depend on the locale of whoever wrote them: written under one real
// locale (made with localedef), read under each of the others, with the C library's locale
// set as QApplication sets it.
#include <gtest/gtest.h>

#include <filesystem>

#include "RealLocales.h"
#include "TestSupport.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/platform/core/DataModule.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::RealLocales;
using norvane::test::WriteFile;

namespace {

class Locales : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RealLocales::Missing().empty())
            GTEST_SKIP() << "localedef could not make the locales (package locales?):\n" << RealLocales::Missing();
        RegisterNorvaneClasses();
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

    norvane::test::TempDir dir;
};

}  // namespace

TEST_F(Locales, WrittenUnderOneLocaleReadTheSameUnderEveryOther) {
    // What a page shows under some of them: a number and a date.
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
        {"tr_TR.UTF-8", "1,5", "1.234,50", "07-03-2024"},
    };
    const std::string stored = "[Values]\nRatio=1.5\nAmount=1234.50\nSince=\"2024-03-07\"\nFounded=\"1930-05-01\"\n";
    for (const std::string& writer : RealLocales::kAll) {
        std::filesystem::remove(dir.File("values.ini"));
        {
            RealLocales::Scope under(writer);
            auto t = MakeTree();
            t->ratio->SetAsFloat(1.5);
            t->amount->SetAsFloat(1234.5);
            t->since->SetAsDate(EncodeDate(2024, 3, 7));
            t->founded->SetAsDate(EncodeDate(1930, 5, 1));
            t->root->Write();
        }
        EXPECT_EQ(ReadFile(dir.File("values.ini")), stored) << "written under " << writer;
        for (const std::string& reader : RealLocales::kAll) {
            RealLocales::Scope under(reader);
            auto t = MakeTree();
            t->root->Read();
            const std::string how = writer + " -> " + reader;
            EXPECT_EQ(t->ratio->AsFloat(), 1.5) << how;
            EXPECT_EQ(t->amount->AsFloat(), 1234.5) << how;
            EXPECT_EQ(t->since->GetAsDate(), EncodeDate(2024, 3, 7)) << how;
            EXPECT_EQ(t->founded->GetAsDate(), EncodeDate(1930, 5, 1)) << how;
            for (const Shown& s : shown) {
                if (reader != s.locale) continue;
                EXPECT_EQ(t->ratio->AsString(), s.ratio) << how;
                EXPECT_EQ(t->amount->AsString(), s.amount) << how;
                EXPECT_EQ(t->since->AsString(), s.since) << how;
            }
            t->root->Write();
            EXPECT_EQ(ReadFile(dir.File("values.ini")), stored) << "a save without an edit changed bytes: " << how;
            // What a page shows is what a person types back: the same values, stored in
            // the stored form.
            for (TINIEntry* e : std::vector<TINIEntry*>{t->ratio, t->amount, t->since, t->founded}) {
                const std::string text = e->AsString();
                e->SetAsString("0");
                e->SetAsString(text);
            }
            t->root->Write();
            EXPECT_EQ(ReadFile(dir.File("values.ini")), stored) << "typed back under " << reader;
        }
    }
}

// A default and a typed number under a comma locale: shown in its form, stored in the
// stored form, never mixed ("1,,5", "1.,5").
TEST_F(Locales, DefaultsAndTypedNumbersUnderACommaLocale) {
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "tr_TR.UTF-8"}) {
        std::filesystem::remove(dir.File("values.ini"));
        RealLocales::Scope under(locale);
        auto t = MakeTree();
        t->ratio->SetDefaultAsFloat(1.5);
        t->ratio->SetForceWrite(true);  // stored though it is the default
        t->ratio->SetToDefault();
        EXPECT_EQ(t->ratio->AsString(), "1,5") << locale;
        t->root->Write();
        EXPECT_NE(ReadFile(dir.File("values.ini")).find("Ratio=1.5\n"), std::string::npos) << locale;
        std::string why;
        EXPECT_TRUE(t->ratio->AcceptsText("3,75", why)) << locale << ": " << why;
        t->ratio->SetAsString("3,75");
        EXPECT_EQ(t->ratio->AsFloat(), 3.75) << locale;
        t->root->Write();
        EXPECT_NE(ReadFile(dir.File("values.ini")).find("Ratio=3.75\n"), std::string::npos) << locale;
        // Very large and very small numbers keep their digits.
        for (double x : {1e300, -2.5e-300, 123456789012345.0, 0.000012345}) {
            t->ratio->SetAsFloat(x);
            t->root->Write();
            auto again = MakeTree();
            again->root->Read();
            EXPECT_EQ(again->ratio->AsFloat(), x) << locale;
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
        RealLocales::Scope under(c.locale);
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
