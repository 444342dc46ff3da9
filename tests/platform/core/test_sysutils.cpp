#include <gtest/gtest.h>

#include "norvane/platform/core/SysUtils.h"
#include "norvane/platform/core/Translate.h"

using namespace norvane;

TEST(Format, Directives) {
    struct Case {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* expected;
    } cases[] = {
        {"Stream [%s] not registered", {"Foo"}, "Stream [Foo] not registered"},
        {"$%.8x", {0x00FF8000}, "$00ff8000"},
        {"$%.8x", {-16777201}, "$ff00000f"},
        {"%d items, 100%%", {-3}, "-3 items, 100%"},
        {"[%5s|%-5s]", {"ab", "cd"}, "[   ab|cd   ]"},
        {"%03d/%X/%u", {7, 255, 4}, "007/FF/4"},
        {"%.2s", {"\xC5\xA0\xC5\xA1x"}, "\xC5\xA0\xC5\xA1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(Format, MissingOrWrongArgumentRaises) {
    EXPECT_THROW(Format("%s and %s", {"one"}), EConvertError);
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%q", {1}), EConvertError);
}

TEST(CaseFolding, NonAsciiLettersCompareWithoutCase) {
    EXPECT_TRUE(SameText("\xC5\xA0kola", "\xC5\xA1KOLA"));            // Škola / šKOLA
    EXPECT_TRUE(SameText("\xCE\xA3\xCE\xA9", "\xCF\x83\xCF\x89"));    // ΣΩ / σω
    EXPECT_TRUE(SameText("\xD0\x96\xD0\x96", "\xD0\xB6\xD0\xB6"));    // ЖЖ / жж
    EXPECT_FALSE(SameText("a", "\xC3\xA1"));                          // a / á
    EXPECT_EQ(AnsiLowerCase("\xC3\x84pfel ABC"), "\xC3\xA4pfel abc"); // Äpfel
    EXPECT_LT(CompareText("apple", "Banana"), 0);
    EXPECT_GT(CompareStr("apple", "Banana"), 0);
}

TEST(CaseFolding, InvalidBytesAreKeptAndNeverEqualValidLetters) {
    std::string invalid = "A\xC3";  // a lead byte with nothing after it
    EXPECT_EQ(AnsiLowerCase(invalid), "a\xC3");
    EXPECT_FALSE(SameText("\xC3", "\xC3\x83"));  // the lone byte is not the letter Ã
    EXPECT_TRUE(SameText("x\xFF", "X\xFF"));
    EXPECT_EQ(Utf8Length("\xFF\xFE" "ab\xC5\xA0"), 5u);
}

// Names and values are checked a word at a time: a byte sought must be found at every
// place, across the word boundaries and in the short tails, and nothing else taken for it.
TEST(HasAnyByte, FindsTheBytesSoughtAtEveryPlaceOfEveryLength) {
    for (size_t length = 0; length <= 25; ++length) {
        const std::string clean(length, 'a');
        EXPECT_FALSE(HasAnyByte(clean, '\n', '\r', '=')) << length;
        for (size_t at = 0; at < length; ++at)
            for (char sought : {'\n', '\r', '='}) {
                std::string text = clean;
                text[at] = sought;
                EXPECT_TRUE(HasAnyByte(text, '\n', '\r', '=')) << length << " " << at << " " << int(sought);
                // Bytes next to those sought, and high bytes, are not they.
                text[at] = static_cast<char>(sought + 1);
                EXPECT_FALSE(HasAnyByte(text, '\n', '\r', '=')) << length << " " << at;
                text[at] = static_cast<char>(sought | 0x80);
                EXPECT_FALSE(HasAnyByte(text, '\n', '\r', '=')) << length << " " << at;
            }
    }
    EXPECT_FALSE(HasAnyByte(std::string_view("ab\0cd", 5), '\n', '\r', ']'));
    EXPECT_TRUE(HasLineBreak("value\r"));
    EXPECT_FALSE(HasLineBreak("Ünïcode värde"));
}

// Placeholders go where the (translated) text puts them, whatever their order; one without
// an argument stays; an argument's own "%1" is never read again.
TEST(FillArgs, PutsEachArgumentWhereItsNumberStands) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    } cases[] = {
        {"Unable to write to %1", {"a.ini"}, "Unable to write to a.ini"},
        {"%2 nimmt Zahlen wie %1", {"2,5", "Breite"}, "Breite nimmt Zahlen wie 2,5"},
        {"%1 and %3", {"a"}, "a and %3"},
        {"100% of %1", {"%1%2"}, "100% of %1%2"},
        {"%", {}, "%"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillArgs(c.pattern, c.args), c.filled) << c.pattern;
}
