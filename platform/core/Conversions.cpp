/*
 * Turns numbers, dates and colours into text and back, under format settings that say which
 * separators, names and date order to use. The shown forms follow settings read from the system
 * locale, while StorageFormatSettings gives a fixed form that no locale changes. The Try functions
 * parse strictly: they return false for text they don't take and write their result only on
 * success. FormatFloat splits a format into sections, has ParsePattern read the chosen one and
 * ApplyPattern lay out the digits. Dates are day counts held in a double, and both directions go
 * through DayNumber, so that encoding and decoding agree.
 */
#include "Conversions.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "SysUtils.h"

namespace norvane {

// --- settings ----------------------------------------------------------------------------

TFormatSettings TFormatSettings::FromSystemLocale() {
    // Starts from the default settings; whatever the locale lacks or gives in an unusable form
    // leaves its default in place.
    TFormatSettings fs;
    locale_t loc = ::newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (!loc) return fs;
    const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
    const char* thousands = ::nl_langinfo_l(THOUSEP, loc);
    const char* dfmt = ::nl_langinfo_l(D_FMT, loc);
    // The settings hold a separator in one char, so one that takes several bytes, such as a
    // no-break space in UTF-8, is passed over.
    if (radix && radix[0] && !radix[1]) fs.DecimalSeparator = radix[0];
    if (thousands && thousands[0] && !thousands[1]) fs.ThousandSeparator = thousands[0];
    // The two must differ, or "1,234" could be read two ways. This happens when the locale sets a
    // decimal mark equal to the thousands separator kept from the defaults.
    if (fs.ThousandSeparator == fs.DecimalSeparator) fs.ThousandSeparator = fs.DecimalSeparator == ',' ? '.' : ',';
    for (int i = 0; i < 12; ++i) {
        const char* longName = ::nl_langinfo_l(static_cast<nl_item>(MON_1 + i), loc);
        const char* shortName = ::nl_langinfo_l(static_cast<nl_item>(ABMON_1 + i), loc);
        if (longName && *longName) fs.LongMonthNames[i] = longName;
        if (shortName && *shortName) fs.ShortMonthNames[i] = shortName;
    }
    // DAY_1 is Sunday, so index 0 is Sunday here, which is what FormatDate relies on when it looks
    // up DayOfWeek(date) - 1.
    for (int i = 0; i < 7; ++i) {
        const char* longName = ::nl_langinfo_l(static_cast<nl_item>(DAY_1 + i), loc);
        const char* shortName = ::nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + i), loc);
        if (longName && *longName) fs.LongDayNames[i] = longName;
        if (shortName && *shortName) fs.ShortDayNames[i] = shortName;
    }
    // The locale's strftime pattern ("%d.%m.%Y") becomes a short date format ("dd/mm/yyyy").
    if (dfmt && *dfmt) {
        // Traced for "%d.%m.%Y": "dd", then "." is kept as the separator and written as "/", then
        // "mm", "/" and "yyyy".
        std::string format;
        char separator = 0;
        for (const char* p = dfmt; *p; ++p) {
            if (*p == '%' && p[1]) {
                ++p;
                switch (*p) {
                    case 'd': format += "dd"; break;
                    case 'e': format += "d"; break;
                    case 'm': format += "mm"; break;
                    // Shown with four digits: a two-digit year cannot say which century,
                    // and a date read back would move into 1950..2049.
                    case 'y': format += "yyyy"; break;
                    case 'Y': format += "yyyy"; break;
                    // A field with no counterpart here, such as a month name, gives up the whole
                    // pattern: the emptied format ends the loop below and the default date format
                    // stays.
                    default: format.clear(); p = " "; break;
                }
                if (format.empty()) break;
            } else if (!format.empty()) {
                // Only the first literal character becomes the separator. The format itself holds
                // "/", which FormatDate replaces with DateSeparator; literals ahead of the first
                // field are dropped.
                if (!separator) separator = *p;
                format += '/';
            }
        }
        if (!format.empty() && separator) {
            fs.ShortDateFormat = format;
            fs.DateSeparator = separator;
        }
    }
    ::freelocale(loc);
    return fs;
}

