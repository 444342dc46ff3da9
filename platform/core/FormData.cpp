/*
 * Turns form text into a tree of components, and a component tree back into text. Lexer cuts the
 * text into tokens, Parser builds a tree of Nodes without touching a component, and FormReading
 * walks that tree, creating components through the class registry and setting values through each
 * class's TPropInfo entries. References and event handlers may name something further down the
 * text, so they are queued and resolved once the whole tree exists, before Loaded runs. A
 * ReadError carries the place of a failure up to the entry functions, which undo the read and
 * throw EFormDataError. Writer goes the other way, from class information to text.
 */
#include "FormData.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include "Conversions.h"
#include "Translate.h"

namespace norvane {

// --- values ---------------------------------------------------------------------------

namespace {
const char* KindName(TFormValue::Kind kind) {
    switch (kind) {
        case TFormValue::vaInteger: return "an integer";
        case TFormValue::vaFloat: return "a number";
        case TFormValue::vaString: return "a string";
        case TFormValue::vaIdent: return "an identifier";
        case TFormValue::vaSet: return "a set";
        case TFormValue::vaList: return "a list";
        case TFormValue::vaBinary: return "binary data";
    }
    return "a value";
}
// Throws EConvertError without a position; ApplyProperty and Resolve catch it and add the line,
// component and property.
[[noreturn]] void Expected(const char* what, const TFormValue& v) {
    throw EConvertError(std::string("Invalid property value: ") + what + " is expected, not " + KindName(v.kind));
}
}  // namespace

int64_t TFormValue::AsInteger() const {
    if (kind != vaInteger) Expected("an integer", *this);
    return integer;
}

// An integer is accepted too, because "5" in the text is lexed as an integer even where the
// property holds a fraction.
double TFormValue::AsFloat() const {
    if (kind == vaInteger) return static_cast<double>(integer);
    if (kind != vaFloat) Expected("a number", *this);
    return number;
}

const std::string& TFormValue::AsString() const {
    if (kind != vaString) Expected("a string", *this);
    return text;
}

const std::string& TFormValue::AsIdent() const {
    if (kind != vaIdent) Expected("an identifier", *this);
    return text;
}

// Only the two identifiers count, in either case of letters; the integer 1 and the quoted string
// 'True' are refused.
bool TFormValue::AsBoolean() const {
    if (kind == vaIdent && SameText(text, "True")) return true;
    if (kind == vaIdent && SameText(text, "False")) return false;
    throw EConvertError("Invalid property value: True or False is expected");
}

namespace {

// Produces what Lexer::String reads back as one token: printable parts in quotes, control
// characters as #n outside them, with no blanks between. "a", line feed, "b" becomes 'a'#10'b',
// and "it's" becomes 'it''s'. Bytes from 128 up are copied unchanged, so UTF-8 text stays
// readable.
std::string QuoteString(const std::string& s) {
    if (s.empty()) return "''";
    std::string out;
    bool inQuotes = false;
    for (unsigned char c : s) {
        // A raw line break inside quotes would be refused as an unterminated string when read, so
        // control characters have to leave the quotes.
        if (c < 32) {
            if (inQuotes) out += '\'';
            inQuotes = false;
            out += '#' + std::to_string(c);
            continue;
        }
        if (!inQuotes) out += '\'';
        inQuotes = true;
        if (c == '\'') out += '\'';
        out += static_cast<char>(c);
    }
    if (inQuotes) out += '\'';
    return out;
}

// Writes a value in the syntax ParseValue accepts. The indent matters only to binary data, which
// is the one kind spread over several lines.
std::string ValueText(const TFormValue& v, const std::string& indent) {
    switch (v.kind) {
        case TFormValue::vaInteger: return std::to_string(v.integer);
        case TFormValue::vaFloat: {
            char buf[64];
            // Without a precision to_chars gives the shortest digits that read back as exactly the
            // same double, whatever the locale.
            auto r = std::to_chars(buf, buf + sizeof buf, v.number);
            std::string s(buf, r.ptr);
            // 5.0 comes out as "5" and would be read back as an integer, so it becomes "5.0". Text
            // with a point or an exponent ("1e+20") is already distinct, and the letters of
            // non-finite values keep them from getting the suffix.
            if (s.find_first_of(".eni") == std::string::npos) s += ".0";
            return s;
        }
        case TFormValue::vaString: return QuoteString(v.text);
        case TFormValue::vaIdent: return v.text;
        case TFormValue::vaSet: {
            std::string out = "[";
            for (size_t i = 0; i < v.set.size(); ++i) out += (i ? ", " : "") + v.set[i];
            return out + "]";
        }
        case TFormValue::vaList: {
            std::string out = "(";
            for (size_t i = 0; i < v.list.size(); ++i) {
                // The separator follows the flag the parser set, so a list keeps its style when
                // written again.
                if (i) out += v.commas ? ", " : " ";
                out += ValueText(v.list[i], indent);
            }
            return out + ")";
        }
        case TFormValue::vaBinary: {
            static const char* hex = "0123456789ABCDEF";
            std::string out = "{";
            for (size_t i = 0; i < v.text.size(); ++i) {
                // A line break comes before every 32nd byte, the first included, so the digits
                // start on a line of their own and run 64 to a line. Empty data stays "{}".
                if (i % 32 == 0) out += "\n" + indent + "  ";
                unsigned char c = static_cast<unsigned char>(v.text[i]);
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            return out + "}";
        }
    }
    return {};
}

}  // namespace

std::string FormValueToText(const TFormValue& value) { return ValueText(value, ""); }

// ColorToString gives "$" and digits when the colour has no identifier, so the first character
// decides. 0x0000FF becomes the identifier clRed; an unnamed colour becomes an integer, which
// ValueText writes in decimal.
TFormValue ColorToFormValue(int32_t color) {
    std::string name = ColorToString(color);
    return name[0] == '$' ? TFormValue::Integer(color) : TFormValue::Ident(name);
}

int32_t ColorFromFormValue(const TFormValue& value) {
    // The narrowing to 32 bits is needed for system colours: "$8000000F" is lexed as the positive
    // 2147483663 and becomes the negative value of clBtnFace here.
    if (value.kind == TFormValue::vaInteger) return static_cast<int32_t>(value.integer);
    TColor color;
    if (!IdentToColor(value.AsIdent(), color)) throw EConvertError("Invalid property value " + value.text);
    return color;
}

// --- class information ------------------------------------------------------------------

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    // The search starts at the class itself and climbs to its bases, so a property declared again
    // in a derived class hides the inherited one.
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TPropInfo& p : c->props_)
            if (SameText(p.name, name)) return &p;
    return nullptr;
}

