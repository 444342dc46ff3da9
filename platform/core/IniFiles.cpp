#include "IniFiles.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "StoreFile.h"

namespace norvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Hashing and equality of names without regard to case, straight on the text: no
// folded copy is made for an index entry or a lookup.
struct NameHash {
    size_t operator()(std::string_view s) const {
        uint64_t h = 1469598103934665603ULL;
        for (size_t pos = 0; pos < s.size();) {
            unsigned char b = static_cast<unsigned char>(s[pos]);
            char32_t c;
            if (b < 0x80) {
                c = (b >= 'A' && b <= 'Z') ? b + 32 : b;
                ++pos;
            } else {
                size_t before = pos;
                c = Utf8Next(s, pos);
                c = pos == before + 1 ? 0x110000 + c : LowerCaseChar(c);
            }
            h = (h ^ c) * 1099511628211ULL;
        }
        return static_cast<size_t>(h);
    }
};
struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
template <class V>
using NameMap = std::unordered_map<std::string_view, V, NameHash, NameEqual>;

}  // namespace

// The parsed file: lines kept as views into the bytes read (or into strings this
// process wrote), grouped by section, so that a rewrite gives back every untouched
// byte and a lookup costs one hash probe.
class IniDocument : public StoreFile {
public:
    explicit IniDocument(std::string path) : StoreFile(std::move(path)) {}

    bool GetValue(std::string_view section, std::string_view ident, std::string& value) {
        Section* s = FindSection(section);
        if (!s) return false;
        int i = FindKey(*s, TrimView(ident));
        if (i < 0) return false;
        const Line& line = s->lines[i];
        value.assign(Unquote(TrimView(line.text.substr(line.valOff))));
        return true;
    }

    bool HasSection(std::string_view section) { return FindSection(section) != nullptr; }

    void SectionNames(TStrings* out) const {
        for (const Section& s : sections_)
            if (!s.preamble && !s.erased) out->Add(std::string(s.name));
    }

    template <class F>
    void ForEachKey(std::string_view section, F&& f) {
        Section* s = FindSection(section);
        if (!s) return;
        for (const Line& line : s->lines)
            if (line.kind == kKey)
                f(line.text.substr(line.keyOff, line.keyLen),
                  Unquote(TrimView(line.text.substr(line.valOff))));
    }

    void Set(std::string_view section, std::string_view ident, std::string_view value) {
        journal_.push_back(Op{Op::kSet, std::string(section), std::string(ident), std::string(value)});
        ApplySet(section, ident, value);
    }
    void Delete(std::string_view section, std::string_view ident) {
        Section* s = FindSection(section);
        if (!s || FindKey(*s, ident) < 0) return;  // nothing to journal
        journal_.push_back(Op{Op::kDelete, std::string(section), std::string(ident), {}});
        ApplyDelete(section, ident);
    }
    void Erase(std::string_view section) {
        if (!FindSection(section)) return;
        journal_.push_back(Op{Op::kErase, std::string(section), {}, {}});
        ApplyErase(section);
    }

    bool HasPendingChanges() const override { return !journal_.empty(); }

protected:
    void Parse(std::string bytes) override;
    std::string Serialize() const override;
    void ReplayJournal() override {
        for (const Op& op : journal_) {
            if (op.kind == Op::kSet) ApplySet(op.section, op.key, op.value);
            else if (op.kind == Op::kDelete) ApplyDelete(op.section, op.key);
            else ApplyErase(op.section);
        }
    }
    void ClearJournal() override { journal_.clear(); }

private:
    enum Kind : uint8_t { kOther, kHeader, kKey, kDeleted };
    enum Eol : uint8_t { kNone, kLf, kCrLf };
    struct Line {
        std::string_view text;
        uint32_t keyOff = 0, keyLen = 0, valOff = 0;
        Eol eol = kNone;
        Kind kind = kOther;
    };
    struct Section {
        std::string_view name;
        bool preamble = false;  // the lines before the first header
        bool erased = false;
        bool added = false;     // created by this process: gets a blank line before it
        int lastKey = -1;
        std::vector<Line> lines;
        bool indexed = false;
        bool duplicateKeys = false;
        NameMap<uint32_t> keys;  // name -> first line with it
    };
    struct Op {
        enum Kind { kSet, kDelete, kErase } kind;
        std::string section, key, value;
    };

    // Sections this small are searched line by line; a hash index pays off above it.
    static constexpr size_t kIndexThreshold = 12;

    std::string_view Own(std::string s) {
        owned_.push_back(std::move(s));
        return owned_.back();
    }

    Section* FindSection(std::string_view name) {
        auto it = sectionIndex_.find(TrimView(name));
        if (it == sectionIndex_.end()) return nullptr;
        return &sections_[it->second.front()];
    }

