#include "SectionedText.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "SysUtils.h"

namespace norvane {

std::string_view SectionedText::NormalizeName(std::string_view name) const { return TrimBlanksView(name); }

std::string_view SectionedText::OwnJoined(std::string_view a, std::string_view b) {
    const size_t n = a.size() + b.size();
    if (n == 0) return {};
    if (n > blockSize_ - blockUsed_) {
        // Blocks grow with the document, so a large write makes few of them; a text larger
        // than a block gets one of its own.
        blockSize_ = std::max<size_t>({n, 4096, std::min<size_t>(blockSize_ * 2, size_t(1) << 20)});
        // Not zeroed: a large block's pages are then touched only as texts fill them.
        blocks_.push_back(std::unique_ptr<char[]>(new char[blockSize_]));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    if (!a.empty()) std::memcpy(at, a.data(), a.size());
    if (!b.empty()) std::memcpy(at + a.size(), b.data(), b.size());
    blockUsed_ += n;
    return {at, n};
}

uint32_t SectionedText::Journal(Op::Kind kind, std::string_view section, std::string_view name, std::string_view raw) {
    // A pass writes a section's keys one after another: its name is kept once per run.
    section = NormalizeName(section);
    if (journalSections_.empty() || journalSections_.back() != section) journalSections_.push_back(Own(section));
    if (opCount_ == opChunks_.size() * kOpsPerChunk)
        opChunks_.push_back(std::unique_ptr<Op[]>(new Op[kOpsPerChunk]));  // not zeroed, as the blocks
    Op& op = opChunks_[opCount_ / kOpsPerChunk][opCount_ % kOpsPerChunk];
    journalBytes_ += name.size() + raw.size() + 2;
    op = Op{OwnJoined(name, raw).data(), static_cast<uint32_t>(name.size()), static_cast<uint32_t>(raw.size()),
            static_cast<uint32_t>(journalSections_.size() - 1), kind};
    return static_cast<uint32_t>(opCount_++);
}

inline std::string_view SectionedText::PhysicalLine(std::string_view all, size_t& pos, Eol& eol) {
    const size_t start = pos;
    const void* nl = std::memchr(all.data() + start, '\n', all.size() - start);
    if (!nl) {
        pos = all.size();
        eol = kNone;
        return all.substr(start);
    }
    const size_t at = static_cast<size_t>(static_cast<const char*>(nl) - all.data());
    pos = at + 1;
    std::string_view text = all.substr(start, at - start);
    eol = kLf;
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        eol = kCrLf;
    }
    return text;
}

inline SectionedText::Line SectionedText::LogicalLine(size_t& pos, size_t end) const {
    Line line;
    const size_t start = pos;
    line.text = PhysicalLine(text_.substr(0, end), pos, line.eol);
    // A value that goes on over several lines is one line here, line ends inside.
    while (continued_ && line.eol != kNone && pos < end) {
        size_t at = pos;
        Eol eol;
        std::string_view tail = PhysicalLine(text_.substr(0, end), at, eol);
        if (!Continues(line.text, tail)) break;
        pos = at;
        line.text = text_.substr(start, (tail.data() + tail.size()) - (text_.data() + start));
        line.eol = eol;
    }
    return line;
}

inline void SectionedText::ReadKey(Line& line, std::string& decoded) const {
    KeyLine key;
    if (!ParseKey(line.text, key, decoded)) return;
    line.kind = kKey;
    line.name = key.name;
    line.valOff = key.valOff;
}

template <class F>
void SectionedText::ScanLines(const Section& s, std::string& decoded, F&& f) const {
    const size_t begin = s.begin, end = s.end;
    size_t pos = begin;
    Eol eol;
    if (!s.preamble) PhysicalLine(text_.substr(0, end), pos, eol);
    while (pos < end) {
        const size_t at = pos;
        Line line = LogicalLine(pos, end);
        ReadKey(line, decoded);
        if (!f(static_cast<uint32_t>(at - begin + 1), line)) return;
    }
}

SectionedText::Line SectionedText::HeaderLine(const Section& s) const {
    Line header;
    if (s.preamble) return header;
    size_t pos = s.begin;
    header.text = PhysicalLine(text_.substr(0, s.end), pos, header.eol);
    header.kind = kHeader;
    return header;
}

namespace {
// Where a new value goes in a key line whose old value starts at valOff. A value that
// starts with blanks takes the place of the blanks before the old one too: those are
// read as no part of the value, and kept they would add up, commit after commit.
uint32_t ValueStart(std::string_view text, uint32_t valOff, std::string_view raw) {
    if (raw.empty() || (raw[0] != ' ' && raw[0] != '\t')) return valOff;
    while (valOff > 0 && (text[valOff - 1] == ' ' || text[valOff - 1] == '\t')) --valOff;
    return valOff;
}
// The key line with its value from valueStart on replaced by raw, and where the new value
// reads from (past its own leading blanks, as a parse would find it).
void PutValue(std::string_view& text, uint32_t& valOff, uint32_t valueStart, std::string_view joined) {
    text = joined;
    valOff = valueStart;
    while (valOff < text.size() && (text[valOff] == ' ' || text[valOff] == '\t')) ++valOff;
}
}  // namespace

void SectionedText::Materialize(Section& s) {
    if (!s.pristine) return;
    std::vector<Line> lines;
    lines.reserve(s.lineCount);
    if (!s.preamble) lines.push_back(HeaderLine(s));
    std::string decoded;
    size_t edit = 0;
    ScanLines(s, decoded, [&](uint32_t value, Line& line) {
        if (line.kind == kKey) {
            if (!line.name.empty() && line.name.data() == decoded.data()) line.name = Own(line.name);
            s.lastKey = static_cast<int>(lines.size());
            if (edit < s.edits.size() && s.edits[edit].offset == value - 1) {
                const Section::Edit& e = s.edits[edit++];
                PutValue(line.text, line.valOff, e.valOff, OwnJoined(line.text.substr(0, e.valOff), OpAt(e.op).Raw()));
            }
        }
        lines.push_back(line);
        return true;
    });
    s.lines = std::move(lines);
    std::vector<Section::Edit>().swap(s.edits);
    s.pristine = false;
    s.next = 0;
    // The index counted offsets in the text; from now on it counts lines.
    s.indexed = false;
    s.duplicateKeys = false;
    std::vector<uint32_t>().swap(s.slots);
    s.used = 0;
}

SectionedText::Section* SectionedText::FindSection(std::string_view name) {
    name = NormalizeName(name);
    // A pass reads or writes a section's keys one after another: the section found last
    // is asked for again and again.
    if (lastFound_ >= 0 && name == lastFoundName_)
        return &sections_[static_cast<size_t>(lastFound_)];
    const SectionSlot* slot = SectionSlotOf(name);
    if (!slot) return nullptr;
    lastFound_ = static_cast<int32_t>(slot->section - 1);
    // Mostly asked by the name as the file spells it: no copy of it is needed then.
    const std::string_view own = sections_[static_cast<size_t>(lastFound_)].name;
    if (own == name) {
        lastFoundName_ = own;
    } else {
        lastFoundSpelling_.assign(name);
        lastFoundName_ = lastFoundSpelling_;
    }
    return &sections_[static_cast<size_t>(lastFound_)];
}

SectionedText::Section& SectionedText::AddSection(std::string_view name) {
    Section added;
    added.added = true;
    added.name = Own(name);
    added.lines.push_back(Line{Own(FormatHeader(name)), {}, 0, defaultEol_, kHeader});
    sections_.push_back(std::move(added));
    IndexSection(static_cast<uint32_t>(sections_.size() - 1));
    return sections_.back();
}

namespace {
uint32_t SectionTag(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }
}  // namespace

void SectionedText::IndexSection(uint32_t index) {
    if ((sectionSlotsUsed_ + 1) * 2 > sectionSlots_.size()) {
        // Twice the room (or more), made from the sections that are not erased, in order.
        size_t size = std::max<size_t>(16, sectionSlots_.size());
        size_t live = 1;
        for (uint32_t i = 0; i < index; ++i) live += !sections_[i].preamble && !sections_[i].erased;
        while (live * 2 > size / 2) size *= 2;
        sectionSlots_.assign(size, SectionSlot{});
        sectionSlotsUsed_ = 0;
        for (uint32_t i = 0; i < index; ++i) {
            Section& s = sections_[i];
            s.sameNext = s.sameLast = 0;
            if (!s.preamble && !s.erased) IndexSection(i);
        }
    }
    Section& added = sections_[index];
    added.sameNext = 0;
    added.sameLast = index + 1;
    const size_t hash = NameHash{}(added.name);
    const uint32_t tag = SectionTag(hash);
    const size_t mask = sectionSlots_.size() - 1;
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        SectionSlot& slot = sectionSlots_[h];
        if (slot.section == 0) {
            slot = SectionSlot{index + 1, tag};
            ++sectionSlotsUsed_;
            return;
        }
        if (slot.section == kErasedSection || slot.tag != tag) continue;
        Section& first = sections_[slot.section - 1];
        if (!SameText(first.name, added.name)) continue;
        sections_[first.sameLast - 1].sameNext = index + 1;
        first.sameLast = index + 1;
        return;
    }
}

