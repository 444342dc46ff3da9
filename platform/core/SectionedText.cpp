#include "SectionedText.h"

#include <algorithm>
#include <cstring>

#include "SysUtils.h"

namespace norvane {

size_t NameHash::operator()(std::string_view s) const {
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

bool NameEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

std::string_view SectionedText::NormalizeName(std::string_view name) const { return TrimBlanksView(name); }

std::string_view SectionedText::OwnJoined(std::string_view a, std::string_view b) {
    const size_t n = a.size() + b.size();
    if (n == 0) return {};
    if (n > blockSize_ - blockUsed_) {
        // Blocks grow with the document, so a large write makes few of them; a text larger
        // than a block gets one of its own.
        blockSize_ = std::max<size_t>({n, 4096, std::min<size_t>(blockSize_ * 2, size_t(1) << 20)});
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!a.empty()) std::memcpy(at, a.data(), a.size());
    if (!b.empty()) std::memcpy(at + a.size(), b.data(), b.size());
    blockUsed_ += n;
    return {at, n};
}

void SectionedText::Journal(Op::Kind kind, std::string_view section, std::string_view name, std::string_view raw) {
    Op op{kind, static_cast<uint32_t>(section.size()), static_cast<uint32_t>(name.size()),
          static_cast<uint32_t>(raw.size()), journalText_.size()};
    journalText_.append(section).append(name).append(raw);
    journal_.push_back(op);
}

SectionedText::Section* SectionedText::FindSection(std::string_view name) {
    name = NormalizeName(name);
    // A pass reads or writes a section's keys one after another: the section found last
    // is asked for again and again.
    if (lastFound_ >= 0 && name == lastFoundName_)
        return &sections_[static_cast<size_t>(lastFound_)];
    auto it = sectionIndex_.find(name);
    if (it == sectionIndex_.end()) return nullptr;
    lastFound_ = static_cast<int32_t>(it->second.front());
    lastFoundName_.assign(name);
    return &sections_[static_cast<size_t>(lastFound_)];
}

SectionedText::Section& SectionedText::AddSection(std::string_view name) {
    Section added;
    added.added = true;
    added.name = Own(name);
    added.lines.push_back(Line{Own(FormatHeader(name)), {}, 0, defaultEol_, kHeader});
    sectionIndex_[added.name].push_back(static_cast<uint32_t>(sections_.size()));
    sections_.push_back(std::move(added));
    return sections_.back();
}

void SectionedText::IndexKeys(Section& s) {
    size_t keys = 0;
    for (const Line& line : s.lines) keys += line.kind == kKey;
    size_t size = 16;
    while (size < keys * 2 + 2) size *= 2;
    s.slots.assign(size, 0);
    s.used = 0;
    s.indexed = true;
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (s.lines[i].kind == kKey) IndexKey(s, static_cast<uint32_t>(i));
}

void SectionedText::IndexKey(Section& s, uint32_t line) {
    if ((s.used + 1) * 2 > s.slots.size()) {
        IndexKeys(s);  // twice the room, built from the lines (the new one among them)
        return;
    }
    const std::string_view name = s.lines[line].name;
    const size_t mask = s.slots.size() - 1;
    for (size_t h = NameHash{}(name) & mask;; h = (h + 1) & mask) {
        uint32_t& slot = s.slots[h];
        if (slot == 0) {
            slot = line + 1;
            ++s.used;
            return;
        }
        const Line& there = s.lines[slot - 1];
        if (SameText(there.name, name)) {
            if (there.kind == kKey && slot - 1 < line) s.duplicateKeys = true;
            else slot = line + 1;
            return;
        }
    }
}

int SectionedText::FindKey(Section& s, std::string_view name) {
    if (!s.indexed && s.lines.size() > kIndexThreshold) IndexKeys(s);
    if (s.indexed) {
        const size_t mask = s.slots.size() - 1;
        for (size_t h = NameHash{}(name) & mask;; h = (h + 1) & mask) {
            const uint32_t slot = s.slots[h];
            if (slot == 0) return -1;
            const Line& there = s.lines[slot - 1];
            if (SameText(there.name, name)) return there.kind == kKey ? static_cast<int>(slot - 1) : -1;
        }
    }
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (s.lines[i].kind == kKey && SameText(s.lines[i].name, name)) return static_cast<int>(i);
    return -1;
}

bool SectionedText::GetRaw(std::string_view section, std::string_view name, std::string_view& raw) {
    Section* s = FindSection(section);
    if (!s) return false;
    int i = FindKey(*s, NormalizeName(name));
    if (i < 0) return false;
    raw = s->lines[i].text.substr(s->lines[i].valOff);
    return true;
}

void SectionedText::ForEachSection(const std::function<void(std::string_view)>& f) const {
    for (const Section& s : sections_)
        if (!s.preamble && !s.erased) f(s.name);
}

void SectionedText::ForEachKey(std::string_view section,
                               const std::function<void(std::string_view, std::string_view)>& f) {
    Section* s = FindSection(section);
    if (!s) return;
    for (const Line& line : s->lines)
        if (line.kind == kKey) f(line.name, line.text.substr(line.valOff));
}

void SectionedText::SetRaw(std::string_view section, std::string_view name, std::string_view raw) {
    Journal(Op::kSet, section, name, raw);
    ApplySet(section, name, raw);
}

void SectionedText::Delete(std::string_view section, std::string_view name) {
    Section* s = FindSection(section);
    if (!s || FindKey(*s, NormalizeName(name)) < 0) return;  // nothing to journal
    Journal(Op::kDelete, section, name, {});
    ApplyDelete(section, name);
}

void SectionedText::Erase(std::string_view section) {
    if (!FindSection(section)) return;
    Journal(Op::kErase, section, {}, {});
    ApplyErase(section);
}

void SectionedText::Ensure(std::string_view section) {
    if (FindSection(section)) return;
    Journal(Op::kEnsure, section, {}, {});
    ApplyEnsure(section);
}

void SectionedText::ReplayJournal() {
    const std::string_view text(journalText_);
    for (const Op& op : journal_) {
        const std::string_view section = text.substr(op.at, op.sectionLen);
        const std::string_view name = text.substr(op.at + op.sectionLen, op.nameLen);
        const std::string_view raw = text.substr(op.at + op.sectionLen + op.nameLen, op.rawLen);
        switch (op.kind) {
            case Op::kSet: ApplySet(section, name, raw); break;
            case Op::kDelete: ApplyDelete(section, name); break;
            case Op::kErase: ApplyErase(section); break;
            case Op::kEnsure: ApplyEnsure(section); break;
        }
    }
}

void SectionedText::ApplyEnsure(std::string_view section) {
    if (!FindSection(section)) AddSection(NormalizeName(section));
}

void SectionedText::ApplySet(std::string_view sectionName, std::string_view nameRaw, std::string_view raw) {
    std::string_view name = NormalizeName(nameRaw);
    Section* s = FindSection(sectionName);
    if (!s) s = &AddSection(NormalizeName(sectionName));
    int i = FindKey(*s, name);
    if (i >= 0) {
        Line& line = s->lines[i];
        line.text = OwnJoined(line.text.substr(0, line.valOff), raw);
        return;
    }
    // A new key goes after the section's last key, ahead of the blank lines and
    // comments that usually lead into the next section.
    size_t pos = s->lastKey >= 0 ? s->lastKey + 1 : 1;
    std::string text = FormatKey(name, raw);
    Line line;
    line.text = Own(std::move(text));
    line.eol = defaultEol_;
    line.kind = kKey;
    KeyLine key;
    ParseKey(line.text, key);
    line.name = key.name;
    line.valOff = key.valOff;
    s->lines.insert(s->lines.begin() + pos, line);
    s->lastKey = static_cast<int>(pos);
    if (s->indexed) IndexKey(*s, static_cast<uint32_t>(pos));
}

void SectionedText::ApplyDelete(std::string_view sectionName, std::string_view nameRaw) {
    Section* s = FindSection(sectionName);
    if (!s) return;
    std::string_view name = NormalizeName(nameRaw);
    int i = FindKey(*s, name);
    if (i < 0) return;
    s->lines[i].kind = kDeleted;  // its index slot now reads as no key
    if (s->indexed && !s->duplicateKeys) return;
    // Later lines with the same name would otherwise come to light.
    for (Line& line : s->lines)
        if (line.kind == kKey && SameText(line.name, name)) line.kind = kDeleted;
}

void SectionedText::ApplyErase(std::string_view sectionName) {
    auto it = sectionIndex_.find(NormalizeName(sectionName));
    if (it == sectionIndex_.end()) return;
    for (uint32_t index : it->second) {
        Section& s = sections_[index];
        s.erased = true;
        s.lines.clear();
        s.slots.clear();
        s.used = 0;
        s.indexed = false;
    }
    sectionIndex_.erase(it);
    lastFound_ = -1;
}

namespace {

// UTF-16 text (after its byte-order mark) as UTF-8; false when it does not decode (an odd
// number of bytes, a lone surrogate): what did decode is kept, the rest becomes U+FFFD.
bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& out) {
    out.clear();
    out.reserve(bytes.size());
    bool ok = bytes.size() % 2 == 0;
    size_t n = bytes.size() / 2;
    auto unit = [&](size_t i) -> char32_t {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (size_t i = 0; i < n; ++i) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            Utf8Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            ok = false;
            Utf8Append(out, 0xFFFD);
        } else {
            Utf8Append(out, u);
        }
    }
    return ok;
}

// UTF-8 as UTF-16 with its byte-order mark; false when the text holds bytes that are no
// UTF-8 (they have no UTF-16 form).
bool EncodeUtf16(std::string_view text, bool bigEndian, std::string& out) {
    out.clear();
    out.reserve(text.size() * 2 + 2);
    auto put = [&](char32_t u) {
        char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    put(0xFEFF);
    for (size_t pos = 0; pos < text.size();) {
        size_t before = pos;
        char32_t cp = Utf8Next(text, pos);
        if (pos == before + 1 && static_cast<unsigned char>(text[before]) >= 0x80) return false;
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return true;
}

}  // namespace

void SectionedText::Parse(std::string bytes) {
    // Files written by Windows programs are often UTF-16 with a byte-order mark: they are
    // read as text and written back in the encoding they came in. One that does not
    // decode is read as far as it does and never written (it would come back changed).
    encoding_ = kUtf8;
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        encoding_ = bytes[0] == '\xFE' ? kUtf16Be : kUtf16Le;
        std::string text;
        if (!DecodeUtf16(std::string_view(bytes).substr(2), encoding_ == kUtf16Be, text))
            SetRefusal("the file is UTF-16 text that does not decode");
        bytes = std::move(text);
    }
    base_ = std::move(bytes);
    blocks_.clear();
    blockUsed_ = blockSize_ = 0;
    sections_.clear();
    sectionIndex_.clear();
    lastFound_ = -1;
    std::string_view all(base_);
    empty_ = all.empty();
    bom_ = all.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom_) all.remove_prefix(3);
    Section preamble;
    preamble.preamble = true;
    sections_.push_back(std::move(preamble));
    defaultEol_ = kNone;
    size_t pos = 0;
    auto nextLine = [&](Line& line) {
        size_t nl = all.find('\n', pos);
        size_t start = pos;
        if (nl == std::string_view::npos) {
            pos = all.size();
            line.eol = kNone;
            return all.substr(start);
        }
        pos = nl + 1;
        std::string_view text = all.substr(start, nl - start);
        line.eol = kLf;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            line.eol = kCrLf;
        }
        return text;
    };
    while (pos < all.size()) {
        Line line;
        size_t start = pos;
        line.text = nextLine(line);
        if (defaultEol_ == kNone) defaultEol_ = line.eol;
        std::string_view name;
        if (ParseHeader(line.text, name)) {
            Section s;
            s.name = name;
            line.kind = kHeader;
            s.lines.push_back(line);
            sectionIndex_[name].push_back(static_cast<uint32_t>(sections_.size()));
            sections_.push_back(std::move(s));
            continue;
        }
        Section& s = sections_.back();
        KeyLine key;
        // A value that goes on over several lines is one line here, line ends inside.
        while (line.eol != kNone && pos < all.size()) {
            Line more;
            size_t at = pos;
            std::string_view tail = nextLine(more);
            if (!Continues(line.text, tail)) {
                pos = at;
                break;
            }
            line.text = all.substr(start, (tail.data() + tail.size()) - (all.data() + start));
            line.eol = more.eol;
        }
        if (ParseKey(line.text, key)) {
            line.kind = kKey;
            line.name = key.name;
            line.valOff = key.valOff;
            s.lastKey = static_cast<int>(s.lines.size());
        }
        s.lines.push_back(line);
    }
    if (defaultEol_ == kNone) defaultEol_ = kLf;
}