// One set shared by the whole program, read from the locale at the first call. The reference is
// not const, so a change made through it shows in later conversions that use it.
TFormatSettings& FormatSettings() {
    static TFormatSettings settings = TFormatSettings::FromSystemLocale();
    return settings;
}

// The form for stored text, the same under any locale: 1234.5 is "1234.5" and 7 March 2024 is
// "2024-03-07". The zero thousands separator turns grouping off in both TryStrToFloat and
// GroupThousands.
const TFormatSettings& StorageFormatSettings() {
    static const TFormatSettings settings = [] {
        TFormatSettings fs;
        fs.DecimalSeparator = '.';
        fs.ThousandSeparator = 0;
        fs.DateSeparator = '-';
        fs.ShortDateFormat = "yyyy/mm/dd";
        return fs;
    }();
    return settings;
}

// --- numbers -----------------------------------------------------------------------------

namespace {

void ReplaceDecimal(std::string& s, char decimal) {
    if (decimal == '.') return;
    for (char& c : s)
        if (c == '.') c = decimal;
}

}  // namespace

// Takes up to 15 significant digits and an exponent from the scientific form, then sets the
// decimal point itself. 1234.5 gives digits "12345" and exponent 3, so four digits go before the
// point. Negative zero also comes out as "0".
std::string FloatToStr(double value, const TFormatSettings& fs) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    // Round to 15 significant digits first: the rounded number decides the notation
    // (999999999999999.9 becomes 1E15).
    // to_chars, not printf: the C library's locale (which QApplication sets from the
    // environment) would put its own decimal mark into the digits.
    char buf[64];
    // One digit before the point and 14 after it make the 15. The sign is left out here and put
    // back when s is started.
    auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string digits;
    const char* p = buf;
    for (; p != written.ptr && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = 0;
    if (p != written.ptr) {
        const char* q = p + 1;
        // from_chars refuses a plus sign, so the one in "e+03" is stepped over; a minus sign it
        // reads itself.
        if (q != written.ptr && *q == '+') ++q;
        std::from_chars(q, written.ptr, exponent);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string s = value < 0 ? "-" : "";
    // Plain notation covers 0.00001 up to numbers with 15 whole digits; outside that the digits go
    // out with an "E" exponent.
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            // Digits "25" with exponent -3 get two zeros after the point: "0.0025".
            s += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            size_t whole = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                // Fills up the zeros stripped from the end: digits "12" with exponent 3 become
                // "1200".
                s += digits + std::string(whole - digits.size(), '0');
            } else {
                s += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        }
    } else {
        s += digits.substr(0, 1);
        if (digits.size() > 1) s += "." + digits.substr(1);
        s += "E" + std::to_string(exponent);
    }
    ReplaceDecimal(s, fs.DecimalSeparator);
    return s;
}

