#pragma once
// Values an administrator sets for every user of a machine, read below the user's own
// store: files of the store's name in the system configuration folders
// ($XDG_CONFIG_DIRS, else /etc/xdg), and for the registry the policy keys under
// HKEY_LOCAL_MACHINE\Software\Policies. A value there takes the place of the declared
// default; a locked one is the administrator's whatever the user's store holds. Nothing
// is ever written to these layers.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "norvane/platform/core/StoreFile.h"

namespace norvane {

class TINIStream;

// What the layers hold for one key.
struct TLayerValue {
    bool found = false;   // a layer gives the key a value
    bool locked = false;  // the key, or its whole section, is locked
    std::string text;     // the value, when found
    std::string origin;   // the file or policy key the value (or else the lock) comes from
};

// The suffix that locks a key (`Port[$i]=COM2`) or, after a section's header, every key of
// the section (`[Proxy][$i]`). Other INI readers take such a line for an ordinary key or
// section of another name and pass over it.
inline constexpr std::string_view kLockMark = "[$i]";

// The system configuration folders, nearest first: the absolute folders of
// $XDG_CONFIG_DIRS, else /etc/xdg; each without a trailing "/".
std::vector<std::string> SystemConfigDirectories();

// The system files of a store file (an absolute path), nearest first: each system folder
// joined with the store's path inside the user's configuration folder, or with
// <application>/<file name> for a store kept anywhere else (a program's own folder).
std::vector<std::string> SystemStoreFiles(const std::string& storeFile);

// One system file, parsed with the store's reading rules: headers, `;` comments, key lines
// with blanks and one pair of quotes stripped, names without regard to case. A section
// may be named more than once; its keys add up, the first of a name winning.
class TSystemFile {
public:
    explicit TSystemFile(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    // Reads the file again when it changed since the last look (one stat when it did
    // not); a missing or unreadable file holds nothing.
    void Refresh();
    bool Exists() const { return identity_.exists; }
    // The value of a key, whether that key is locked, and whether its section is.
    const std::string* Find(std::string_view section, std::string_view key, bool& keyLocked, bool& sectionLocked) const;

    void Parse(std::string_view text);

private:
    struct Value {
        std::string text;
        bool locked = false;
    };
    std::string path_;
    FileIdentity identity_;
    std::unordered_map<std::string, Value> values_;  // folded "section\nkey"
    std::unordered_set<std::string> lockedSections_; // folded
};

// The layers below one store.
class TStoreLayers {
public:
    virtual ~TStoreLayers() = default;
    // Looks whether the layers changed since the last pass; one stat per file when not.
    virtual void Refresh() = 0;
    // The key through the layers: the nearest value, unless a farther layer locks it.
    virtual TLayerValue Find(std::string_view section, std::string_view key) = 0;
    // Whether no layer holds anything (none of the files exists, no policy key).
    virtual bool Empty() const = 0;
    // The files a watcher follows for the layers (existing or not).
    virtual std::vector<std::string> WatchedFiles() const = 0;
};

// The layers of the stores a program's sections open, kept between passes so that only
// what changed is read again.
class TSystemLayers {
public:
    TSystemLayers();
    ~TSystemLayers();
    // The layers below the store the stream opens, refreshed; null for a stream without
    // layers (a store of another kind, an unreachable registry).
    TStoreLayers* For(const TINIStream& stream);

    // While a scope stands (a program reading its whole tree), each store's layers are
    // looked at once, not at every section's pass.
    class TScope {
    public:
        explicit TScope(TSystemLayers* layers);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TSystemLayers* layers_;
    };

private:
    struct Store {
        std::unique_ptr<TStoreLayers> layers;
        uint64_t refreshed = 0;  // the scope it was looked at in
    };
    std::map<std::string, Store> layers_;  // by destination and store
    std::string key_;
    int scopeDepth_ = 0;
    uint64_t scope_ = 0;
};

}  // namespace norvane