// Lists base properties first, which is also the order Writer puts them in the text. A base with A
// and B and a class declaring B and C give A, the class's own B, then C.
std::vector<const TPropInfo*> TClassInfo::Properties() const {
    std::vector<const TPropInfo*> out = parent_ ? parent_->Properties() : std::vector<const TPropInfo*>{};
    for (const TPropInfo& p : props_) {
        // A class that declares a property of its base again replaces it in its place.
        auto same = std::find_if(out.begin(), out.end(), [&](const TPropInfo* q) { return SameText(q->name, p.name); });
        if (same != out.end()) *same = &p;
        else out.push_back(&p);
    }
    return out;
}

const TClassInfo& TComponent::ClassInfo() {
    // Built on the first call and kept for the life of the process, so pointers to its properties
    // stay valid in fixups. The null parent ends the chain that FindProperty climbs.
    static const TClassInfo info = TClassInfo::Define<TComponent>("TComponent", nullptr, [](auto& p) {
        p.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
    });
    return info;
}

// The default reading applies the node the reader currently stands on; ReadRoot and ReadChild set
// that node before they call this.
void TComponent::ReadState(TReader& reader) { reader.ReadData(this); }

namespace {
std::mutex g_classesMutex;
// A static inside the function exists as soon as it is first asked for, so a registration during
// static initialisation finds the map ready. Callers hold g_classesMutex.
std::map<std::string, TComponentClass>& Classes() {
    static std::map<std::string, TComponentClass> classes;
    return classes;
}
}  // namespace

void RegisterClass(const TComponentClass& componentClass) {
    std::lock_guard lock(g_classesMutex);
    // Keys are in lower case because class names are matched without regard to case. Registering a
    // name again overwrites the entry in place.
    Classes()[AnsiLowerCase(componentClass.className)] = componentClass;
}

namespace {
// A resolver waits here until the first lookup that fails; FindClass then takes it out and calls
// it once.
std::atomic<void (*)()> g_classResolver{nullptr};
}  // namespace

void SetClassResolver(void (*resolver)()) { g_classResolver = resolver; }

// Looks in the registry, lets a waiting resolver register more classes if the name is absent, and
// looks again. The exchange empties the slot before the call, so a FindClass made from inside the
// resolver does not start it a second time. Returns null for a name that is still unknown.
const TComponentClass* FindClass(std::string_view className) {
    const std::string key = AnsiLowerCase(className);
    {
        std::lock_guard lock(g_classesMutex);
        auto it = Classes().find(key);
        // The pointer outlives the lock: a std::map does not move its elements when others are
        // inserted, and entries are not erased here.
        if (it != Classes().end()) return &it->second;
    }
    // Registered outside the lock: a registration takes it for each class.
    if (void (*resolver)() = g_classResolver.exchange(nullptr)) resolver();
    std::lock_guard lock(g_classesMutex);
    auto it = Classes().find(key);
    return it == Classes().end() ? nullptr : &it->second;
}

// --- the text: tokens and the object tree -------------------------------------------------

struct TReader::Node {
    // One "path = value" line. The path is kept as written, dots included ("Font.Color"), and is
    // taken apart only by ApplyProperty.
    struct Prop {
        std::string path;
        TFormValue value;
        int line = 0;
    };
    // The name is empty for an object written with its class alone, "object TButton".
    std::string name, className;
    int line = 0;
    std::vector<Prop> props;
    // Properties and children are held in separate lists, so their order relative to each other is
    // not recorded; the parser insists on properties first.
    std::vector<Node> children;
};

