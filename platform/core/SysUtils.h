#pragma once
// The runtime's exceptions, message formatting and UTF-8 text helpers.

#include <cstdint>
#include <exception>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace norvane {

// Base of every exception the runtime and the library raise: it carries a message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

#define NORVANE_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                          \
    public:                                                             \
        using Base::Base;                                               \
    }

NORVANE_EXCEPTION(EListError, Exception);        // list index out of bounds, duplicates refused
NORVANE_EXCEPTION(EStringListError, EListError);
NORVANE_EXCEPTION(EAbstractError, Exception);    // an abstract operation was called
NORVANE_EXCEPTION(EConvertError, Exception);     // a text is no valid value, an assignment is impossible
NORVANE_EXCEPTION(EIniFileException, Exception); // the profile service refused a read or a write
NORVANE_EXCEPTION(EStreamError, Exception);
NORVANE_EXCEPTION(EFOpenError, EStreamError);
NORVANE_EXCEPTION(EFCreateError, EStreamError);
NORVANE_EXCEPTION(EReadError, EStreamError);
NORVANE_EXCEPTION(EWriteError, EStreamError);
NORVANE_EXCEPTION(EComponentError, Exception);   // bad or duplicate component names

#undef NORVANE_EXCEPTION

// Marks the refusal of a whole store (it cannot be written at all: a folder in its place,
// text that did not decode, a hive that cannot be replaced), as against one name or value
// refused: nothing else of that store can be written either.
class EStoreRefusal {
public:
    virtual ~EStoreRefusal() = default;
};
class EIniFileUnwritable : public EIniFileException, public EStoreRefusal {
public:
    using EIniFileException::EIniFileException;
};

// One argument of Format: a text or an integer.
class FormatArg {
public:
    FormatArg(const std::string& s) : isText_(true), text_(s) {}
    FormatArg(std::string_view s) : isText_(true), text_(s) {}
    FormatArg(const char* s) : isText_(true), text_(s ? s : "") {}
    FormatArg(int v) : number_(v) {}
    FormatArg(long v) : number_(v) {}
    FormatArg(long long v) : number_(v) {}
    FormatArg(unsigned v) : number_(v) {}
    FormatArg(unsigned long v) : number_(static_cast<long long>(v)) {}
    FormatArg(unsigned long long v) : number_(static_cast<long long>(v)) {}

    bool IsText() const { return isText_; }
    const std::string& Text() const { return text_; }
    long long Number() const { return number_; }

private:
    bool isText_ = false;
    std::string text_;
    long long number_ = 0;
};

// The platform's Format for the directives messages use: %s, %d, %u, %x, %X and %%,
// with the flags '-' and '0', a width and a precision (%.8x gives at least eight
// digits; %.3s cuts a text). A directive without a matching argument, or of the
// wrong kind, raises EConvertError.
std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);

std::string IntToStr(long long value);

// Blanks are spaces and tabs, as store files see them.
inline bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
inline std::string_view TrimBlanksView(std::string_view s) {
    while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankChar(s.back())) s.remove_suffix(1);
    return s;
}
// Whether s holds any of the bytes a, b and c (none of them 0). Every name and value a
// store writes is checked so, mostly a few bytes long: one pass over eight bytes at a
// time instead of a search per byte sought.
bool HasAnyByte(std::string_view s, char a, char b, char c);
inline bool HasLineBreak(std::string_view s) { return HasAnyByte(s, '\n', '\r', '\r'); }

// --- UTF-8 ---------------------------------------------------------------------
// Texts are UTF-8; bytes that are no valid sequence count as one character each, so
// nothing ever fails on bad input and a text is never cut inside a valid sequence.

// Decodes the character at `pos` and advances `pos`; an invalid byte is returned as
// itself (0x80..0xFF) and advances by one.
char32_t Utf8Next(std::string_view s, size_t& pos);
void Utf8Append(std::string& out, char32_t cp);
size_t Utf8Length(std::string_view s);
// Byte offset of the character with the 0-based index `index` (s.size() past the end).
size_t Utf8Offset(std::string_view s, size_t index);

// The code point one compares as without regard to case, for every script: its simple
// case folding, lower-cased (final sigma is sigma, the micro sign mu).
char32_t LowerCaseChar(char32_t cp);
// The text folded as LowerCaseChar folds, for keys that compare without regard to case;
// invalid bytes are kept as they are.
std::string AnsiLowerCase(std::string_view s);
// Equality without regard to case (Š equals š).
bool SameText(std::string_view a, std::string_view b);
// Hashing and equality of names without regard to case, straight on the text: names
// SameText finds equal hash alike.
struct NameHash {
    size_t operator()(std::string_view s) const;
};
// Names compared without regard to case in every script (the equality NameHash goes with).
struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const;
};
template <class V>
using NameMap = std::unordered_map<std::string_view, V, NameHash, NameEqual>;
// Order without regard to case: <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
// Order with regard to case (code point order): <0, 0, >0.
int CompareStr(std::string_view a, std::string_view b);

}  // namespace norvane