// Checks the text by hand while building a plain copy in s, with "." as decimal mark and no
// grouping, and converts that copy. With "." for thousands and "," for decimals, "1.234,50"
// becomes "1234.50".
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string s;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) s += text[i++];
    size_t digits = 0;
    auto isDigit = [&](size_t at) { return at < e && text[at] >= '0' && text[at] <= '9'; };
    while (isDigit(i)) s += text[i++], ++digits;
    // The shown form groups thousands ("1.234,50"): a person types back what a page shows.
    // Only whole groups of three count, so that "1.5" under a comma locale stays no number.
    const char group = fs.ThousandSeparator;
    // Grouping can only follow a first group of one to three digits, so "1234.567" is not taken as
    // grouped. A group separator equal to the decimal mark is ignored, as the mark has precedence.
    if (group && group != fs.DecimalSeparator && digits >= 1 && digits <= 3) {
        while (i < e && text[i] == group && isDigit(i + 1) && isDigit(i + 2) && isDigit(i + 3) && !isDigit(i + 4)) {
            s.append(text.substr(i + 1, 3));
            digits += 3;
            i += 4;
        }
    }
    if (i < e && text[i] == fs.DecimalSeparator) {
        s += '.';
        ++i;
        while (i < e && text[i] >= '0' && text[i] <= '9') s += text[i++], ++digits;
    }
    // At least one digit is needed on either side of the mark: "5," and ",5" pass under a comma
    // locale, a lone sign or mark does not.
    if (digits == 0) return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) s += text[i++];
        size_t expDigits = 0;
        while (i < e && text[i] >= '0' && text[i] <= '9') s += text[i++], ++expDigits;
        // An "e" must be followed by digits; "1e" and "1e+" are refused rather than read as 1.
        if (expDigits == 0) return false;
    }
    if (i != e) return false;
    // from_chars reads the same whatever the C library's locale says (strtod would stop
    // at the "." under a comma locale and read 2.5 as 2).
    double v = 0;
    const char* first = s.data();
    if (*first == '+') ++first;  // from_chars takes no plus sign
    auto r = std::from_chars(first, s.data() + s.size(), v);
    if (r.ptr != s.data() + s.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // A number too large for a double is no number; one too small is read as the
        // nearest the double can hold (zero at worst), which strtod in the C locale says.
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        // strtod_l sets errno on a range error but does not clear it on success, so an old ERANGE
        // would otherwise be mistaken for a new one.
        errno = 0;
        v = ::strtod_l(s.c_str(), nullptr, c);
        // ERANGE is also set for numbers too small, hence the second test: only an infinite result
        // is refused.
        if (errno == ERANGE && std::isinf(v)) return false;
    } else if (r.ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

// Reads leading blanks, a sign, and decimal digits or "$" with hex digits. Trailing blanks are not
// skipped and make the text no number.
bool TryStrToInt(std::string_view text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    // Refuses text that ends before a digit: empty, only blanks, a lone sign or a lone "$".
    if (i >= text.size()) return false;
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int d = (c >= '0' && c <= '9') ? c - '0'
                : hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                  : -1;
        if (d < 0) return false;
        magnitude = magnitude * (hex ? 16 : 10) + d;
        // Checked after each digit, so the next multiplication starts from at most 32 bits and
        // cannot overflow the 64-bit magnitude.
        if (magnitude > 0xFFFFFFFFULL) return false;
    }
    int64_t v;
    // Hex digits give the bit pattern of a 32-bit integer: "$FFFFFFFF" is -1, while decimal
    // "4294967295" fails the range check below.
    if (hex) v = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    else v = static_cast<int64_t>(magnitude);
    // Negating in 64 bits lets "-2147483648" through, whose magnitude alone does not fit an
    // int32_t.
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

namespace {

// One section of a number format, split into what comes before and after the number's
// digits and the shape of the digits themselves.
struct NumberPattern {
    std::string prefix, suffix;        // literal text around the digits
    int intZeros = 0;                  // "0" placeholders before the decimal point
    int fracZeros = 0, fracHashes = 0; // "0" and "#" after it
    bool thousands = false, decimal = false;
    bool exponent = false, expPlus = false;
    // The least number of exponent digits; a shorter exponent is filled with zeros on the left.
    int expZeros = 0;
    char expChar = 'E';
};

// Walks the section through three phases: prefix, digits, suffix. "#,##0.00" gives one whole zero,
// two fraction zeros and thousands on. "#" before the point is not counted, as it asks for no
// digit of its own.
NumberPattern ParsePattern(std::string_view section) {
    NumberPattern p;
    bool inDigits = false, afterDigits = false, afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"' || c == '\'') {
            size_t close = section.find(c, i + 1);
            // A quoted literal without its closing quote runs to the end of the section.
            std::string lit(section.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
            (inDigits || afterDigits ? p.suffix : p.prefix) += lit;
            // Text after the digits ends them for good: a later "0" or "#" is literal text of the
            // suffix.
            if (inDigits) afterDigits = true, inDigits = false;
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        if (!afterDigits && (c == '0' || c == '#')) {
            inDigits = true;
            if (afterPoint) (c == '0' ? p.fracZeros : p.fracHashes)++;
            else if (c == '0') p.intZeros++;
            continue;
        }
        if (!afterDigits && c == '.' && !afterPoint) {
            inDigits = true;
            afterPoint = p.decimal = true;
            continue;
        }
        // A comma is a switch, not a position: wherever it stands before the digits end, it turns
        // on grouping by threes and is not printed.
        if (!afterDigits && c == ',' ) {
            p.thousands = true;
            continue;
        }
        // "E" starts an exponent only when a sign follows it; otherwise it is ordinary text.
        // "0.00E+00" asks for two exponent digits and a shown plus.
        if (inDigits && (c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-')) {
            p.exponent = true;
            p.expChar = c;
            p.expPlus = section[i + 1] == '+';
            i += 2;
            while (i < section.size() && section[i] == '0') p.expZeros++, ++i;
            // The loop has stopped one past the last zero, and the outer loop steps on again;
            // without this a character of the suffix would be lost.
            --i;
            inDigits = false;
            afterDigits = true;
            continue;
        }
        if (inDigits) afterDigits = true, inDigits = false;
        (afterDigits ? p.suffix : p.prefix) += c;
    }
    return p;
}

// Puts the separator wherever a multiple of three digits is still to come: "1234567" gets it with
// six and with three left. A zero separator returns the digits as they are.
std::string GroupThousands(const std::string& digits, char separator) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0 && separator) out += separator;
    }
    return out;
}

