/*
 * Checks a registry kept as .reg text files: keys and values go in through TRegistry or
 * TRegIniFile, Commit puts them on disk, and the tests compare the resulting bytes or read them
 * back through a fresh object. Hand-written hives go the other way, written as raw text first and
 * then opened. The fixture points the library's base folder at a temporary directory, so the base
 * is state shared by the registry objects of a test. Much of the checking is about preservation:
 * text that a write does not concern has to survive byte for byte, whether it parses or not.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// Hives are laid out as base folder, then computer name, then one file per root key. The
// constructor creates the folder for this machine, so a test can write a hive there before a
// registry object exists.
class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        SetRegistryBase(dir.Path().string());
        std::filesystem::create_directories(local);
    }
    // A destructor body runs before the members are destroyed, so the library's base is moved off
    // the temporary folder while dir still exists.
    ~RegistryTest() override { SetRegistryBase(""); }
    std::string Hive(const char* root = "HKEY_CURRENT_USER") { return local + "/" + root + ".reg"; }

    // Must stay declared before local, whose initializer calls dir.Path(); members are initialized
    // in declaration order, whatever order a constructor suggests.
    norvane::test::TempDir dir;
    std::string local = dir.Path().string() + "/" + ComputerName();
};

}  // namespace

// Pins the exact output format. Opening a three-level path with create set gives the two parent
// keys headers of their own, with a blank line before each header. Values follow in the order
// written, 31 becomes dword:0000001f, and backslashes and quotes in text gain a backslash.
TEST_F(RegistryTest, WritesAReadableExportFile) {
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Acme\\Tools", true));
        reg.WriteString("Path", "C:\\Program Files\\\"Acme\"");
        reg.WriteString("", "default text");
        reg.WriteInteger("Count", 31);
        reg.Commit();
    }
    EXPECT_EQ(ReadFile(Hive()),
              "REGEDIT4\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Acme]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Acme\\Tools]\n"
              "\"Path\"=\"C:\\\\Program Files\\\\\\\"Acme\\\"\"\n"
              "@=\"default text\"\n"
              "\"Count\"=dword:0000001f\n");
    TRegistry again;
    ASSERT_TRUE(again.OpenKey("software\\ACME\\tools", false));
    EXPECT_EQ(again.ReadString("path"), "C:\\Program Files\\\"Acme\"");
    EXPECT_EQ(again.ReadString(""), "default text");
    EXPECT_EQ(again.ReadInteger("COUNT"), 31);
    EXPECT_EQ(again.GetDataType("Count"), rdInteger);
    // A value of the wrong type throws, whereas a missing value quietly reads as empty text.
    // Callers can rely on that difference.
    EXPECT_THROW(again.ReadString("Count"), ERegistryException);
    EXPECT_EQ(again.ReadString("missing"), "");
}

// The input mixes CRLF line ends, a comment, blanks around the equals sign and hex data spread
// over two lines. A reader has to accept all of it, and a writer has to leave it alone except for
// the one value being changed.
TEST_F(RegistryTest, HandWrittenHiveIsReadAndKeptOnWrite) {
    const std::string original =
        "REGEDIT4\r\n"
        "; exported by hand\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Acme]\r\n"
        "  \"Name\" = \"Acme \\\"Tools\\\"\"   \r\n"
        "\"Number\"=dword:0000002a\r\n"
        "\"Blob\"=hex:01,02,03,\\\r\n"
        "  04,05\r\n"
        "\"Expand\"=hex(2):25,00,00,00\r\n"
        "\"Multi\"=hex(7):41,00,00,00,00,00\r\n"
        "@=\"the default\"\r\n"
        "[HKEY_CURRENT_USER\\Software\\Acme\\Sub]\r\n"
        "\"x\"=\"1\"\r\n";
    WriteFile(Hive(), original);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Acme", false));
    EXPECT_EQ(reg.ReadString("name"), "Acme \"Tools\"");
    EXPECT_EQ(reg.ReadInteger("Number"), 42);
    EXPECT_EQ(reg.GetDataType("Blob"), rdBinary);
    EXPECT_EQ(reg.GetDataType("Expand"), rdExpandString);
    EXPECT_EQ(reg.GetDataType("Multi"), rdUnknown);
    EXPECT_EQ(reg.ReadString(""), "the default");
    TStringList names;
    reg.GetValueNames(&names);
    // Names come back in file order with the spelling of the file, and the default value, written
    // as @, is listed as an empty name.
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Name", "Number", "Blob", "Expand", "Multi", ""}));
    reg.GetKeyNames(&names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Sub"}));

    reg.WriteString("Number", "changed");
    // The leading backslash makes both paths start at the root key, although Software\Acme is open
    // at this point. The copy takes subkeys along, which the read of x under Copy\Sub confirms.
    reg.CopyKey("\\Software\\Acme", "\\Software\\Copy");
    reg.Commit();
    std::string expected = original;
    // The 14 characters replaced are exactly dword:0000002a. Writing text over an integer changes
    // the type in place, so the line keeps its position and its name.
    expected.replace(expected.find("dword:0000002a"), 14, "\"changed\"");
    std::string text = ReadFile(Hive());
    EXPECT_EQ(text.substr(0, expected.size()), expected) << "what was not changed is kept byte for byte";
    TRegistry copy;
    ASSERT_TRUE(copy.OpenKey("Software\\Copy", false));
    EXPECT_EQ(copy.GetDataType("Blob"), rdBinary) << "a copy keeps the type and data";
    // Copied lines are written afresh in the plain form, without the blanks the original had
    // around the name and the equals sign, but with the CRLF line ends of the hive.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Copy]\r\n\"Name\"=\"Acme \\\"Tools\\\"\"\r\n"), std::string::npos);
    // Searching from expected.size() skips the original Blob, so a match can come only from the
    // copied key, whose hex data keeps its line break.
    EXPECT_NE(text.find("\"Blob\"=hex:01,02,03,\\\r\n  04,05\r\n", expected.size()), std::string::npos);
    ASSERT_TRUE(copy.OpenKey("\\Software\\Copy\\Sub", false));
    EXPECT_EQ(copy.ReadString("x"), "1");
}

TEST_F(RegistryTest, BadInputIsReadAsFarAsReadable) {
    // The explicit length of 9 is needed because the literal holds a NUL, where a plain conversion
    // to std::string would stop. The unterminated name and the broken header surround one good
    // value, which must still be found.
    WriteFile(Hive(), std::string("garbage\0\xFF", 9) + " line\n[HKEY_CURRENT_USER\\K]\n\"unterminated=1\n\"ok\"=\"v\"\n[broken\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("K", false));
    EXPECT_EQ(reg.ReadString("ok"), "v");
    reg.WriteString("new", "n");
    reg.Commit();
    EXPECT_EQ(ReadFile(Hive()).substr(0, 9), std::string("garbage\0\xFF", 9));
}

// Deleting \a must take \A\B\C with it but spare \AB, which merely begins with the same letter. A
// comparison of path prefixes that ignored the separator would remove both.
TEST_F(RegistryTest, DeleteKeyTakesSubKeysAndNamesCompareWithoutCase) {
    TRegistry reg;
    reg.OpenKey("\\A\\B\\C", true);
    reg.WriteString("v", "1");
    reg.OpenKey("\\AB", true);
    reg.WriteString("v", "2");
    EXPECT_TRUE(reg.KeyExists("\\a\\b"));
    EXPECT_TRUE(reg.DeleteKey("\\a"));
    EXPECT_FALSE(reg.KeyExists("\\A\\B\\C"));
    EXPECT_TRUE(reg.KeyExists("\\AB"));
    EXPECT_FALSE(reg.DeleteKey("\\nothing"));
}

// The hive is line-based, so a line break inside a key name, value name or text would start a new
// line and alter the structure of the file. Such calls throw, and the message carries the name
// unaltered.
TEST_F(RegistryTest, StructureChangingNamesAreRefused) {
    TRegistry reg;
    EXPECT_THROW(reg.OpenKey("Soft\nware", true), ERegistryException);
    reg.OpenKey("Software", true);
    try {
        reg.WriteString("two\nlines", "v");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Failed to set data for 'two\nlines'");
    }
    EXPECT_THROW(reg.WriteString("n", "a\r\nb"), ERegistryException);
}

TEST_F(RegistryTest, RemoteComputersAreFoldersAndNeverTheLocalRegistry) {
    TRegistry reg;
    EXPECT_TRUE(reg.RegistryConnect(""));
    EXPECT_TRUE(reg.RegistryConnect(ComputerName()));
    // A computer counts as reachable when the base holds a folder for it, so this name fails.
    // Remote1 is created below and then found as REMOTE1, which shows that the match ignores case.
    EXPECT_FALSE(reg.RegistryConnect("nosuchhost"));
    std::filesystem::create_directories(dir.Path() / "Remote1");
    EXPECT_TRUE(reg.RegistryConnect("REMOTE1"));
    reg.OpenKey("Software", true);
    reg.WriteString("where", "remote");
    reg.Commit();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Remote1" / "HKEY_CURRENT_USER.reg"));
    EXPECT_FALSE(std::filesystem::exists(Hive()));
}

TEST_F(RegistryTest, Utf16ExportsOfVersion5ReadAndWriteBack) {
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Acme]\r\n\"Name\"=\"x\"\r\n"
                       "\"Size\"=dword:00000010\r\n\r\n";
    // Puts the FF FE byte order mark in front and a zero byte after each character, so x becomes
    // 78 00. This is valid UTF-16 little endian for ASCII text only; other characters would need a
    // real conversion.
    auto utf16 = [](const std::string& s) {
        std::string out("\xFF\xFE", 2);
        for (char c : s) out += std::string{c, '\0'};
        return out;
    };
    WriteFile(Hive(), utf16(text));
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\Acme", false));
        EXPECT_EQ(reg.ReadString("Name"), "x");
        EXPECT_EQ(reg.ReadInteger("Size"), 16);
        reg.WriteString("Name", "y");
        reg.Commit();
    }
    // The hive goes back in the encoding it came in, byte order mark included, with just the value
    // of Name changed.
    EXPECT_EQ(ReadFile(Hive()), utf16("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Acme]\r\n"
                                      "\"Name\"=\"y\"\r\n\"Size\"=dword:00000010\r\n\r\n"));
    // The same text in UTF-8 reads too.
    WriteFile(Hive(), text);
    // The file was replaced behind the library after y had been committed, so reading x here
    // proves that the new object sees the current file and not the earlier contents.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Acme", false));
    EXPECT_EQ(reg.ReadString("Name"), "x");
}

TEST_F(RegistryTest, AHeaderWithATrailingBackslashNamesTheKeyWithoutIt) {
    WriteFile(Hive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\a\\]\n\"v\"=\"1\"\n");
    TRegistry reg;
    // The key must be found whether the caller writes no trailing backslash, one or two, and in
    // either case of letter.
    for (const char* path : {"\\a", "\\A\\", "\\a\\\\"}) {
        ASSERT_TRUE(reg.OpenKey(path, false)) << path;
        EXPECT_EQ(reg.ReadString("v"), "1") << path;
    }
    TStringList keys;
    reg.OpenKey("\\", false);
    reg.GetKeyNames(&keys);
    // The root must list a single child, a, with neither the backslash in its name nor an extra
    // child with an empty name.
    EXPECT_EQ(keys.ToVector(), std::vector<std::string>{"a"});
}

TEST_F(RegistryTest, ARefusedWriteChangesNothing) {
    const std::string before = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"k\"=\"v\"\n";
    WriteFile(Hive(), before);
    {
        TRegIniFile ini("Software");
        // The section NewKey does not exist yet, so a write has to check name and text before it
        // creates the key. Otherwise the refused call would leave a header behind for Commit to
        // save.
        EXPECT_THROW(ini.WriteString("NewKey", "k", "two\nlines"), ERegistryException);
        EXPECT_THROW(ini.WriteString("Other\\Deeper", "bad\nname", "v"), ERegistryException);
        ini.Commit();
    }
    EXPECT_EQ(ReadFile(Hive()), before) << "no empty key header is left behind";
    // A hand-written name "continued" onto the next line is no name: only hex data goes on
    // over lines. Both lines are kept as they stand and nothing of them is copied.
    const std::string continued =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"ok\"=\"1\"\n\"abc\\\ndef\"=\"x\"\n[HKEY_CURRENT_USER\\A\\Sub]\n\"y\"=\"2\"\n";
    WriteFile(Hive(), continued);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("A", false));
        EXPECT_FALSE(reg.ValueExists("abc\ndef"));
        reg.CopyKey("\\A", "\\B");
        reg.Commit();
        ASSERT_TRUE(reg.OpenKey("\\B", false));
        TStringList names;
        reg.GetValueNames(&names);
        EXPECT_EQ(names.ToVector(), std::vector<std::string>{"ok"});
    }
    // Comparing just the leading part works because the copied key \B is added after the existing
    // text.
    EXPECT_EQ(ReadFile(Hive()).substr(0, continued.size()), continued);
    // An undecodable hive is read as far as it goes and never written.
    std::string broken("\xFF\xFE[\0H\0", 6);
    // Adds the bytes 00 DC, a low surrogate with no high surrogate before it, which makes the
    // UTF-16 text invalid. Rewriting such a file would lose what could not be decoded, so the
    // write throws and Commit leaves the bytes alone.
    broken += std::string("\x00\xDC", 2);
    WriteFile(Hive(), broken);
    TRegistry reg;
    EXPECT_THROW(reg.WriteString("k", "v"), ERegistryException);
    EXPECT_NO_THROW(reg.Commit());
    EXPECT_EQ(ReadFile(Hive()), broken);
}

// A value that ends in a line-continuing backslash must not swallow what this library
// writes after it: a new key line, or a header with the blank line before it.
TEST_F(RegistryTest, LinesWrittenAfterAContinuedValueStayTheirOwn) {
    struct Case {
        const char* hive;
        const char* key;
    } cases[] = {
        {"REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"Blob\"=hex:01,02,\\", "B"},
        {"REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"Blob\"=hex:01,02,\\\n  03\n", "A"},
        {"REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n@=\"cut short\\", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hive);
        WriteFile(Hive(), c.hive);
        std::string blobBefore;
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey("A", false));
            reg.OpenKey("\\" + std::string(c.key), true);
            reg.WriteString("New", "value");
            reg.Commit();
        }
        TRegistry again;
        ASSERT_TRUE(again.OpenKey(c.key, false));
        EXPECT_EQ(again.ReadString("New"), "value");
        ASSERT_TRUE(again.OpenKey("\\A", false));
        TStringList names;
        again.GetValueNames(&names);
        // Under A the old value and New make two names. When New went to B, A must still hold its
        // single value, so a count of 2 would mean that a line had landed in the wrong key.
        EXPECT_EQ(names.Count(), std::string(c.key) == "A" ? 2 : 1) << names.Text();
        EXPECT_NE(ReadFile(Hive()).find(c.hive), std::string::npos) << "the old text is kept as it was";
    }
}

TEST_F(RegistryTest, LargeKeysFindEscapedNamesAndContinuedValuesBeforeAndAfterChanges) {
    // Keys of more than a dozen lines are looked up through an index over the file's
    // text; names with escapes are decoded for it.
    std::string original = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Big]\n";
    // Twenty plain values plus the three below put the key well past the size at which the index
    // is used.
    for (int i = 0; i < 20; ++i) original += "\"v" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
    original += "\"Say \\\"hi\\\"\"=\"quoted\"\n"
                "\"Blob\"=hex:01,02,\\\n  03\n"
                "\"back\\\\slash\"=\"b\"\n";
    WriteFile(Hive(), original);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Big", false));
    // Run both before and after a write, with names in a different case from the file. The
    // numbering stops at v19, so v20 must be absent, and the repeated reads must agree with the
    // first.
    auto check = [&](const char* when) {
        EXPECT_EQ(reg.ReadString("V7"), "7") << when;
        EXPECT_EQ(reg.ReadString("say \"HI\""), "quoted") << when;
        EXPECT_EQ(reg.ReadString("Back\\Slash"), "b") << when;
        EXPECT_EQ(reg.GetDataType("blob"), rdBinary) << when;
        EXPECT_FALSE(reg.ValueExists("v20")) << when;
        for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(reg.ReadString("Say \"hi\""), "quoted") << "read again, " << when;
    };
    check("untouched");
    // The new text is four characters longer than the old one, so everything behind v3 shifts.
    // Lookups of later names such as Blob fail if the index still holds the old positions.
    reg.WriteString("v3", "three");
    check("after a change");
    EXPECT_EQ(reg.ReadString("v3"), "three");
    reg.Commit();
    std::string expected = original;
    expected.replace(expected.find("\"v3\"=\"3\""), 8, "\"v3\"=\"three\"");
    EXPECT_EQ(ReadFile(Hive()), expected);

    // A value broken over lines is replaced whole.
    reg.WriteString("BLOB", "now text");
    EXPECT_EQ(reg.ReadString("blob"), "now text");
    reg.Commit();
    // The 16 characters cover both lines of hex data. The name keeps the spelling Blob from the
    // file although the write used BLOB.
    expected.replace(expected.find("hex:01,02,\\\n  03"), 16, "\"now text\"");
    EXPECT_EQ(ReadFile(Hive()), expected);
}

// Hand-written hives read as the export format reads them: a text ends at its closing
// quote (blanks and a ";" comment may follow), only \\ and \" are escapes, only hex data
// goes on over lines, and after a "[-KEY]" line no value belongs to the key above. A line
// that is no value reads as the default and stays as it stands.
TEST_F(RegistryTest, HandWrittenLinesReadAsTheExportFormatReadsThem) {
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\K]\n";
    const std::string lines =
        "\"Path\"=\"/srv/data\" ;set by admin\n"
        "\"Mode\"=\"fast\";\"Old\"=\"slow\"\n"
        "\"Foo\"=\"foo\"bar\"\n"
        "\"Hash\"=\"v\"#\"x\"=\"y\"\n"
        "\"Dir\"=\"C:\\temp\"\n"
        "\"Ok\"=\"a \\\"b\\\" c:\\\\d\"  \n"
        "\"Note\"=\"two \\\n"
        "lines\"\n"
        "\"Blob\"=hex:01,\\\n"
        "  02\n";
    const std::string tail = "[-HKEY_CURRENT_USER\\Software\\K\\Gone]\n\"After\"=\"x\"\n";
    WriteFile(Hive(), head + lines + tail);
    TRegIniFile reg("Software");
    struct Case {
        const char* name;
        // The expected result, where <def> marks a line that gives no value. Mode reads as fast
        // and hides Old behind the comment; Foo and Hash have other text after the closing quote;
        // Dir contains \t, which is no escape; Note runs over a line end.
        const char* read;
    } cases[] = {{"Path", "/srv/data"}, {"Mode", "fast"}, {"Old", "<def>"},  {"Foo", "<def>"},
                 {"Hash", "<def>"},     {"x", "<def>"},   {"Dir", "<def>"},  {"Ok", "a \"b\" c:\\d"},
                 {"Note", "<def>"},     {"After", "<def>"}};
    for (const Case& c : cases) EXPECT_EQ(reg.ReadString("K", c.name, "<def>"), c.read) << c.name;
    // From here the object is used through the plain key interface: a two-argument WriteString
    // acts on the open key, while the three-argument form takes a section first.
    ASSERT_TRUE(reg.OpenKey("\\Software\\K", false));
    EXPECT_EQ(reg.GetDataType("Blob"), rdBinary);
    EXPECT_FALSE(reg.ValueExists("After")) << "a value after [-KEY] belongs to no key";
    // A new value of the key goes before the "[-KEY]" line; every other byte stays.
    reg.WriteString("New", "n");
    reg.Commit();
    EXPECT_EQ(ReadFile(Hive()), head + lines + "\"New\"=\"n\"\n" + tail);
    TRegistry again;
    ASSERT_TRUE(again.OpenKey("Software\\K", false));
    EXPECT_EQ(again.ReadString("New"), "n");
    // A header with a minus sign does not bring its key into being, so Gone cannot be opened.
    EXPECT_FALSE(again.OpenKey("\\Software\\K\\Gone", false));
}
