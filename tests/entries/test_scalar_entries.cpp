/*
 * Drives the integer, colour, float, string, boolean and date entries directly, with no section or
 * store behind them. A value goes in through one accessor and comes out through another, so
 * conversions, bounds and defaults are checked together. Where it matters whether a set counts as
 * a change, a counter hooked to OnChange tells. The fixture resets the global format settings
 * first, because float and date texts depend on them.
 */
#include <gtest/gtest.h>

#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"

using namespace norvane;

namespace {

struct Changes {
    int count = 0;
    // The handler keeps a pointer to this counter, so the entry must not change once the counter
    // is gone. Sets made before the hook are not counted.
    void Watch(TINIField* f) {
        f->SetOnChange([this](TINIField*) { ++count; });
    }
};

class ScalarEntries : public ::testing::Test {
protected:
    ScalarEntries() { FormatSettings() = TFormatSettings{}; }
    // FloatTextsAndFormats switches the decimal separator to a comma; reloading the locale keeps
    // that from leaking into other tests.
    ~ScalarEntries() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }
};

}  // namespace

TEST_F(ScalarEntries, IntegerTextsAndBounds) {
    TINIEntryInteger e;
    e.SetDisplayLabel("Scroll speed");
    e.SetIMinValue(1);
    e.SetIMaxValue(12);
    std::string caption;
    e.GetCaption(caption);
    EXPECT_EQ(caption, "Scroll speed [1,12]");
    // A leading blank is accepted, a trailing one is not. The empty text follows "abc", which
    // already left 1, so the check with 9 below is what shows that it keeps the value.
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {{"20", 12}, {"abc", 1}, {"", 1}, {" 7", 7}, {"7 ", 1}, {"7.0", 1}, {"$A", 10}, {"0xA", 10}, {"-3", 1}};
    for (const Case& c : cases) {
        e.SetAsString(c.text);
        EXPECT_EQ(e.GetAsInteger(), c.expected) << "'" << c.text << "'";
    }
    e.SetAsString("9");
    Changes changes;
    changes.Watch(&e);
    e.SetAsString("");
    EXPECT_EQ(e.GetAsInteger(), 9) << "an empty text leaves the value";
    EXPECT_EQ(changes.count, 0);
    e.SetAsString("09");
    EXPECT_EQ(changes.count, 1) << "another form of the same number still changes";
    e.SetAsInteger(9);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(ScalarEntries, IntegerBoundRules) {
    struct Case {
        // With 5..5, 9 comes down to 5 but -3 stays; with 10..0, 3 rises to 10 but 99 stays; 0..0
        // lets -77 through.
        int32_t min, max, set, expected;
    } cases[] = {{5, 5, 9, 5}, {5, 5, -3, -3}, {10, 0, 3, 10}, {10, 0, 99, 99}, {0, 0, -77, -77}, {1, 12, 13, 12}};
    for (const Case& c : cases) {
        TINIEntryInteger e;
        e.SetIMinValue(c.min);
        e.SetIMaxValue(c.max);
        e.SetAsInteger(c.set);
        EXPECT_EQ(e.GetAsInteger(), c.expected) << c.min << ".." << c.max << " <- " << c.set;
    }
    TINIEntryInteger d;
    d.SetDefaultAsInteger(100);
    // A bound set later also moves the default: 100 drops to 60 here, and 3 rises to 10 below.
    d.SetIMaxValue(60);
    EXPECT_EQ(d.GetDefaultAsInteger(), 60);
    d.SetDefaultAsInteger(3);
    d.SetIMinValue(10);
    EXPECT_EQ(d.GetDefaultAsInteger(), 10);
    TINIEntryInteger b;
    b.SetIMinValue(1);
    b.SetIMaxValue(12);
    // True is stored as the upper bound, 12 here. With no bounds set that is 0, so the entry below
    // still reads false.
    b.SetAsBoolean(true);
    EXPECT_EQ(b.GetAsInteger(), 12);
    TINIEntryInteger z;
    z.SetAsBoolean(true);
    EXPECT_EQ(z.GetAsInteger(), 0);
    EXPECT_FALSE(z.GetAsBoolean());
    // The fraction is cut towards zero: -7.9 gives -7, not -8.
    z.SetAsFloat(-7.9);
    EXPECT_EQ(z.GetAsInteger(), -7);
}

TEST_F(ScalarEntries, ColourTexts) {
    TINIEntryColor e;
    EXPECT_EQ(e.GetAsString(), "clWhite");
    e.SetAsInteger(0xFF);
    EXPECT_EQ(e.GetAsString(), "clRed");
    e.SetAsInteger(0x123456);
    EXPECT_EQ(e.GetAsString(), "$00123456");
    // Names match in any case and, as "purple" shows below, without the "cl" prefix too.
    e.SetAsString("CLRED");
    EXPECT_EQ(e.GetColor(), 0xFF);
    e.SetAsString("$FF00");
    EXPECT_EQ(e.GetAsString(), "clLime");
    e.SetAsString("purple");
    EXPECT_EQ(e.GetColor(), 0x800080);
    Changes changes;
    changes.Watch(&e);
    e.SetAsString("reddish");
    EXPECT_EQ(e.GetColor(), 0x800080);
    EXPECT_EQ(changes.count, 1) << "a bad colour text keeps the colour but still changes";
    e.SetAsString("");
    EXPECT_EQ(changes.count, 2);
    EXPECT_TRUE(e.NeedsStoring());
    e.SetToDefault();
    EXPECT_FALSE(e.NeedsStoring());
}

TEST_F(ScalarEntries, FloatTextsAndFormats) {
    TINIEntryFloat e;
    e.SetAsFloat(3.14159);
    EXPECT_EQ(e.GetAsString(), "3.14159");
    e.SetDisplayFormat("0.00");
    EXPECT_EQ(e.GetAsString(), "3.14");
    // The entry already shows "3.14" while holding 3.14159; starting from the default proves that
    // the value comes from the text.
    e.SetToDefault();  // as a read does before it applies the stored text
    e.SetAsString("3.14");
    EXPECT_DOUBLE_EQ(e.GetAsFloat(), 3.14);
    e.SetAsString("abc");
    EXPECT_EQ(e.GetAsFloat(), 0);
    EXPECT_FALSE(e.NeedsStoring());
    e.SetAsFloat(-2.7);
    EXPECT_EQ(e.GetAsInteger(), -2);
    // The separator applies both ways: the point in "0.00" comes out as a comma, and "1,5" is read
    // as 1.5.
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(e.GetAsString(), "-2,70");
    e.SetAsString("1,5");
    EXPECT_EQ(e.GetAsFloat(), 1.5);
}

TEST_F(ScalarEntries, StringReadings) {
    TINIEntryString e;
    struct Case {
        const char* text;
        bool boolean;
        double number;
    } cases[] = {{"Tuesday", true, 0}, {"", false, 0}, {"No", false, 0}, {"yes", true, 0}, {" 2.5 ", false, 2.5}, {"1", true, 1}};
    for (const Case& c : cases) {
        e.SetAsString(c.text);
        EXPECT_EQ(e.GetAsBoolean(), c.boolean) << c.text;
        EXPECT_EQ(e.GetAsFloat(), c.number) << c.text;
        // Even "1" reads as the integer -1, so setting -1 below changes nothing.
        EXPECT_EQ(e.GetAsInteger(), -1);
    }
    Changes changes;
    changes.Watch(&e);
    e.SetAsInteger(-1);
    EXPECT_EQ(changes.count, 0);
    e.SetAsString("");
    e.SetAsBoolean(true);
    EXPECT_EQ(e.GetAsString(), "Yes");
    e.SetAsInteger(42);
    EXPECT_EQ(e.GetAsString(), "42");
    e.SetDefaultAsString("ABC");
    e.SetAsString("abc");
    EXPECT_TRUE(e.NeedsStoring()) << "case-sensitive against the default";
    e.SetLength(300);
    EXPECT_EQ(e.Length(), 255);
}

TEST_F(ScalarEntries, BooleanTexts) {
    // "Off" counts as true.
    for (const char* t : {"yes", "On", "Off", "Da", "1", "TRUE"}) {
        TINIEntryBoolean e;
        e.SetAsString(t);
        EXPECT_TRUE(e.GetAsBoolean()) << t;
    }
    for (const char* t : {"No", "0", "nein", ""}) {
        TINIEntryBoolean e;
        // Starting from true shows that the text really sets false.
        e.SetAsBoolean(true);
        e.SetAsString(t);
        EXPECT_FALSE(e.GetAsBoolean()) << t;
    }
    TINIEntryBoolean e;
    e.SetAsBoolean(true);
    Changes changes;
    changes.Watch(&e);
    e.SetAsString("yes");
    EXPECT_EQ(changes.count, 1) << "'yes' differs from 'Yes' as a text";
    EXPECT_EQ(e.GetAsString(), "Yes");
    EXPECT_EQ(e.GetAsInteger(), 1);
}

TEST_F(ScalarEntries, Dates) {
    TINIEntryDate e;
    EXPECT_EQ(e.DisplayWidth(), 10);
    EXPECT_EQ(e.GetAsDate(), 0);
    e.SetAsDate(EncodeDate(2024, 3, 5));
    EXPECT_EQ(e.GetAsString(), "3/5/2024");
    EXPECT_EQ(e.GetAsDate(), EncodeDate(2024, 3, 5));
    // Unlike a colour, a date does not survive a bad text: it falls back to 0.
    e.SetAsString("not a date");
    EXPECT_EQ(e.GetAsDate(), 0);
}