SectionedText::SectionSlot* SectionedText::SectionSlotOf(std::string_view name) {
    if (sectionSlots_.empty()) return nullptr;
    const size_t hash = NameHash{}(name);
    const uint32_t tag = SectionTag(hash);
    const size_t mask = sectionSlots_.size() - 1;
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        SectionSlot& slot = sectionSlots_[h];
        if (slot.section == 0) return nullptr;
        if (slot.section != kErasedSection && slot.tag == tag && SameText(sections_[slot.section - 1].name, name))
            return &slot;
    }
}

void SectionedText::ClearSectionIndex() {
    sectionSlots_.clear();  // its room stays for the next text
    sectionSlotsUsed_ = 0;
    lastFound_ = -1;
}

namespace {
// A slot holds a line (its number or offset, plus one) in its low bits and eight bits of
// the name's hash above them: most names that only share a slot are told apart without
// reading their lines.
constexpr uint32_t kSlotBits = 24;
constexpr uint32_t kSlotLimit = (uint32_t(1) << kSlotBits) - 1;
constexpr uint32_t kSlotMask = kSlotLimit;
uint32_t SlotTag(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 56) << kSlotBits; }
}  // namespace

bool SectionedText::Indexable(const Section& s) {
    // Beyond what a slot can hold, a pristine section is indexed by its lines instead, and
    // one of sixteen million lines is searched line by line: correct, if slow.
    return s.pristine ? s.end - s.begin < kSlotLimit : s.lines.size() < kSlotLimit;
}

