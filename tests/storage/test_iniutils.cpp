/*
 * Checks the small text and number helpers with fixed inputs and results. The tests share no
 * state, and many cases sit at the edges: empty texts, counts of zero or below, missing separators
 * and characters longer than one byte.
 */
#include <gtest/gtest.h>

#include "norvane/storage/INIUtils.h"

using namespace norvane;

TEST(TextUtils, LimitValueCases) {
    // With equal limits of 5 just the upper one holds: 9 becomes 5 but 3 stays. With min above max
    // just the lower one holds: 3 becomes 5 but 100 stays. Two zeros leave 7 alone.
    struct Case {
        int32_t value, min, max, expected;
    } cases[] = {{7, 0, 0, 7},   {-3, 0, 10, 0}, {12, 0, 10, 10},  {3, 5, 5, 3},
                 {9, 5, 5, 5},   {3, 5, 2, 5},   {100, 5, 2, 100}, {-9, -5, -5, -9}};
    for (const Case& c : cases)
        EXPECT_EQ(LimitValue(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << " " << c.max;
}

TEST(TextUtils, Trimming) {
    EXPECT_EQ(TrimBlanks(" \t \t"), "");
    // A carriage return is not a blank, so it stays and protects the space before it.
    EXPECT_EQ(TrimBlanks("\t a b \r"), "a b \r");
    EXPECT_EQ(TrimRightBlanks("  x  "), "  x");
    EXPECT_EQ(TrimLeftBlanks("  x  "), "x  ");
}

TEST(TextUtils, PartsOfTexts) {
    EXPECT_EQ(TextBefore("abc", ':'), "abc");
    EXPECT_EQ(TextAfter("abc", ':'), "");
    EXPECT_EQ(TextAfter("a:b:c", ':'), "b:c");
    EXPECT_EQ(TextBefore("a:b:c", ':'), "a");
    // A negative count drops characters from the end: six less two leaves "abcd". RightText gives
    // an empty text instead.
    EXPECT_EQ(LeftText("abcdef", -2), "abcd");
    EXPECT_EQ(LeftText("abc", -5), "");
    EXPECT_EQ(LeftText("abc", 0), "");
    EXPECT_EQ(RightText("abc", 5), "abc");
    EXPECT_EQ(RightText("abcdef", 2), "ef");
    EXPECT_EQ(RightText("abc", -1), "");
    // Characters, not bytes: Š is one character.
    EXPECT_EQ(LeftText("\xC5\xA0" "abc", 2), "\xC5\xA0" "a");
    EXPECT_EQ(RightText("ab\xC5\xA0", 1), "\xC5\xA0");
    EXPECT_EQ(PadRightText('.', 2, "abc"), "abc");
    EXPECT_EQ(PadRightText('.', 5, "ab"), "ab...");
    EXPECT_EQ(Replicate(0, 'x'), "");
    EXPECT_EQ(Replicate(3, ' '), "   ");
    EXPECT_EQ(AlphaNumOnly("a_b c-9\xC5\xA0Z"), "abc9Z");
}

TEST(TextUtils, ExtractWord) {
    const std::string path = "\\HKEY_CURRENT_USER\\Software";
    // Separators at the start or in a row make no empty words, and word 0 is treated as word 1.
    EXPECT_EQ(ExtractWord(path, 1, "\\"), "HKEY_CURRENT_USER");
    EXPECT_EQ(ExtractWord(path, 2, "\\"), "Software");
    EXPECT_EQ(ExtractWord(path, 3, "\\"), "");
    EXPECT_EQ(ExtractWord("a,,b;c", 2, ",;"), "b");
    EXPECT_EQ(ExtractWord("a b", 0, " "), "a");
    EXPECT_EQ(ExtractWord("", 1, " "), "");
}

TEST(TextUtils, ComparisonsAndPaths) {
    EXPECT_TRUE(SameTextLower("Group\\SALES", "group\\sales"));
    EXPECT_TRUE(SameLeftText("Ports\\COM1", "ports\\x", 6));
    EXPECT_FALSE(SameLeftText("Ports\\COM1", "portsX", 6));
    // With -2 each text loses its last two characters: "abc" against "AB" differs, against "ABC"
    // it matches.
    EXPECT_TRUE(SameLeftText("abcXY", "ABCz", -2) == false);
    EXPECT_TRUE(SameLeftText("abcXY", "ABCzz", -2));
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(JoinPath("a", "x"), "a\\x");
    EXPECT_EQ(JoinPath("a\\", "x"), "a\\x");
    EXPECT_EQ(JoinPath("a", "\\x"), "a\\\\x") << "the name is not examined";
    EXPECT_EQ(JoinPath("a", ""), "a\\");
    EXPECT_EQ(IfInt(true, 1, 2), 1);
    EXPECT_EQ(IfStr(false, "a", "b"), "b");
    EXPECT_EQ(Max(-1, -2), -1);
    EXPECT_EQ(Min(-1, -2), -2);
}

TEST(TextUtils, CompressName) {
    // The first four characters, the last four and the length are joined and blanks dropped: "COM
    // 1" gives "COM", "OM1" and 5.
    EXPECT_EQ(CompressName("Serial port settings"), "Seriings20");
    EXPECT_EQ(CompressName("ab"), "abab2");
    EXPECT_EQ(CompressName(""), "0");
    EXPECT_EQ(CompressName("COM 1"), "COMOM15");
}