// Lays out a magnitude that is zero or more; the minus sign is FormatFloat's task. It rounds the
// scaled number to a whole one and cuts the digits apart: 1234.5 under "#,##0.00" becomes 123450,
// then "1234" and "50", then "1,234.50" with "," and "." as separators.
std::string ApplyPattern(const NumberPattern& p, double magnitude, const TFormatSettings& fs) {
    int decimals = p.fracZeros + p.fracHashes;
    int exp10 = 0;
    // Zero has no logarithm, so it skips the scaling and keeps exponent 0.
    if (p.exponent && magnitude != 0) {
        int intDigits = std::max(1, p.intZeros);
        // Picks the exponent that leaves as many whole digits as the pattern has zeros, at least
        // one: 12345 under "0.00E+00" has exponent 4 and is shown as "1.23E+04".
        exp10 = static_cast<int>(std::floor(std::log10(magnitude))) - (intDigits - 1);
        magnitude /= std::pow(10.0, exp10);
        // Rounding may carry into another digit.
        double rounded = std::round(magnitude * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        // 99960 under "0.00E+00" is scaled to 9.996, which would round to 10.00; dividing once
        // more and raising the exponent gives "1.00E+05".
        if (rounded >= std::pow(10.0, intDigits)) {
            magnitude /= 10;
            ++exp10;
        }
    }
    // Halves round away from zero, as number formats do (printf would round to even).
    char buf[400];
    auto written = std::to_chars(buf, buf + sizeof buf, std::round(magnitude * std::pow(10.0, decimals)),
                                 std::chars_format::fixed, 0);
    std::string all(buf, written.ec == std::errc() ? written.ptr : buf);
    if (all.empty()) all = "0";
    // Makes sure a whole digit is left after the cut: 0.05 with two decimals is "5", padded to
    // "005", which splits into "0" and "05".
    if (static_cast<int>(all.size()) <= decimals) all.insert(0, decimals + 1 - all.size(), '0');
    std::string intPart = all.substr(0, all.size() - decimals);
    std::string frac = all.substr(all.size() - decimals);
    while (static_cast<int>(frac.size()) > p.fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
    // Without a "0" before the point, a whole part of zero is not shown: 0.5 under "#.00" is
    // ".50".
    if (intPart == "0" && p.intZeros == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < p.intZeros) intPart.insert(0, "0");
    // Must follow the zero padding, so that the filled-in zeros are grouped as well.
    if (p.thousands) intPart = GroupThousands(intPart, fs.ThousandSeparator);
    std::string out = p.prefix + intPart;
    // The mark goes out only with fraction digits behind it: 3 under "0.##" is "3", with no mark
    // left over.
    if (!frac.empty()) out += fs.DecimalSeparator + frac;
    if (p.exponent) {
        std::string e = std::to_string(std::abs(exp10));
        while (static_cast<int>(e.size()) < p.expZeros) e.insert(0, "0");
        out += p.expChar;
        if (exp10 < 0) out += '-';
        else if (p.expPlus) out += '+';
        out += e;
    }
    return out + p.suffix;
}

}  // namespace

// The format has up to three sections split by ";": positive, negative and zero. An empty format
// falls back to FloatToStr.
std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs) {
    if (format.empty()) return FloatToStr(value, fs);
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Inside quotes a ";" is text and does not split; only the same kind of quote ends the
            // literal.
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section takes the rest, further semicolons included, and is added even when empty,
    // so there is at least one section.
    sections.push_back(format.substr(start));
    std::string_view section = sections[0];
    bool negativeSection = false;
    // A negative section has to show the sign in its own text, so no "-" is added for it. An empty
    // one counts as absent and the first section is used.
    if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
        section = sections[1];
        negativeSection = true;
    }
    NumberPattern p = ParsePattern(section);
    int decimals = p.fracZeros + p.fracHashes;
    // Rounds as ApplyPattern will, so that the zero section is chosen by what would be shown:
    // 0.004 under two decimals counts as zero. Exponent patterns keep the value unrounded and
    // don't use the zero section.
    double rounded = p.exponent ? value : std::round(std::fabs(value) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    if (!p.exponent && rounded == 0 && sections.size() > 2 && !sections[2].empty())
        return ApplyPattern(ParsePattern(sections[2]), 0, fs);
    std::string out = ApplyPattern(p, std::fabs(value), fs);
    bool nonZero = out.find_first_of("123456789") != std::string::npos;
    // Without this test -0.004 under "0.00" would be shown as "-0.00".
    if (value < 0 && !negativeSection && nonZero) out.insert(0, "-");
    return out;
}

