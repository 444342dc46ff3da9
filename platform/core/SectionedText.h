#pragma once
// A store file made of sections of lines — "[name]" headers, "name=value" lines and
// lines of anything else — kept byte for byte: a rewrite gives back every line it did
// not change. The INI profile service and the registry hives are both of this shape;
// a subclass says how its lines read and how new ones are written.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "StoreFile.h"

namespace norvane {

// A store file made of sections of lines, kept byte for byte: what the INI files and the
// registry hives have in common.
class SectionedText : public StoreFile {
public:
    explicit SectionedText(std::string path) : StoreFile(std::move(path)) {}

    // The raw text after the key's "=" (and the blanks after it); false when missing.
    bool GetRaw(std::string_view section, std::string_view name, std::string_view& raw);
    bool HasSection(std::string_view section) { return FindSection(section) != nullptr; }
    void ForEachSection(const std::function<void(std::string_view name)>& f) const;
    void ForEachKey(std::string_view section, const std::function<void(std::string_view name, std::string_view raw)>& f);

    // Changes, each kept in the journal until the commit.
    void SetRaw(std::string_view section, std::string_view name, std::string_view raw);
    void Delete(std::string_view section, std::string_view name);
    void Erase(std::string_view section);            // every section of that name
    void Ensure(std::string_view section);           // an empty section when there is none

    bool HasPendingChanges() const override { return opCount_ != committedOps_; }
    // Reading a whole text in memory and the text as a write would make it now, without
    // the file mechanics: what the fuzz targets and the benchmarks drive.
    void LoadText(std::string bytes) { Parse(FileBytes(std::move(bytes))); }
    std::string Text() const;
    // Whether the file came as UTF-16 (with its byte-order mark); it is written back so.
    bool Utf16() const { return encoding_ != kUtf8; }
    // Whether the file's lines end in a carriage return alone; it is written back so.
    bool CrLines() const { return crLines_; }

protected:
    // What a dialect makes of a key line: its name and where its value starts.
    struct KeyLine {
        std::string_view name;  // the name as it reads (decoded)
        uint32_t valOff = 0;    // where the raw value starts in the line
    };
    // A header line: its section name; false when the line is no header.
    virtual bool ParseHeader(std::string_view text, std::string_view& name) = 0;
    // A key line: its name and value start; false when the line is no key. A name that
    // must be decoded is decoded into `decoded`, and the name then lies there.
    virtual bool ParseKey(std::string_view text, KeyLine& key, std::string& decoded) const = 0;
    // Whether a key line goes on in the next line (a value broken over lines), given the
    // text of that next line.
    virtual bool Continues(std::string_view /*text*/, std::string_view /*next*/) const { return false; }
    // Whether any line of the dialect can go on (Continues is asked only then).
    virtual bool HasContinuedLines() const { return false; }
    virtual std::string FormatHeader(std::string_view name) const = 0;
    virtual std::string FormatKey(std::string_view name, std::string_view raw) const = 0;
    // What a new file starts with (for example a signature line), or nothing.
    virtual std::string NewFilePreamble() const { return {}; }
    // Names are looked up trimmed of blanks by default.
    virtual std::string_view NormalizeName(std::string_view name) const;