    void IndexKeys(Section& s) {
        s.keys.reserve(s.lines.size());
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const Line& line = s.lines[i];
            if (line.kind != kKey) continue;
            if (!s.keys.emplace(line.text.substr(line.keyOff, line.keyLen), i).second)
                s.duplicateKeys = true;
        }
        s.indexed = true;
    }

    int FindKey(Section& s, std::string_view ident) {
        if (!s.indexed && s.lines.size() > kIndexThreshold) IndexKeys(s);
        if (s.indexed) {
            auto it = s.keys.find(ident);
            return it == s.keys.end() ? -1 : static_cast<int>(it->second);
        }
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const Line& line = s.lines[i];
            if (line.kind == kKey && SameText(line.text.substr(line.keyOff, line.keyLen), ident))
                return static_cast<int>(i);
        }
        return -1;
    }

    void ApplySet(std::string_view sectionName, std::string_view identRaw, std::string_view value) {
        std::string_view name = TrimView(sectionName);
        std::string_view ident = TrimView(identRaw);
        Section* s = FindSection(name);
        if (!s) {
            Section added;
            added.added = true;
            added.lines.push_back(Line{Own("[" + std::string(name) + "]"), 0, 0, 0, defaultEol_, kHeader});
            added.name = Own(std::string(name));
            sectionIndex_[added.name].push_back(static_cast<uint32_t>(sections_.size()));
            sections_.push_back(std::move(added));
            s = &sections_.back();
        }
        int i = FindKey(*s, ident);
        if (i >= 0) {
            Line& line = s->lines[i];
            std::string text(line.text.substr(0, line.valOff));
            text += value;
            line.text = Own(std::move(text));
            return;
        }
        // A new key goes after the section's last key, ahead of the blank lines and
        // comments that usually lead into the next section.
        size_t pos = s->lastKey >= 0 ? s->lastKey + 1 : 1;
        std::string text(ident);
        text += '=';
        text += value;
        uint32_t len = static_cast<uint32_t>(ident.size());
        s->lines.insert(s->lines.begin() + pos, Line{Own(std::move(text)), 0, len, len + 1, defaultEol_, kKey});
        s->lastKey = static_cast<int>(pos);
        if (s->indexed) s->keys.emplace(s->lines[pos].text.substr(0, len), pos);
    }

    void ApplyDelete(std::string_view sectionName, std::string_view identRaw) {
        Section* s = FindSection(sectionName);
        if (!s) return;
        std::string_view ident = TrimView(identRaw);
        int i = FindKey(*s, ident);
        if (i < 0) return;
        s->lines[i].kind = kDeleted;
        if (s->indexed) s->keys.erase(ident);
        if (s->indexed && !s->duplicateKeys) return;
        // Later lines with the same name would otherwise come to light.
        for (Line& line : s->lines)
            if (line.kind == kKey && SameText(line.text.substr(line.keyOff, line.keyLen), ident))
                line.kind = kDeleted;
    }

    void ApplyErase(std::string_view sectionName) {
        auto it = sectionIndex_.find(TrimView(sectionName));
        if (it == sectionIndex_.end()) return;
        for (uint32_t index : it->second) {
            Section& s = sections_[index];
            s.erased = true;
            s.lines.clear();
            s.keys.clear();
        }
        sectionIndex_.erase(it);
    }

    std::string base_;
    std::deque<std::string> owned_;
    std::vector<Section> sections_;
    NameMap<std::vector<uint32_t>> sectionIndex_;  // every section of a name
    std::vector<Op> journal_;
    bool bom_ = false;
    Eol defaultEol_ = kLf;
};

void IniDocument::Parse(std::string bytes) {
    base_ = std::move(bytes);
    owned_.clear();
    sections_.clear();
    sectionIndex_.clear();
    std::string_view all(base_);
    bom_ = all.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom_) all.remove_prefix(3);
    Section preamble;
    preamble.preamble = true;
    sections_.push_back(std::move(preamble));
    defaultEol_ = kNone;
    size_t pos = 0;
    while (pos < all.size()) {
        Line line;
        size_t nl = all.find('\n', pos);
        if (nl == std::string_view::npos) {
            line.text = all.substr(pos);
            pos = all.size();
        } else {
            line.text = all.substr(pos, nl - pos);
            line.eol = kLf;
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.remove_suffix(1);
                line.eol = kCrLf;
            }
            pos = nl + 1;
        }
        if (defaultEol_ == kNone) defaultEol_ = line.eol;
        std::string_view text = line.text;
        size_t p = 0;
        while (p < text.size() && IsBlank(text[p])) ++p;
        if (p < text.size() && text[p] == '[') {
            size_t close = text.find(']', p + 1);
            std::string_view name = TrimView(text.substr(p + 1, close == std::string_view::npos ? std::string_view::npos : close - p - 1));
            Section s;
            s.name = name;
            line.kind = kHeader;
            s.lines.push_back(line);
            sectionIndex_[name].push_back(static_cast<uint32_t>(sections_.size()));
            sections_.push_back(std::move(s));
            continue;
        }
        Section& s = sections_.back();
        if (p < text.size() && text[p] != ';') {
            size_t eq = text.find('=', p);
            if (eq != std::string_view::npos) {
                size_t keyEnd = eq;
                while (keyEnd > p && IsBlank(text[keyEnd - 1])) --keyEnd;
                size_t val = eq + 1;
                while (val < text.size() && IsBlank(text[val])) ++val;
                line.kind = kKey;
                line.keyOff = static_cast<uint32_t>(p);
                line.keyLen = static_cast<uint32_t>(keyEnd - p);
                line.valOff = static_cast<uint32_t>(val);
                s.lastKey = static_cast<int>(s.lines.size());
            }
        }
        s.lines.push_back(line);
    }
    if (defaultEol_ == kNone) defaultEol_ = kLf;
}