std::string SectionedText::Serialize() const {
    std::string out;
    out.reserve(base_.size() + base_.size() / 8 + 64);
    if (bom_) out += "\xEF\xBB\xBF";
    const char* eolText[] = {"", "\n", "\r\n"};
    bool any = false, lastBlank = true;
    const char* pendingEol = nullptr;  // a line that had none needs one before the next
    auto emit = [&](std::string_view text, Eol eol) {
        if (pendingEol) out += pendingEol;
        out += text;
        out += eolText[eol];
        pendingEol = nullptr;
        // A line ending in a lone carriage return gets a whole CR LF after it: a line feed
        // alone would turn that return into part of the line end, and the line would
        // read differently.
        if (eol == kNone) pendingEol = !text.empty() && text.back() == '\r' ? "\r\n" : eolText[defaultEol_];
        any = true;
        lastBlank = TrimBlanksView(text).empty();
    };
    if (empty_) {
        std::string preamble = NewFilePreamble();
        if (!preamble.empty()) {
            emit(preamble, defaultEol_);
            emit({}, defaultEol_);
        }
    }
    for (const Section& s : sections_) {
        if (s.erased) continue;
        if (s.added && any && !lastBlank) emit({}, defaultEol_);
        for (const Line& line : s.lines)
            if (line.kind != kDeleted) emit(line.text, line.eol);
    }
    if (encoding_ == kUtf8) return out;
    std::string wide;
    if (!EncodeUtf16(out, encoding_ == kUtf16Be, wide))
        throw Exception("Cannot write " + Path() + ": a value is not UTF-8 text and has no UTF-16 form");
    return wide;
}

}  // namespace norvane