    void Parse(FileBytes bytes) override;
    void Serialize(TextSink& out) const override;
    void ReplayJournal() override;
    // Entries committed are no longer pending. They stay while a section edited in place
    // holds its values in them, and go with the blocks when the file is read again.
    void ClearJournal() override { committedOps_ = opCount_; }
    size_t SizeHint() const override { return text_.size() + journalBytes_ + 64; }
    // The sections move to where the text just written has them, without reading it again:
    // the sections nobody changed keep their key index, so a commit costs what its change
    // costs and not what the whole file does.
    void Adopt(FileBytes written) override;

private:
    enum TextEncoding : uint8_t { kUtf8, kUtf16Le, kUtf16Be };
    enum Kind : uint8_t { kOther, kHeader, kKey, kDeleted };
    enum Eol : uint8_t { kNone, kLf, kCrLf };
    struct Line {
        std::string_view text;  // may span several physical lines (a continued value)
        std::string_view name;
        uint32_t valOff = 0;
        Eol eol = kNone;
        Kind kind = kOther;
    };
    struct Section {
        std::string_view name;
        bool preamble = false;  // the lines before the first header
        bool erased = false;
        bool added = false;     // created by this process: gets a blank line before it
        // A section nobody has changed is the bytes [begin, end) of the text it was read
        // from, and has no line records: reading needs none, and a write gives those
        // bytes back as they are. A change makes its lines (Materialize).
        bool pristine = false;
        size_t begin = 0, end = 0;
        uint32_t lineCount = 0;  // its lines while pristine, the header's included
        // While pristine, the key lines given a new value, by their offset from begin
        // (in order): the value lies in the journal entry, the rest of the line in the text.
        // Where the value starts and the line ends are kept: a commit reads no line again.
        struct Edit {
            uint32_t offset;
            uint32_t op;
            uint32_t valOff;
            uint32_t length;  // the line's text, without its line end
        };
        std::vector<Edit> edits;
        int lastKey = -1;
        // The next section of the same name (its index plus one; 0: none), and in the
        // first of them the last: "every section of that name" without a list of its own.
        uint32_t sameNext = 0, sameLast = 0;
        std::vector<Line> lines;
        bool indexed = false;
        // Whether every key line is in the index. A pristine section's index grows by the
        // lines its keys are asked for on while they come in the file's order, so that each
        // line is read once; a key asked out of order fills it up.
        bool complete = false;
        uint32_t indexedTo = 0;  // while not complete: the offset from begin of the first line not in it
        bool duplicateKeys = false;
        // The key index: open addressing on the names' folded hash, each slot the first
        // line with that name plus one (0: free) — while pristine, the line's offset from
        // begin plus one. One allocation per section, none per key; a slot whose line was
        // deleted reads as no key.
        std::vector<uint32_t> slots;
        uint32_t used = 0;
        // The slot value of the line after the key found last: a pass mostly asks for the
        // keys in the order the file has them, and that line is tried before hashing.
        uint32_t next = 0;
        bool guessing = true;  // whether next is worth trying
    };
    // A journal entry: its name and value, one after the other in the document's blocks;
    // its section in journalSections_.
    struct Op {
        enum Kind : uint8_t { kSet, kDelete, kErase, kEnsure };
        const char* text;
        uint32_t nameLen, rawLen, section;
        Kind kind;
        std::string_view Name() const { return {text, nameLen}; }
        std::string_view Raw() const { return {text + nameLen, rawLen}; }
    };
    // Entries go into chunks that never move: a long pass copies none of them again.
    static constexpr size_t kOpsPerChunk = 4096;
    // Records a change; its index in the journal.
    uint32_t Journal(Op::Kind kind, std::string_view section, std::string_view name, std::string_view raw);
    // Lets go of the journal's entries and texts; only when none is pending.
    void DropJournal();
    const Op& OpAt(uint32_t index) const { return opChunks_[index / kOpsPerChunk][index % kOpsPerChunk]; }

    std::string_view Own(std::string_view s) { return OwnJoined(s, {}); }
    // Two texts one after the other, kept alive by the document; no allocation of its own
    // for most texts (they go into large blocks that never move).
    std::string_view OwnJoined(std::string_view a, std::string_view b);

    // Sections this small are searched line by line; a hash index pays off above it.
    static constexpr size_t kIndexThreshold = 12;

    // One physical line of text_ from pos (its text without the line end); pos moves past it.
    static std::string_view PhysicalLine(std::string_view all, size_t& pos, Eol& eol);
    // The logical line that starts at pos (no header): a value broken over lines is one.
    Line LogicalLine(size_t& pos, size_t end) const;
    // A key line's record: kind, name (its decoded form kept by the document) and value.
    void ReadKey(Line& line, std::string& decoded) const;
    // Calls f(value, line) for each line of a pristine section after its header, key
    // lines read (kind, name, value start); value is the line's offset from begin plus
    // one. f returns false to stop. Only begin, end and preamble are read from s, once:
    // f may add sections.
    template <class F>
    void ScanLines(const Section& s, std::string& decoded, F&& f) const;
    // A pristine section's header line (none for the preamble).
    Line HeaderLine(const Section& s) const;
    void Materialize(Section& s);
    void WriteText(TextSink& out) const;  // the text as UTF-8
    // Where WriteText put each section's first byte (counted after a byte-order mark), for
    // Adopt; empty when the text written cannot be adopted that way.
    mutable std::vector<size_t> writtenBegins_;

