/*
 * Fixes the exact results of the conversions between values and text: floats, integers, number
 * patterns, dates and colour names. Float and date conversions take their separators from a
 * settings value that the test passes in, so the same numbers run once with a decimal point and
 * once with a decimal comma. The tests share no state. The last test repeats a selection of the
 * conversions while the C library's locale is switched, where a result that leaned on the process
 * locale would show.
 */
#include <gtest/gtest.h>

#include "RealLocales.h"
#include "norvane/platform/core/Conversions.h"

using namespace norvane;

namespace {
// The cases rely on these defaults: a decimal point, a comma between thousands and the month
// before the day, so 5 March 2024 is 3/5/2024.
TFormatSettings Dot() { return TFormatSettings{}; }
TFormatSettings Comma() {
    TFormatSettings fs;
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    fs.DateSeparator = '.';
    // The slash stands for DateSeparator, so the result is 05.03.2024 and not 05/03/2024.
    fs.ShortDateFormat = "dd/mm/yyyy";
    return fs;
}
}  // namespace

// At most 15 significant digits are written. 99999999999999.9 has just 15 and stays plain, while
// 999999999999999.9 rounds up to a number of 16 digits and so changes to 1E15.
TEST(Conversions, GeneralFloatFormat) {
    struct Case {
        double value;
        const char* dot;
        const char* comma;
    } cases[] = {
        {0, "0", "0"},          {3.14159, "3.14159", "3,14159"}, {-2.5, "-2.5", "-2,5"},
        {1e20, "1E20", "1E20"}, {1.5e-7, "1.5E-7", "1,5E-7"},    {123456789012345.0, "123456789012345", "123456789012345"},
        {0.1, "0.1", "0,1"},    {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        // Rounded to 15 digits before the notation is chosen, never truncated.
        {999999999999999.9, "1E15", "1E15"},    {99999999999999.9, "99999999999999.9", "99999999999999,9"},
        {999999999999999.0, "999999999999999", "999999999999999"}, {1e15, "1E15", "1E15"},
        // Plain down to the fifth decimal, E notation below it.
        {0.0000123456789012345, "0.0000123456789012345", "0,0000123456789012345"},
        {-0.0000987654321098765, "-0.0000987654321098765", "-0,0000987654321098765"},
        {0.00000999999999999999, "9.99999999999999E-6", "9,99999999999999E-6"},
        {0.000123456789012345, "0.000123456789012345", "0,000123456789012345"},
        {0.0001, "0.0001", "0,0001"},           {0.00001, "0.00001", "0,00001"},
        {0.000099999999999999999, "0.0001", "0,0001"}, {-1.25e-300, "-1.25E-300", "-1,25E-300"},
        {1.7976931348623157e308, "1.79769313486232E308", "1,79769313486232E308"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"}, {100, "100", "100"}, {-0.5, "-0.5", "-0,5"},
        {123456.789, "123456.789", "123456,789"}, {1e14, "100000000000000", "100000000000000"},
    };
    for (const Case& c : cases) {
        // The two results may differ in the decimal separator alone: general format groups no
        // thousands, even in 123456789012345.
        EXPECT_EQ(FloatToStr(c.value, Dot()), c.dot);
        EXPECT_EQ(FloatToStr(c.value, Comma()), c.comma);
    }
}

// In a pattern 0 forces a digit and # drops a missing one, so 0.5 under #.## has no leading zero.
// Semicolons part the sections for positive, negative and zero values; the negative section gets
// the number without its sign, so -2 gives (2.0). A half rounds up: 2.5 gives 3, not the even 2.
// An empty pattern falls back to the general form.
TEST(Conversions, NumberFormatPatterns) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"0.00", 3.14159, "3.14"},          {"0.00", -3.14159, "-3.14"},   {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#.##", 0.5, ".5"},                {"000", 7, "007"},              {"0.0##", 2.5, "2.5"},
        {"0.00E+00", 12345, "1.23E+04"},    {"0.0e-0", 0.00012, "1.2e-4"},  {"0.00 'km'", 3.5, "3.50 km"},
        {"0.0;(0.0);'zero'", -2, "(2.0)"},  {"0.0;(0.0);'zero'", 0, "zero"}, {"0", 2.5, "3"},
        {"", 1.25, "1.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value, Dot()), c.expected) << c.format;
    // The comma and the point in a pattern are placeholders; the settings decide which characters
    // take their places.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, Comma()), "1.234,50");
}

TEST(Conversions, TextToNumbers) {
    double v = -1;
    EXPECT_TRUE(TryStrToFloat(" 3.14 ", v, Dot()));
    EXPECT_DOUBLE_EQ(v, 3.14);
    EXPECT_TRUE(TryStrToFloat("-1,5e3", v, Comma()));
    EXPECT_DOUBLE_EQ(v, -1500);
    EXPECT_TRUE(TryStrToFloat("1e-400", v, Dot())) << "too small is read as the nearest double";
    EXPECT_EQ(v, 0);
    // Too large a number is refused instead of becoming infinity, unlike the too small one above.
    for (const char* bad : {"1e400", "-1e400", "1e99999", "inf", "nan", "INF", "NAN"})
        EXPECT_FALSE(TryStrToFloat(bad, v, Dot())) << bad;
    // The point groups thousands here, so 1.5, 1.23 and 1.2345 fail on a group of one, two or four
    // digits, and 1234.567 on a leading group of four.
    for (const char* bad : {"", "abc", "1.5", "1,2,3", "1e", "--1", "1.0x", "1.23", "1.2345", "1234.567", "1..234", "1.234.5"})
        EXPECT_FALSE(TryStrToFloat(bad, v, Comma())) << bad;
    // Thousands grouped as a page shows them, in whole groups of three.
    struct Grouped {
        const char* text;
        double value;
        bool comma;
    } grouped[] = {{"1.234,5", 1234.5, true}, {"-12.345.678", -12345678, true}, {"1,234.50", 1234.5, false},
                   {"999,999,999.5", 999999999.5, false}, {"1.000e3", 1e6, true}};
    for (const Grouped& g : grouped) {
        EXPECT_TRUE(TryStrToFloat(g.text, v, g.comma ? Comma() : Dot())) << g.text;
        EXPECT_EQ(v, g.value) << g.text;
    }
    EXPECT_FALSE(TryStrToFloat("1,234.5", v, StorageFormatSettings())) << "the stored form groups nothing";
    int32_t n = 0;
    EXPECT_TRUE(TryStrToInt(" 7", n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(TryStrToInt("$FF", n));
    EXPECT_EQ(n, 255);
    EXPECT_TRUE(TryStrToInt("-2147483648", n));
    // Blanks may lead an integer but not follow it, and 2147483648 is one past the largest
    // int32_t. Hexadecimal needs the $ sign here; 0x is not taken.
    for (const char* bad : {"7 ", "7.0", "abc", "", "2147483648", "0x1F"}) EXPECT_FALSE(TryStrToInt(bad, n)) << bad;
}

TEST(Conversions, Dates) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    int y, m, d;
    // From 1 January, 31 days lead to 1 February and 28 more to the 29th, which exists because
    // 2000 is a leap year.
    DecodeDate(36526 + 59, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20000229);
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5), Dot()), "3/5/2024");
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5), Comma()), "05.03.2024");
    double date = 0;
    EXPECT_TRUE(TryStrToDate("05.03.2024", date, Comma()));
    EXPECT_EQ(date, EncodeDate(2024, 3, 5));
    // These two cases mark the border for years of two digits: 49 is read as 2049, 50 as 1950.
    EXPECT_TRUE(TryStrToDate("1/2/49", date, Dot()));
    EXPECT_EQ(date, EncodeDate(2049, 1, 2));
    EXPECT_TRUE(TryStrToDate("1/2/50", date, Dot()));
    EXPECT_EQ(date, EncodeDate(1950, 1, 2));
    for (const char* bad : {"", "31.02.2024", "1.2.3.4", "a.b.c", "1..2024"}) EXPECT_FALSE(TryStrToDate(bad, date, Comma())) << bad;
}