void SectionedText::IndexKeys(Section& s) {
    size_t keys = 0;
    if (s.pristine) keys = s.lineCount;  // at most
    else
        for (const Line& line : s.lines) keys += line.kind == kKey;
    size_t size = 16;
    while (size * 7 < (keys + 1) * 8) size *= 2;
    s.slots.assign(size, 0);
    s.used = 0;
    s.indexed = true;
    s.complete = true;
    if (!s.pristine) {
        for (size_t i = 0; i < s.lines.size(); ++i)
            if (s.lines[i].kind == kKey) IndexKey(s, static_cast<uint32_t>(i + 1), s.lines[i].name);
        return;
    }
    std::string decoded;
    ScanLines(s, decoded, [&](uint32_t value, const Line& line) {
        if (line.kind == kKey) IndexKey(s, value, line.name);
        return true;
    });
}

void SectionedText::StartIndex(Section& s) {
    size_t size = 16;
    while (size * 7 < (size_t(s.lineCount) + 1) * 8) size *= 2;
    s.slots.assign(size, 0);
    s.used = 0;
    s.indexed = true;
    s.complete = false;
    size_t pos = s.begin;
    Eol eol;
    if (!s.preamble) PhysicalLine(text_.substr(0, s.end), pos, eol);
    s.indexedTo = static_cast<uint32_t>(pos - s.begin);
}

uint32_t SectionedText::IndexNextLine(Section& s, Line& line, std::string& decoded, bool& first) {
    for (;;) {
        if (s.begin + s.indexedTo >= s.end) {
            s.complete = true;
            return 0;
        }
        size_t pos = s.begin + s.indexedTo;
        const uint32_t value = s.indexedTo + 1;
        line = LogicalLine(pos, s.end);
        ReadKey(line, decoded);
        s.indexedTo = static_cast<uint32_t>(pos - s.begin);
        if (line.kind != kKey) continue;
        first = IndexKey(s, value, line.name);
        return value;
    }
}

bool SectionedText::SlotLine(const Section& s, uint32_t value, Line& line, std::string& decoded) const {
    if (!s.pristine) {
        line = s.lines[value - 1];
        return line.kind == kKey;
    }
    size_t pos = s.begin + value - 1;
    line = LogicalLine(pos, s.end);
    ReadKey(line, decoded);
    return line.kind == kKey;
}

