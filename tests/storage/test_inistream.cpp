/*
 * Checks the INI file stream by comparing the file's exact bytes and by reading values back. Tests
 * put a file in place with WriteFile or through the stream, run operations on it, and commit where
 * the file itself is to be examined. Several expectations differ from those for the registry
 * stream, so a change to behaviour shared by both has to be tried against both sets. The last test
 * shows the base class raising for the operations it is asked to do.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/model/INIDecl.h"
#include "norvane/storage/INIStream.h"

using namespace norvane;
using test::ReadFile;
using test::WriteFile;

namespace {

class FileStreamTest : public ::testing::Test {
protected:
    // A second Open() makes a new stream on the same path, so it sees what was committed and not
    // what the first stream still holds.
    std::unique_ptr<TINIStream> Open() { return std::make_unique<TINIStreamFile>("", file); }
    test::TempDir dir;
    // Must stay declared after dir, because its initializer calls dir.File() and members are built
    // in declaration order.
    std::string file = dir.File("store.ini");
};

std::vector<std::string> Lines(const TStrings& s) { return s.ToVector(); }

}  // namespace

TEST_F(FileStreamTest, TextKeepsBlanksStringDoesNot) {
    auto s = Open();
    EXPECT_EQ(s->GetDestination(), "File");
    s->WriteText("S", "text", "  two  ");
    s->WriteString("S", "string", "  two  ");
    s->Commit();
    // WriteText puts quotes round the value and WriteString does not, so the bare blanks are lost
    // when ReadString trims them.
    EXPECT_EQ(ReadFile(file), "[S]\ntext=\"  two  \"\nstring=  two  \n");
    auto r = Open();
    EXPECT_EQ(r->ReadText("S", "text", ""), "  two  ");
    EXPECT_EQ(r->ReadString("S", "string", ""), "two");
    EXPECT_EQ(r->ReadString("S", "missing", "def"), "def");
}

TEST_F(FileStreamTest, IntegersAsText) {
    WriteFile(file, "[S]\nh=0x1F\nbad=12abc\n");
    auto s = Open();
    EXPECT_EQ(s->ReadInteger("S", "h", 0), 31);
    // Digits followed by letters do not count as a number: "12abc" gives the default 7, not 12.
    EXPECT_EQ(s->ReadInteger("S", "bad", 7), 7);
    EXPECT_EQ(s->ReadInteger("S", "none", 7), 7);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value has
    // no plain literal.
    s->WriteInteger("S", "n", -2147483647 - 1);
    EXPECT_EQ(s->ReadString("S", "n", ""), "-2147483648");
}

TEST_F(FileStreamTest, StoredListFormatByteForByte) {
    WriteFile(file, "[L]\nstale=1\nSelected=4\n");
    {
        auto s = Open();
        TStringList items;
        items.Add("one");
        items.Add(" two ");
        items.Add("th\"ree");
        // The old keys go, stale and Selected included. Last stores the count, 3, and a selection
        // of 0 is not written.
        EXPECT_EQ(s->WriteList("L", &items, 0), 3);
        s->Commit();
    }
    EXPECT_EQ(ReadFile(file), "[L]\n0=\"one\"\n1=\" two \"\n2=\"th\"ree\"\nLast=3\n");
    {
        auto s = Open();
        TStringList items;
        items.Add("existing");
        int32_t selected = -9;
        // ReadList returns the last index, 2, not the count. It appends to what the list holds,
        // and a missing Selected reads as 0.
        EXPECT_EQ(s->ReadList("L", &items, selected), 2);
        EXPECT_EQ(selected, 0);
        EXPECT_EQ(Lines(items), (std::vector<std::string>{"existing", "one", " two ", "th\"ree"}));
        items.Delete(0);
        EXPECT_EQ(s->WriteList("L", &items, 2), 3);
        s->Commit();
    }
    EXPECT_EQ(ReadFile(file), "[L]\n0=\"one\"\n1=\" two \"\n2=\"th\"ree\"\nLast=3\nSelected=2\n");
}

TEST_F(FileStreamTest, EmptyListErasesTheSectionButNotItsChildren) {
    WriteFile(file, "[L]\n0=\"a\"\nLast=1\n[L\\child]\nk=v\n");
    auto s = Open();
    TStringList empty;
    // With no items the section's own keys go and the selection of 3 is not stored.
    EXPECT_EQ(s->WriteList("L", &empty, 3), 0);
    s->Commit();
    EXPECT_EQ(ReadFile(file), "[L\\child]\nk=v\n");
    TStringList items;
    int32_t selected = 0;
    EXPECT_EQ(s->ReadList("L", &items, selected), -1);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(FileStreamTest, ReadListFiresOneChange) {
    WriteFile(file, "[L]\n0=a\n1=b\nLast=2\n");
    auto s = Open();
    TStringList items;
    int changes = 0;
    items.SetOnChange([&](TObject*) { ++changes; });
    int32_t selected;
    s->ReadList("L", &items, selected);
    // Two items are loaded but the handler runs once, so a listener is not called for every line.
    EXPECT_EQ(changes, 1);
}

TEST_F(FileStreamTest, EraseSectionTakesItsSubSections) {
    WriteFile(file, "[A]\nk=1\n[A\\B]\nk=2\n[a\\b\\c]\nk=3\n[AB]\nk=4\n[Z]\nk=5\n");
    auto s = Open();
    // The match ignores case and needs a backslash after the name: [a\b\c] goes, [AB] stays.
    s->EraseSection("A");
    s->Commit();
    EXPECT_EQ(ReadFile(file), "[AB]\nk=4\n[Z]\nk=5\n");
}

TEST_F(FileStreamTest, ReadSubSections) {
    WriteFile(file, "[A]\nk=1\n[A\\x]\nk=1\n[A\\x\\y]\nk=1\n[A\\z]\nk=1\n[AB\\q]\nk=1\n[\xC5\xA0\\w]\nk=1\n");
    auto s = Open();
    TStringList names;
    s->ReadSubSections("a", &names);
    // The empty name stands for [A] itself. Deeper sections count under their first part, so A\x
    // and A\x\y give one "x".
    EXPECT_EQ(Lines(names), (std::vector<std::string>{"", "x", "z"}));
    TStringList top;
    s->ReadSubSections("", &top);
    // "AB" is listed although only [AB\q] exists.
    EXPECT_EQ(Lines(top), (std::vector<std::string>{"A", "AB", "\xC5\xA0"}));
    TStringList nonAscii;
    s->ReadSubSections("\xC5\xA1", &nonAscii);  // š finds Š\w
    EXPECT_EQ(Lines(nonAscii), (std::vector<std::string>{"w"}));
}

TEST_F(FileStreamTest, CopySectionWithChildren) {
    WriteFile(file, "[A]\nk=1\nplain=a b\n[A\\x]\nj=2\n[C]\nk=old\nkeep=me\n");
    auto s = Open();
    // Copying merges into an existing section: k is replaced and keep stays.
    s->CopySection("A", "C");
    // The destination lies inside the source, so the copy must not pick up the sections it is
    // writing.
    s->CopySection("A", "A\\copy");
    s->Commit();
    auto r = Open();
    EXPECT_EQ(r->ReadString("A", "k", ""), "1");
    EXPECT_EQ(r->ReadString("C", "k", ""), "1");
    EXPECT_EQ(r->ReadString("C", "keep", ""), "me");
    EXPECT_EQ(r->ReadString("C\\x", "j", ""), "2");
    EXPECT_EQ(r->ReadString("A\\copy\\x", "j", ""), "2");
    TStringList names;
    r->ReadSubSections("A\\copy", &names);
    EXPECT_EQ(Lines(names), (std::vector<std::string>{"", "x"})) << "the copy was not copied into itself";
    // Copied values are written with quotes, while the untouched keep line stays as it was.
    EXPECT_NE(ReadFile(file).find("[C]\nk=\"1\"\nkeep=me\nplain=\"a b\"\n"), std::string::npos);
}

TEST_F(FileStreamTest, ReadSectionAndDeleteKey) {
    WriteFile(file, "[S]\nb=1\na=2\n");
    auto s = Open();
    TStringList keys;
    keys.Add("stale");
    // The list is emptied first, so "stale" is gone. A missing section empties it too, as the last
    // read below shows.
    s->ReadSection("s", &keys);
    EXPECT_EQ(Lines(keys), (std::vector<std::string>{"b", "a"}));
    s->DeleteKey("S", "B");
    s->DeleteKey("S", "none");
    s->DeleteKey("none", "none");
    s->ReadSection("S", &keys);
    EXPECT_EQ(Lines(keys), (std::vector<std::string>{"a"}));
    s->ReadSection("missing", &keys);
    EXPECT_EQ(keys.Count(), 0);
}

TEST(AbstractStream, EveryOperationRaisesTheAbstractError) {
    TINIStream s("", "x");
    TStringList list;
    int32_t selected;
    EXPECT_THROW(s.GetDestination(), EAbstractError);
    EXPECT_THROW(s.ReadString("a", "b", ""), EAbstractError);
    EXPECT_THROW(s.WriteText("a", "b", ""), EAbstractError);
    EXPECT_THROW(s.ReadList("a", &list, selected), EAbstractError);
    EXPECT_THROW(s.CopySection("a", "b"), EAbstractError);
}