TEST(Conversions, Colours) {
    int count = 0;
    ColorIdents(count);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(ColorToString(0xFF), "clRed");
    // A colour without a name becomes $ and eight hexadecimal digits, filled with zeros on the
    // left.
    EXPECT_EQ(ColorToString(0x123456), "$00123456");
    EXPECT_EQ(ColorToString(0xABCDEF), "$00ABCDEF");
    EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColorToString(clNone), "clNone");
    TColor c = 0;
    EXPECT_TRUE(TryStringToColor("CLRED", c));
    EXPECT_EQ(c, 0xFF);
    EXPECT_TRUE(TryStringToColor("$FF00", c));
    EXPECT_EQ(c, 0xFF00);
    EXPECT_TRUE(TryStringToColor("clInfoBk", c));
    // The literal does not fit a signed 32-bit integer, so it is cast to TColor before the
    // comparison.
    EXPECT_EQ(c, static_cast<TColor>(0x80000018));
    EXPECT_FALSE(TryStringToColor("reddish", c));
    EXPECT_FALSE(TryStringToColor("", c));
}

// The C library's locale, which the application object sets from the environment, changes
// no conversion: under a comma locale "2.5" is still 2.5, and 1.5 is never "1,,5".
TEST(Conversions, TheSameUnderEveryLocaleOfTheCLibrary) {
    if (!norvane::test::RealLocales::Missing().empty()) GTEST_SKIP() << norvane::test::RealLocales::Missing();
    for (const std::string& locale : norvane::test::RealLocales::kAll) {
        norvane::test::RealLocales::Scope under(locale);
        double v = 0;
        EXPECT_TRUE(TryStrToFloat("2.5", v, Dot())) << locale;
        EXPECT_EQ(v, 2.5) << locale;
        EXPECT_TRUE(TryStrToFloat("2,5", v, Comma())) << locale;
        EXPECT_EQ(v, 2.5) << locale;
        // This lies below the smallest normal double, about 2.2e-308, and must come back as the
        // same subnormal value, not as zero.
        EXPECT_TRUE(TryStrToFloat("-4.9e-310", v, Dot())) << locale;
        EXPECT_EQ(v, -4.9e-310) << locale;
        EXPECT_EQ(FloatToStr(1.5, Dot()), "1.5") << locale;
        EXPECT_EQ(FloatToStr(1.5, Comma()), "1,5") << locale;
        EXPECT_EQ(FloatToStr(-1.25e-7, Dot()), "-1.25E-7") << locale;
        EXPECT_EQ(FloatToStr(123456789012345.0, Dot()), "123456789012345") << locale;
        EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, Comma()), "1.234.567,89") << locale;
        EXPECT_EQ(FormatFloat("0.000E+00", 0.00012345, Dot()), "1.235E-04") << locale;
        // A one and 300 zeros make 301 characters: a plain pattern never changes to E notation by
        // itself.
        EXPECT_EQ(FormatFloat("0", 1e300, Dot()).size(), 301u) << locale;
        EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 7), Comma()), "07.03.2024") << locale;
    }
}