std::string IniDocument::Serialize() const {
    std::string out;
    out.reserve(base_.size() + base_.size() / 8 + 64);
    if (bom_) out += "\xEF\xBB\xBF";
    const char* eolText[] = {"", "\n", "\r\n"};
    bool needEol = false, any = false, lastBlank = true;
    auto emit = [&](std::string_view text, Eol eol) {
        if (needEol) out += eolText[defaultEol_];
        out += text;
        out += eolText[eol];
        needEol = eol == kNone;
        any = true;
        lastBlank = TrimView(text).empty();
    };
    for (const Section& s : sections_) {
        if (s.erased) continue;
        if (s.added && any && !lastBlank) emit({}, defaultEol_);
        for (const Line& line : s.lines)
            if (line.kind != kDeleted) emit(line.text, line.eol);
    }
    return out;
}

namespace {
SharedStoreFiles<IniDocument>& OpenIniFiles() {
    static SharedStoreFiles<IniDocument> files;
    return files;
}

void CheckSectionName(std::string_view section, const std::string& fileName) {
    std::string_view name = TrimView(section);
    if (HasLineBreak(name) || name.find(']') != std::string_view::npos)
        throw EIniFileException(Format("Invalid section name \"%s\" for %s: a section name cannot "
                                       "contain \"]\" or a line break",
                                       {std::string(section), fileName}));
}

void CheckKeyName(std::string_view ident, const std::string& fileName) {
    std::string_view name = TrimView(ident);
    if (HasLineBreak(name) || name.find('=') != std::string_view::npos ||
        (!name.empty() && (name[0] == '[' || name[0] == ';')))
        throw EIniFileException(Format("Invalid key name \"%s\" for %s: a key name cannot contain "
                                       "\"=\" or a line break, nor start with \"[\" or \";\"",
                                       {std::string(ident), fileName}));
}
}  // namespace

bool ParseProfileInteger(std::string_view text, int32_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size()) return false;
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > 0xFFFFFFFFULL) return false;
    }
    int64_t result;
    if (hex) {
        // Hexadecimal is a 32-bit pattern: $FFFFFFFF is -1.
        result = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        if (negative) result = -result;
    } else {
        result = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    }
    if (result < INT32_MIN || result > INT32_MAX) return false;
    value = static_cast<int32_t>(result);
    return true;
}

TIniFile::TIniFile(const std::string& fileName)
    : fileName_(fileName), doc_(OpenIniFiles().Open(fileName)) {}

TIniFile::~TIniFile() {
    // The last user of the file commits what is still pending; an earlier one leaves
    // it to the others, who may still write.
    if (doc_.use_count() == 1) {
        try {
            doc_->Commit();
        } catch (...) {
        }
    }
}

void TIniFile::WriteError() const {
    throw EIniFileException(Format("Unable to write to %s", {fileName_}));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
    std::string value;
    if (!doc_->GetValue(section, ident, value)) value.assign(def);
    return value;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    CheckSectionName(section, fileName_);
    CheckKeyName(ident, fileName_);
    if (HasLineBreak(value))
        throw EIniFileException(Format("Invalid value for key \"%s\" in section [%s] of %s: a value "
                                       "cannot contain a line break",
                                       {std::string(ident), std::string(section), fileName_}));
    if (!doc_->Readable()) WriteError();
    doc_->Set(section, ident, value);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t def) const {
    std::string text;
    int32_t value;
    if (!doc_->GetValue(section, ident, text) || !ParseProfileInteger(text, value)) return def;
    return value;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::ReadSections(TStrings* strings) const {
    TUpdateScope update(strings);
    strings->Clear();
    doc_->SectionNames(strings);
    update.End();
}

void TIniFile::ReadSection(std::string_view section, TStrings* strings) const {
    TUpdateScope update(strings);
    strings->Clear();
    doc_->ForEachKey(section, [&](std::string_view key, std::string_view) { strings->Add(std::string(key)); });
    update.End();
}

void TIniFile::ReadSectionValues(std::string_view section, TStrings* strings) const {
    TUpdateScope update(strings);
    strings->Clear();
    doc_->ForEachKey(section, [&](std::string_view key, std::string_view value) {
        std::string line(key);
        line += '=';
        line += value;
        strings->Add(line);
    });
    update.End();
}

bool TIniFile::SectionExists(std::string_view section) const { return doc_->HasSection(section); }

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    std::string value;
    return doc_->GetValue(section, ident, value);
}

void TIniFile::EraseSection(std::string_view section) {
    if (!doc_->Readable()) WriteError();
    doc_->Erase(section);
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) { doc_->Delete(section, ident); }

void TIniFile::UpdateFile() {
    try {
        doc_->Commit();
    } catch (const Exception&) {
        WriteError();
    }
}

}  // namespace norvane
