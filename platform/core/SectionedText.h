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

// Hashing and equality of names without regard to case, straight on the text.
struct NameHash {
    size_t operator()(std::string_view s) const;
};
struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const;
};
template <class V>
using NameMap = std::unordered_map<std::string_view, V, NameHash, NameEqual>;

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

    bool HasPendingChanges() const override { return !journal_.empty(); }
    // Reading a whole text in memory and the text as a write would make it now, without
    // the file mechanics: what the fuzz targets and the benchmarks drive.
    void LoadText(std::string bytes) { Parse(std::move(bytes)); }
    std::string Text() const { return Serialize(); }
    // Whether the file came as UTF-16 (with its byte-order mark); it is written back so.
    bool Utf16() const { return encoding_ != kUtf8; }

protected:
    struct KeyLine {
        std::string_view name;  // the name as it reads (decoded), kept alive by the document
        uint32_t valOff = 0;    // where the raw value starts in the line
    };
    // A header line: its section name; false when the line is no header.
    virtual bool ParseHeader(std::string_view text, std::string_view& name) = 0;
    // A key line: its name and value start; false when the line is no key. May keep
    // decoded names alive with Own().
    virtual bool ParseKey(std::string_view text, KeyLine& key) = 0;
    // Whether a key line goes on in the next line (a value broken over lines), given the
    // text of that next line.
    virtual bool Continues(std::string_view /*text*/, std::string_view /*next*/) const { return false; }
    virtual std::string FormatHeader(std::string_view name) const = 0;
    virtual std::string FormatKey(std::string_view name, std::string_view raw) const = 0;
    // What a new file starts with (for example a signature line), or nothing.
    virtual std::string NewFilePreamble() const { return {}; }
    // Names are looked up trimmed of blanks by default.
    virtual std::string_view NormalizeName(std::string_view name) const;

    std::string_view Own(std::string_view s) { return OwnJoined(s, {}); }
    // Two texts one after the other, kept alive by the document; no allocation of its own
    // for most texts (they go into large blocks that never move).
    std::string_view OwnJoined(std::string_view a, std::string_view b);

    void Parse(std::string bytes) override;
    std::string Serialize() const override;
    void ReplayJournal() override;
    // A committed journal gives its memory back: a big write pass would keep it otherwise.
    void ClearJournal() override {
        std::vector<Op>().swap(journal_);
        std::string().swap(journalText_);
    }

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
        int lastKey = -1;
        std::vector<Line> lines;
        bool indexed = false;
        bool duplicateKeys = false;
        // The key index: open addressing on the names' folded hash, each slot the number
        // of the first line with that name plus one (0: free). One allocation per section,
        // none per key; a slot whose line was deleted reads as no key.
        std::vector<uint32_t> slots;
        uint32_t used = 0;
    };
    // A journal entry: its texts lie in journalText_, one after another.
    struct Op {
        enum Kind : uint8_t { kSet, kDelete, kErase, kEnsure } kind;
        uint32_t sectionLen, nameLen, rawLen;
        size_t at;
    };
    void Journal(Op::Kind kind, std::string_view section, std::string_view name, std::string_view raw);

    // Sections this small are searched line by line; a hash index pays off above it.
    static constexpr size_t kIndexThreshold = 12;

    Section* FindSection(std::string_view name);
    Section& AddSection(std::string_view name);
    void IndexKeys(Section& s);
    // Puts a key line in the index: a name already there keeps its first line unless that
    // line was deleted.
    void IndexKey(Section& s, uint32_t line);
    int FindKey(Section& s, std::string_view name);
    void ApplySet(std::string_view section, std::string_view name, std::string_view raw);
    void ApplyDelete(std::string_view section, std::string_view name);
    void ApplyErase(std::string_view section);
    void ApplyEnsure(std::string_view section);

    std::string base_;
    std::vector<std::unique_ptr<char[]>> blocks_;  // what Own keeps; blocks never move
    size_t blockUsed_ = 0, blockSize_ = 0;
    std::vector<Section> sections_;
    NameMap<std::vector<uint32_t>> sectionIndex_;  // every section of a name
    std::vector<Op> journal_;
    std::string journalText_;
    int32_t lastFound_ = -1;  // the section FindSection found last, and the name it was asked by
    std::string lastFoundName_;
    bool bom_ = false;
    TextEncoding encoding_ = kUtf8;
    bool empty_ = true;
    Eol defaultEol_ = kLf;
};

// The two dialects' documents, not tied to any file.
std::unique_ptr<SectionedText> MakeIniText();
std::unique_ptr<SectionedText> MakeHiveText();

}  // namespace norvane
