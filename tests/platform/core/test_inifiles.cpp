#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"
#include "platform/core/IniFiles.h"

using namespace norvane;
using test::ReadFile;
using test::WriteFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name = "t.ini") { return dir.File(name); }
    test::TempDir dir;
};

}  // namespace

TEST_F(IniFileTest, ReadingRules) {
    WriteFile(Path(),
              "; comment = not a key\n"
              "[Main]\n"
              "  plain =   value with blanks   \n"
              "dq=\"  quoted  \"\n"
              "sq='single'\n"
              "half=\"open\n"
              "empty=\n"
              "noequals line\n"
              "dup=first\n"
              "Dup=second\n"
              "[  Spaced Name  ]\n"
              "k=v\n"
              "[\xC5\xA0kola]\n"
              "Ime=x\n");
    TIniFile ini(Path());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"main", "PLAIN", "value with blanks"},
        {"Main", "dq", "  quoted  "},
        {"Main", "sq", "single"},
        {"Main", "half", "\"open"},
        {"Main", "empty", ""},
        {"Main", "dup", "first"},
        {"Main", "missing", "<def>"},
        {"Main", "noequals line", "<def>"},
        {"Missing", "plain", "<def>"},
        {"Spaced Name", "k", "v"},
        {"\xC5\xA1KOLA", "ime", "x"},
        {"", "; comment", "<def>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;
    TStringList names;
    ini.ReadSections(&names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Main", "Spaced Name", "\xC5\xA0kola"}));
    ini.ReadSection("MAIN", &names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"plain", "dq", "sq", "half", "empty", "dup", "Dup"}));
}

TEST_F(IniFileTest, ReadIntegerRules) {
    WriteFile(Path(), "[n]\nhex=0x1F\ndollar=$ff\nneg=-12\nplus=+7\ntrail=12ab\nx=0x\nbig=2147483648\nall=$FFFFFFFF\nq=\"42\"\n");
    TIniFile ini(Path());
    struct Case {
        const char* key;
        int32_t expected;
    } cases[] = {{"hex", 31}, {"dollar", 255}, {"neg", -12}, {"plus", 7}, {"trail", -1}, {"x", -1},
                 {"big", -1}, {"all", -1}, {"q", 42}, {"missing", -1}};
    for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("n", c.key, -1), c.expected) << c.key;
    EXPECT_EQ(ini.ReadInteger("n", "all", 5), -1) << "hexadecimal is a 32-bit pattern";
}

TEST_F(IniFileTest, RewriteKeepsEveryUnchangedByte) {
    const std::string original =
        "\xEF\xBB\xBF; settings of the demo\r\n"
        "\r\n"
        "[Display]\r\n"
        "  Width = 640   \r\n"
        "Height=480\r\n"
        "weird line without equals\r\n"
        "Height=999\r\n"
        "\r\n"
        "; the next one is unknown to us\r\n"
        "[Unknown]\r\n"
        "bin=\x01\x02\xFF\xFE\r\n"
        "nul=a" + std::string(1, '\0') + "b\r\n"
        "[Tail]\r\n"
        "last=1";  // no line end at the very end
    WriteFile(Path(), original);
    {
        TIniFile ini(Path());
        ini.WriteString("display", "width", "800");
        ini.WriteString("Display", "Depth", "32");
        ini.WriteString("New", "a", "b");
        ini.UpdateFile();
    }
    const std::string expected =
        "\xEF\xBB\xBF; settings of the demo\r\n"
        "\r\n"
        "[Display]\r\n"
        "  Width = 800\r\n"
        "Height=480\r\n"
        "weird line without equals\r\n"
        "Height=999\r\n"
        "Depth=32\r\n"
        "\r\n"
        "; the next one is unknown to us\r\n"
        "[Unknown]\r\n"
        "bin=\x01\x02\xFF\xFE\r\n"
        "nul=a" + std::string(1, '\0') + "b\r\n"
        "[Tail]\r\n"
        "last=1\r\n"
        "\r\n"
        "[New]\r\n"
        "a=b\r\n";
    EXPECT_EQ(ReadFile(Path()), expected);
    TIniFile again(Path());
    EXPECT_EQ(again.ReadString("Unknown", "bin", ""), "\x01\x02\xFF\xFE");
    EXPECT_EQ(again.ReadString("Unknown", "nul", ""), std::string("a\0b", 3));
}