// --- dates -------------------------------------------------------------------------------

namespace {
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, as it indexes the table; TryEncodeDate checks it before calling.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
// Days from 0001-01-01 (day 1) to the date; the platform's day 0 is 1899-12-30.
int64_t DayNumber(int y, int m, int d) {
    int64_t days = d;
    for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
    int64_t py = y - 1;
    // Whole years before this one count 365 days each plus their leap days: one every fourth year,
    // less the centuries, plus every fourth century.
    return days + py * 365 + py / 4 - py / 100 + py / 400;
}
// Equals 693594. Taking it away turns a day number into a platform date, so 1 January 1900 is 2.
const int64_t kEpoch = DayNumber(1899, 12, 30);
}  // namespace

// The day is tested last because DaysInMonth needs a valid month. The result is a whole number,
// without a time of day.
bool TryEncodeDate(int year, int month, int day, double& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    date = static_cast<double>(DayNumber(year, month, day) - kEpoch);
    return true;
}

// For callers that hold a valid date already: one that does not exist raises EConvertError.
double EncodeDate(int year, int month, int day) {
    double date = 0;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError("Invalid argument to date encode");
    return date;
}

void DecodeDate(double date, int& year, int& month, int& day) {
    // Floor, not truncation, drops the time of day, so that dates before day 0 also stay on their
    // own day.
    int64_t n = static_cast<int64_t>(std::floor(date)) + kEpoch;  // day number from 0001-01-01
    // 400 years have 146097 days, which gives a close guess at the year; the two loops then move
    // it to the year that really holds the day.
    int64_t y = (n * 400) / 146097 + 1;
    while (DayNumber(static_cast<int>(y), 1, 1) > n) --y;
    while (DayNumber(static_cast<int>(y) + 1, 1, 1) <= n) ++y;
    int m = 1;
    while (m < 12 && DayNumber(static_cast<int>(y), m + 1, 1) <= n) ++m;
    year = static_cast<int>(y);
    month = m;
    day = static_cast<int>(n - DayNumber(year, m, 1) + 1);
}

int DayOfWeek(double date) {
    // Day 0, 30 December 1899, was a Saturday.
    int64_t d = static_cast<int64_t>(std::floor(date));
    // Gives 1 for Sunday to 7 for Saturday; day 0 gives 7. The added 7 is for dates before day 0,
    // where C++ remainders are negative.
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;
}