namespace {

// Thrown by the lexer, the parser and the reading alike. It does not derive from Exception, so the
// handlers around SetName and the property setters let it pass. Component and property may be
// empty, and Message then leaves them out.
struct ReadError {
    int line;
    std::string component, property, message;
};

enum TokenKind { tkEnd, tkIdent, tkInteger, tkFloat, tkString, tkBinary, tkSymbol };

// The kind says which field counts: integer for tkInteger, number for tkFloat, text for the
// others. A number token leaves text empty.
struct Token {
    TokenKind kind = tkEnd;
    std::string text;  // identifier, symbol, string value or binary bytes
    int64_t integer = 0;
    double number = 0;
    int line = 1;
};

// Works on a view, so the text must outlive the lexer. Position and line only move forward; there
// is no way to push a token back.
class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    // Returns the next token, and tkEnd again on every call once the text is used up. The line is
    // noted after the blanks are skipped, so it is where the token starts, even for binary data
    // that runs over several lines.
    Token Next() {
        SkipBlanks();
        Token t;
        t.line = line_;
        if (pos_ >= s_.size()) return t;
        char c = s_[pos_];
        // Dots belong to an identifier after its first character, so "Items.Strings" arrives as
        // one token and serves as a whole property path.
        if (IsIdentStart(c)) {
            size_t start = pos_;
            while (pos_ < s_.size() && (IsIdentStart(s_[pos_]) || IsDigit(s_[pos_]) || s_[pos_] == '.')) ++pos_;
            t.kind = tkIdent;
            t.text = std::string(s_.substr(start, pos_ - start));
            return t;
        }
        // A sign begins a number only with a digit or "$" right behind it. Any other "+" becomes a
        // symbol, which is what ParseValue needs to join 'ab' + 'cd'.
        if (IsDigit(c) || ((c == '-' || c == '+') && pos_ + 1 < s_.size() && (IsDigit(s_[pos_ + 1]) || s_[pos_ + 1] == '$')) ||
            c == '$')
            return Number(t);
        if (c == '\'' || c == '#') return String(t);
        if (c == '{') return Binary(t);
        // Any other character becomes a one-character symbol; whether it makes sense at that place
        // is left to the parser.
        ++pos_;
        t.kind = tkSymbol;
        t.text = std::string(1, c);
        return t;
    }

    int Line() const { return line_; }

private:
    static bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    [[noreturn]] void Fail(const std::string& message) { throw ReadError{line_, {}, {}, message}; }

    // A // comment is skipped up to its line break but not past it, so that the next round of the
    // loop counts the line.
    void SkipBlanks() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n') ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // Reads "$" hexadecimal integers, decimal integers and floats, with an optional sign. Next has
    // already checked that a digit or "$" follows, so there is at least a start of a number here.
    Token Number(Token& t) {
        size_t start = pos_;
        bool negative = false;
        if (s_[pos_] == '-' || s_[pos_] == '+') negative = s_[pos_++] == '-';
        if (pos_ < s_.size() && s_[pos_] == '$') {
            ++pos_;
            size_t digits = pos_;
            uint64_t v = 0;
            while (pos_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[pos_]))) {
                char h = s_[pos_++];
                // Setting bit 0x20 turns a capital letter into a small one, so "F" and "f" both
                // give 15.
                v = v * 16 + (IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
                // At most 48 bits are accepted. Testing after each digit keeps v far from
                // overflowing its 64 bits, however many digits follow; leading zeros do not count
                // against the limit.
                if (v > 0xFFFFFFFFFFFFULL) Fail("Number too large");
            }
            if (pos_ == digits) Fail("Invalid hexadecimal number");
            t.kind = tkInteger;
            t.integer = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
            return t;
        }
        bool isFloat = false;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        // The point belongs to the number only with a digit behind it: "1.5" is a float, while
        // "1." is the integer 1 followed by the symbol ".".
        if (pos_ + 1 < s_.size() && s_[pos_] == '.' && IsDigit(s_[pos_ + 1])) {
            isFloat = true;
            for (++pos_; pos_ < s_.size() && IsDigit(s_[pos_]);) ++pos_;
        }
        // An exponent makes a float even without a point, so "2E3" is 2000.0. The position moves
        // only once a digit is found, so in "5em" the number ends at 5 and "em" is the next token.
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            size_t e = pos_ + 1;
            if (e < s_.size() && (s_[e] == '-' || s_[e] == '+')) ++e;
            if (e < s_.size() && IsDigit(s_[e])) {
                isFloat = true;
                for (pos_ = e; pos_ < s_.size() && IsDigit(s_[pos_]);) ++pos_;
            }
        }
        std::string text(s_.substr(start, pos_ - start));
        // from_chars reads a leading "-" but refuses "+".
        if (!text.empty() && text[0] == '+') text.erase(0, 1);
        if (isFloat) {
            t.kind = tkFloat;
            auto r = std::from_chars(text.data(), text.data() + text.size(), t.number);
            // A value outside the double's range, such as "1e400", ends here as an error rather
            // than as infinity. Integers beyond 64 bits are refused the same way below.
            if (r.ec != std::errc()) Fail("Invalid number " + text);
        } else {
            t.kind = tkInteger;
            auto r = std::from_chars(text.data(), text.data() + text.size(), t.integer);
            if (r.ec != std::errc()) Fail("Invalid number " + text);
        }
        return t;
    }

    // 'quoted' parts and #nnn character codes, side by side, form one string.
    Token String(Token& t) {
        // The parts must touch: 'a'#10'b' is one token, but 'a' 'b' with a blank between is two,
        // which in a list means two items.
        t.kind = tkString;
        while (pos_ < s_.size() && (s_[pos_] == '\'' || s_[pos_] == '#')) {
            if (s_[pos_] == '#') {
                ++pos_;
                size_t digits = pos_;
                // The digit loop stops as soon as the code passes 0x10FFFF, the last Unicode code
                // point, so it reaches 11141119 at most and cannot wrap round to a valid code.
                uint32_t code = 0;
                while (pos_ < s_.size() && IsDigit(s_[pos_]) && code <= 0x10FFFF) code = code * 10 + (s_[pos_++] - '0');
                if (pos_ == digits || code > 0x10FFFF) Fail("Invalid character code");
                Utf8Append(t.text, code);
                continue;
            }
            for (++pos_;; ++pos_) {
                if (pos_ >= s_.size() || s_[pos_] == '\n') Fail("Unterminated string");
                if (s_[pos_] == '\'') {
                    // A doubled quote stands for one quote. The step here moves to the second of
                    // the pair and the loop's own step moves past it, so 'it''s' gives it's.
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
                        t.text += '\'';
                        ++pos_;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                t.text += s_[pos_];
            }
        }
        return t;
    }

    Token Binary(Token& t) {
        t.kind = tkBinary;
        // Holds the first digit of a byte until the second comes, -1 when none is waiting. Blanks
        // leave it alone, so a byte's two digits may even stand on different lines.
        int high = -1;
        for (++pos_;; ++pos_) {
            if (pos_ >= s_.size()) Fail("Unterminated binary data");
            char c = s_[pos_];
            if (c == '}') {
                ++pos_;
                break;
            }
            // SkipBlanks does not see the breaks inside the braces, so they are counted here to
            // keep later line numbers right.
            if (c == '\n') ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (!std::isxdigit(static_cast<unsigned char>(c))) Fail("Invalid binary data");
            int v = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
            if (high < 0) {
                high = v;
            } else {
                t.text += static_cast<char>(high * 16 + v);
                high = -1;
            }
        }
        if (high >= 0) Fail("Binary data with an odd number of digits");
        return t;
    }

    std::string_view s_;
    size_t pos_ = 0;
    int line_ = 1;
};

