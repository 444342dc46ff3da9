/*
 * Writes, seeks and reads back text through a memory stream, then passes a file between two stream
 * kinds and checks the error for a missing one.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "norvane/platform/core/Streams.h"

using namespace norvane;

TEST(Streams, MemoryStreamReadsWritesAndSeeks) {
    TMemoryStream m;
    m.WriteString("hello world");
    EXPECT_EQ(m.Size(), 11);
    m.SetPosition(6);
    EXPECT_EQ(m.ReadAll(), "world");
    // Position 11 - 5 = 6: six bytes overwrite "world" and grow the stream to 12.
    m.Seek(-5, soEnd);
    m.WriteString("there!");
    EXPECT_EQ(m.View(), "hello there!");
    char buf[4];
    m.SetPosition(10);
    EXPECT_THROW(m.ReadBuffer(buf, 4), EReadError);
}

TEST(Streams, FileStreamRoundTripAndOpenError) {
    test::TempDir dir;
    std::string name = dir.File("data.bin");
    {
        TFileStream f(name, fmCreate);
        // The explicit length 3 keeps the zero byte inside.
        f.WriteString(std::string("a\0b", 3));
    }
    TMemoryStream m;
    m.LoadFromFile(name);
    EXPECT_EQ(m.View(), std::string_view("a\0b", 3));
    try {
        TFileStream missing(dir.File("missing"), fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.Message().find("missing"), std::string::npos);
    }
}
