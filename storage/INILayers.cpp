#include "INILayers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/SysUtils.h"
#include "norvane/storage/INIStream.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

namespace {

// An administrator's file is a page of settings; anything far larger is no such file, and
// is not read whole into every program that starts.
constexpr size_t kSystemFileLimit = 16u << 20;

// Strips the lock mark from the end of a name; true when it was there.
bool TakeLockMark(std::string_view& name) {
    if (name.size() < kLockMark.size() || name.substr(name.size() - kLockMark.size()) != kLockMark) return false;
    name = TrimBlanksView(name.substr(0, name.size() - kLockMark.size()));
    return true;
}

std::string Folded(std::string_view section, std::string_view key) {
    std::string folded = AnsiLowerCase(section);
    folded += '\n';
    folded += AnsiLowerCase(key);
    return folded;
}

bool ReadRegularFile(const std::string& path, std::string& bytes) {
    // Never waits on something that is no file (a FIFO put where the file should be).
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= kSystemFileLimit;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::vector<std::string> SystemConfigDirectories() {
    std::vector<std::string> dirs;
    const char* env = std::getenv("XDG_CONFIG_DIRS");
    std::string_view list = env ? env : "";
    while (!list.empty()) {
        size_t colon = list.find(':');
        std::string dir(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        // Relative entries are no system folder (the XDG rule); they would depend on
        // where the program was started.
        if (dir.empty() || dir.front() != '/') continue;
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        bool seen = false;
        for (const std::string& d : dirs) seen = seen || d == dir;
        if (!seen) dirs.push_back(std::move(dir));
    }
    if (dirs.empty()) dirs.push_back("/etc/xdg");
    return dirs;
}

std::vector<std::string> SystemStoreFiles(const std::string& storeFile) {
    std::string inside;
    // The configuration folder's link-free name, found again only when the folder named changes.
    static thread_local std::string named, resolved;
    if (const std::string now = ConfigDirectory(); now != named || resolved.empty()) {
        resolved = StoreFileKey(now) + "/";
        named = now;
    }
    const std::string& config = resolved;
    if (storeFile.size() > config.size() && storeFile.compare(0, config.size(), config) == 0) {
        inside = storeFile.substr(config.size());
    } else {
        size_t slash = storeFile.rfind('/');
        inside = ApplicationName() + "/" + (slash == std::string::npos ? storeFile : storeFile.substr(slash + 1));
    }
    std::vector<std::string> files;
    for (const std::string& dir : SystemConfigDirectories()) files.push_back(dir + "/" + inside);
    return files;
}

// --- TSystemFile ---------------------------------------------------------------------------

void TSystemFile::Refresh() {
    FileIdentity now = CurrentFileIdentity(path_);
    if (now == identity_) return;
    identity_ = now;
    values_.clear();
    lockedSections_.clear();
    std::string bytes;
    if (now.exists && ReadRegularFile(path_, bytes)) Parse(bytes);
}

void TSystemFile::Parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string section;
    bool inSection = false;
    // Lines as the user's store reads them: a file without a line feed (an old Mac
    // editor's) has its lines ended by returns.
    const char eol = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    while (!text.empty()) {
        size_t end = text.find(eol);
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanksView(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            section = std::string(TrimBlanksView(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
            inSection = true;
            if (close != std::string_view::npos && TrimBlanksView(line.substr(close + 1)) == kLockMark)
                lockedSections_.insert(AnsiLowerCase(section));
            continue;
        }
        size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) continue;
        std::string_view name = TrimBlanksView(line.substr(0, eq));
        const bool locked = TakeLockMark(name);
        std::string_view value = IniValueText(line.substr(eq + 1));
        values_.emplace(Folded(section, name), Value{std::string(value), locked});
    }
}

const std::string* TSystemFile::Find(std::string_view section, std::string_view key, bool& keyLocked,
                                     bool& sectionLocked) const {
    keyLocked = false;
    sectionLocked = false;
    if (values_.empty() && lockedSections_.empty()) return nullptr;
    sectionLocked = !lockedSections_.empty() && lockedSections_.count(AnsiLowerCase(section)) > 0;
    auto it = values_.find(Folded(section, key));
    if (it == values_.end()) return nullptr;
    keyLocked = it->second.locked;
    return &it->second.text;
}

// --- the layers of an INI file -------------------------------------------------------------

namespace {

class TFileLayers : public TStoreLayers {
public:
    explicit TFileLayers(const std::string& storeFile) {
        for (std::string& path : SystemStoreFiles(storeFile)) files_.emplace_back(std::move(path));
    }

    void Refresh() override {
        any_ = false;
        for (TSystemFile& file : files_) {
            file.Refresh();
            any_ = any_ || file.Exists();
        }
    }

    bool Empty() const override { return !any_; }

    TLayerValue Find(std::string_view section, std::string_view key) override {
        TLayerValue result;
        if (!any_) return result;
        // Farthest first: a nearer folder's value replaces a farther one's, but nothing
        // nearer (the user's own store included) replaces what a farther one locks.
        for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
            bool keyLocked = false, sectionLocked = false;
            if (const std::string* text = file->Find(section, key, keyLocked, sectionLocked)) {
                result.found = true;
                result.text = *text;
                result.origin = file->Path();
            }
            if (keyLocked || sectionLocked) {
                result.locked = true;
                if (!result.found) result.origin = file->Path();
                break;
            }
        }
        return result;
    }

    std::vector<std::string> WatchedFiles() const override {
        std::vector<std::string> paths;
        for (const TSystemFile& file : files_) paths.push_back(file.Path());
        return paths;
    }

private:
    std::vector<TSystemFile> files_;
    bool any_ = false;
};

// Policies: every value under HKEY_LOCAL_MACHINE\Software\Policies\<the store's key path
// without its leading "Software\"> locks the key of that name. The hive is looked at once a
// pass; a section's values are read the first time one of them is asked for after it
// changed.
class TPolicyLayers : public TStoreLayers {
public:
    TPolicyLayers(const std::string& computer, const std::string& keyPath) : computer_(computer) {
        std::string path = keyPath;
        while (!path.empty() && path.front() == '\\') path.erase(0, 1);
        if (SameText(ExtractWord(path, 1, "\\"), "Software")) path = TextAfter(path, '\\');
        base_ = "\\Software\\Policies" + std::string(path.empty() ? "" : "\\") + path;
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        reachable_ = registry.RegistryConnect(computer_);
        hive_ = registry.HivePath();
    }

    void Refresh() override {
        FileIdentity now = reachable_ ? CurrentFileIdentity(hive_) : FileIdentity{};
        if (now == identity_) return;
        identity_ = now;
        sections_.clear();
    }

    bool Empty() const override { return !identity_.exists; }

    TLayerValue Find(std::string_view section, std::string_view key) override {
        TLayerValue result;
        if (!identity_.exists) return result;
        auto [at, fresh] = sections_.try_emplace(AnsiLowerCase(section));
        if (fresh) Load(section, at->second);
        auto it = at->second.find(AnsiLowerCase(key));
        if (it == at->second.end()) return result;
        result.found = result.locked = true;
        result.text = it->second;
        result.origin = "HKEY_LOCAL_MACHINE" + base_ + (section.empty() ? "" : "\\") + std::string(section);
        return result;
    }

    std::vector<std::string> WatchedFiles() const override {
        return reachable_ ? std::vector<std::string>{hive_} : std::vector<std::string>{};
    }

private:
    void Load(std::string_view section, std::unordered_map<std::string, std::string>& values) {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.RegistryConnect(computer_)) return;
        if (!registry.OpenKey(base_ + (section.empty() ? "" : "\\") + std::string(section), false)) return;
        TStringList names;
        registry.GetValueNames(&names);
        for (int i = 0; i < names.Count(); ++i) {
            const std::string& name = names.Get(i);
            try {
                // Policies are often numbers (dword); the store keeps them as text.
                std::string text = registry.GetDataType(name) == rdInteger ? std::to_string(registry.ReadInteger(name))
                                                                           : registry.ReadString(name);
                values.emplace(AnsiLowerCase(name), std::move(text));
            } catch (const Exception&) {
                // Binary data says nothing a setting could take.
            }
        }
    }

    std::string computer_, base_, hive_;
    bool reachable_ = false;
    FileIdentity identity_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

}  // namespace

// --- TSystemLayers ---------------------------------------------------------------------------

TSystemLayers::TSystemLayers() = default;
TSystemLayers::~TSystemLayers() = default;

TStoreLayers* TSystemLayers::For(const TINIStream& stream) {
    const std::string destination = stream.GetDestination();
    const bool registry = destination == "Registry";
    if (!registry && destination != "File") return nullptr;
    // Asked at every section's pass: the key is made in a buffer kept for it.
    key_.assign(destination).append(1, '\n').append(stream.Computer()).append(1, '\n').append(stream.FileName());
    auto at = layers_.find(key_);
    const bool fresh = at == layers_.end();
    if (fresh) at = layers_.emplace(key_, Store{}).first;
    Store& store = at->second;
    if (fresh) {
        if (registry) {
            store.layers = std::make_unique<TPolicyLayers>(stream.Computer(), stream.FileName());
        } else {
            std::string path = stream.StorePath();
            if (!path.empty()) store.layers = std::make_unique<TFileLayers>(path);
        }
    }
    if (store.layers && (scopeDepth_ == 0 || store.refreshed != scope_)) {
        store.layers->Refresh();
        store.refreshed = scope_;
    }
    return store.layers.get();
}

TSystemLayers::TScope::TScope(TSystemLayers* layers) : layers_(layers) {
    if (layers_ && layers_->scopeDepth_++ == 0) ++layers_->scope_;
}

TSystemLayers::TScope::~TScope() {
    if (layers_) --layers_->scopeDepth_;
}

}  // namespace norvane
