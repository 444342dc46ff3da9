/*
 * Supplies the text cutting, comparing and joining on which the streams build and take apart
 * section paths, along with a few number limits. Counts given to LeftText and RightText are in
 * characters and are turned into byte offsets only at the cut. The functions keep no state and
 * return new strings, so a result does not depend on the life of its argument.
 */
#include "INIUtils.h"

#include <algorithm>

#include "norvane/platform/core/SysUtils.h"

namespace norvane {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

int32_t LimitValue(int32_t value, int32_t minValue, int32_t maxValue) {
    // Tested before the equal-bounds case, which would otherwise cap every value at 0.
    if (minValue == 0 && maxValue == 0) return value;
    // With bounds 5 and 0, a value of 3 becomes 5 and 7 stays 7.
    if (maxValue < minValue) return Max(value, minValue);
    if (minValue == maxValue) return Min(value, maxValue);
    return Max(Min(value, maxValue), minValue);
}

std::string TrimRightBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string TrimLeftBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return std::string(s);
}

// The inner result is a temporary that lives until the whole expression ends, so the outer view of
// it stays valid.
std::string TrimBlanks(std::string_view s) { return TrimLeftBlanks(TrimRightBlanks(s)); }

std::string AlphaNumOnly(std::string_view s) {
    std::string out;
    for (char c : s)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
}

// The count is one byte: 255 is the longest run, and a caller's 256 wraps to 0.
std::string Replicate(uint8_t count, char ch) { return std::string(count, ch); }

std::string TextBefore(std::string_view s, char ch) {
    size_t p = s.find(ch);
    return std::string(p == std::string_view::npos ? s : s.substr(0, p));
}

std::string TextAfter(std::string_view s, char ch) {
    size_t p = s.find(ch);
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p + 1));
}

std::string LeftText(std::string_view s, int32_t count) {
    int64_t length = static_cast<int64_t>(Utf8Length(s));
    // A count of -2 on "Modem" gives 5 - 2 = 3 and so "Mod"; dropping the whole length or more
    // gives an empty text.
    int64_t n = count < 0 ? length + count : count;
    if (n <= 0) return {};
    if (n >= length) return std::string(s);
    return std::string(s.substr(0, Utf8Offset(s, static_cast<size_t>(n))));
}

std::string RightText(std::string_view s, int32_t count) {
    int64_t length = static_cast<int64_t>(Utf8Length(s));
    // Unlike in LeftText, a negative count gives an empty text; ReadSubSections relies on this for
    // the section itself.
    if (count <= 0) return {};
    if (count >= length) return std::string(s);
    return std::string(s.substr(Utf8Offset(s, static_cast<size_t>(length - count))));
}

std::string PadRightText(char ch, int32_t width, std::string_view s) {
    std::string out(s);
    int64_t length = static_cast<int64_t>(Utf8Length(s));
    if (width > length) out.append(static_cast<size_t>(width - length), ch);
    return out;
}

std::string ExtractWord(std::string_view s, int32_t n, std::string_view delimiters) {
    if (n < 1) n = 1;
    size_t pos = 0;
    for (int32_t word = 1;; ++word) {
        // Skipping whole runs of delimiters means no word is ever empty: in "\a\\b" the second
        // word is "b".
        pos = s.find_first_not_of(delimiters, pos);
        if (pos == std::string_view::npos) return {};
        size_t end = s.find_first_of(delimiters, pos);
        if (end == std::string_view::npos) end = s.size();
        if (word == n) return std::string(s.substr(pos, end - pos));
        pos = end;
    }
}

bool SameTextLower(std::string_view a, std::string_view b) { return SameText(a, b); }

bool SameLeftText(std::string_view a, std::string_view b, int32_t count) {
    // A text shorter than count is compared whole, so "Net" and "Net\" differ at count 4.
    return SameTextLower(LeftText(a, count), LeftText(b, count));
}

std::string JoinPath(std::string_view path, std::string_view name) {
    std::string out(path);
    // An empty path gets no backslash, so the name stays a top-level one.
    if (!path.empty() && path.back() != '\\') out += '\\';
    out += name;
    return out;
}

std::string CompressName(std::string_view s) {
    // "Modem settings" gives "Mode", "ings" and 14, so "Modeings14". In short names the parts
    // overlap: "Line" becomes "LineLine4". Different names can give the same key.
    return AlphaNumOnly(LeftText(s, 4) + RightText(s, 4) + std::to_string(Utf8Length(s)));
}

}  // namespace norvane
