#include "IniFiles.h"

#include <filesystem>

#include "SectionedText.h"
#include "SysInfo.h"
#include "Translate.h"

namespace norvane {

std::string_view IniValueText(std::string_view raw) {
    // No value holds a return (a write refuses one): one left at a line's end (a line
    // ended CR CR LF, a lone CR at the file's end) belongs to the line end.
    while (!raw.empty() && (IsBlankChar(raw.back()) || raw.back() == '\r')) raw.remove_suffix(1);
    raw = TrimBlanksView(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
        return raw.substr(1, raw.size() - 2);
    return raw;
}

// The INI dialect: "[name]" headers, ";" comments, "name=value" keys.
class IniDocument : public SectionedText {
public:
    explicit IniDocument(std::string path) : SectionedText(std::move(path)) {}

    // The value as a reader sees it (blanks and one pair of quotes taken off), a view into
    // the document valid until its next change.
    bool GetValue(std::string_view section, std::string_view ident, std::string_view& value) {
        std::string_view raw;
        if (!GetRaw(section, ident, raw)) return false;
        value = IniValueText(raw);
        return true;
    }

protected:
    bool ParseHeader(std::string_view text, std::string_view& name) override {
        size_t p = 0;
        while (p < text.size() && IsBlankChar(text[p])) ++p;
        if (p >= text.size() || text[p] != '[') return false;
        size_t close = text.find(']', p + 1);
        name = TrimBlanksView(text.substr(p + 1, close == std::string_view::npos ? std::string_view::npos : close - p - 1));
        return true;
    }
    bool ParseKey(std::string_view text, KeyLine& key, std::string& /*decoded*/) const override {
        size_t p = 0;
        while (p < text.size() && IsBlankChar(text[p])) ++p;
        if (p >= text.size() || text[p] == ';') return false;
        // Names are short: a plain loop finds the "=" sooner than a call to search for it.
        size_t eq = p;
        while (eq < text.size() && text[eq] != '=') ++eq;
        if (eq == text.size()) return false;
        size_t val = eq + 1;
        while (val < text.size() && IsBlankChar(text[val])) ++val;
        key.name = TrimBlanksView(text.substr(p, eq - p));
        key.valOff = static_cast<uint32_t>(val);
        return true;
    }
    std::string FormatHeader(std::string_view name) const override { return "[" + std::string(name) + "]"; }
    std::string FormatKey(std::string_view name, std::string_view raw) const override {
        return std::string(name) + "=" + std::string(raw);
    }
};

std::unique_ptr<SectionedText> MakeIniText() { return std::make_unique<IniDocument>(std::string()); }

namespace {
SharedStoreFiles<IniDocument>& OpenIniFiles() {
    static SharedStoreFiles<IniDocument> files;
    return files;
}

void CheckSectionName(std::string_view section, const std::string& fileName) {
    std::string_view name = TrimBlanksView(section);
    if (HasAnyByte(name, '\n', '\r', ']'))
        throw EIniFileException(Format("Invalid section name \"%s\" for %s: a section name cannot "
                                       "contain \"]\" or a line break",
                                       {std::string(section), fileName}));
}

void CheckKeyName(std::string_view ident, const std::string& fileName) {
    std::string_view name = TrimBlanksView(ident);
    if (HasAnyByte(name, '\n', '\r', '=') || (!name.empty() && (name[0] == '[' || name[0] == ';')))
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

namespace {
// A bare file name lies in the user's configuration folder, where the profile service of
// the platform the library was designed for kept such files (its system folder), never
// in whatever folder the program happens to be started from.
std::string ResolveIniFileName(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos) return fileName;
    return ConfigDirectory() + "/" + fileName;
}
}  // namespace

TIniFile::TIniFile(const std::string& fileName)
    : fileName_(ResolveIniFileName(fileName)),
      doc_(OpenIniFiles().Open(fileName_)),
      inConfigDirectory_(fileName_.rfind(ConfigDirectory() + "/", 0) == 0) {}

TIniFile::~TIniFile() {
    // The last user of the file commits what is still pending; an earlier one leaves
    // it to the others, who may still write.
    if (doc_.use_count() == 1) {
        try {
            UpdateFile();
        } catch (...) {
        }
    }
}

void TIniFile::WriteError(const std::string& reason) const {
    // The reason is added where the file itself forbids the write (it is no regular file
    // or its text did not decode), so that nobody looks for a permission problem, and where
    // the system refused it (no permission, a read-only file system, no space).
    std::string message = FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {fileName_});
    if (!doc_->Refusal().empty()) message += ": " + doc_->Refusal();
    else if (!reason.empty()) message += ": " + reason;
    throw EIniFileUnwritable(message);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
    std::string_view value;
    return std::string(doc_->GetValue(section, ident, value) ? value : def);
}

void TIniFile::CheckWrite(std::string_view section, std::string_view ident, std::string_view value) const {
    CheckSectionName(section, fileName_);
    CheckKeyName(ident, fileName_);
    if (HasLineBreak(value))
        throw EIniFileException(Format("Invalid value for key \"%s\" in section [%s] of %s: a value "
                                       "cannot contain a line break",
                                       {std::string(ident), std::string(section), fileName_}));
    if (!doc_->Writable()) WriteError();
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    CheckWrite(section, ident, value);
    doc_->SetRaw(section, ident, value);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t def) const {
    std::string_view text;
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
    doc_->ForEachSection([&](std::string_view name) { strings->Add(std::string(name)); });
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
    doc_->ForEachKey(section, [&](std::string_view key, std::string_view raw) {
        std::string line(key);
        line += '=';
        line += IniValueText(raw);
        strings->Add(line);
    });
    update.End();
}

bool TIniFile::SectionExists(std::string_view section) const { return doc_->HasSection(section); }

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    std::string_view value;
    return doc_->GetValue(section, ident, value);
}

void TIniFile::EraseSection(std::string_view section) {
    if (!doc_->Writable()) WriteError();
    doc_->Erase(section);
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    // A refused deletion goes unnoticed, and leaves nothing behind to fail the commit.
    if (doc_->Writable()) doc_->Delete(section, ident);
}

void TIniFile::CreateConfigFolder() const {
    // The configuration folder, and the application's folder in it, may not exist yet on a
    // new account or before the application's first save. Folders elsewhere are never
    // made: a missing one is a mistake (or an unmounted disk) to report, not to paper over.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(fileName_).parent_path(), ec);
}

void TIniFile::Exclusive(const std::function<void()>& change) {
    if (!doc_->Writable()) WriteError();
    if (inConfigDirectory_) CreateConfigFolder();
    bool changing = false;
    try {
        doc_->Exclusive([&] {
            changing = true;
            change();
            changing = false;
        });
    } catch (const EStoreFailure& e) {
        if (changing) throw;  // the caller's own error
        WriteError(e.Reason());
    } catch (const Exception&) {
        if (changing) throw;
        WriteError();
    }
}

void TIniFile::UpdateFile() {
    if (inConfigDirectory_ && doc_->HasPendingChanges()) CreateConfigFolder();
    try {
        doc_->Commit();
    } catch (const EStoreFailure& e) {
        WriteError(e.Reason());
    } catch (const Exception&) {
        WriteError();
    }
}

}  // namespace norvane
