/*
 * Checks the stream that keeps its sections as registry keys, stored in .reg files under a base
 * folder. The fixture points that base at a temporary folder; tests then write through a stream,
 * through the registry object beneath it, or straight into the .reg file, and look at what the
 * stream gives back. Some tests run the file stream beside it, because damaged counts and refused
 * lists must give the same result in both. Streams are created after the base is set, since the
 * base decides where their keys are looked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "norvane/model/INIDecl.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

class RegistryStreamTest : public ::testing::Test {
protected:
    RegistryStreamTest() { SetRegistryBase(dir.Path().string()); }
    // The destructor body runs before dir is destroyed, so the base is reset while the temporary
    // folder still exists and later tests do not inherit its path.
    ~RegistryStreamTest() override { SetRegistryBase(""); }
    std::unique_ptr<TINIStream> Open(const std::string& key, const std::string& computer = "") {
        // The key path takes the place that a file name has for the file stream.
        return CreateStream(computer, key, "Registry");
    }
    // A hive lies at base folder, computer name, then the root's name with ".reg", for example
    // HKEY_CURRENT_USER.reg.
    std::string Hive(const char* root) { return (dir.Path() / ComputerName() / (std::string(root) + ".reg")).string(); }

    norvane::test::TempDir dir;
};

}  // namespace

TEST_F(RegistryStreamTest, RootNamesAndBaseKeys) {
    // The text before the first backslash picks the root, whatever its case, and is cut from the
    // base key. Without a root name HKEY_CURRENT_USER is used. With a leading backslash the root
    // is still recognised but stays in the base key, so "\HKEY_USERS\X" ends up as
    // HKEY_USERS\HKEY_USERS\X.
    struct Case {
        const char* fileName;
        TRootKey root;
        const char* base;
        const char* hive;
        const char* section;
    } cases[] = {
        {"HKEY_LOCAL_MACHINE\\Software\\Acme", HKEY_LOCAL_MACHINE, "Software\\Acme", "HKEY_LOCAL_MACHINE",
         "[HKEY_LOCAL_MACHINE\\Software\\Acme\\S]"},
        {"hkey_local_machine\\Software\\Acme", HKEY_LOCAL_MACHINE, "Software\\Acme", "HKEY_LOCAL_MACHINE",
         "[HKEY_LOCAL_MACHINE\\Software\\Acme\\S]"},
        {"Software\\Acme", HKEY_CURRENT_USER, "Software\\Acme", "HKEY_CURRENT_USER", "[HKEY_CURRENT_USER\\Software\\Acme\\S]"},
        {"HKEY_CURRENT_USER\\Software\\Tools\\", HKEY_CURRENT_USER, "Software\\Tools\\", "HKEY_CURRENT_USER",
         "[HKEY_CURRENT_USER\\Software\\Tools\\S]"},
        {"\\HKEY_USERS\\X", HKEY_USERS, "HKEY_USERS\\X", "HKEY_USERS", "[HKEY_USERS\\HKEY_USERS\\X\\S]"},
    };
    for (const Case& c : cases) {
        auto s = Open(c.fileName);
        // RootKey() and the base key are read from the registry class, so the stream has to be
        // cast first.
        auto* reg = dynamic_cast<TINIStreamRegistry*>(s.get());
        ASSERT_TRUE(reg);
        EXPECT_EQ(reg->RootKey(), c.root) << c.fileName;
        EXPECT_EQ(reg->FileName(), c.base) << c.fileName;
        EXPECT_EQ(reg->GetDestination(), "Registry");
        s->WriteString("S", "k", "v");
        s->Commit();
        // Looking for the header and the value as one text proves that the value lies directly
        // under that key.
        EXPECT_NE(ReadFile(Hive(c.hive)).find(std::string(c.section) + "\n\"k\"=\"v\"\n"), std::string::npos) << c.fileName;
        // The base "Software\Tools\" already ends in a backslash, so joining the section must not
        // add another.
        EXPECT_EQ(ReadFile(Hive(c.hive)).find("\\\\"), std::string::npos) << "no doubled backslash";
    }
}

TEST_F(RegistryStreamTest, ValuesAreUnquotedStringsAndNumbersGiveTheDefault) {
    auto s = Open("Software\\Acme");
    s->WriteText("S", "text", "  two  ");
    s->WriteInteger("S", "n", -7);
    // The blanks survive without quotes here, because the registry format marks where a text
    // begins and ends.
    EXPECT_EQ(s->ReadText("S", "text", ""), "  two  ");
    EXPECT_EQ(s->ReadString("s", "N", ""), "-7");
    EXPECT_EQ(s->ReadInteger("S", "n", 0), -7);
    EXPECT_EQ(s->ReadString("S", "missing", "def"), "def");
    EXPECT_EQ(s->ReadString("Missing", "x", "def"), "def");
    s->Commit();
    // Reaches the registry object beneath the stream, to store a value of a type that the stream's
    // own WriteInteger does not produce.
    auto* reg = dynamic_cast<TINIStreamRegistry*>(s.get())->Registry();
    // The leading backslash makes the path start at the root and not at the key that is open;
    // false means the key is not created.
    reg->OpenKey("\\Software\\Acme\\S", false);
    reg->WriteInteger("number", 31);  // a registry number, not text
    reg->WriteString("hex", "0x1F");
    // A value of number type is not converted: both reads give their default. The text "0x1F"
    // below is parsed and gives 31.
    EXPECT_EQ(s->ReadInteger("S", "number", 5), 5);
    EXPECT_EQ(s->ReadString("S", "number", "def"), "def");
    EXPECT_EQ(s->ReadInteger("S", "hex", 5), 31);
}

TEST_F(RegistryStreamTest, ListsShrinkAndEmptyListsDeleteTheKey) {
    auto s = Open("Software\\Acme");
    TStringList five;
    for (const char* item : {"a", "b", "c", "d", "e"}) five.Add(item);
    EXPECT_EQ(s->WriteList("L", &five, 3), 5);
    s->WriteString("L", "extra", "kept");
    TStringList two;
    two.Add("x");
    two.Add("y");
    // Going from five items to two must also remove 2, 3 and 4, or they would linger as stale
    // items. Other values such as extra stay, whereas the file stream clears the whole section.
    EXPECT_EQ(s->WriteList("L", &two, 0), 2);
    TStringList names;
    s->ReadSection("L", &names);
    // Last comes after extra because it is removed and written anew. Selected is missing because a
    // selection of 0 is not stored.
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"0", "1", "extra", "Last"}));
    TStringList items;
    int32_t selected = 9;
    EXPECT_EQ(s->ReadList("L", &items, selected), 1);
    EXPECT_EQ(items.ToVector(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(selected, 0);

    TStringList empty;
    // An empty list deletes the key itself, so extra goes with it and no section is left to list.
    EXPECT_EQ(s->WriteList("L", &empty, 0), 0);
    TStringList subs;
    s->ReadSubSections("", &subs);
    EXPECT_EQ(subs.Count(), 0);
    // A missing list is told from a stored one by the result -1, with the selection set to -1 as
    // well.
    EXPECT_EQ(s->ReadList("L", &items, selected), -1);
    EXPECT_EQ(selected, -1);
}

TEST_F(RegistryStreamTest, ListValueOfTheWrongTypeRaises) {
    auto s = Open("Software\\Acme");
    auto* reg = dynamic_cast<TINIStreamRegistry*>(s.get())->Registry();
    reg->OpenKey("\\Software\\Acme\\L", true);
    // Last is stored as a number where the list format has text. ReadList raises on that, although
    // ReadInteger would quietly give its default.
    reg->WriteInteger("Last", 2);
    TStringList items;
    int32_t selected;
    EXPECT_THROW(s->ReadList("L", &items, selected), ERegistryException);
}

TEST_F(RegistryStreamTest, SectionsEraseCopyAndListing) {
    auto s = Open("Software\\Acme");
    s->WriteString("A", "k", "1");
    s->WriteString("A\\x", "j", "2");
    s->WriteString("C", "k", "old");
    // Copying onto an existing key does nothing here, whereas the file stream merges the two
    // sections.
    s->CopySection("A", "C");
    EXPECT_EQ(s->ReadString("C", "k", ""), "old") << "an existing destination is left alone";
    s->CopySection("A", "B");
    EXPECT_EQ(s->ReadString("B\\x", "j", ""), "2");
    EXPECT_EQ(s->ReadString("A", "k", ""), "1");
    TStringList subs;
    subs.Add("stale");
    s->ReadSubSections("", &subs);
    // "stale" is gone because the list is emptied first. The names come in order of creation, not
    // sorted: C was written before B was copied.
    EXPECT_EQ(subs.ToVector(), (std::vector<std::string>{"A", "C", "B"}));
    TStringList keys;
    keys.Add("kept");
    // Unlike ReadSubSections, and unlike the file stream, reading a missing section leaves the
    // list as it was.
    s->ReadSection("Nothing", &keys);
    EXPECT_EQ(keys.ToVector(), (std::vector<std::string>{"kept"}));
    // Case is ignored and the keys below go too, so A\x is gone as well.
    s->EraseSection("a");
    EXPECT_EQ(s->ReadString("A\\x", "j", "gone"), "gone");
    s->DeleteKey("B", "k");
    EXPECT_EQ(s->ReadString("B", "k", "gone"), "gone");
}

TEST_F(RegistryStreamTest, ReadPassesWriteNothing) {
    {
        auto s = Open("Software\\Acme");
        EXPECT_EQ(s->ReadString("S", "k", "d"), "d");
        TStringList l;
        int32_t sel;
        s->ReadList("L", &l, sel);
        // A commit after reads alone must not create the hive file, not even for keys that were
        // asked for and not found.
        s->Commit();
    }
    EXPECT_FALSE(std::filesystem::exists(Hive("HKEY_CURRENT_USER")));
}

TEST_F(RegistryStreamTest, UnknownRemoteComputerFailsClearlyAndWritesNothing) {
    try {
        // The failure must come when the stream is created, before there is anything to commit.
        // FAIL() reports the case where nothing is thrown.
        Open("Software\\Acme", "faraway");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_NE(e.Message().find("faraway"), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / ComputerName()));
    // Naming the own computer is the same as naming none.
    auto local = Open("Software\\Acme", ComputerName());
    local->WriteString("S", "k", "v");
    local->Commit();
    EXPECT_TRUE(std::filesystem::exists(Hive("HKEY_CURRENT_USER")));
}

// A damaged count in a stored list, on both back-ends: the items that are there are read,
// nothing is made up, and nothing unbounded is allocated.
TEST_F(RegistryStreamTest, ListCountsAreTrustedOnlyAsFarAsTheItemsGo) {
    // What the cases fix: a count that is too large stops at the items present; a gap reads as an
    // empty text, so 0 and 2 give "a", "", "c"; a missing tail is dropped; a negative count gives
    // no items; and items beyond the count are ignored. With a lone item at 1999999999 the read
    // ends after two empty texts and does not walk up to it.
    struct Case {
        const char* last;
        const char* items;  // "name=value" pairs, ";" between
        std::vector<std::string> expected;
    } cases[] = {
        {"2000000000", "0=a;1=b", {"a", "b"}},
        {"2000000000", "1999999999=z", {"", ""}},
        {"3", "0=a;2=c", {"a", "", "c"}},
        {"3", "0=a", {"a"}},
        {"-5", "0=a", {}},
        {"2", "0=a;1=b;2=stale", {"a", "b"}},
    };
    std::filesystem::create_directories(dir.Path() / ComputerName());
    for (const Case& c : cases) {
        std::string ini = "[L]\nLast=" + std::string(c.last) + "\n";
        std::string reg = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Acme\\L]\n\"Last\"=\"" + std::string(c.last) + "\"\n";
        std::string items = c.items;
        for (size_t pos = 0; pos < items.size();) {
            // When no ";" is left, find gives npos and min turns it into the length. For "0=a;1=b"
            // end is 3 and then 7; pos becomes 8 and the loop stops.
            size_t end = std::min(items.find(';', pos), items.size());
            std::string pair = items.substr(pos, end - pos);
            size_t eq = pair.find('=');
            ini += pair + "\n";
            reg += "\"" + pair.substr(0, eq) + "\"=\"" + pair.substr(eq + 1) + "\"\n";
            pos = end + 1;
        }
        WriteFile(dir.File("list.ini"), ini);
        WriteFile(Hive("HKEY_CURRENT_USER"), reg);
        // New streams are opened for each case, after both files are written, so nothing read for
        // an earlier case is reused.
        std::unique_ptr<TINIStream> streams[] = {CreateStream("", dir.File("list.ini"), "File"), Open("Software\\Acme")};
        for (auto& stream : streams) {
            TStringList list;
            int32_t selected = 0;
            int32_t last = stream->ReadList("L", &list, selected);
            EXPECT_EQ(list.ToVector(), c.expected) << c.last << " " << c.items << " " << stream->GetDestination();
            // The result is the last index, so an empty list has to give -1.
            EXPECT_EQ(last, static_cast<int32_t>(c.expected.size()) - 1);
        }
    }
}

TEST_F(RegistryStreamTest, AListRewriteRemovesOldItemsWhateverTheOldCountIs) {
    std::filesystem::create_directories(dir.Path() / ComputerName());
    // The old count is in turn a number, raw bytes, a text that is no number, and absent. The old
    // items 1 to 3 must go in each case, so the rewrite cannot rely on Last to find them.
    for (const char* last : std::initializer_list<const char*>{"dword:00000004", "hex:04,00", "\"x\"", nullptr}) {
        std::string reg = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Acme\\L]\n\"0\"=\"a\"\n\"1\"=\"b\"\n\"2\"=\"c\"\n"
                          "\"3\"=\"d\"\n\"other\"=\"kept\"\n";
        if (last) reg += "\"Last\"=" + std::string(last) + "\n";
        WriteFile(Hive("HKEY_CURRENT_USER"), reg);
        auto s = Open("Software\\Acme");
        TStringList one;
        one.Add("x");
        EXPECT_EQ(s->WriteList("L", &one, 0), 1);
        s->Commit();
        TStringList names;
        s->ReadSection("L", &names);
        // Only the numbered items and Last are replaced; "other" keeps its place and the new Last
        // follows it.
        EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"0", "other", "Last"})) << (last ? last : "no Last");
    }
}

// A list with an item no store can hold is refused whole, before anything of the stored
// list goes: the list stays as it was, byte for byte, in both stores, and the pass's
// commit writes nothing of the new one.
TEST_F(RegistryStreamTest, ARefusedListWriteLeavesTheStoredListAsItWas) {
    std::filesystem::create_directories(dir.Path() / ComputerName());
    WriteFile(dir.File("list.ini"), "[L]\n0=\"a\"\n1=\"b\"\nLast=2\nSelected=1\n");
    WriteFile(Hive("HKEY_CURRENT_USER"),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Acme\\L]\n\"0\"=\"a\"\n\"1\"=\"b\"\n\"Last\"=\"2\"\n\"Selected\"=\"1\"\n");
    // The files and the streams below are paired by index, so both arrays must keep the same
    // order.
    const std::string files[] = {dir.File("list.ini"), Hive("HKEY_CURRENT_USER")};
    std::unique_ptr<TINIStream> streams[] = {CreateStream("", files[0], "File"), Open("Software\\Acme")};
    for (int i = 0; i < 2; ++i) {
        const std::string before = ReadFile(files[i]);
        // The bad item is the second of three. A write that checked items as it went would already
        // have replaced the first when it raised.
        for (const char* bad : {"two\nlines", "a return\r"}) {
            TStringList items;
            items.Add("x");
            items.Add(bad);
            items.Add("y");
            EXPECT_THROW(streams[i]->WriteList("L", &items, 0), Exception) << files[i];
            // Committing after the refusal shows that no half-made change was left waiting in the
            // stream.
            streams[i]->Commit();
            EXPECT_EQ(ReadFile(files[i]), before) << files[i];
            TStringList list;
            int32_t selected = 0;
            // The same stream is asked again, so its own view of the list must be unchanged too,
            // not just the file.
            EXPECT_EQ(streams[i]->ReadList("L", &list, selected), 1);
            EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b"})) << files[i];
            EXPECT_EQ(selected, 1);
        }
    }
}

// A registry base folder that is a link, its folder moved and the link following: the next
// pass finds its keys where they are now and commits there.
TEST_F(RegistryStreamTest, ABaseFolderMovedWithItsLinkFollowingIsFoundWhereItIsNow) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.Path() / "v1" / ComputerName());
    // The link target is relative, so it is resolved against the folder that holds the link.
    fs::create_directory_symlink("v1", dir.Path() / "base");
    SetRegistryBase((dir.Path() / "base").string());
    {
        auto s = Open("Software\\Acme");
        s->WriteString("S", "k", "kept");
        s->Commit();
    }
    // It stays open during the move, so the next stream is created while one from the old place is
    // still alive.
    auto held = Open("Software\\Acme");  // a pass of before the move, still open
    EXPECT_EQ(held->ReadString("S", "k", "<def>"), "kept");
    fs::rename(dir.Path() / "v1", dir.Path() / "v2");
    // This removes the link and not the folder it points to, which frees the name for the new
    // link.
    fs::remove(dir.Path() / "base");
    fs::create_directory_symlink("v2", dir.Path() / "base");
    {
        auto s = Open("Software\\Acme");
        EXPECT_EQ(s->ReadString("S", "k", "<def>"), "kept");
        s->WriteString("S", "k", "new");
        EXPECT_NO_THROW(s->Commit());
    }
    EXPECT_NE(ReadFile((dir.Path() / "v2" / ComputerName() / "HKEY_CURRENT_USER.reg").string()).find("\"k\"=\"new\""),
              std::string::npos);
    // The commit must not have created the old folder again.
    EXPECT_FALSE(fs::exists(dir.Path() / "v1"));
}