// Recursive descent with one token of lookahead. Each Parse method starts with tok_ on its first
// token and leaves it on the one after its last. The constructor loads the first token and can
// therefore already throw a ReadError.
class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

    // The text must hold exactly one object; a second one after its "end" is an error.
    TReader::Node ParseRoot() {
        TReader::Node root = ParseObject();
        if (tok_.kind != tkEnd) Fail("Text after the end of the root object", root.name, {});
        return root;
    }

private:
    void Advance() { tok_ = lexer_.Next(); }
    bool IsSymbol(char c) const { return tok_.kind == tkSymbol && tok_.text[0] == c; }
    bool IsWord(const char* w) const { return tok_.kind == tkIdent && SameText(tok_.text, w); }
    // Reports the line of the token the parser is stuck on, which can be below the line where the
    // object or property began.
    [[noreturn]] void Fail(const std::string& message, const std::string& component, const std::string& property) {
        throw ReadError{tok_.line, component, property, message};
    }

    // Objects and lists nest; beyond this depth the text is refused rather than read by a
    // recursion that would run out of stack (no real form comes near it).
    static constexpr int kMaxDepth = 256;
    struct Deeper {
        Parser& p;
        Deeper(Parser& parser, const std::string& component, const std::string& property) : p(parser) {
            // Objects and lists share one counter, so a list inside a root object is at level two.
            if (++p.depth_ > kMaxDepth) {
                // A destructor does not run when its constructor throws, so the count is taken
                // back here.
                --p.depth_;
                p.Fail("Objects or lists nested more than " + std::to_string(kMaxDepth) + " deep", component, property);
            }
        }
        ~Deeper() { --p.depth_; }
    };

    // The three opening words are treated alike, and which of them was used is not kept in the
    // node.
    TReader::Node ParseObject() {
        if (!IsWord("object") && !IsWord("inherited") && !IsWord("inline")) Fail("\"object\" expected", {}, {});
        Deeper deeper(*this, {}, {});
        TReader::Node node;
        node.line = tok_.line;
        Advance();
        if (tok_.kind != tkIdent) Fail("A component name expected", {}, {});
        node.name = tok_.text;
        Advance();
        if (IsSymbol(':')) {
            Advance();
            if (tok_.kind != tkIdent) Fail("A class name expected", node.name, {});
            node.className = tok_.text;
            Advance();
        } else {
            // Without a colon the single word read was the class, not the name: "object TButton"
            // gives an unnamed TButton.
            node.className = node.name;
            node.name.clear();
        }
        for (;;) {
            if (tok_.kind == tkEnd) Fail("Unterminated object: \"end\" expected", node.name, {});
            // The words that end or open an object are tested before property names, so none of
            // them can serve as a property name.
            if (IsWord("end")) {
                Advance();
                return node;
            }
            if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
                node.children.push_back(ParseObject());
                continue;
            }
            // ReadData applies all properties before it creates a child. A property after a child
            // would silently change its place, so it is refused.
            if (!node.children.empty()) Fail("A property after a child object", node.name, tok_.text);
            if (tok_.kind != tkIdent) Fail("A property name expected", node.name, {});
            TReader::Node::Prop prop;
            prop.path = tok_.text;
            prop.line = tok_.line;
            Advance();
            if (!IsSymbol('=')) Fail("\"=\" expected", node.name, prop.path);
            Advance();
            prop.value = ParseValue(node.name, prop.path);
            node.props.push_back(std::move(prop));
        }
    }

    // Component and property serve only for messages. Each branch copies what it needs out of tok_
    // before Advance replaces it. What a value means is not decided here: an identifier may turn
    // out to be a Boolean, a colour, a component or a method.
    TFormValue ParseValue(const std::string& component, const std::string& property) {
        switch (tok_.kind) {
            case tkInteger: {
                TFormValue v = TFormValue::Integer(tok_.integer);
                Advance();
                return v;
            }
            case tkFloat: {
                TFormValue v = TFormValue::Float(tok_.number);
                Advance();
                return v;
            }
            case tkString: {
                std::string s = tok_.text;
                Advance();
                // The parts are joined with nothing between them, so 'ab' + 'cd' is "abcd"; a line
                // break in the value has to be written as a character code.
                while (IsSymbol('+')) {  // a long string continued on the next line
                    Advance();
                    if (tok_.kind != tkString) Fail("A string expected after \"+\"", component, property);
                    s += tok_.text;
                    Advance();
                }
                return TFormValue::String(std::move(s));
            }
            case tkIdent: {
                TFormValue v = TFormValue::Ident(tok_.text);
                Advance();
                return v;
            }
            case tkBinary: {
                TFormValue v = TFormValue::Binary(tok_.text);
                Advance();
                return v;
            }
            case tkSymbol:
                if (IsSymbol('[')) {
                    Advance();
                    std::vector<std::string> elements;
                    // "[]" gives an empty set, and a comma before the closing bracket is
                    // tolerated. The end of the text is not an identifier, so it cannot keep this
                    // loop running.
                    while (!IsSymbol(']')) {
                        if (tok_.kind != tkIdent) Fail("A set element expected", component, property);
                        elements.push_back(tok_.text);
                        Advance();
                        if (IsSymbol(',')) Advance();
                        else if (!IsSymbol(']')) Fail("\",\" or \"]\" expected", component, property);
                    }
                    Advance();
                    return TFormValue::Set(std::move(elements));
                }
                if (IsSymbol('(')) {
                    Deeper deeper(*this, component, property);
                    Advance();
                    std::vector<TFormValue> items;
                    bool commas = false;
                    // Items may be separated by blanks, commas or both. One comma anywhere marks
                    // the whole list, so (1 2, 3) would be written back as (1, 2, 3).
                    while (!IsSymbol(')')) {
                        // Tested before ParseValue so that the message names the missing bracket
                        // rather than a missing value.
                        if (tok_.kind == tkEnd) Fail("\")\" expected", component, property);
                        items.push_back(ParseValue(component, property));
                        if (IsSymbol(',')) {
                            commas = true;
                            Advance();
                        }
                    }
                    Advance();
                    return TFormValue::List(std::move(items), commas);
                }
                [[fallthrough]];
            case tkEnd:
                break;
        }
        Fail("A property value expected", component, property);
    }

    Lexer lexer_;
    Token tok_;
    int depth_ = 0;
};

}  // namespace