    Section* FindSection(std::string_view name);
    Section& AddSection(std::string_view name);
    void IndexKeys(Section& s);
    // Puts a key line (a slot's value) in the index: a name already there keeps its
    // first line unless that line was deleted.
    // Whether the line is the one its name's slot holds (the first of that name).
    bool IndexKey(Section& s, uint32_t value, std::string_view name);
    // An empty index for a pristine section, to grow line by line from its first.
    void StartIndex(Section& s);
    // Reads the first line not yet indexed into line and puts it in the index; its slot
    // value, or 0 when every line is in.
    uint32_t IndexNextLine(Section& s, Line& line, std::string& decoded, bool& first);
    // The slot value of the key line of that name through the index, or 0.
    uint32_t Lookup(Section& s, std::string_view name, Line& line, std::string& decoded) const;
    // The key line a slot's value names, read from the text while pristine; false when
    // the line was deleted.
    bool SlotLine(const Section& s, uint32_t value, Line& line, std::string& decoded) const;
    static bool Indexable(const Section& s);
    // The key line of that name (the first of several) into line and its value into raw;
    // 0 when there is none, else its slot value (a materialised section's line number,
    // a pristine one's offset from begin, plus one).
    // raw may be null when the value is not wanted.
    uint32_t Probe(Section& s, std::string_view name, Line& line, std::string_view* raw, std::string& decoded);
    // The slot value of the line after a key line.
    uint32_t NextSlotValue(const Section& s, uint32_t value, const Line& line) const;
    // A key line's value: from the journal when the line was edited while pristine.
    std::string_view RawOf(const Section& s, const Line& line, uint32_t value) const;
    // Notes a new value of a pristine section's key line; false when the section had
    // better be materialised (edits coming in no order to a long list).
    bool RecordEdit(Section& s, const Section::Edit& edit);
    int FindKey(Section& s, std::string_view name);  // a materialised section's line, or -1
    // op: the journal entry that holds the value.
    void ApplySet(std::string_view section, std::string_view name, std::string_view raw, uint32_t op);
    void ApplyDelete(std::string_view section, std::string_view name);
    void ApplyErase(std::string_view section);
    void ApplyEnsure(std::string_view section);

    FileBytes base_;
    std::string_view text_;  // base_ after its byte-order mark: what offsets count in
    std::vector<std::unique_ptr<char[]>> blocks_;  // what Own keeps; blocks never move
    size_t blockUsed_ = 0, blockSize_ = 0;
    std::vector<Section> sections_;
    // The sections by name: open addressing on the names' folded hash, each slot the first
    // section of a name (its index plus one; 0: free; kErasedSection: a name erased) and
    // the hash's upper half, so that names that share a slot are told apart without
    // comparing them. A name is found with one hash and, mostly, one comparison.
    struct SectionSlot {
        uint32_t section = 0;
        uint32_t tag = 0;
    };
    static constexpr uint32_t kErasedSection = ~uint32_t(0);
    std::vector<SectionSlot> sectionSlots_;
    size_t sectionSlotsUsed_ = 0;  // the erased ones too: they go when the table grows
    void IndexSection(uint32_t index);  // the section under its name, after those before it
    SectionSlot* SectionSlotOf(std::string_view name);
    void ClearSectionIndex();
    std::vector<std::unique_ptr<Op[]>> opChunks_;
    size_t opCount_ = 0;
    size_t committedOps_ = 0;  // entries before this one are in the file
    size_t journalBytes_ = 0;  // the names and values the journal holds
    std::vector<std::string_view> journalSections_;
    // The section FindSection found last, and the name it was asked by: a view of the
    // section's own name, or of lastFoundSpelling_ where the spelling differs.
    int32_t lastFound_ = -1;
    std::string_view lastFoundName_;
    std::string lastFoundSpelling_;
    bool bom_ = false;
    bool crLines_ = false;
    TextEncoding encoding_ = kUtf8;
    bool empty_ = true;
    bool continued_ = false;  // HasContinuedLines(), asked once
    Eol defaultEol_ = kLf;
};

// The two dialects' documents, not tied to any file.
std::unique_ptr<SectionedText> MakeIniText();
std::unique_ptr<SectionedText> MakeHiveText();

}  // namespace norvane
