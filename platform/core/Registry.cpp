#include "Registry.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "SectionedText.h"
#include "SysInfo.h"
#include "Translate.h"

namespace norvane {

namespace {

struct RootName {
    TRootKey root;
    const char* name;
};
constexpr RootName kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"}, {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

std::string EncodeString(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A quoted text of the export format from raw[0] (a quote): its closing quote's place and
// the text into out; npos when it has none. The format has two escapes, \\ and \"; a
// backslash before anything else makes no text.
size_t DecodeQuoted(std::string_view raw, std::string* out) {
    if (out) out->clear();
    for (size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') return i;
        if (c == '\\') {
            if (i + 1 >= raw.size() || (raw[i + 1] != '\\' && raw[i + 1] != '"')) return std::string_view::npos;
            ++i;
        }
        if (out) *out += raw[i];
    }
    return std::string_view::npos;
}

// String data: a quoted text, then nothing but blanks and perhaps a ";" comment. Anything
// else is no value of the format: the caller's default is read, and the line kept.
bool DecodeString(std::string_view raw, std::string& out) {
    raw = TrimBlanksView(raw);
    if (raw.empty() || raw.front() != '"') return false;
    const size_t close = DecodeQuoted(raw, &out);
    if (close == std::string_view::npos) return false;
    const std::string_view rest = TrimBlanksView(raw.substr(close + 1));
    return rest.empty() || rest.front() == ';';
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

TRegDataType TypeOf(std::string_view raw) {
    raw = TrimBlanksView(raw);
    if (!raw.empty() && raw.front() == '"') return rdString;
    if (StartsWithNoCase(raw, "dword:")) return rdInteger;
    if (StartsWithNoCase(raw, "hex(2):")) return rdExpandString;
    if (StartsWithNoCase(raw, "hex:")) return rdBinary;
    return rdUnknown;
}

// Key paths: parts joined by one backslash, no empty parts.
std::string NormalizeKeyPath(std::string_view path) {
    std::string out;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('\\', pos);
        if (end == std::string_view::npos) end = path.size();
        if (end > pos) {
            if (!out.empty()) out += '\\';
            out += path.substr(pos, end - pos);
        }
        pos = end + 1;
    }
    return out;
}

std::mutex g_baseMutex;
std::string g_base;

}  // namespace

// The registry-export dialect: "[KEY\PATH]" headers, "name"= or @= values with typed
// data, values broken over lines with a trailing backslash, ";" comments.
class HiveDocument : public SectionedText {
public:
    explicit HiveDocument(std::string path) : SectionedText(std::move(path)) {}

protected:
    bool ParseHeader(std::string_view text, std::string_view& name) override {
        std::string_view t = TrimBlanksView(text);
        if (t.size() < 2 || t.front() != '[') return false;
        size_t close = t.rfind(']');
        name = close == 0 ? t.substr(1) : t.substr(1, close - 1);
        // A hand-written "[HKEY_CURRENT_USER\a\]" means the key a: with the backslash
        // kept, no spelling of its path would ever open it.
        while (name.size() > 1 && name.back() == '\\') name.remove_suffix(1);
        // "[-KEY]" deletes the key, in an export: the lines after it belong to no key
        // until the next header. Its name keeps the "-", which no key path starts with, so
        // nothing ever opens it, and values of the key above are found (and added) above it.
        return true;
    }
    bool ParseKey(std::string_view text, KeyLine& key, std::string& decoded) const override {
        size_t p = 0;
        while (p < text.size() && IsBlankChar(text[p])) ++p;
        if (p >= text.size()) return false;
        if (text[p] == '@') {
            key.name = {};
            ++p;
        } else if (text[p] == '"') {
            const std::string_view quoted = text.substr(p);
            const size_t close = DecodeQuoted(quoted, nullptr);
            if (close == std::string_view::npos) return false;
            key.name = quoted.substr(1, close - 1);
            if (key.name.find('\\') != std::string_view::npos) {
                DecodeQuoted(quoted, &decoded);
                key.name = decoded;
            }
            p += close + 1;
        } else {
            return false;
        }
        while (p < text.size() && IsBlankChar(text[p])) ++p;
        if (p >= text.size() || text[p] != '=') return false;
        ++p;
        while (p < text.size() && IsBlankChar(text[p])) ++p;
        key.valOff = static_cast<uint32_t>(p);
        return true;
    }
    // Data goes on after a trailing backslash, onto a line of more data: a blank line, a
    // header or a value line ends it. So a line written after a value that ends in a
    // backslash (a hand-edited hive, a file cut short) stays a line of its own.
    // Only hex data goes on: a text or a name that ends in a backslash ends there.
    bool Continues(std::string_view text, std::string_view next) const override {
        std::string_view t = TrimBlanksView(text), n = TrimBlanksView(next);
        if (t.empty() || t.back() != '\\' || (t.front() != '"' && t.front() != '@')) return false;
        if (n.empty() || n.front() == '[' || n.front() == '"' || n.front() == '@') return false;
        KeyLine key;
        std::string decoded;
        if (!ParseKey(text, key, decoded)) return false;
        return StartsWithNoCase(TrimBlanksView(text.substr(key.valOff)), "hex");
    }
    bool HasContinuedLines() const override { return true; }
    std::string FormatHeader(std::string_view name) const override { return "[" + std::string(name) + "]"; }
    std::string FormatKey(std::string_view name, std::string_view raw) const override {
        return (name.empty() ? std::string("@") : EncodeString(name)) + "=" + std::string(raw);
    }
    // What regedit itself writes: the version 5 signature goes with UTF-16 text.
    std::string NewFilePreamble() const override { return Utf16() ? "Windows Registry Editor Version 5.00" : "REGEDIT4"; }
    std::string_view NormalizeName(std::string_view name) const override { return name; }
};

std::unique_ptr<SectionedText> MakeHiveText() { return std::make_unique<HiveDocument>(std::string()); }

namespace {
SharedStoreFiles<HiveDocument>& OpenHives() {
    static SharedStoreFiles<HiveDocument> hives;
    return hives;
}
}  // namespace

std::string RootKeyName(TRootKey root) {
    for (const RootName& r : kRoots)
        if (r.root == root) return r.name;
    return "HKEY_CURRENT_USER";
}

bool RootKeyFromName(std::string_view name, TRootKey& root) {
    for (const RootName& r : kRoots)
        if (SameText(r.name, name)) {
            root = r.root;
            return true;
        }
    return false;
}

void SetRegistryBase(const std::string& folder) {
    std::lock_guard lock(g_baseMutex);
    g_base = folder;
}

std::string RegistryBase() {
    std::lock_guard lock(g_baseMutex);
    return g_base.empty() ? ConfigDirectory() + "/norvane/registry" : g_base;
}

// --- TRegistry ----------------------------------------------------------------------------

TRegistry::TRegistry() : folder_(RegistryBase() + "/" + ComputerName()) {}

TRegistry::~TRegistry() {
    if (hive_ && hive_.use_count() == 1 && hive_->HasPendingChanges()) {
        try {
            Commit();
        } catch (...) {
        }
    }
}

std::string TRegistry::HivePath() const { return folder_ + "/" + RootKeyName(root_) + ".reg"; }

void TRegistry::OpenHive() { hive_ = OpenHives().Open(HivePath()); }

HiveDocument& TRegistry::Hive() {
    if (!hive_) OpenHive();
    return *hive_;
}

void TRegistry::SetRootKey(TRootKey root) {
    if (root == root_) return;
    // Each hive is its own file: what this pass wrote to the old one is committed now.
    Commit();
    root_ = root;
    current_.clear();
    hive_.reset();
}

bool TRegistry::RegistryConnect(const std::string& computer) {
    namespace fs = std::filesystem;
    std::string base = RegistryBase();
    std::string folder;
    if (computer.empty() || SameText(computer, ComputerName())) {
        folder = base + "/" + ComputerName();
    } else {
        std::error_code ec;
        if (fs::is_directory(base + "/" + computer, ec)) {
            folder = base + "/" + computer;
        } else {
            for (const auto& entry : fs::directory_iterator(base, ec))
                if (entry.is_directory(ec) && SameText(entry.path().filename().string(), computer))
                    folder = entry.path().string();
        }
        if (folder.empty()) return false;
    }
    if (folder == folder_) return true;
    Commit();
    folder_ = folder;
    hive_.reset();
    return true;
}

std::string TRegistry::ResolveKey(const std::string& key) const {
    if (!key.empty() && key[0] == '\\') return NormalizeKeyPath(key);
    return NormalizeKeyPath(current_ + "\\" + key);
}

std::string TRegistry::SectionOf(const std::string& fullPath) const {
    return fullPath.empty() ? RootKeyName(root_) : RootKeyName(root_) + "\\" + fullPath;
}

bool TRegistry::KeyExists(const std::string& key) {
    std::string path = ResolveKey(key);
    if (path.empty()) return true;
    std::string section = SectionOf(path);
    if (Hive().HasSection(section)) return true;
    // A hand-written file may leave out the keys above the ones it lists.
    bool found = false;
    std::string prefix = section + "\\";
    Hive().ForEachSection([&](std::string_view name) {
        if (!found && name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix)) found = true;
    });
    return found;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    std::string path = ResolveKey(key);
    if (HasLineBreak(path)) throw ERegistryException(Format("Failed to create key %s", {key}));
    if (!KeyExists("\\" + path)) {
        if (!canCreate) return false;
        std::string partial;
        size_t pos = 0;
        while (pos <= path.size()) {
            size_t end = path.find('\\', pos);
            if (end == std::string::npos) end = path.size();
            partial = path.substr(0, end);
            Hive().Ensure(SectionOf(partial));
            pos = end + 1;
        }
    }
    current_ = path;
    return true;
}

bool TRegistry::DeleteKey(const std::string& key) {
    std::string path = ResolveKey(key);
    if (path.empty()) return false;  // a root cannot go
    std::string section = SectionOf(path);
    std::string prefix = section + "\\";
    std::vector<std::string> doomed;
    Hive().ForEachSection([&](std::string_view name) {
        if (SameText(name, section) || (name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix)))
            doomed.emplace_back(name);
    });
    for (const std::string& name : doomed) Hive().Erase(name);
    return !doomed.empty();
}