// --- reading ------------------------------------------------------------------------------

// One read of a form text: what it created, what it must resolve at the end, and where
// it is.
struct FormReading {
    // Keeps the list of created components true when one of them destroys another.
    class Watcher : public TComponent {
    public:
        explicit Watcher(std::vector<TComponent*>& created) : TComponent(nullptr), created_(created) {}
        // Runs when a component this read created is being destroyed, possibly by its owner or a
        // sibling. Dropping the pointer keeps Undo from freeing the component again.
        void Notification(TComponent* c, TOperation op) override {
            TComponent::Notification(c, op);
            if (op != opRemove) return;
            for (auto it = created_.begin(); it != created_.end();)
                it = *it == c ? created_.erase(it) : it + 1;
        }

    private:
        std::vector<TComponent*>& created_;
    };

    struct Fixup {
        // The object that has the property: the component itself for a plain name, one of its
        // sub-objects for a dotted path.
        TObject* object;
        TComponent* component;  // the component being read, for messages and event names
        const TPropInfo* prop;
        std::string name;
        int line;
    };

    std::string fileName;
    TReadOptions options;
    TComponent* root = nullptr;
    // Holds what Undo must destroy. The root is left out, because the two entry functions treat it
    // differently after a failure.
    std::vector<TComponent*> created;
    // The root and then every component in reading order, for the flags and the Loaded calls at
    // the end.
    std::vector<TComponent*> loaded;
    std::vector<Fixup> fixups;
    // Must stay below created: it holds a reference to that list, and members are destroyed in
    // reverse order, so the list outlives it.
    Watcher watcher{created};

    [[noreturn]] void Fail(int line, const TComponent* component, const std::string& property, const std::string& message) {
        throw ReadError{line, component ? component->Name() : std::string(), property, message};
    }

    void ReadChild(TReader& reader, const TReader::Node& node, TComponent* parent) {
        const TComponentClass* cls = FindClass(node.className);
        if (!cls) throw ReadError{node.line, node.name, {}, "Class " + node.className + " not found"};
        // The owner is the root at any depth, while the parent is set separately below. That is
        // why a single FindComponent on the root can resolve names of nested components.
        TComponent* component = cls->create(root);
        // Recorded at once, before the name or a property can throw, so that Undo reaches a
        // half-read component too.
        created.push_back(component);
        watcher.FreeNotification(component);
        // Both flags go up before the name and the properties are set, so code running in those
        // setters can tell that a read is under way.
        component->SetStateFlag(csLoading, true);
        component->SetStateFlag(csReading, true);
        loaded.push_back(component);
        try {
            component->SetName(node.name);
        } catch (const Exception& e) {
            throw ReadError{node.line, node.name, {}, e.Message()};
        }
        component->SetParentComponent(parent);
        // ReadState comes back into this method for the component's own children and moves the
        // reader on. The old place must return afterwards, or the next sibling would be read with
        // the wrong node and parent.
        TComponent* savedParent = reader.parent_;
        const TReader::Node* savedNode = reader.node_;
        reader.parent_ = parent;
        reader.node_ = &node;
        component->ReadState(reader);
        reader.parent_ = savedParent;
        reader.node_ = savedNode;
    }