bool SectionedText::IndexKey(Section& s, uint32_t value, std::string_view name) {
    if ((s.used + 1) * 8 > s.slots.size() * 7) {
        IndexKeys(s);  // twice the room, built from the lines (the new one among them)
        return false;
    }
    const size_t hash = NameHash{}(name);
    const uint32_t tag = SlotTag(hash);
    const size_t mask = s.slots.size() - 1;
    std::string decoded;
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        uint32_t& slot = s.slots[h];
        if (slot == 0) {
            slot = tag | value;
            ++s.used;
            return true;
        }
        if ((slot & ~kSlotMask) != tag) continue;
        Line there;
        const bool live = SlotLine(s, slot & kSlotMask, there, decoded);
        if (SameText(there.name, name)) {
            if (live && (slot & kSlotMask) < value) {
                s.duplicateKeys = true;
                return false;
            }
            slot = tag | value;
            return true;
        }
    }
}

std::string_view SectionedText::RawOf(const Section& s, const Line& line, uint32_t value) const {
    if (s.pristine && !s.edits.empty()) {
        auto it = std::lower_bound(s.edits.begin(), s.edits.end(), value - 1,
                                   [](const Section::Edit& e, uint32_t offset) { return e.offset < offset; });
        if (it != s.edits.end() && it->offset == value - 1) return OpAt(it->op).Raw();
    }
    return line.text.substr(line.valOff);
}

uint32_t SectionedText::Lookup(Section& s, std::string_view name, Line& line, std::string& decoded) const {
    const size_t hash = NameHash{}(name);
    const uint32_t tag = SlotTag(hash);
    const size_t mask = s.slots.size() - 1;
    for (size_t h = hash & mask;; h = (h + 1) & mask) {
        const uint32_t slot = s.slots[h];
        if (slot == 0) return 0;
        if ((slot & ~kSlotMask) != tag) continue;
        const uint32_t value = slot & kSlotMask;
        const bool live = SlotLine(s, value, line, decoded);
        if (!SameText(line.name, name)) continue;
        return live ? value : 0;
    }
}

uint32_t SectionedText::Probe(Section& s, std::string_view name, Line& line, std::string_view* raw,
                              std::string& decoded) {
    if (!s.indexed && (s.pristine ? s.lineCount : s.lines.size()) > kIndexThreshold) {
        // A section too long for offsets in a slot is indexed by its lines instead.
        if (!Indexable(s)) Materialize(s);
        if (Indexable(s)) {
            if (s.pristine) StartIndex(s);
            else IndexKeys(s);
        }
    }
    if (s.indexed) {
        auto found = [&](uint32_t value) {
            if (raw) *raw = RawOf(s, line, value);
            if (value == s.next) s.guessing = true;  // the guess would have hit
            s.next = NextSlotValue(s, value, line);
            return value;
        };
        if (!s.complete && s.guessing) {
            // The next line not yet indexed: where a key asked in the file's order lies.
            bool first = false;
            const uint32_t value = IndexNextLine(s, line, decoded, first);
            if (value && first && SameText(line.name, name)) return found(value);
        }
        // Only where no name comes twice can a line found in passing be the one asked for.
        const uint32_t limit = s.pristine ? static_cast<uint32_t>(s.end - s.begin) : static_cast<uint32_t>(s.lines.size());
        if (s.complete && !s.duplicateKeys && s.guessing && s.next != 0 && s.next - 1 < limit) {
            if (SlotLine(s, s.next, line, decoded) && SameText(line.name, name)) {
                const uint32_t value = s.next;
                if (raw) *raw = RawOf(s, line, value);
                s.next = NextSlotValue(s, value, line);
                return value;
            }
            // Keys asked in another order than the file's: reading the guessed line would
            // only double each lookup's reading, until the order is the file's again.
            s.guessing = false;
        }
        uint32_t value = Lookup(s, name, line, decoded);
        if (!value && !s.complete) {
            // Not among the lines read so far: every other line goes in, once.
            s.guessing = false;
            bool first;
            Line other;
            while (IndexNextLine(s, other, decoded, first)) {
            }
            value = Lookup(s, name, line, decoded);
        }
        return value ? found(value) : 0;
    }
    if (!s.pristine) {
        for (size_t i = 0; i < s.lines.size(); ++i)
            if (s.lines[i].kind == kKey && SameText(s.lines[i].name, name)) {
                line = s.lines[i];
                if (raw) *raw = line.text.substr(line.valOff);
                return static_cast<uint32_t>(i + 1);
            }
        return 0;
    }
    uint32_t found = 0;
    ScanLines(s, decoded, [&](uint32_t value, const Line& there) {
        if (there.kind != kKey || !SameText(there.name, name)) return true;
        line = there;
        if (raw) *raw = RawOf(s, line, value);
        found = value;
        return false;
    });
    return found;
}