void TRegistry::CopyKey(const std::string& source, const std::string& dest) {
    std::string from = ResolveKey(source), to = ResolveKey(dest);
    std::string fromSection = SectionOf(from);
    std::string prefix = fromSection + "\\";
    std::vector<std::string> sections;
    Hive().ForEachSection([&](std::string_view name) {
        if (SameText(name, fromSection) || (name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix)))
            sections.emplace_back(name);
    });
    // Every value first: a name that holds a line break (a hand-written hive can continue
    // a name onto the next line) has no line of its own a write could give it, so the copy
    // is refused as a write of that name is, before anything is written.
    std::vector<std::vector<std::pair<std::string, std::string>>> values(sections.size());
    for (size_t i = 0; i < sections.size(); ++i)
        Hive().ForEachKey(sections[i], [&](std::string_view name, std::string_view raw) {
            values[i].emplace_back(name, TrimBlanksView(raw));
        });
    for (const auto& list : values)
        for (const auto& [name, raw] : list)
            if (HasLineBreak(name)) throw ERegistryException(Format("Failed to set data for '%s'", {name}));
    if (!sections.empty() && !Hive().Writable())
        throw ERegistryUnwritable(FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {Hive().Path()}) + ": " +
                                  Hive().Refusal());
    std::string saved = current_;
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string& section = sections[i];
        std::string rest = section.size() > fromSection.size() ? section.substr(fromSection.size() + 1) : "";
        OpenKey("\\" + NormalizeKeyPath(to + "\\" + rest), true);
        // The data goes as it was written: data broken over lines keeps the backslashes
        // that join its lines.
        for (const auto& [name, raw] : values[i]) Hive().SetRaw(SectionOf(current_), name, raw);
    }
    current_ = saved;
}