    // The texts a person reads (captions, hints, labels, items' descriptions) are shown in
    // the user's language when a catalogue for the form is installed; every other string
    // (keys, values, names, file names) is kept as written.
    static bool IsDeclaredText(const std::string& property) {
        return SameText(property, "Caption") || SameText(property, "Hint") || SameText(property, "DisplayLabel");
    }
    std::string TranslatedText(const std::string& text) const {
        return text.empty() || !root ? text : Tr(root->FormClassName().c_str(), text.c_str());
    }

    // Follows a dotted path to the object that has the last property, then sets it or queues it.
    // For "Font.Color", Font is looked up in the component's class and must be pkPersistent; the
    // loop then goes on with the Font object and its class, where Color is the last segment.
    void ApplyProperty(TComponent* component, const TReader::Node::Prop& prop) {
        TObject* object = component;
        const TClassInfo* info = component->GetClassInfo();
        std::string_view path = prop.path;
        const TPropInfo* p = nullptr;
        for (;;) {
            size_t dot = path.find('.');
            std::string_view segment = path.substr(0, dot);
            // A null sub-object leaves info null, so the next segment is reported as an unknown
            // property instead of being dereferenced.
            p = info ? info->FindProperty(segment) : nullptr;
            if (!p) Fail(prop.line, component, prop.path, "Unknown property " + std::string(segment));
            if (dot == std::string_view::npos) break;
            path.remove_prefix(dot + 1);
            // A string list ends the walk: the only thing that may follow its name is "Strings",
            // with a list as the value.
            if (p->kind == pkStrings) {
                if (!SameText(path, "Strings")) Fail(prop.line, component, prop.path, "Unknown property " + std::string(path));
                auto* strings = dynamic_cast<TStrings*>(p->object(object));
                if (!strings) Fail(prop.line, component, prop.path, "No string list");
                if (prop.value.kind != TFormValue::vaList) Fail(prop.line, component, prop.path, "A list of strings is expected");
                TUpdateScope update(strings);
                // The list in the text replaces whatever the constructor or an earlier line put
                // there; it does not add to it.
                strings->Clear();
                // Of the string lists, only one called Descriptions holds text for people; items
                // of the others are stored as written.
                const bool declaredTexts = SameText(p->name, "Descriptions");
                for (const TFormValue& item : prop.value.list) {
                    if (item.kind != TFormValue::vaString) Fail(prop.line, component, prop.path, "A list of strings is expected");
                    strings->Add(declaredTexts ? TranslatedText(item.text) : item.text);
                }
                update.End();
                return;
            }
            if (p->kind != pkPersistent) Fail(prop.line, component, prop.path, p->name + " has no properties of its own");
            object = p->object(object);
            info = object ? static_cast<TPersistent*>(object)->GetClassInfo() : nullptr;
        }
        switch (p->kind) {
            case pkComponent:
            case pkEvent:
                if (prop.value.kind != TFormValue::vaIdent)
                    Fail(prop.line, component, prop.path, "A name is expected");
                // The target may stand further down the text and not exist yet, so only its name
                // is kept, with the line for a later message.
                fixups.push_back(Fixup{object, component, p, prop.value.text, prop.line});
                return;
            case pkPersistent:
            case pkStrings:
                // An object or a string list can only be filled through its parts, "Font.Size = 8"
                // for instance; a value for the whole is refused.
                Fail(prop.line, component, prop.path, "Invalid property value: " + p->name + " cannot be assigned");
            default:
                try {
                    if (p->kind == pkString && prop.value.kind == TFormValue::vaString && IsDeclaredText(p->name)) {
                        // The parsed tree is const, so the translation goes into a copy of the
                        // value.
                        TFormValue translated = prop.value;
                        translated.text = TranslatedText(prop.value.text);
                        p->set(object, translated);
                    } else {
                        p->set(object, prop.value);
                    }
                } catch (const EConvertError& e) {
                    // Only conversion errors gain a position here. Other exceptions go up
                    // unchanged to the catch (...) of the entry function, which still undoes the
                    // read.
                    Fail(prop.line, component, prop.path, e.Message());
                }
        }
    }

    TComponent* FindComponentByName(const std::string& name) const {
        // The root is compared separately because it is not one of the components it owns.
        if (SameText(name, root->Name())) return root;
        return root->FindComponent(name);
    }