uint32_t SectionedText::NextSlotValue(const Section& s, uint32_t value, const Line& line) const {
    if (!s.pristine) return value + 1;
    // The line's text ends where the next begins, but for its line end.
    const size_t end = static_cast<size_t>(line.text.data() + line.text.size() - text_.data()) +
                       (line.eol == kCrLf ? 2 : line.eol == kLf ? 1 : 0);
    return static_cast<uint32_t>(end - s.begin + 1);
}

bool SectionedText::RecordEdit(Section& s, const Section::Edit& edit) {
    if (s.edits.empty() || s.edits.back().offset < edit.offset) {
        // A pass mostly writes keys in the order the file has them: each edit goes last.
        if (s.edits.empty()) s.edits.reserve(std::min<size_t>(s.lineCount, 1024));  // a pass often writes every key
        s.edits.push_back(edit);
        return true;
    }
    auto it = std::lower_bound(s.edits.begin(), s.edits.end(), edit.offset,
                               [](const Section::Edit& e, uint32_t at) { return e.offset < at; });
    if (it->offset == edit.offset) {
        it->op = edit.op;
        return true;
    }
    // Out of order, a long list would be moved again and again.
    if (s.edits.size() >= 1024) return false;
    s.edits.insert(it, edit);
    return true;
}

int SectionedText::FindKey(Section& s, std::string_view name) {
    Line line;
    std::string decoded;
    return static_cast<int>(Probe(s, name, line, nullptr, decoded)) - 1;
}

bool SectionedText::GetRaw(std::string_view section, std::string_view name, std::string_view& raw) {
    Section* s = FindSection(section);
    if (!s) return false;
    Line line;
    std::string decoded;
    return Probe(*s, NormalizeName(name), line, &raw, decoded) != 0;
}

void SectionedText::ForEachSection(const std::function<void(std::string_view)>& f) const {
    for (const Section& s : sections_)
        if (!s.preamble && !s.erased) f(s.name);
}

void SectionedText::ForEachKey(std::string_view section,
                               const std::function<void(std::string_view, std::string_view)>& f) {
    Section* s = FindSection(section);
    if (!s) return;
    if (!s->pristine) {
        for (const Line& line : s->lines)
            if (line.kind == kKey) f(line.name, line.text.substr(line.valOff));
        return;
    }
    // f may look things up, and the section table may grow: the section is held by its
    // place.
    const size_t index = static_cast<size_t>(s - sections_.data());
    std::string decoded;
    ScanLines(*s, decoded, [&](uint32_t value, const Line& line) {
        if (line.kind == kKey) f(line.name, RawOf(sections_[index], line, value));
        return true;
    });
}

void SectionedText::SetRaw(std::string_view section, std::string_view name, std::string_view raw) {
    name = NormalizeName(name);
    const uint32_t op = Journal(Op::kSet, section, name, raw);
    ApplySet(section, name, OpAt(op).Raw(), op);
}

void SectionedText::Delete(std::string_view section, std::string_view name) {
    Section* s = FindSection(section);
    Line line;
    std::string decoded;
    if (!s || !Probe(*s, NormalizeName(name), line, nullptr, decoded)) return;  // nothing to journal
    Journal(Op::kDelete, section, NormalizeName(name), {});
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
    for (size_t i = committedOps_; i < opCount_; ++i) {
        const Op& op = OpAt(static_cast<uint32_t>(i));
        const std::string_view section = journalSections_[op.section];
        const std::string_view name = op.Name(), raw = op.Raw();
        switch (op.kind) {
            case Op::kSet: ApplySet(section, name, raw, static_cast<uint32_t>(i)); break;
            case Op::kDelete: ApplyDelete(section, name); break;
            case Op::kErase: ApplyErase(section); break;
            case Op::kEnsure: ApplyEnsure(section); break;
        }
    }
}

void SectionedText::ApplyEnsure(std::string_view section) {
    if (!FindSection(section)) AddSection(NormalizeName(section));
}

