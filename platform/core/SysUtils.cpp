#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <iterator>

namespace norvane {

namespace {

struct FoldPair {
    char32_t from;
    char32_t to;
};

constexpr FoldPair kFoldTable[] = {
#include "CaseFoldTable.inc"
};

std::string FormatNumber(long long value, char conv, bool left, bool zero, int width, int precision) {
    std::string digits;
    bool negative = false;
    if (conv == 'd') {
        negative = value < 0;
        unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
        digits = std::to_string(magnitude);
    } else {
        // %u and %x show the 32-bit pattern of negative values, as the platform does.
        unsigned long long bits = static_cast<unsigned long long>(value);
        if (value < 0 && value >= INT32_MIN) bits &= 0xFFFFFFFFULL;
        if (conv == 'u') {
            digits = std::to_string(bits);
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, conv == 'x' ? "%llx" : "%llX", bits);
            digits = buf;
        }
    }
    if (precision >= 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, precision - digits.size(), '0');
    std::string sign = negative ? "-" : "";
    int pad = width - static_cast<int>(digits.size() + sign.size());
    if (pad <= 0) return sign + digits;
    if (left) return sign + digits + std::string(pad, ' ');
    if (zero && precision < 0) return sign + std::string(pad, '0') + digits;
    return std::string(pad, ' ') + sign + digits;
}

}  // namespace

std::string Format(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '%') {
            out += c;
            continue;
        }
        size_t start = i++;
        if (i < pattern.size() && pattern[i] == '%') {
            out += '%';
            continue;
        }
        bool left = false, zero = false;
        for (; i < pattern.size() && (pattern[i] == '-' || pattern[i] == '0'); ++i)
            (pattern[i] == '-' ? left : zero) = true;
        int width = 0;
        for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
            width = std::min(width * 10 + (pattern[i] - '0'), 4096);
        int precision = -1;
        if (i < pattern.size() && pattern[i] == '.') {
            precision = 0;
            for (++i; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
                precision = std::min(precision * 10 + (pattern[i] - '0'), 4096);
        }
        if (i >= pattern.size())
            throw EConvertError(Format("Format '%s' invalid or incompatible with argument",
                                       {std::string(pattern)}));
        char conv = pattern[i];
        bool known = conv == 's' || conv == 'd' || conv == 'u' || conv == 'x' || conv == 'X';
        if (!known || next >= args.size() || args[next].IsText() != (conv == 's'))
            throw EConvertError("Format '" + std::string(pattern.substr(start)) +
                                "' invalid or incompatible with argument");
        const FormatArg& arg = args[next++];
        if (conv == 's') {
            std::string text = arg.Text();
            if (precision >= 0 && Utf8Length(text) > static_cast<size_t>(precision))
                text.resize(Utf8Offset(text, precision));
            int pad = width - static_cast<int>(Utf8Length(text));
            if (pad > 0 && !left) out.append(pad, ' ');
            out += text;
            if (pad > 0 && left) out.append(pad, ' ');
        } else {
            out += FormatNumber(arg.Number(), conv, left, zero, width, precision);
        }
    }
    return out;
}

std::string IntToStr(long long value) { return std::to_string(value); }

char32_t Utf8Next(std::string_view s, size_t& pos) {
    unsigned char b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len = 0;
    char32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) len = 2, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) len = 3, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) len = 4, cp = b0 & 0x07, min = 0x10000;
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return b0;
    }
    for (int k = 1; k < len; ++k) {
        unsigned char b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return b0;
    }
    pos += len;
    return cp;
}

void Utf8Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) {
        if (static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
        else Utf8Next(s, pos);
    }
    return n;
}

size_t Utf8Offset(std::string_view s, size_t index) {
    size_t pos = 0;
    for (size_t n = 0; n < index && pos < s.size(); ++n) {
        if (static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
        else Utf8Next(s, pos);
    }
    return pos;
}

char32_t LowerCaseChar(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    auto it = std::lower_bound(std::begin(kFoldTable), std::end(kFoldTable), cp,
                               [](const FoldPair& p, char32_t c) { return p.from < c; });
    return (it != std::end(kFoldTable) && it->from == cp) ? it->to : cp;
}

namespace {

// Invalid bytes are returned by Utf8Next as 0x80..0xFF, which would collide with the
// valid characters U+0080..U+00FF; comparisons move them above the Unicode range.
inline char32_t ComparableChar(std::string_view s, size_t& pos, bool fold) {
    size_t before = pos;
    char32_t cp = Utf8Next(s, pos);
    if (pos == before + 1 && cp >= 0x80) return 0x110000 + cp;
    return fold ? LowerCaseChar(cp) : cp;
}

int CompareChars(std::string_view a, std::string_view b, bool fold) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            if (fold) {
                if (ca >= 'A' && ca <= 'Z') ca += 32;
                if (cb >= 'A' && cb <= 'Z') cb += 32;
            }
            if (ca != cb) return ca < cb ? -1 : 1;
            ++i, ++j;
            continue;
        }
        char32_t x = ComparableChar(a, i, fold);
        char32_t y = ComparableChar(b, j, fold);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

std::string AnsiLowerCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[pos]);
        if (b < 0x80) {
            out += static_cast<char>((b >= 'A' && b <= 'Z') ? b + 32 : b);
            ++pos;
            continue;
        }
        size_t before = pos;
        char32_t cp = Utf8Next(s, pos);
        if (pos == before + 1) out += s[before];  // invalid byte: kept as it is
        else Utf8Append(out, LowerCaseChar(cp));
    }
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    // Names are looked up mostly as they are written: equal bytes need no folding.
    if (a == b) return true;
    return CompareChars(a, b, true) == 0;
}
int CompareText(std::string_view a, std::string_view b) { return CompareChars(a, b, true); }