TEST_F(IniFileTest, DeleteAndEraseRemoveEveryOccurrence) {
    WriteFile(Path(), "[A]\nk=1\nK=2\nother=3\n[B]\nx=1\n[a]\nk=9\n");
    TIniFile ini(Path());
    ini.DeleteKey("A", "k");
    EXPECT_EQ(ini.ReadString("A", "k", "gone"), "gone");
    ini.DeleteKey("A", "never there");
    ini.EraseSection("A");
    EXPECT_FALSE(ini.SectionExists("a"));
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[B]\nx=1\n");
}

TEST_F(IniFileTest, StructureChangingNamesAndValuesAreRefusedAndNothingWritten) {
    const std::string original = "[S]\nk=v\n";
    WriteFile(Path(), original);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "cr\rvalue"}, {"S", "a=b", "v"},   {"S", "[k", "v"},
        {"S", ";k", "v"},         {"S", "line\nkey", "v"}, {"S]x", "k", "v"}, {"S\r\n[T", "k", "v"},
    };
    for (const Case& c : cases) {
        TIniFile ini(Path());
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EIniFileException) << c.key << c.value;
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadFile(Path()), original);
}

TEST_F(IniFileTest, RefusedCommitRaisesUnableToWrite) {
    std::string missingDir = dir.File("no/such/dir/x.ini");
    TIniFile ini(missingDir);
    ini.WriteString("S", "k", "v");
    try {
        ini.UpdateFile();
        FAIL() << "a write into a missing folder succeeded";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missingDir);
    }

    WriteFile(Path("ro.ini"), "[S]\nk=old\n");
    ::chmod(Path("ro.ini").c_str(), 0444);
    TIniFile ro(Path("ro.ini"));
    ro.WriteString("S", "k", "new");
    EXPECT_THROW(ro.UpdateFile(), EIniFileException);
    EXPECT_EQ(ReadFile(Path("ro.ini")), "[S]\nk=old\n");
}

TEST_F(IniFileTest, KeepsPermissionsAndWritesThroughSymbolicLinks) {
    WriteFile(Path("real.ini"), "[S]\nk=1\n");
    ::chmod(Path("real.ini").c_str(), 0640);
    std::filesystem::create_symlink("real.ini", Path("link.ini"));
    {
        TIniFile ini(Path("link.ini"));
        ini.WriteString("S", "k", "2");
        ini.UpdateFile();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.ini")));
    EXPECT_EQ(ReadFile(Path("real.ini")), "[S]\nk=2\n");
    struct stat st {};
    ::stat(Path("real.ini").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // No temporary files are left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST_F(IniFileTest, StreamsOfOneProcessShareWritesAtOnce) {
    TIniFile a(Path());
    TIniFile b(Path());
    a.WriteString("S", "k", "from a");
    EXPECT_EQ(b.ReadString("S", "k", ""), "from a");
    b.WriteString("S", "j", "from b");
    EXPECT_FALSE(std::filesystem::exists(Path())) << "nothing is on disk before a commit";
    a.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[S]\nk=from a\nj=from b\n");
}

TEST_F(IniFileTest, PassStartsFromCurrentContentAndCommitMergesOtherWriters) {
    WriteFile(Path(), "[S]\na=1\n");
    TIniFile pass(Path());
    EXPECT_EQ(pass.ReadString("S", "a", ""), "1");
    pass.WriteString("S", "mine", "x");
    // Another program replaces the file while this pass runs.
    WriteFile(Path("other.tmp"), "[S]\na=2\ntheirs=y\n");
    std::filesystem::rename(Path("other.tmp"), Path());
    pass.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[S]\na=2\ntheirs=y\nmine=x\n");

    // A later pass of this process sees what was written in between.
    WriteFile(Path(), "[S]\na=3\n");
    TIniFile later(Path());
    EXPECT_EQ(later.ReadString("S", "a", ""), "3");
}

TEST_F(IniFileTest, DestructorCommitsWhatIsPendingWithoutThrowing) {
    {
        TIniFile ini(Path());
        ini.WriteInteger("S", "n", -5);
    }
    EXPECT_EQ(ReadFile(Path()), "[S]\nn=-5\n");
    {
        TIniFile ini(dir.File("missing/x.ini"));
        ini.WriteInteger("S", "n", 1);
    }  // fails silently
    SUCCEED();
}

TEST_F(IniFileTest, UnreadableFileIsNeverReplaced) {
    std::filesystem::create_directory(Path("adir.ini"));
    TIniFile ini(Path("adir.ini"));
    EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
    EXPECT_THROW(ini.WriteString("S", "k", "v"), EIniFileException);
    EXPECT_TRUE(std::filesystem::is_directory(Path("adir.ini")));
}