void SectionedText::ApplySet(std::string_view sectionName, std::string_view nameRaw, std::string_view raw,
                             uint32_t op) {
    std::string_view name = NormalizeName(nameRaw);
    Section* s = FindSection(sectionName);
    if (!s) s = &AddSection(NormalizeName(sectionName));
    if (s->pristine && Indexable(*s)) {
        // A new value for a key the section has: the line stays in the text, the value
        // in the journal.
        Line line;
        std::string decoded;
        const uint32_t value = Probe(*s, name, line, nullptr, decoded);
        if (value && s->pristine &&
            RecordEdit(*s, Section::Edit{value - 1, op, ValueStart(line.text, line.valOff, raw),
                                         static_cast<uint32_t>(line.text.size())}))
            return;
    }
    Materialize(*s);
    int i = FindKey(*s, name);
    if (i >= 0) {
        // The name may stay a view into the old text: nothing is let go before the next read.
        Line& line = s->lines[i];
        const uint32_t start = ValueStart(line.text, line.valOff, raw);
        PutValue(line.text, line.valOff, start, OwnJoined(line.text.substr(0, start), raw));
        return;
    }
    // A new key goes after the section's last key, ahead of the blank lines and
    // comments that usually lead into the next section.
    size_t pos = s->lastKey >= 0 ? s->lastKey + 1 : 1;
    Line line;
    line.text = Own(FormatKey(name, raw));
    line.eol = defaultEol_;
    std::string decoded;
    ReadKey(line, decoded);
    if (!line.name.empty() && line.name.data() == decoded.data()) line.name = Own(line.name);
    line.kind = kKey;
    s->lines.insert(s->lines.begin() + pos, line);
    s->lastKey = static_cast<int>(pos);
    // The lines that moved down are no keys (every key line lies before the new one), so
    // no slot points at them.
    if (s->indexed && Indexable(*s)) {
        IndexKey(*s, static_cast<uint32_t>(pos + 1), line.name);
    } else if (s->indexed) {
        s->indexed = false;
        std::vector<uint32_t>().swap(s->slots);
    }
}

void SectionedText::ApplyDelete(std::string_view sectionName, std::string_view nameRaw) {
    Section* s = FindSection(sectionName);
    if (!s) return;
    Materialize(*s);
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
    SectionSlot* slot = SectionSlotOf(NormalizeName(sectionName));
    if (!slot) return;
    for (uint32_t next = slot->section; next != 0;) {
        Section& s = sections_[next - 1];
        next = s.sameNext;
        s.erased = true;
        s.pristine = false;
        s.edits.clear();
        s.lines.clear();
        s.slots.clear();
        s.used = 0;
        s.indexed = false;
    }
    slot->section = kErasedSection;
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

void SectionedText::Parse(FileBytes bytes) {
    // Files written by Windows programs are often UTF-16 with a byte-order mark: they are
    // read as text and written back in the encoding they came in. One that does not
    // decode is read as far as it does and never written (it would come back changed).
    encoding_ = kUtf8;
    const std::string_view raw = bytes.View();
    if (raw.size() >= 2 && ((raw[0] == '\xFF' && raw[1] == '\xFE') || (raw[0] == '\xFE' && raw[1] == '\xFF'))) {
        encoding_ = raw[0] == '\xFE' ? kUtf16Be : kUtf16Le;
        std::string text;
        if (!DecodeUtf16(raw.substr(2), encoding_ == kUtf16Be, text))
            SetRefusal("the file is UTF-16 text that does not decode");
        bytes = FileBytes(std::move(text));
    }
    // Old Mac editors end every line in a carriage return alone. Such a file has no line
    // feed at all, so the lines are read with line feeds for their returns and written
    // back with returns for their feeds: one to one, since no value holds either.
    crLines_ = false;
    {
        const std::string_view view = bytes.View();
        if (view.find('\r') != std::string_view::npos && view.find('\n') == std::string_view::npos) {
            std::string text(view);
            std::replace(text.begin(), text.end(), '\r', '\n');
            bytes = FileBytes(std::move(text));
            crLines_ = true;
        }
    }
    // The journal's texts lie in the blocks: they go, with its entries, only once it is
    // committed (the sections that pointed into them are made anew here).
    if (opCount_ == committedOps_) DropJournal();
    base_ = std::move(bytes);
    sections_.clear();
    ClearSectionIndex();
    std::string_view all = base_.View();
    empty_ = all.empty();
    bom_ = all.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom_) all.remove_prefix(3);
    text_ = all;
    continued_ = HasContinuedLines();
    // One pass finds the sections: where each starts and how many lines it has. Their
    // keys are read when first asked for.
    Section preamble;
    preamble.preamble = true;
    preamble.pristine = true;
    sections_.push_back(std::move(preamble));
    defaultEol_ = kNone;
    size_t pos = 0;
    while (pos < all.size()) {
        const size_t start = pos;
        Eol eol;
        std::string_view text = PhysicalLine(all, pos, eol);
        if (defaultEol_ == kNone) defaultEol_ = eol;
        std::string_view name;
        if (ParseHeader(text, name)) {
            sections_.back().end = start;
            Section s;
            s.name = name;
            s.pristine = true;
            s.begin = start;
            s.lineCount = 1;
            sections_.push_back(std::move(s));
            IndexSection(static_cast<uint32_t>(sections_.size() - 1));
            continue;
        }
        if (continued_) {
            pos = start;
            LogicalLine(pos, all.size());
        }
        ++sections_.back().lineCount;
    }
    sections_.back().end = all.size();
    if (defaultEol_ == kNone) defaultEol_ = kLf;
}