// Works on runs of one letter, in either case, and the length of the run picks the form: "d" is 7,
// "dd" is 07, "ddd" the short day name and "dddd" the long one; months go the same way.
std::string FormatDate(std::string_view format, double date, const TFormatSettings& fs) {
    int y, m, d;
    DecodeDate(date, y, m, d);
    std::string out;
    char buf[16];
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && (format[i + run] | 0x20) == (c | 0x20)) ++run;
        switch (c | 0x20) {
            case 'd':
                if (run >= 4) {
                    out += fs.LongDayNames[DayOfWeek(date) - 1];
                } else if (run == 3) {
                    out += fs.ShortDayNames[DayOfWeek(date) - 1];
                } else {
                    std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", d);
                    out += buf;
                }
                break;
            case 'm':
                if (run >= 4) {
                    out += fs.LongMonthNames[m - 1];
                } else if (run == 3) {
                    out += fs.ShortMonthNames[m - 1];
                } else {
                    std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", m);
                    out += buf;
                }
                break;
            case 'y':
                // One or two letters show the last two digits of the year, three or more show
                // four.
                if (run <= 2) std::snprintf(buf, sizeof buf, "%02d", y % 100);
                else std::snprintf(buf, sizeof buf, "%04d", y);
                out += buf;
                break;
            case '/' | 0x20:
            default:
                // "/" stands for the separator of the settings and is repeated as often as
                // written; other characters are copied unchanged.
                if (c == '/') out.append(run, fs.DateSeparator);
                else out.append(format.substr(i, run));
        }
        i += run;
    }
    return out;
}

std::string DateToStr(double date, const TFormatSettings& fs) { return FormatDate(fs.ShortDateFormat, date, fs); }

// Reads two or three numbers split by DateSeparator, with blanks allowed around them. With
// "dd/mm/yyyy" and ".", "7.3.24" is 7 March 2024.
bool TryStrToDate(std::string_view text, double& date, const TFormatSettings& fs) {
    // The order of day, month and year as the short date format gives it.
    std::string order;
    for (char c : fs.ShortDateFormat) {
        char l = static_cast<char>(c | 0x20);
        // Only the first appearance of each letter counts, so "dd/mm/yyyy" gives "dmy".
        if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos) order += l;
    }
    if (order.size() != 3) order = "mdy";
    std::vector<int> parts;
    std::vector<int> widths;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') return false;
        int v = 0, w = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && w < 5) v = v * 10 + (text[i++] - '0'), ++w;
        // Reading stops after five digits to keep v small; a sixth makes the text no date.
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') return false;
        parts.push_back(v);
        widths.push_back(w);
        skipBlanks();
        if (i < text.size()) {
            if (text[i] != fs.DateSeparator) return false;
            ++i;
            skipBlanks();
            // A separator must be followed by another number, so "7.3." is refused.
            if (i >= text.size()) return false;
        }
    }
    if (parts.size() < 2 || parts.size() > 3) return false;
    int y = -1, m = 0, d = 0;
    if (parts.size() == 2) {
        // Without a year: day and month in their order, this year.
        std::string dm = order;
        // The order holds all three letters at this point, so "y" is always found and two letters
        // remain.
        dm.erase(dm.find('y'), 1);
        (dm[0] == 'd' ? d : m) = parts[0];
        (dm[1] == 'd' ? d : m) = parts[1];
        int cy, cm, cd;
        DecodeDate(Date(), cy, cm, cd);
        y = cy;
    } else {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == 'd') d = parts[k];
            else if (order[k] == 'm') m = parts[k];
            else {
                y = parts[k];
                // Goes by the digits typed, not the value: "49" is 2049 and "50" is 1950, but
                // "0049" stays the year 49.
                if (widths[k] <= 2) y += y < 50 ? 2000 : 1900;
            }
        }
    }
    // Numbers were only split so far; here a month 13 or a 30 February is refused.
    return TryEncodeDate(y, m, d, date);
}

std::string StoredDateText(double date) { return DateToStr(date, StorageFormatSettings()); }

