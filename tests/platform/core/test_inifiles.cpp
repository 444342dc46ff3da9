/*
 * Runs TIniFile on real files in a temporary folder and compares bytes as well as values. Changes
 * are held in memory, where other objects of this process on the same file see them at once, until
 * UpdateFile or the destructor commits them. A commit takes in what other programs wrote
 * meanwhile, lays its own changes on top and replaces the file by a rename. A typical test
 * therefore writes raw bytes, changes something, commits and reads the raw bytes back. Others look
 * at how names are hashed and at the key that identifies a file behind links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/SectionedText.h"
#include "norvane/platform/core/StoreFile.h"

using namespace norvane;
using test::ReadFile;
using test::WriteFile;

namespace {

// Googletest makes a new fixture for each test, so each one starts in a folder of its own.
class IniFileTest : public ::testing::Test {
protected:
    // The tests about left-over copies build their names from the default t.ini, so it cannot be
    // changed here alone.
    std::string Path(const std::string& name = "t.ini") { return dir.File(name); }
    test::TempDir dir;
};

}  // namespace

// Names match without regard to case, also outside ASCII, and blanks around names and values are
// dropped. One matching pair of quotes is taken off a value, which is how "  quoted  " keeps its
// blanks, while a lone opening quote stays. Of two equal keys the first is read.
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
              "Ime=x\n"
              "λόγος=word\n");
    TIniFile ini(Path());
    // The default <def> tells a missing key from an empty one: "empty" reads as an empty text,
    // while a line without an equals sign is no key at all.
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
        {"\xC5\xA1kola", "ΛΌΓΟΣ", "word"},
        {"", "; comment", "<def>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;
    TStringList names;
    ini.ReadSections(&names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Main", "Spaced Name", "\xC5\xA0kola"}));
    // The list is filled anew, so no section names are left in it. Both spellings of dup are
    // listed although just the first can be read by name.
    ini.ReadSection("MAIN", &names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"plain", "dq", "sq", "half", "empty", "dup", "Dup"}));
}

// A value must be a number from end to end: 12ab, a bare 0x and the too large 2147483648 give the
// default. Quotes are taken off first, so "42" is a number.
TEST_F(IniFileTest, ReadIntegerRules) {
    WriteFile(Path(), "[n]\nhex=0x1F\ndollar=$ff\nneg=-12\nplus=+7\ntrail=12ab\nx=0x\nbig=2147483648\nall=$FFFFFFFF\nq=\"42\"\n");
    TIniFile ini(Path());
    struct Case {
        const char* key;
        int32_t expected;
    } cases[] = {{"hex", 31}, {"dollar", 255}, {"neg", -12}, {"plus", 7}, {"trail", -1}, {"x", -1},
                 {"big", -1}, {"all", -1}, {"q", 42}, {"missing", -1}};
    for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("n", c.key, -1), c.expected) << c.key;
    // In the loop above -1 is also the default, so that case could not tell a value from a
    // refusal. Read with 5 as the default, $FFFFFFFF shows that it really gives -1.
    EXPECT_EQ(ini.ReadInteger("n", "all", 5), -1) << "hexadecimal is a 32-bit pattern";
}

TEST_F(IniFileTest, RewriteKeepsEveryUnchangedByte) {
    // Holds what a rewrite could easily lose: a byte-order mark, blanks at line ends, a line that
    // is no key, a repeated key, bytes that are not UTF-8, a zero byte and a last line without an
    // end.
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
        // The key is found without regard to case, and its line keeps its own spelling, indent and
        // the blank after the equals sign. Just the old value and the blanks behind it go: "
        // Width = 640   " becomes "  Width = 800".
        ini.WriteString("display", "width", "800");
        // A new key goes after the last key line of its section, so Depth stands before the empty
        // line and the comment that lead to the next section.
        ini.WriteString("Display", "Depth", "32");
        // A new section goes to the end after an empty line. The last line, which had no end, gets
        // one first, or the header would be joined to it.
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
    // The length keeps the zero byte and the b after it in the expected value.
    EXPECT_EQ(again.ReadString("Unknown", "nul", ""), std::string("a\0b", 3));
}

TEST_F(IniFileTest, DeleteAndEraseRemoveEveryOccurrence) {
    WriteFile(Path(), "[A]\nk=1\nK=2\nother=3\n[B]\nx=1\n[a]\nk=9\n");
    TIniFile ini(Path());
    ini.DeleteKey("A", "k");
    // Both spellings, k=1 and K=2, are gone, and the k=9 under the later [a] does not step in for
    // them.
    EXPECT_EQ(ini.ReadString("A", "k", "gone"), "gone");
    // Deleting a key that is not there is no error and changes nothing.
    ini.DeleteKey("A", "never there");
    // Removes both sections of the name, [A] and [a], so that just [B] is left in the file.
    ini.EraseSection("A");
    EXPECT_FALSE(ini.SectionExists("a"));
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[B]\nx=1\n");
}

// Each case would change how the file is split into lines, sections or keys: a line feed or
// carriage return starts a new line, an equals sign in a key moves the border to its value, a
// leading [ or ; makes a header or a comment, and ] ends a section name early.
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
        // Commits after the refusal to show that no part of the refused write was left pending.
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadFile(Path()), original);
}

TEST_F(IniFileTest, RefusedCommitRaisesUnableToWrite) {
    std::string missingDir = dir.File("no/such/dir/x.ini");
    TIniFile ini(missingDir);
    // The write itself succeeds, as it stays in memory; the missing folder is noticed at the
    // commit. Folders named by the caller are not created.
    ini.WriteString("S", "k", "v");
    try {
        ini.UpdateFile();
        FAIL() << "a write into a missing folder succeeded";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missingDir + ": No such file or directory");
    }

    WriteFile(Path("ro.ini"), "[S]\nk=old\n");
    ::chmod(Path("ro.ini").c_str(), 0444);
    TIniFile ro(Path("ro.ini"));
    ro.WriteString("S", "k", "new");
    // A rename needs write permission for the folder and not for the file, so it could replace a
    // read-only file. The commit has to respect the file's own mode.
    EXPECT_THROW(ro.UpdateFile(), EIniFileException);
    EXPECT_EQ(ReadFile(Path("ro.ini")), "[S]\nk=old\n");
}

TEST_F(IniFileTest, KeepsPermissionsAndWritesThroughSymbolicLinks) {
    WriteFile(Path("real.ini"), "[S]\nk=1\n");
    ::chmod(Path("real.ini").c_str(), 0640);
    // The target is relative and so is looked up from the folder of the link, not from the working
    // folder.
    std::filesystem::create_symlink("real.ini", Path("link.ini"));
    {
        TIniFile ini(Path("link.ini"));
        ini.WriteString("S", "k", "2");
        ini.UpdateFile();
    }
    // A rename onto the link's own name would put a file in place of the link, so the commit has
    // to go to the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.ini")));
    EXPECT_EQ(ReadFile(Path("real.ini")), "[S]\nk=2\n");
    struct stat st {};
    ::stat(Path("real.ini").c_str(), &st);
    // A file put in place by a rename brings its own mode with it, so the mode of the old file has
    // to be carried over to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // No temporary files are left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST_F(IniFileTest, AFilesKeyFollowsTheLinksOnItsWayWhenTheyChange) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    WriteFile(Path("a/s.ini"), "[S]\nk=a\n");
    WriteFile(Path("b/s.ini"), "[S]\nk=b\n");
    fs::create_directory_symlink("a", Path("now"));
    const std::string viaLink = Path("now/s.ini"), viaLinkNew = Path("now/new.ini");
    // The key under the real name is the measure: any way to the same file must lead to it, or two
    // objects would not share their changes.
    const std::string inA = StoreFileKey(Path("a/s.ini"));
    EXPECT_EQ(StoreFileKey(viaLink), inA);
    EXPECT_EQ(StoreFileKey(viaLink), inA) << "asked again";
    // A file that does not exist yet cannot be resolved itself, so its key is the key of its
    // folder with the name added.
    EXPECT_EQ(StoreFileKey(viaLinkNew), StoreFileKey(Path("a")) + "/new.ini") << "a file yet to be made";
    // The file replaced by a rename (as every commit does): the same name.
    WriteFile(Path("a/s.ini.tmp"), "[S]\nk=a2\n");
    fs::rename(Path("a/s.ini.tmp"), Path("a/s.ini"));
    // The rename put another file under the name, yet the key stays, since it goes by the resolved
    // path and not by the identity of the file on disk.
    EXPECT_EQ(StoreFileKey(viaLink), inA);
    // The link turned to the other folder: the other file, and it is what a pass reads.
    fs::remove(Path("now"));
    fs::create_directory_symlink("b", Path("now"));
    // The name asked for is the same as before, so an answer kept from the first time would now
    // lead to the wrong folder.
    EXPECT_EQ(StoreFileKey(viaLink), StoreFileKey(Path("b/s.ini")));
    EXPECT_EQ(StoreFileKey(viaLinkNew), StoreFileKey(Path("b")) + "/new.ini");
    EXPECT_EQ(TIniFile(viaLink).ReadString("S", "k", ""), "b");
}

// A file that moves while a link on its way follows it keeps its identity, and its old
// name no longer leads to it: each next pass finds the file where it is now, reads its
// values and writes there, also while a file object of the earlier pass is still open.
TEST_F(IniFileTest, AFileMovedWithALinkFollowingItIsFoundWhereItIsNow) {
    namespace fs = std::filesystem;
    // Each case has a setup, a move made while a file object is open, the name the program uses
    // all along, the place where the file must be afterwards and an old name that must stay
    // unused.
    struct Case {
        const char* what;
        std::function<void()> setUp, move;
        const char* name;   // what the program opens
        const char* lands;  // where the file is after the move
        const char* gone;   // a name that must not come back
    } cases[] = {
        {"a linked folder renamed, its link following",
         [&] {
             fs::create_directories(Path("v1"));
             WriteFile(Path("v1/x.ini"), "[S]\nk=kept\n");
             fs::create_directory_symlink("v1", Path("cur"));
         },
         [&] {
             fs::rename(Path("v1"), Path("v2"));
             fs::remove(Path("cur"));
             fs::create_directory_symlink("v2", Path("cur"));
         },
         "cur/x.ini", "v2/x.ini", "v1"},
        {"a dotfile manager undoing its link",
         [&] {
             fs::create_directories(Path("app"));
             fs::create_directories(Path("store"));
             WriteFile(Path("store/x.ini"), "[S]\nk=kept\n");
             fs::create_symlink("../store/x.ini", Path("app/x.ini"));
         },
         [&] {
             // From here on the name the program opens is the file itself and no longer a link,
             // and a commit must not bring store/x.ini back.
             fs::remove(Path("app/x.ini"));
             fs::rename(Path("store/x.ini"), Path("app/x.ini"));
         },
         "app/x.ini", "app/x.ini", "store/x.ini"},
        {"a file renamed and its link turned to the new name",
         [&] {
             WriteFile(Path("x.ini"), "[S]\nk=kept\n");
             fs::create_symlink("x.ini", Path("l.ini"));
         },
         [&] {
             fs::rename(Path("x.ini"), Path("y.ini"));
             fs::remove(Path("l.ini"));
             fs::create_symlink("y.ini", Path("l.ini"));
         },
         "l.ini", "y.ini", "x.ini"},
    };
    for (const Case& c : cases) {
        // The cases share one temporary folder and reuse names such as x.ini, so each starts by
        // emptying it.
        for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
        c.setUp();
        const std::string name = Path(c.name);
        // Stays open until the end of the round, so the state this process holds for the file
        // outlives the move and must not lead the next object to the old place.
        TIniFile held(name);  // a pass of the earlier name, still open
        EXPECT_EQ(held.ReadString("S", "k", "<def>"), "kept") << c.what;
        c.move();
        {
            TIniFile ini(name);
            EXPECT_EQ(ini.ReadString("S", "k", "<def>"), "kept") << c.what;
            ini.WriteString("S", "k", "new");
            EXPECT_NO_THROW(ini.UpdateFile()) << c.what;
        }
        EXPECT_EQ(ReadFile(Path(c.lands)), "[S]\nk=new\n") << c.what;
        // Fails if anything other than a folder is found under the old name again.
        EXPECT_FALSE(fs::exists(Path(c.gone)) && !fs::is_directory(Path(c.gone))) << c.what << ": " << c.gone << " made again";
        EXPECT_EQ(TIniFile(name).ReadString("S", "k", "<def>"), "new") << c.what;
    }
}

// Objects of one process on the same file work on one shared text. The commit of a therefore
// writes the pending key of b as well, and no second UpdateFile is needed.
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

// The commit lays down just what this pass wrote. It read a=1 but did not write it, so the other
// program's a=2 stays and the new key is added below theirs.
TEST_F(IniFileTest, PassStartsFromCurrentContentAndCommitMergesOtherWriters) {
    WriteFile(Path(), "[S]\na=1\n");
    TIniFile pass(Path());
    EXPECT_EQ(pass.ReadString("S", "a", ""), "1");
    pass.WriteString("S", "mine", "x");
    // Another program replaces the file while this pass runs.
    WriteFile(Path("other.tmp"), "[S]\na=2\ntheirs=y\n");
    // Writes beside the file and renames over it, so that the file is replaced as a whole, as
    // other programs often do.
    std::filesystem::rename(Path("other.tmp"), Path());
    pass.UpdateFile();
    EXPECT_EQ(ReadFile(Path()), "[S]\na=2\ntheirs=y\nmine=x\n");

    // A later pass of this process sees what was written in between.
    WriteFile(Path(), "[S]\na=3\n");
    // Opened while the earlier object still exists, so the shared text must be checked against the
    // disk when a new pass begins.
    TIniFile later(Path());
    EXPECT_EQ(later.ReadString("S", "a", ""), "3");
}

TEST_F(IniFileTest, LargeSectionsFindTheirKeysAsSmallOnesBeforeAndAfterChanges) {
    // Sections of more than a dozen lines are looked up through an index: first straight
    // on the file's text, after a change on the section's lines.
    std::string big = "[Big]\n";
    for (int i = 0; i < 40; ++i) big += "Key" + std::to_string(i) + "=v" + std::to_string(i) + "\n";
    big += "  Spaced Name  =  s  \ndup=first\nDUP=second\n; comment=no\n\n";
    const std::string small = "[Small]\nKey1=small\n";
    WriteFile(Path(), big + small);
    TIniFile ini(Path());
    struct Case {
        const char *section, *key, *expected;
    };
    // Kept in a vector because the list grows and changes along with the file; check then runs
    // through the full list again, so old answers are tested after each change too.
    std::vector<Case> cases = {{"Big", "key7", "v7"},           {"BIG", "Key39", "v39"},
                               {"Big", " Spaced Name ", "s"},   {"Big", "dup", "first"},
                               {"Big", "; comment", "(none)"},  {"Big", "Key40", "(none)"},
                               {"Small", "KEY1", "small"},      {"Nowhere", "Key1", "(none)"}};
    auto check = [&](const char* when) {
        for (const Case& c : cases)
            EXPECT_EQ(ini.ReadString(c.section, c.key, "(none)"), c.expected) << c.section << "/" << c.key << ", " << when;
    };
    check("untouched");
    ini.WriteString("big", "KEY5", "changed");
    cases.push_back({"Big", "Key5", "changed"});
    check("after a change");
    ini.DeleteKey("Big", "Dup");
    ini.WriteString("Big", "New", "n");
    // Index 3 is the dup entry above, so further cases belong after it.
    cases[3].expected = "(none)";
    cases.push_back({"Big", "new", "n"});
    check("after a deletion and a new key");

    // Another program changes the file before the commit: this pass's changes go on top.
    std::string theirs = big + small;
    // This pass does not touch Key6, so the other program's value must survive the commit, next to
    // the changed Key5.
    theirs.replace(theirs.find("Key6=v6"), 7, "Key6=theirs");
    WriteFile(Path("other.tmp"), theirs);
    std::filesystem::rename(Path("other.tmp"), Path());
    ini.UpdateFile();
    std::string expected = theirs;
    expected.replace(expected.find("Key5=v5"), 7, "Key5=changed");  // the line keeps its own spelling
    // The 21 characters are the two deleted lines, 10 and 11 long. New stands in their place
    // because a new key goes after the last key line, here Spaced Name, and before the comment.
    expected.replace(expected.find("dup=first\nDUP=second\n"), 21, "New=n\n");
    EXPECT_EQ(ReadFile(Path()), expected);
}

TEST_F(IniFileTest, ManySectionsAreFoundByNameBeforeAndAfterTheyChange) {
    // Enough sections that their index grows several times, names that come twice, and
    // sections erased and made again among them.
    std::string text;
    for (int i = 0; i < 300; ++i) text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    // The same name as S7 in lower case, so there are two sections of one name.
    text += "[s7]\nk=again\n";
    WriteFile(Path(), text);
    TIniFile ini(Path());
    // Leaves out 7, whose section is doubled, erased and made again, and which is checked by hand
    // at each stage.
    auto found = [&](int from, int to, const char* when) {
        for (int i = from; i < to; ++i)
            if (i != 7) EXPECT_EQ(ini.ReadString("s" + std::to_string(i), "K", "-"), std::to_string(i)) << i << ", " << when;
    };
    found(0, 300, "read");
    EXPECT_EQ(ini.ReadString("S7", "k", "-"), "7") << "the first section of a name is read";
    ini.EraseSection("S7");
    EXPECT_FALSE(ini.SectionExists("s7"));
    ini.UpdateFile();
    // With the line end the text fits S7 alone: k=17 and k=70 do not contain it.
    EXPECT_EQ(ReadFile(Path()).find("k=7\n"), std::string::npos);
    EXPECT_EQ(ReadFile(Path()).find("again"), std::string::npos) << "both sections of the name go";
    for (int i = 300; i < 600; ++i) ini.WriteString("S" + std::to_string(i), "k", std::to_string(i));
    ini.WriteString("S7", "k", "new");
    found(0, 600, "after sections came and went");
    EXPECT_EQ(ini.ReadString("s7", "k", "-"), "new");
    ini.UpdateFile();
    found(0, 600, "after the commit");
    EXPECT_EQ(ini.ReadString("s7", "k", "-"), "new");
    ini.EraseSection("S300");
    EXPECT_EQ(ini.ReadString("S300", "k", "-"), "-");
    // Taking one name out must not make its neighbour impossible to find.
    EXPECT_EQ(ini.ReadString("S301", "k", "-"), "301");
    TIniFile fresh(Path());
    EXPECT_EQ(fresh.ReadString("S599", "K", "-"), "599");
}

// After each commit the open file goes on from the text it wrote, without reading it again:
// what it reads then must be what a fresh read of the file gives, save after save.
TEST_F(IniFileTest, AnOpenFileReadsAsTheFileDoesAfterEveryCommit) {
    // The first line ends in a line feed alone and the others in both characters, so the end of
    // the file shows which of the two the new lines take.
    std::string big = "\xEF\xBB\xBF; settings\n[Big]\r\n";
    for (int i = 0; i < 30; ++i) big += "Key" + std::to_string(i) + " = v" + std::to_string(i) + "\r\n";
    WriteFile(Path(), big + "[Small]\r\na=1\r\n[Last]\r\nz=unterminated");
    // Turns a file into a list of "section|line" entries, so that two objects can be compared in
    // full, order included.
    auto everything = [](TIniFile& ini) {
        std::vector<std::string> out;
        TStringList sections, lines;
        ini.ReadSections(&sections);
        for (int i = 0; i < sections.Count(); ++i) {
            ini.ReadSectionValues(sections.Strings(i), &lines);
            for (int j = 0; j < lines.Count(); ++j) out.push_back(sections.Strings(i) + "|" + lines.Strings(j));
        }
        return out;
    };
    TIniFile ini(Path());
    // The steps build on one another and run on the same open object, so an error in the text kept
    // after one commit shows at that step or a later one.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a value in place", [&] { ini.WriteString("Big", "Key3", "three"); }},
        {"values of two sections", [&] { ini.WriteString("Big", "Key29", "x"); ini.WriteString("Small", "a", "2"); }},
        {"the unterminated last line", [&] { ini.WriteString("Last", "z", "ended"); }},
        {"a new key", [&] { ini.WriteString("Big", "Key30", "new"); }},
        {"a new section after the last", [&] { ini.WriteString("Added", "k", "v"); }},
        {"a deleted key and an erased section", [&] { ini.DeleteKey("Big", "Key0"); ini.EraseSection("Small"); }},
        {"another program's change, then ours", [&] {
             // Takes the bytes from the disk and changes them there without the open object, whose
             // next commit then has to take in Key1 and add its own Key2.
             std::string theirs = ReadFile(Path());
             theirs.replace(theirs.find("Key1 = v1"), 9, "Key1 = theirs");
             WriteFile(Path("other.tmp"), theirs);
             std::filesystem::rename(Path("other.tmp"), Path());
             ini.WriteString("Big", "Key2", "ours");
         }},
        {"the first key again", [&] { ini.WriteString("Big", "Key3", "again"); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        ini.UpdateFile();
        // The copy needs a name of its own: an object on the same path would share the open file's
        // text and prove nothing about the bytes on disk.
        std::filesystem::copy_file(Path(), Path("fresh.ini"), std::filesystem::copy_options::overwrite_existing);
        TIniFile fresh(Path("fresh.ini"));
        EXPECT_EQ(everything(ini), everything(fresh)) << what;
        EXPECT_EQ(ini.ReadString("Big", "Key3", ""), fresh.ReadString("Big", "Key3", "")) << what;
    }
    const std::string file = ReadFile(Path());
    // The 21 bytes are the mark with 3, the comment line with 11 and the header line with 7; they
    // must have come through all the commits.
    EXPECT_EQ(file.substr(0, 21), "\xEF\xBB\xBF; settings\n[Big]\r\n");
    EXPECT_NE(file.find("Key1 = theirs\r\nKey2 = ours\r\nKey3 = again\r\n"), std::string::npos) << file;
    // New lines end as the file's first line does.
    EXPECT_NE(file.find("[Last]\r\nz=ended\n\n[Added]\nk=v\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("[Small]"), std::string::npos);
}

// A text over a megabyte is streamed out and read back rather than kept as made: the open
// file still reads what it wrote, save after save.
TEST_F(IniFileTest, AFileOverAMegabyteReadsWhatItWroteAfterEveryCommit) {
    std::string text;
    for (int s = 0; s < 400; ++s) {
        // A section takes about 2,900 bytes, so 400 of them make some 1.16 million, over the
        // 1,048,576 asserted below.
        text += "[S" + std::to_string(s) + "]\n";
        for (int k = 0; k < 100; ++k) text += "K" + std::to_string(k) + "=" + std::string(24, 'v') + "\n";
    }
    ASSERT_GT(text.size(), 1u << 20);
    WriteFile(Path(), text);
    TIniFile ini(Path());
    // From the second round on, the write meets the text that the open file went on with after its
    // own commit. New is created in the first round and just changed afterwards.
    for (int round = 0; round < 3; ++round) {
        ini.WriteString("S7", "K3", "round " + std::to_string(round));
        ini.WriteString("New", "k", std::to_string(round));
        ini.UpdateFile();
        EXPECT_EQ(ini.ReadString("S7", "K3", ""), "round " + std::to_string(round));
        EXPECT_EQ(ini.ReadString("S399", "K99", ""), std::string(24, 'v'));
        EXPECT_EQ(ini.ReadString("New", "k", ""), std::to_string(round));
    }
    std::string expected = text;
    // The search begins at the header because each section has a K3. From there it is 5 characters
    // for the header line, 3 lines of 28 and 3 for "K3=" to the value, which is 24 long.
    expected.replace(expected.find("[S7]\nK0=" + std::string(24, 'v') + "\nK1=" + std::string(24, 'v') + "\nK2=" +
                                   std::string(24, 'v') + "\nK3=" + std::string(24, 'v')) + 5 + 3 * 28 + 3,
                     24, "round 2");
    EXPECT_EQ(ReadFile(Path()), expected + "\n[New]\nk=2\n");
}

TEST_F(IniFileTest, NewValuesOfKeysInPlaceKeepEveryOtherByte) {
    // Values given to keys a section already has leave the rest of its text as it was
    // read, in any order and however often they are written.
    struct Case {
        const char* original;
        std::vector<std::array<const char*, 3>> writes;
        const char* expected;
    };
    // The first two originals end without a full line end, so adding [B] must complete the last
    // line first, in the style of the first line. In the third, c is written twice and the later
    // value counts, and "  a = 2  " keeps its indent.
    const Case cases[] = {
        {"[A]\r\nk=1\r\nlast=2", {{"A", "LAST", "3"}, {"B", "x", "1"}}, "[A]\r\nk=1\r\nlast=3\r\n\r\n[B]\r\nx=1\r\n"},
        {"[A]\nv=1\r", {{"A", "v", "x"}, {"B", "x", "1"}}, "[A]\nv=x\n\n[B]\nx=1\n"},
        {"[A]\nb=1\n  a = 2  \nc=3\n; end\n", {{"A", "c", "30"}, {"A", "a", "20"}, {"A", "c", "31"}},
         "[A]\nb=1\n  a = 20\nc=31\n; end\n"},
        {"; top\n[A]\nk=1\n\n[B]\nk=2\n[C]\nk=3\n", {{"B", "k", ""}}, "; top\n[A]\nk=1\n\n[B]\nk=\n[C]\nk=3\n"},
    };
    for (const Case& c : cases) {
        WriteFile(Path(), c.original);
        TIniFile ini(Path());
        for (const auto& [section, key, value] : c.writes) ini.WriteString(section, key, value);
        // Before the commit, the pending values must read the same through the list of the whole
        // section and through the single key.
        for (const auto& [section, key, value] : c.writes)
            if (std::string(section) == "A") {
                TStringList values;
                ini.ReadSectionValues("A", &values);
                EXPECT_EQ(values.Values(key), ini.ReadString("A", key, "?")) << c.original;
            }
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), c.expected) << c.original;
    }
}

TEST(NameHashTest, NamesThatCompareAlikeHashAlike) {
    // Names are hashed eight ASCII bytes at a time and character by character elsewhere;
    // both ways must agree wherever the comparison does.
    const std::pair<std::string, std::string> alike[] = {
        {"X", "x"},
        {"aBc", "AbC"},
        {"Key12", "kEY12"},
        {"ExactlyEight", "EXACTLYeight"},
        {"A much longer name with blanks", "a MUCH longer NAME with blanks"},
        {"Čaša vode", "čAŠA VODE"},
        {"abcdefgÉxyz", "ABCDEFGéXYZ"},            // the first word is not all ASCII
        {"Straße Ärger", "STRAßE äRGER"},
        {"\xC3(bad", "\xC3(BAD"},                   // a byte that is no UTF-8
        {"\u212Aeyboard12", "KEYBOARD12"},          // the Kelvin sign folds to an ASCII k
        {"λόγος", "ΛΌΓΟΣ"},                         // final sigma has no capital of its own
        {"Maſs µm", "MASS ΜM"},                     // nor have the long s and the micro sign
        {"", ""},
    };
    NameHash hash;
    for (const auto& [a, b] : alike) {
        // Checked first, since a pair that does not compare alike would say nothing about the
        // hash.
        ASSERT_TRUE(SameText(a, b)) << a << " / " << b;
        EXPECT_EQ(hash(a), hash(b)) << a << " / " << b;
    }
    // Hashes may collide in general; these are fixed examples. They differ in the last character,
    // in the order of the characters, and by one byte added after a full block of eight.
    EXPECT_NE(hash("Key12"), hash("Key13"));
    EXPECT_NE(hash("ab"), hash("ba"));
    EXPECT_NE(hash("abcdefgh"), hash("abcdefgh\x01"));
}

TEST_F(IniFileTest, ASectionLongerThanSixteenMegabytesFindsItsKeys) {
    // Past that, offsets no longer fit an index slot.
    std::string text = "[S]\n";
    // With these twelve short keys the section has more than a dozen lines, enough to be looked up
    // through the index.
    for (int i = 0; i < 12; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // 17 << 20 is 17,825,792 characters, so the line after it starts beyond 16,777,216, the
    // sixteen megabytes of the name.
    text += "big=" + std::string(size_t(17) << 20, 'x') + "\nlast=1\n";
    WriteFile(Path(), text);
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("S", "last", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "K11", ""), "11");
    EXPECT_EQ(ini.ReadString("S", "big", "").size(), size_t(17) << 20);
    // After a change the section is looked up by its lines and no longer on the text as read, so
    // the keys are asked for again.
    ini.WriteString("S", "after", "2");
    EXPECT_EQ(ini.ReadString("S", "after", ""), "2");
    EXPECT_EQ(ini.ReadString("S", "last", ""), "1");
}

// The destructor may run while another exception is on its way, and throwing then would end the
// program. A caller who needs to know of a failed write has to call UpdateFile.
TEST_F(IniFileTest, DestructorCommitsWhatIsPendingWithoutThrowing) {
    {
        TIniFile ini(Path());
        ini.WriteInteger("S", "n", -5);
    }
    // In a file that was empty the section starts at the top, without the empty line that parts it
    // from an earlier one.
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
    // Refused at the write and not just at the commit: something exists under this name that could
    // not be read, and a new text must not take its place.
    EXPECT_THROW(ini.WriteString("S", "k", "v"), EIniFileException);
    EXPECT_TRUE(std::filesystem::is_directory(Path("adir.ini")));
}

namespace {
// UTF-8 text as UTF-16 with a byte-order mark, as Windows programs write it.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (size_t i = 0; i < ascii.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(ascii[i]);
        char32_t cp = c;
        // The lead byte 0xC5 supplies 0x140 and the next byte its low six bits: A0 gives 0x20,
        // together 0x160. The index moves on so that the second byte is not converted again.
        if (c == 0xC5 && i + 1 < ascii.size()) cp = 0x140 | (static_cast<unsigned char>(ascii[++i]) & 0x3F);  // Š, š
        char hi = static_cast<char>(cp >> 8), lo = static_cast<char>(cp & 0xFF);
        // For 0x160 the little-endian file holds 60 01 and the big-endian one 01 60.
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}
}  // namespace

TEST_F(IniFileTest, Utf16FilesReadAndWriteBackInTheirEncoding) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string before = "; by a Windows program\r\n[Main]\r\nname=\xC5\xA0kola\r\nkeep=as is\r\n";
        WriteFile(Path(), Utf16(before, bigEndian));
        {
            TIniFile ini(Path());
            // Callers pass and get UTF-8 whatever the encoding of the file is.
            EXPECT_EQ(ini.ReadString("main", "NAME", ""), "\xC5\xA0kola");
            ini.WriteString("Main", "added", "\xC5\xA1");
            ini.WriteString("Main", "name", "x");
            ini.UpdateFile();
        }
        EXPECT_EQ(ReadFile(Path()),
                  Utf16("; by a Windows program\r\n[Main]\r\nname=x\r\nkeep=as is\r\nadded=\xC5\xA1\r\n", bigEndian));
        TIniFile again(Path());
        EXPECT_EQ(again.ReadString("Main", "added", ""), "\xC5\xA1");
    }
}

TEST_F(IniFileTest, FilesThatDoNotDecodeOrAreNoFilesAreNeverWritten) {
    // A lone surrogate, and an odd number of bytes: UTF-16 that does not decode.
    const std::string lone = Utf16("[S]\r\nk=v\r\n", false) + std::string("\x00\xD8", 2);
    const std::string odd = Utf16("[S]\r\nk=v\r\n", false) + "x";
    for (const std::string& bytes : {lone, odd}) {
        WriteFile(Path(), bytes);
        TIniFile ini(Path());
        EXPECT_EQ(ini.ReadString("S", "k", ""), "v") << "read as far as it decodes";
        try {
            ini.WriteString("S", "k", "new");
            FAIL() << "the write must be refused";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), "Unable to write to " + Path() + ": the file is UTF-16 text that does not decode");
        }
        // Unlike WriteString, the deletion raises no error here, but the commit after it must
        // still leave the bytes alone.
        ini.DeleteKey("S", "k");
        ini.UpdateFile();
        EXPECT_EQ(ReadFile(Path()), bytes);
    }

    // A FIFO where the file should be: neither a read nor a write may wait for a writer.
    ASSERT_EQ(::mkfifo(Path("fifo.ini").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test instead of failing it.
    TIniFile fifo(Path("fifo.ini"));
    EXPECT_EQ(fifo.ReadString("S", "k", "def"), "def");
    try {
        fifo.WriteString("S", "k", "v");
        FAIL() << "the write must be refused";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + Path("fifo.ini") + ": it is not a regular file");
    }
}

// The test sets no expected value for the odd line: whatever the key and the list of sections read
// before the commit, they must read afterwards.
TEST_F(IniFileTest, AnUnterminatedLastLineComesBackByteForByte) {
    // The last line ends with a carriage return and no line feed.
    for (const char* tail : {"v\r", "[Other\r"}) {
        const std::string original = std::string("[S]\nk=1\nlast=") + tail;
        WriteFile(Path(), original);
        std::string lastBefore;
        TStringList sectionsBefore;
        {
            TIniFile before(Path());
            lastBefore = before.ReadString("S", "last", "");
            before.ReadSections(&sectionsBefore);
        }
        {
            TIniFile ini(Path());
            ini.WriteString("New", "a", "b");
            ini.UpdateFile();
        }
        std::string after = ReadFile(Path());
        // Compares the beginning alone, since a line end and the new section have to follow the
        // old text.
        EXPECT_EQ(after.substr(0, original.size()), original) << tail;
        TIniFile again(Path());
        EXPECT_EQ(again.ReadString("S", "last", ""), lastBefore);
        EXPECT_EQ(again.ReadString("New", "a", ""), "b");
        TStringList sectionsAfter;
        again.ReadSections(&sectionsAfter);
        // The new section is the single difference allowed between the two lists.
        sectionsBefore.Add("New");
        EXPECT_EQ(sectionsAfter.ToVector(), sectionsBefore.ToVector());
    }
}

// Committing the same write again changes no byte, whatever blanks, tabs and quotes the
// value and the line it replaces have; and the value reads the same after every commit.
TEST_F(IniFileTest, TheSameWriteCommittedAgainChangesNoByte) {
    // The lines that the first write meets: no key at all, then values with no blanks, with
    // several, empty, between tabs and in quotes.
    const char* lines[] = {"", "k=v\n", "k =  v\n", "k=\n", "k=\t\tv  \n", "k=  \"v\"\n"};
    const char* values[] = {"  x", "x  ", "\tx\t", " ", "", "\"q\"", " 'q' ", "a=b", "; c", "  \"x\"  ", "x"};
    for (const char* line : lines) {
        for (const char* value : values) {
            WriteFile(Path(), std::string("[S]\n") + line + "z=1\n");
            std::string bytes, read;
            for (int commit = 0; commit < 3; ++commit) {
                {
                    TIniFile ini(Path());
                    ini.WriteString("S", "k", value);
                    ini.UpdateFile();
                    // What the first commit leads to is the measure for the later ones, not the
                    // value passed in, because reading drops blanks and quotes.
                    if (commit == 0) read = ini.ReadString("S", "k", "<def>");
                    EXPECT_EQ(ini.ReadString("S", "k", "<def>"), read) << "'" << line << "' '" << value << "'";
                }
                const std::string now = ReadFile(Path());
                if (commit > 0) EXPECT_EQ(now, bytes) << "'" << line << "' '" << value << "' commit " << commit;
                bytes = now;
                // Asks a new object after the writing one is closed, so the value must also follow
                // from what was committed.
                EXPECT_EQ(TIniFile(Path()).ReadString("S", "k", "<def>"), read) << "'" << line << "' '" << value << "'";
            }
            // And with one open file, several commits.
            TIniFile ini(Path());
            // The file is already settled here, so even the first of these commits must leave the
            // bytes as they are.
            for (int commit = 0; commit < 3; ++commit) {
                ini.WriteString("S", "k", value);
                ini.UpdateFile();
                EXPECT_EQ(ReadFile(Path()), bytes) << "open: '" << line << "' '" << value << "'";
            }
        }
    }
}

// Old Mac editors end lines in a carriage return alone: each is a line, and the lines a
// write adds end the same way.
TEST_F(IniFileTest, LinesEndedByCarriageReturnsAloneAreLines) {
    for (const bool utf16 : {false, true}) {
        // Contains no line feed at all, and the last line has no end, so a reader that looks for
        // line feeds would see one single line.
        const std::string text = "; kept\r[A]\rk=1\rm = two \r\r[B]\rx=y";
        std::string bytes = text;
        if (utf16) {
            bytes = "\xFF\xFE";
            // The braces make a string of two characters, the letter and a zero byte, which is
            // little-endian UTF-16 for ASCII. Parentheses would mean a count and a character.
            for (char c : text) bytes += std::string{c, '\0'};
        }
        WriteFile(Path(), bytes);
        {
            TIniFile ini(Path());
            EXPECT_EQ(ini.ReadString("A", "k", "-"), "1") << utf16;
            EXPECT_EQ(ini.ReadString("a", "M", "-"), "two") << utf16;
            EXPECT_EQ(ini.ReadString("B", "x", "-"), "y") << utf16;
            TStringList names;
            ini.ReadSections(&names);
            EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"A", "B"}));
            ini.WriteString("A", "k", "5");
            ini.WriteString("A", "n", "3");
            ini.WriteString("C", "z", "1");
            ini.UpdateFile();
            // The open file goes on from what it wrote.
            ini.WriteString("B", "x", "w");
            ini.UpdateFile();
            EXPECT_EQ(ini.ReadString("A", "n", "-"), "3");
        }
        std::string after = ReadFile(Path());
        if (utf16) {
            ASSERT_EQ(after.substr(0, 2), "\xFF\xFE");
            std::string narrow;
            // Takes the low byte of each pair, which gives the text back because it is pure ASCII.
            for (size_t i = 2; i + 1 < after.size(); i += 2) narrow += after[i];
            after = narrow;
        }
        // The untouched line "m = two " keeps its blank at the end, and n follows it before the
        // empty line that parts the sections.
        EXPECT_EQ(after, "; kept\r[A]\rk=5\rm = two \rn=3\r\r[B]\rx=w\r\r[C]\rz=1\r") << utf16;
    }
}

TEST_F(IniFileTest, ACommitRemovesTemporaryCopiesLeftByKilledWriters) {
    WriteFile(Path(), "[S]\nk=1\n");
    // What writers killed before their rename left behind, beside copies of other files
    // and files that only look alike.
    const char* stale[] = {".t.ini.nvtmp-a1B2c3", ".t.ini.nvtmp-ZZZZZZ"};
    const char* kept[] = {".other.ini.nvtmp-a1B2c3", ".t.ini.nvtmp-toolong", "t.ini.nvtmp-a1B2c3", ".t.ini.bak"};
    for (const char* name : stale) WriteFile(Path(name), "partial");
    for (const char* name : kept) WriteFile(Path(name), "mine");
    TIniFile ini(Path());
    ini.WriteString("S", "k", "2");
    ini.UpdateFile();
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
    size_t files = 0;
    // Adding the bool counts just the regular files; the expected number is t.ini itself and the
    // names to be kept.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1 + std::size(kept)) << "the commit leaves no copy of its own";
}

// The folder is scanned for left-overs once per open file, not at every save of a program
// that keeps its file open; a failed commit and a file opened anew look again.
TEST_F(IniFileTest, LeftOverCopiesAreLookedForOncePerOpenFileAndAfterAFailure) {
    const std::string stale = Path(".t.ini.nvtmp-a1B2c3");
    // Held by pointer so that the file can be closed in the middle of the test.
    auto ini = std::make_unique<TIniFile>(Path());
    ini->WriteString("S", "k", "1");
    // The first commit does the scan for this open file, so a copy that appears afterwards is not
    // noticed by the next one.
    ini->UpdateFile();
    WriteFile(stale, "partial");
    ini->WriteString("S", "k", "2");
    ini->UpdateFile();
    EXPECT_TRUE(std::filesystem::exists(stale)) << "the open file was looked at already";

    ::chmod(dir.Path().c_str(), 0555);  // the folder marked read-only: the commit fails
    ini->WriteString("S", "k", "3");
    EXPECT_THROW(ini->UpdateFile(), EIniFileException);
    ::chmod(dir.Path().c_str(), 0755);
    // The failed commit kept its change pending, so k=3 reaches the disk now without being written
    // again.
    ini->UpdateFile();
    EXPECT_FALSE(std::filesystem::exists(stale)) << "looked for again after the failure";
    EXPECT_EQ(ReadFile(Path()), "[S]\nk=3\n");

    WriteFile(stale, "partial");
    ini.reset();
    TIniFile again(Path());
    again.WriteString("S", "k", "4");
    again.UpdateFile();
    EXPECT_FALSE(std::filesystem::exists(stale)) << "a file opened anew is looked at again";
}

TEST_F(IniFileTest, ABareFileNameLiesInTheConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv runs, since the text behind the pointer may change with the
    // environment; later the pointer serves just to tell whether the variable was set.
    std::string savedValue = saved ? saved : "";
    std::string config = Path("config");  // not there yet: made by the first write
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::create_directory(Path("elsewhere"));
    // Moves to an empty folder, so that a file wrongly placed in the working folder would be found
    // there at the end.
    std::filesystem::current_path(Path("elsewhere"));
    {
        TIniFile ini("bare.ini");
        EXPECT_EQ(ini.FileName(), config + "/bare.ini");
        ini.WriteString("S", "k", "v");
        ini.UpdateFile();
    }
    TIniFile relative("sub/rel.ini");
    EXPECT_EQ(relative.FileName(), "sub/rel.ini") << "a name with a folder is the caller's";
    // The working folder and the environment belong to the whole process, so both are put back for
    // the tests that follow.
    std::filesystem::current_path(cwd);
    if (saved) ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ReadFile(config + "/bare.ini"), "[S]\nk=v\n");
    EXPECT_FALSE(std::filesystem::exists(Path("elsewhere/bare.ini")));
}