namespace {
class StringSink final : public TextSink {
public:
    explicit StringSink(std::string& out) : out_(out) {}
    void Put(std::string_view piece) override { out_.append(piece); }

private:
    std::string& out_;
};
}  // namespace

std::string SectionedText::Text() const {
    std::string out;
    out.reserve(text_.size() + 64);
    StringSink sink(out);
    Serialize(sink);
    return out;
}

void SectionedText::Serialize(TextSink& out) const {
    if (encoding_ == kUtf8 && !crLines_) return WriteText(out);
    writtenBegins_.clear();
    // UTF-16 and lines ended by returns are made from the whole text: a piece may end
    // inside a character.
    std::string text, wide;
    StringSink whole(text);
    WriteText(whole);
    if (crLines_) std::replace(text.begin(), text.end(), '\n', '\r');
    if (encoding_ == kUtf8) return out.Put(text);
    if (!EncodeUtf16(text, encoding_ == kUtf16Be, wide))
        throw Exception("Cannot write " + Path() + ": a value is not UTF-8 text and has no UTF-16 form");
    out.Put(wide);
}

void SectionedText::WriteText(TextSink& out) const {
    size_t written = 0;
    auto send = [&](std::string_view piece) {
        out.Put(piece);
        written += piece.size();
    };
    if (bom_) out.Put("\xEF\xBB\xBF");  // not counted: offsets count after it
    // Lines that go on over several are left to a fresh parse.
    writtenBegins_.assign(continued_ ? 0 : sections_.size(), 0);
    static constexpr std::string_view eolText[] = {"", "\n", "\r\n"};
    bool any = false, lastBlank = true;
    std::string_view pendingEol;  // a line that had none needs one before the next
    // A line is its text, or a key line's text up to its value and the new value.
    auto emit = [&](std::string_view text, Eol eol, std::string_view value = {}) {
        if (!pendingEol.empty()) send(pendingEol);
        send(text);
        if (!value.empty()) send(value);
        send(eolText[eol]);
        pendingEol = {};
        // A line ending in a lone carriage return gets a whole CR LF after it: a line feed
        // alone would turn that return into part of the line end, and the line would
        // read differently.
        const std::string_view last = value.empty() ? text : value;
        if (eol == kNone) pendingEol = !last.empty() && last.back() == '\r' ? "\r\n" : eolText[defaultEol_];
        any = true;
        lastBlank = TrimBlanksView(text).empty() && TrimBlanksView(value).empty();
    };
    // Sections nobody materialised that lie one after another in the text go out as they
    // were read, in pieces as long as can be: from one edited line's value to the next's,
    // with the new values between. No line is read again but to find where an edited one
    // ends. The run's last line counts as emit's would.
    size_t runBegin = 0, runEnd = 0, cursor = 0;
    size_t lastCutLine = std::string_view::npos;  // where the last edited line of the run starts
    bool lastCutCr = false;                       // whether it ends in a carriage return
    auto put = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!pendingEol.empty()) send(pendingEol);
        pendingEol = {};
        send(piece);
    };
    auto flushRun = [&] {
        if (runBegin == runEnd) return;
        put(text_.substr(cursor, runEnd - cursor));
        any = true;
        const std::string_view run = text_.substr(runBegin, runEnd - runBegin);
        const bool ended = run.back() == '\n';
        const std::string_view body = ended ? run.substr(0, run.size() - 1) : run;
        const size_t nl = body.rfind('\n');
        const size_t lastStart = nl == std::string_view::npos ? 0 : nl + 1;
        if (lastCutLine != std::string_view::npos && lastCutLine >= runBegin + lastStart) {
            // The last line is an edited key line: never blank.
            lastBlank = false;
            if (!ended) pendingEol = lastCutCr ? "\r\n" : eolText[defaultEol_];
        } else {
            std::string_view last = body.substr(lastStart);
            if (ended) {
                if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
            } else {
                pendingEol = !last.empty() && last.back() == '\r' ? "\r\n" : eolText[defaultEol_];
            }
            lastBlank = TrimBlanksView(last).empty();
        }
        runBegin = runEnd = cursor = 0;
        lastCutLine = std::string_view::npos;
    };
    if (empty_) {
        std::string preamble = NewFilePreamble();
        if (!preamble.empty()) {
            emit(preamble, defaultEol_);
            emit({}, defaultEol_);
        }
    }
    for (size_t index = 0; index < sections_.size(); ++index) {
        const Section& s = sections_[index];
        if (s.erased) continue;
        if (s.pristine) {
            if (runBegin == runEnd || runEnd != s.begin) {
                flushRun();
                runBegin = cursor = s.begin;
            }
            runEnd = s.end;
            // What lies before it in the text goes out first, after any line end owed.
            if (!writtenBegins_.empty()) writtenBegins_[index] = written + pendingEol.size() + (s.begin - cursor);
            for (const Section::Edit& edit : s.edits) {
                const std::string_view before = text_.substr(cursor, s.begin + edit.offset + edit.valOff - cursor);
                const std::string_view value = OpAt(edit.op).Raw();
                put(before);
                put(value);
                const std::string_view lastPut = value.empty() ? before : value;
                lastCutCr = !lastPut.empty() && lastPut.back() == '\r';
                cursor = s.begin + edit.offset + edit.length;
                lastCutLine = s.begin + edit.offset;
            }
            continue;
        }
        flushRun();
        if (s.added && any && !lastBlank) emit({}, defaultEol_);
        if (!writtenBegins_.empty()) writtenBegins_[index] = written + pendingEol.size();
        for (const Line& line : s.lines)
            if (line.kind != kDeleted) emit(line.text, line.eol);
    }
    flushRun();
}

