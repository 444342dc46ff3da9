/*
 * Checks the registry that turns a word into a stream class and a directory flag, and then the
 * table of messages. Lookups ignore case, and an unknown word falls back to the file stream. The
 * registry outlives a single test: what one test registers stays for those that follow, so the
 * expected positions count from the built-in entries. Classes are compared by address, which works
 * because ClassType() returns one object per class.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/model/INISec.h"

using namespace norvane;

namespace {

// A second back-end, to see registration and lookup by word.
class TMemoStream : public TINIStreamFile {
public:
    using TINIStreamFile::TINIStreamFile;
    static const TINIStreamClass& ClassType() {
        // A local static is built on the first call and keeps its address, which the lookups below
        // compare.
        static const TINIStreamClass type{"TMemoStream", [](const std::string& c, const std::string& f) {
                                              // CreateStream reaches this factory through the
                                              // registry; the second string comes back as
                                              // FileName().
                                              return std::unique_ptr<TINIStream>(new TMemoStream(c, f));
                                          }};
        return type;
    }
    std::string GetDestination() const override { return "Memo"; }
};

}  // namespace

TEST(StreamRegistry, FileIsRegisteredAndIsTheFallback) {
    EXPECT_TRUE(IsStreamRegistered("file"));
    EXPECT_FALSE(IsStreamRegistered("Carrier pigeon"));
    EXPECT_EQ(&StreamClassByName("FILE"), &TINIStreamFile::ClassType());
    EXPECT_EQ(&StreamClassByName("Carrier pigeon"), &TINIStreamFile::ClassType());
    EXPECT_TRUE(StreamUsesDirectories("File"));
    EXPECT_TRUE(StreamUsesDirectories("unknown")) << "the first registration's flag";
    EXPECT_EQ(&StreamClassByName("registry"), &TINIStreamRegistry::ClassType());
    EXPECT_FALSE(StreamUsesDirectories("REGISTRY"));
    // The index goes by class name, not by word.
    EXPECT_EQ(StreamRegistry().IndexOf("TINIStreamRegistry"), 1);
}

TEST(StreamRegistry, RegistrationRules) {
    // The file class already has its word and flag; this call must change neither.
    RegisterStream("Another word", TINIStreamFile::ClassType(), false);
    EXPECT_FALSE(IsStreamRegistered("Another word")) << "a class is registered once, under its first word";
    EXPECT_TRUE(StreamUsesDirectories("File"));

    RegisterStream("Memo", TMemoStream::ClassType(), false);
    // Ignored as well: the flag stays false from the first call.
    RegisterStream("Memo", TMemoStream::ClassType(), true);
    EXPECT_EQ(&StreamClassByName("memo"), &TMemoStream::ClassType());
    EXPECT_FALSE(StreamUsesDirectories("MEMO"));
    // Index 2 also shows that "Another word" took no place in the list.
    EXPECT_EQ(StreamRegistry().IndexOf("TMemoStream"), 2);

    test::TempDir dir;
    auto stream = CreateStream("", dir.File("x.ini"), "Memo");
    EXPECT_EQ(stream->GetDestination(), "Memo");
    EXPECT_EQ(stream->FileName(), dir.File("x.ini"));

    try {
        RegisterStream("Abstract", TINIStream::ClassType(), true);
        FAIL();
    } catch (const Exception& e) {
        // The message names the class, not the word "Abstract".
        EXPECT_EQ(e.Message(), "Cannot register stream [TINIStream]");
    }
}

TEST(Messages, TableAndFormatting) {
    EXPECT_EQ(FmtLoadStr(SINIStreamNotRegistered, "Tape"), "Stream [Tape] not registered");
    EXPECT_EQ(FmtLoadStr(SINIFieldNotFound, "Speed"), "Field not found Speed");
    EXPECT_EQ(FmtLoadStr(SINIPureVirtualCall, "GetWinControl"), "PVF [GetWinControl] called");
    EXPECT_EQ(LoadResString(SINISectionIndexOutOfRange), "Section index out of range");
    // Without formatting, the placeholder stays in the text; an unknown number gives an empty
    // string.
    EXPECT_EQ(LoadResString(SINIDuplicateEntryName), "Duplicate entry name [%s] !");
    EXPECT_EQ(LoadResString(12345), "");
    EXPECT_EQ(UntitledName, "Untitled");
    EXPECT_TRUE(RenameComponents && WarnDuplicateNames);
    EXPECT_EQ(SearchFormClass, nullptr);
}