bool TRegistry::ValueExists(const std::string& name) {
    std::string_view raw;
    return Hive().GetRaw(SectionOf(current_), name, raw);
}

bool TRegistry::DeleteValue(const std::string& name) {
    if (!ValueExists(name) || !Hive().Writable()) return false;
    Hive().Delete(SectionOf(current_), name);
    return true;
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
    std::string_view raw;
    return Hive().GetRaw(SectionOf(current_), name, raw) ? TypeOf(raw) : rdUnknown;
}

std::string TRegistry::ReadString(const std::string& name) {
    std::string_view raw;
    if (!Hive().GetRaw(SectionOf(current_), name, raw)) return {};
    std::string value;
    if (!DecodeString(raw, value)) throw ERegistryException(Format("Invalid data type for '%s'", {name}));
    return value;
}

void TRegistry::CheckWrite(const std::string& name, const std::string& value) {
    if (HasLineBreak(name) || HasLineBreak(value))
        throw ERegistryException(Format("Failed to set data for '%s'", {name}));
    if (!Hive().Writable())
        throw ERegistryUnwritable(FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {Hive().Path()}) + ": " +
                                  Hive().Refusal());
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    CheckWrite(name, value);
    OpenKey("\\" + current_, true);
    Hive().SetRaw(SectionOf(current_), name, EncodeString(value));
}