bool TryStoredDateTextToDate(std::string_view text, double& date) {
    // Strictly four digits, "-", one or two digits, "-", one or two: a locale's own form
    // with "-" between two-digit parts ("07-03-24") must not pass for it.
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    int parts[3] = {0, 0, 0};
    const size_t widths[3][2] = {{4, 4}, {1, 2}, {1, 2}};
    size_t i = b;
    for (int k = 0; k < 3; ++k) {
        size_t start = i;
        while (i < e && text[i] >= '0' && text[i] <= '9') parts[k] = parts[k] * 10 + (text[i++] - '0');
        const size_t w = i - start;
        if (w < widths[k][0] || w > widths[k][1]) return false;
        // The test also steps over the "-", so the next part starts at its first digit.
        if (k < 2 && (i >= e || text[i++] != '-')) return false;
    }
    return i == e && TryEncodeDate(parts[0], parts[1], parts[2], date);
}

// Today by the local time zone, as a whole day. tm_year counts from 1900 and tm_mon from 0, hence
// the additions.
double Date() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// --- colours -----------------------------------------------------------------------------

namespace {
// Searched from the top in both directions, so if two entries shared a colour, ColorToString would
// give the name of the earlier one.
const TColorIdent kColors[] = {
    {clBlack, "clBlack"},       {clMaroon, "clMaroon"},   {clGreen, "clGreen"},     {clOlive, "clOlive"},
    {clNavy, "clNavy"},         {clPurple, "clPurple"},   {clTeal, "clTeal"},       {clGray, "clGray"},
    {clSilver, "clSilver"},     {clRed, "clRed"},         {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},         {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},       {clWhite, "clWhite"},
    {clSystemColor + 0, "clScrollBar"},        {clSystemColor + 1, "clBackground"},
    {clSystemColor + 2, "clActiveCaption"},    {clSystemColor + 3, "clInactiveCaption"},
    {clSystemColor + 4, "clMenu"},             {clSystemColor + 5, "clWindow"},
    {clSystemColor + 6, "clWindowFrame"},      {clSystemColor + 7, "clMenuText"},
    {clSystemColor + 8, "clWindowText"},       {clSystemColor + 9, "clCaptionText"},
    {clSystemColor + 10, "clActiveBorder"},    {clSystemColor + 11, "clInactiveBorder"},
    {clSystemColor + 12, "clAppWorkSpace"},    {clSystemColor + 13, "clHighlight"},
    {clSystemColor + 14, "clHighlightText"},   {clSystemColor + 15, "clBtnFace"},
    {clSystemColor + 16, "clBtnShadow"},       {clSystemColor + 17, "clGrayText"},
    {clSystemColor + 18, "clBtnText"},         {clSystemColor + 19, "clInactiveCaptionText"},
    {clSystemColor + 20, "clBtnHighlight"},    {clSystemColor + 21, "cl3DDkShadow"},
    {clSystemColor + 22, "cl3DLight"},         {clSystemColor + 23, "clInfoText"},
    {clSystemColor + 24, "clInfoBk"},          {clNone, "clNone"},
};
}  // namespace

// Hands out the static table itself, which lives as long as the program; the caller must not free
// it.
const TColorIdent* ColorIdents(int& count) {
    count = static_cast<int>(std::size(kColors));
    return kColors;
}

// A colour without a name is written as "$" and hex digits, a form TryStringToColor reads back
// through TryStrToInt.
std::string ColorToString(TColor color) {
    for (const TColorIdent& c : kColors)
        if (c.color == color) return c.name;
    return Format("$%.8X", {color});
}

bool IdentToColor(std::string_view ident, TColor& color) {
    for (const TColorIdent& c : kColors)
        if (SameText(c.name, ident)) {
            color = c.color;
            return true;
        }
    return false;
}

// Names come before numbers. Text that is no name is read as an integer, decimal or "$" hex; empty
// text fails both ways.
bool TryStringToColor(std::string_view text, TColor& color) {
    // A name is also taken without its "cl": "purple" is clPurple.
    if (IdentToColor(text, color) || (!text.empty() && IdentToColor("cl" + std::string(text), color))) return true;
    // Read into a local first, so that color keeps its old value when the text is no number.
    int32_t value;
    if (!TryStrToInt(text, value)) return false;
    color = value;
    return true;
}

}  // namespace norvane