void SectionedText::Adopt(FileBytes written) {
    if (encoding_ != kUtf8 || crLines_ || writtenBegins_.size() != sections_.size()) return Parse(std::move(written));
    base_ = std::move(written);
    std::string_view all = base_.View();
    if (bom_) all.remove_prefix(3);
    text_ = all;
    empty_ = base_.View().empty();
    // A new file's preamble (a signature line) lies before every section: the preamble
    // starts the text whatever was put before it.
    writtenBegins_[0] = 0;
    std::vector<Section> kept;
    kept.reserve(sections_.size());
    std::vector<size_t> begins;
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (sections_[i].erased) continue;
        kept.push_back(std::move(sections_[i]));
        begins.push_back(writtenBegins_[i]);
    }
    writtenBegins_.clear();
    sections_.clear();
    ClearSectionIndex();
    for (size_t i = 0; i < kept.size(); ++i) {
        Section& s = kept[i];
        const size_t begin = begins[i], end = i + 1 < kept.size() ? begins[i + 1] : text_.size();
        // A section whose bytes are those it was read as keeps its index and its guess.
        const bool same = s.pristine && s.edits.empty() && end - begin == s.end - s.begin;
        // A section written as it was read, new values and all, has the lines it had,
        // unless a blank line came after it to set off a section added next.
        const bool sameLines = s.pristine && !(i + 1 < kept.size() && kept[i + 1].added);
        s.begin = begin;
        s.end = end;
        if (!same) {
            Section fresh;
            fresh.preamble = s.preamble;
            fresh.begin = begin;
            fresh.end = end;
            if (sameLines) {
                fresh.lineCount = s.lineCount;
            } else {
                const std::string_view range = text_.substr(begin, end - begin);
                for (size_t pos = 0; pos < range.size(); ++fresh.lineCount) {
                    const void* nl = std::memchr(range.data() + pos, '\n', range.size() - pos);
                    pos = nl ? static_cast<size_t>(static_cast<const char*>(nl) - range.data()) + 1 : range.size();
                }
            }
            s = std::move(fresh);
        }
        s.pristine = true;
        s.added = false;
        if (!s.preamble) {
            // Its name as the text now has it: what it pointed into is let go of below.
            size_t pos = begin;
            Eol eol;
            ParseHeader(PhysicalLine(text_.substr(0, end), pos, eol), s.name);
        }
        sections_.push_back(std::move(s));
        if (!sections_.back().preamble) IndexSection(static_cast<uint32_t>(sections_.size() - 1));
    }
    DropJournal();  // nothing is pending
}

void SectionedText::DropJournal() {
    blocks_.clear();
    blockUsed_ = blockSize_ = 0;
    std::vector<std::unique_ptr<Op[]>>().swap(opChunks_);
    std::vector<std::string_view>().swap(journalSections_);
    opCount_ = committedOps_ = 0;
    journalBytes_ = 0;
}

}  // namespace norvane