    // Runs after the whole tree is built, in the order of the text. References are set and methods
    // bound while csLoading and csReading are still up.
    void Resolve() {
        for (const Fixup& f : fixups) {
            if (f.prop->kind == pkComponent) {
                TComponent* target = FindComponentByName(f.name);
                if (!target) Fail(f.line, f.component, f.prop->name, "Unresolved reference to " + f.name);
                try {
                    f.prop->setComponent(f.object, target);
                } catch (const EConvertError& e) {
                    Fail(f.line, f.component, f.prop->name, e.Message());
                }
                continue;
            }
            const std::any* method = root->MethodAddress(f.name);
            // With keepUnboundEvents a missing method is no error: the handler's name is noted, so
            // that Writer can put it back into the text. Names are kept per component under the
            // plain property name, so events of sub-objects are skipped.
            if (!method && options.keepUnboundEvents) {
                if (f.object == f.component) f.component->SetEventHandlerName(f.prop->name, f.name);
                continue;
            }
            if (!method) Fail(f.line, f.component, f.prop->name, "Method " + f.name + " not found");
            // A false result means the method found has another signature than the event.
            if (!f.prop->setEvent(f.object, *method))
                Fail(f.line, f.component, f.prop->name, "Method " + f.name + " does not fit the event");
            if (f.object == f.component) f.component->SetEventHandlerName(f.prop->name, f.name);
        }
    }

    std::string Message(const ReadError& e) const {
        std::string out = "Error reading " + (fileName.empty() ? std::string("form data") : fileName) + " line " +
                          std::to_string(e.line) + ": " + e.message;
        if (!e.component.empty() || !e.property.empty()) {
            out += " (";
            if (!e.component.empty()) out += "component " + e.component;
            if (!e.component.empty() && !e.property.empty()) out += ", ";
            if (!e.property.empty()) out += "property " + e.property;
            out += ")";
        }
        return out;
    }

    // Reads the whole tree into root, resolves the names, then runs Loaded in reading order.
    void ReadRoot(const TReader::Node& node, TComponent* rootComponent) {
        TReader reader;
        reader.root_ = rootComponent;
        reader.reading_ = this;
        reader.node_ = &node;
        root = rootComponent;
        root->SetStateFlag(csLoading, true);
        root->SetStateFlag(csReading, true);
        // Entered before its children, so the root's Loaded runs first.
        loaded.push_back(root);
        root->ReadState(reader);
        Resolve();
        // csReading falls for all components before the first Loaded, so none of them is seen as
        // still being read. csLoading falls one by one, each after the component's own Loaded;
        // later components still carry it at that point.
        for (TComponent* c : loaded) c->SetStateFlag(csReading, false);
        for (TComponent* c : loaded) {
            c->Loaded();
            c->SetStateFlag(csLoading, false);
        }
    }

    // Destroys what this read created, last first.
    void Undo() {
        // Tests the list anew each time because destroying one component can destroy others, which
        // the watcher then takes out of it.
        while (!created.empty()) {
            TComponent* c = created.back();
            created.pop_back();
            // The entry is already popped, so the watcher need not hear of this one.
            watcher.RemoveFreeNotification(c);
            TComponent::Free(c);
        }
    }
};

// Properties first, then children, which get this instance as their parent. The loops can rely on
// node_, since ReadChild puts it back before it returns.
void TReader::ReadData(TComponent* instance) {
    for (const Node::Prop& prop : node_->props) reading_->ApplyProperty(instance, prop);
    for (const Node& child : node_->children) reading_->ReadChild(*this, child, instance);
}

// Fills a root that already exists. After a failure the created children are gone and the flags
// are cleared, but the root keeps its name and the values set before the error.
void ReadComponentText(std::string_view text, TComponent* root, const std::string& fileName) {
    FormReading reading;
    reading.fileName = fileName;
    try {
        // The whole text is parsed before the root is touched, so a syntax error leaves its
        // properties as they were.
        TReader::Node node = Parser(text).ParseRoot();
        if (!SameText(node.className, root->ClassName()))
            throw ReadError{node.line, node.name, {}, "The text is of class " + node.className + ", not " + root->ClassName()};
        try {
            root->SetName(node.name);
        } catch (const Exception& e) {
            throw ReadError{node.line, node.name, {}, e.Message()};
        }
        reading.ReadRoot(node, root);
    } catch (const ReadError& e) {
        reading.Undo();  // the root stays: this read did not make it
        root->SetStateFlag(csReading, false);
        root->SetStateFlag(csLoading, false);
        throw EFormDataError(reading.Message(e));
    } catch (...) {
        reading.Undo();
        root->SetStateFlag(csReading, false);
        root->SetStateFlag(csLoading, false);
        throw;
    }
}

TComponent* CreateComponentFromText(std::string_view text, TComponent* owner, const std::string& fileName) {
    return CreateComponentFromText(text, owner, fileName, TReadOptions{});
}

// Creates the root from the class named in the text. A failure destroys the root along with
// everything read into it, so the caller gets either a complete tree or an exception.
TComponent* CreateComponentFromText(std::string_view text, TComponent* owner, const std::string& fileName,
                                    const TReadOptions& options) {
    FormReading reading;
    reading.fileName = fileName;
    reading.options = options;
    TComponent* root = nullptr;
    try {
        TReader::Node node = Parser(text).ParseRoot();
        const TComponentClass* cls = FindClass(node.className);
        const bool standIn = !cls && options.rootStandIn;
        if (standIn) cls = options.rootStandIn;
        if (!cls) throw ReadError{node.line, node.name, {}, "Class " + node.className + " not found"};
        root = cls->create(owner);
        if (standIn) root->SetFormClassName(node.className);
        try {
            root->SetName(node.name);
        } catch (const Exception& e) {
            throw ReadError{node.line, node.name, {}, e.Message()};
        }
        reading.ReadRoot(node, root);
        return root;
    } catch (const ReadError& e) {
        // The created components go first, while the root that owns them still exists.
        reading.Undo();
        TComponent::Free(root);
        throw EFormDataError(reading.Message(e));
    } catch (...) {
        reading.Undo();
        TComponent::Free(root);
        throw;
    }
}