int32_t TRegistry::ReadInteger(const std::string& name) {
    std::string_view raw;
    if (!Hive().GetRaw(SectionOf(current_), name, raw) || TypeOf(raw) != rdInteger)
        throw ERegistryException(Format("Invalid data type for '%s'", {name}));
    std::string_view digits = TrimBlanksView(raw).substr(6);
    uint32_t value = 0;
    if (digits.empty() || digits.size() > 8) throw ERegistryException(Format("Invalid data type for '%s'", {name}));
    for (char c : digits) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) throw ERegistryException(Format("Invalid data type for '%s'", {name}));
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return static_cast<int32_t>(value);
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
    CheckWrite(name, {});
    OpenKey("\\" + current_, true);
    Hive().SetRaw(SectionOf(current_), name, Format("dword:%.8x", {value}));
}

void TRegistry::GetKeyNames(TStrings* strings) {
    TUpdateScope update(strings);
    strings->Clear();
    std::string prefix = SectionOf(current_) + "\\";
    Hive().ForEachSection([&](std::string_view name) {
        if (name.size() <= prefix.size() || !SameText(name.substr(0, prefix.size()), prefix)) return;
        std::string_view rest = name.substr(prefix.size());
        std::string child(rest.substr(0, rest.find('\\')));
        if (!child.empty() && strings->IndexOf(child) < 0) strings->Add(child);
    });
    update.End();
}

void TRegistry::GetValueNames(TStrings* strings) {
    TUpdateScope update(strings);
    strings->Clear();
    Hive().ForEachKey(SectionOf(current_), [&](std::string_view name, std::string_view) { strings->Add(std::string(name)); });
    update.End();
}

void TRegistry::Commit() {
    if (!hive_ || !hive_->HasPendingChanges()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    try {
        hive_->Commit();
    } catch (const Exception& e) {
        std::string message = FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {hive_->Path()});
        if (!hive_->Refusal().empty()) message += ": " + hive_->Refusal();
        else if (auto* failure = dynamic_cast<const EStoreFailure*>(&e)) message += ": " + failure->Reason();
        throw ERegistryException(message);
    }
}

void TRegistry::Exclusive(const std::function<void()>& change) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!Hive().Writable())
        throw ERegistryUnwritable(FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {Hive().Path()}) + ": " +
                                  Hive().Refusal());
    bool changing = false;
    try {
        Hive().Exclusive([&] {
            changing = true;
            change();
            changing = false;
        });
    } catch (const Exception& e) {
        if (changing) throw;
        std::string message = FillArgs(Tr("Norvane::Store", "Unable to write to %1"), {Hive().Path()});
        if (auto* failure = dynamic_cast<const EStoreFailure*>(&e)) message += ": " + failure->Reason();
        throw ERegistryException(message);
    }
}

// --- TRegIniFile --------------------------------------------------------------------------

TRegIniFile::TRegIniFile(const std::string& fileName) {
    if (!NormalizeKeyPath(fileName).empty()) OpenKey(fileName, true);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
    std::string saved = CurrentPath();
    std::string result = def;
    if (OpenKey(section, false)) {
        try {
            if (ValueExists(ident)) result = TRegistry::ReadString(ident);
        } catch (const ERegistryException&) {
            result = def;
        }
    }
    OpenKey("\\" + saved, false);
    return result;
}

void TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    std::string saved = CurrentPath();
    struct Back {
        TRegIniFile* self;
        std::string path;
        ~Back() { self->OpenKey("\\" + path, false); }
    } back{this, saved};
    CheckWrite(ident, value);
    OpenKey(section, true);
    TRegistry::WriteString(ident, value);
}

int32_t TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t def) {
    std::string text = ReadString(section, ident, "");
    int32_t value = def;
    if (text.empty()) return def;
    size_t used = 0;
    try {
        long long v = std::stoll(text, &used, 0);
        if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) value = static_cast<int32_t>(v);
    } catch (...) {
    }
    return value;
}

void TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

}  // namespace norvane
