#pragma once
// Conversions of numbers, dates and colours to and from text, under explicit format
// settings.

#include <cstdint>
#include <string>
#include <string_view>

namespace norvane {

// The locale's number and date conventions. One process-wide object, taken from the
// system locale on first use; tests set it.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    char DateSeparator = '/';
    // Tokens: d, dd (day), m, mm (month), yy, yyyy (year); "/" stands for DateSeparator.
    std::string ShortDateFormat = "m/d/yyyy";
    // "mmm" and "mmmm" in a date format.
    std::string ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
    // "ddd" and "dddd" in a date format; Sunday first.
    std::string ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string LongDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

    // A two-digit year of the locale's date pattern becomes "yyyy".
    static TFormatSettings FromSystemLocale();
};
TFormatSettings& FormatSettings();
// What stored values are written in, whatever the locale: "." as the decimal separator and
// no thousands separator; dates as yyyy-mm-dd.
const TFormatSettings& StorageFormatSettings();

// --- numbers -----------------------------------------------------------------------------

// The general format: rounded to 15 significant digits, no trailing zeros; plain while
// the rounded value's decimal exponent is from -5 to 14 ("0.00001"), otherwise "d.ddE"
// and the exponent without "+" or leading zeros ("1E15", "1.5E-7"). Non-finite values give
// "NAN", "INF" and "-INF", which TryStrToFloat does not read.
std::string FloatToStr(double value, const TFormatSettings& fs = FormatSettings());
// Number-format patterns: "0" and "#" digit placeholders, "." the decimal separator,
// "," the thousands separator (none when the settings have none), "E+"/"E-"/"e+"/"e-" an
// exponent, quoted literal text, up to three sections (positive;negative;zero) separated
// by ";".
std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs = FormatSettings());
// Blanks around the number allowed, an optional sign, digits (in whole groups of three
// after the settings' thousands separator, when they have one) with the locale's decimal
// separator, an optional exponent; nothing else. The same whatever the C library's locale. A number beyond the double's range
// ("1e400") is no number.
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& fs = FormatSettings());
// Leading blanks, an optional sign, decimal digits or "$" and hexadecimal digits, nothing
// after; 32 bits signed.
bool TryStrToInt(std::string_view text, int32_t& value);

// --- dates -------------------------------------------------------------------------------

// Dates are day numbers: 0 is 30 December 1899.
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(double date);
double EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, double& date);
void DecodeDate(double date, int& year, int& month, int& day);
std::string DateToStr(double date, const TFormatSettings& fs = FormatSettings());
std::string FormatDate(std::string_view format, double date, const TFormatSettings& fs = FormatSettings());
// The parts in the order of ShortDateFormat, separated by DateSeparator; a two-digit year
// lies in 1950..2049; a missing year is the current one.
bool TryStrToDate(std::string_view text, double& date, const TFormatSettings& fs = FormatSettings());
double Date();  // today
// A date as it is stored, "2024-03-07", and back; only that form is read (blanks around it
// allowed).
std::string StoredDateText(double date);
bool TryStoredDateTextToDate(std::string_view text, double& date);

// --- colours -----------------------------------------------------------------------------

using TColor = int32_t;
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                        clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                        clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                        clNone = 0x1FFFFFFF;
inline constexpr TColor clSystemColor = static_cast<TColor>(0x80000000);
inline constexpr TColor clBtnFace = clSystemColor + 15, clGrayText = clSystemColor + 17,
                        clWindow = clSystemColor + 5, clWindowText = clSystemColor + 8,
                        clHighlight = clSystemColor + 13, clInactiveCaption = clSystemColor + 3, clHighlightText = clSystemColor + 14,
                        clBtnShadow = clSystemColor + 16, clBtnHighlight = clSystemColor + 20,
                        clBtnText = clSystemColor + 18, clInfoBk = clSystemColor + 24;

// The colour's identifier ("clRed"), or "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);
// An identifier (without regard to case, "cl" optional) or an integer text ("$"
// hexadecimal included).
bool IdentToColor(std::string_view ident, TColor& color);
bool TryStringToColor(std::string_view text, TColor& color);
// The 42 identifiers with their colours, in their fixed order.
struct TColorIdent {
    TColor color;
    const char* name;
};
const TColorIdent* ColorIdents(int& count);

}  // namespace norvane