// Binds one event outside a read, by the same steps as Resolve. Methods are looked up on the
// topmost owner, and since there is no text, the errors carry no line.
void AssignEventByName(TComponent* component, const std::string& property, const std::string& methodName) {
    TComponent* root = component;
    while (root->Owner()) root = root->Owner();
    const TPropInfo* p = component->GetClassInfo()->FindProperty(property);
    if (!p || p->kind != pkEvent) throw EFormDataError("Unknown event " + property);
    const std::any* method = root->MethodAddress(methodName);
    if (!method) throw EFormDataError("Method " + methodName + " not found");
    if (!p->setEvent(component, *method)) throw EFormDataError("Method " + methodName + " does not fit the event");
    // Noted only after the binding succeeded, under the declared spelling of the property. Without
    // this name Writer would leave the event out.
    component->SetEventHandlerName(p->name, methodName);
}

// --- writing ------------------------------------------------------------------------------

namespace {

class Writer {
public:
    explicit Writer(const TComponent* root) : root_(root) {}

    // Writes properties before children, the order the parser demands, and calls itself for each
    // child with two more blanks of indent.
    void Object(const TComponent* c, const std::string& indent) {
        // An unnamed component is written as the reader takes it: "object TClass".
        out += indent + "object " + (c->Name().empty() ? "" : c->Name() + ": ") + c->FormClassName() + "\n";
        // The property accessors take non-const objects, so the const is cast away although they
        // are only used for reading here.
        auto* mc = const_cast<TComponent*>(c);
        if (const TClassInfo* info = c->GetClassInfo()) Properties(mc, mc, *info, "", indent + "  ");
        c->GetChildren([&](TComponent* child) { Object(child, indent + "  "); }, const_cast<TComponent*>(root_));
        out += indent + "end\n";
    }

    std::string out;

private:
    std::string Reference(const TComponent* target) const {
        // The root, components it owns and components without an owner are written by name alone;
        // others get their owner's name in front, as in "Owner1.Item1".
        if (target == root_ || target->Owner() == root_ || !target->Owner()) return target->Name();
        return target->Owner()->Name() + "." + target->Name();
    }

    void Line(const std::string& indent, const std::string& name, const std::string& value) {
        out += indent + name + " = " + value + "\n";
    }

    // Calls itself for sub-objects with a longer prefix, so a nested value appears as "Font.Color
    // = clRed" at the same indent. The component stays the outer one throughout, which is how the
    // event branch recognises a sub-object.
    void Properties(TComponent* component, TObject* object, const TClassInfo& info, const std::string& prefix,
                    const std::string& indent) {
        for (const TPropInfo* p : info.Properties()) {
            // Without a stored test the property is a candidate for writing.
            if (p->stored && !p->stored(object)) continue;
            const std::string name = prefix + p->name;
            switch (p->kind) {
                case pkPersistent: {
                    TPersistent* sub = p->object(object);
                    if (const TClassInfo* subInfo = sub ? sub->GetClassInfo() : nullptr)
                        Properties(component, sub, *subInfo, name + ".", indent);
                    break;
                }
                case pkStrings: {
                    auto* strings = dynamic_cast<TStrings*>(p->object(object));
                    // An empty list produces no line.
                    if (!strings || strings->Count() == 0) break;
                    std::vector<TFormValue> items;
                    for (int i = 0; i < strings->Count(); ++i) items.push_back(TFormValue::String(strings->Get(i)));
                    // Items are separated by blanks: Items.Strings = ('a' 'b').
                    Line(indent, name + ".Strings", ValueText(TFormValue::List(std::move(items), false), indent));
                    break;
                }
                case pkComponent:
                    if (TComponent* target = p->getComponent(object)) Line(indent, name, Reference(target));
                    break;
                case pkEvent: {
                    // Only the component's own events have noted names. For a sub-object the name
                    // is empty and nothing is written, as for a handler assigned in code without a
                    // name.
                    std::string method = object == component ? component->EventHandlerName(p->name) : std::string();
                    // A handler read without the program's methods stays unbound but is kept.
                    const bool unbound = !method.empty() && !root_->MethodAddress(method);
                    // A noted name alone is not enough: if the program cleared an event whose
                    // method the root does have, eventAssigned is false, unbound is false too, and
                    // the line is dropped.
                    if ((p->eventAssigned(object) || unbound) && !method.empty()) Line(indent, name, method);
                    break;
                }
                default:
                    // A value equal to its default is left out; a property without a default test
                    // is written each time.
                    if (p->isDefault && p->isDefault(object)) break;
                    Line(indent, name, ValueText(p->get(object), indent));
            }
        }
    }

    const TComponent* root_;
};

}  // namespace

// The root is both the object written and the point from which references are named, so writing a
// nested component makes names relative to that component.
std::string WriteComponentText(const TComponent* root) {
    Writer writer(root);
    writer.Object(root, "");
    return writer.out;
}

}  // namespace norvane