namespace {

// Eight ASCII bytes with their capitals made small, all at once: a byte's top bit after
// adding tells whether it reached 'A', and whether it passed 'Z' (no byte carries into
// the next, as every byte is below 0x80).
uint64_t FoldAsciiWord(uint64_t w) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    const uint64_t atLeastA = w + kOnes * (0x80 - 'A');
    const uint64_t pastZ = w + kOnes * (0x80 - 'Z' - 1);
    return w | (((atLeastA ^ pastZ) & kOnes * 0x80) >> 2);
}

// One to eight bytes as a number, byte i at bits 8i (zero above), without reading past
// them: two loads that overlap where there are fewer than eight.
[[gnu::always_inline]] inline uint64_t LoadBytes(const char* p, size_t n) {
    auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            if constexpr (sizeof word == 8) word = __builtin_bswap64(word);
            else word = __builtin_bswap32(word);
        }
        return static_cast<uint64_t>(word);
    };
    if (n == 8) return load(p, uint64_t{});
    if (n >= 4) return load(p, uint32_t{}) | load(p + n - 4, uint32_t{}) << (8 * (n - 4));
    const auto byte = [p](size_t i) { return uint64_t(static_cast<unsigned char>(p[i])) << (8 * i); };
    return byte(0) | byte(n / 2) | byte(n - 1);
}

// The hash of a name is the hash of its case-folded UTF-8 bytes, taken eight at a time:
// names that fold alike give the same bytes whatever their spelling or length.
class FoldedHash {
public:
    void Byte(unsigned char b) {
        word_ |= uint64_t(b) << (8 * fill_);
        ++count_;
        if (++fill_ == 8) Flush();
    }
    // Up to eight ASCII bytes at once, when no partial word is pending.
    void Word(uint64_t w, size_t bytes) {
        word_ = w;
        count_ += bytes;
        fill_ = static_cast<unsigned>(bytes);
        Flush();
    }
    bool Aligned() const { return fill_ == 0; }
    size_t Final() {
        if (fill_) Flush();
        uint64_t h = h_ ^ count_;
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 32;
        return static_cast<size_t>(h);
    }

private:
    void Flush() {
        h_ = (h_ ^ word_) * 0x9E3779B97F4A7C15ULL;
        h_ ^= h_ >> 29;
        word_ = 0;
        fill_ = 0;
    }
    uint64_t h_ = 1469598103934665603ULL, word_ = 0;
    size_t count_ = 0;
    unsigned fill_ = 0;
};

}  // namespace

bool HasAnyByte(std::string_view s, char a, char b, char c) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    const uint64_t wa = kOnes * static_cast<unsigned char>(a), wb = kOnes * static_cast<unsigned char>(b),
                   wc = kOnes * static_cast<unsigned char>(c);
    // A byte of x is zero where the word had the byte sought; the test below finds whether
    // any byte is, without telling which (a zero byte's borrow only marks bytes above it).
    auto any = [&](uint64_t w) {
        auto zero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
        return (zero(w ^ wa) | zero(w ^ wb) | zero(w ^ wc)) != 0;
    };
    const char* p = s.data();
    const size_t n = s.size();
    // The zeros above a short word are no byte sought; the last whole word may overlap the
    // one before it, a byte read twice changing nothing.
    if (n < 8) return n != 0 && any(LoadBytes(p, n));
    for (size_t pos = 0; pos + 8 < n; pos += 8)
        if (any(LoadBytes(p + pos, 8))) return true;
    return any(LoadBytes(p + n - 8, 8));
}

size_t NameHash::operator()(std::string_view s) const {
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    FoldedHash hash;
    if (!s.empty() && s.size() <= 16) {
        // Most names are short ASCII: their one or two words at once, as the loop below
        // would take them.
        const size_t first = std::min<size_t>(8, s.size()), second = s.size() - first;
        const uint64_t w1 = LoadBytes(s.data(), first), w2 = second ? LoadBytes(s.data() + 8, second) : 0;
        if (((w1 | w2) & kHighBits) == 0) {
            hash.Word(FoldAsciiWord(w1), first);
            if (second) hash.Word(FoldAsciiWord(w2), second);
            return hash.Final();
        }
    }
    size_t pos = 0;
    while (pos < s.size()) {
        if (hash.Aligned()) {
            // Most names are ASCII: a word of them at a time.
            const size_t n = std::min<size_t>(8, s.size() - pos);
            const uint64_t w = LoadBytes(s.data() + pos, n);
            if ((w & kHighBits) == 0) {
                hash.Word(FoldAsciiWord(w), n);
                pos += n;
                continue;
            }
        }
        const unsigned char b = static_cast<unsigned char>(s[pos]);
        if (b < 0x80) {
            hash.Byte(static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b));
            ++pos;
            continue;
        }
        const size_t before = pos;
        const char32_t c = Utf8Next(s, pos);
        if (pos == before + 1) {
            hash.Byte(b);  // no UTF-8: compared as the byte it is
            continue;
        }
        std::string folded;
        Utf8Append(folded, LowerCaseChar(c));
        for (char f : folded) hash.Byte(static_cast<unsigned char>(f));
    }
    return hash.Final();
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

int CompareStr(std::string_view a, std::string_view b) { return CompareChars(a, b, false); }

}  // namespace norvane
