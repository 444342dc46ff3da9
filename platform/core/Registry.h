#pragma once
// The registry service: a hierarchical registry emulated in files, one per root key, in
// the registry-export text format ("REGEDIT4", "[HKEY_CURRENT_USER\Software\Acme]",
// "name"="text", "n"=dword:0000001f, @=... for a key's default value, hex: for binary).
// The files lie in a folder per computer below the registry base folder
// (<user configuration directory>/norvane/registry by default). Keys and value names are
// kept as written and compared without regard to case. Like the INI service, a
// TRegistry is one pass: it starts from the files' current content and commits its
// writes once, under a lock, merging with what other processes wrote.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Classes.h"

namespace norvane {

enum TRootKey : uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
    HKEY_CURRENT_CONFIG = 0x80000005,
};

std::string RootKeyName(TRootKey root);
// The root named exactly so, without regard to case.
bool RootKeyFromName(std::string_view name, TRootKey& root);

// Points the service at another base folder for this process (tests do); an empty
// text restores the default.
void SetRegistryBase(const std::string& folder);
std::string RegistryBase();

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};
class ERegistryUnwritable : public ERegistryException, public EStoreRefusal {
public:
    using ERegistryException::ERegistryException;
};

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class HiveDocument;

// The registry kept as export-format hive files: keys opened by path, values read and
// written by name and type, committed with Commit.
class TRegistry : public TObject {
public:
    TRegistry();
    // Commits what Commit did not, swallowing a failure: a destructor never throws.
    ~TRegistry() override;

    TRootKey RootKey() const { return root_; }
    void SetRootKey(TRootKey root);
    // The current key below the root, parts joined by backslashes ("" for the root).
    const std::string& CurrentPath() const { return current_; }

    // Uses the registry of another computer: its folder below the base folder. The local
    // computer's name, or an empty one, means the local registry. False when there is no
    // such computer; the registry in use stays as it was.
    bool RegistryConnect(const std::string& computer);
    const std::string& ComputerFolder() const { return folder_; }
    // The file that holds the current root's keys.
    std::string HivePath() const;

    // Opens a key relative to the current key (absolute below the root when it starts
    // with a backslash). With canCreate a missing key is created, with the keys above
    // it; a name that cannot be a key raises "Failed to create key %s".
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey() { current_.clear(); }
    bool KeyExists(const std::string& key);
    // Deletes the key with all its sub-keys.
    bool DeleteKey(const std::string& key);
    // A copy of a key tree, each value with its type and data. The source stays.
    void CopyKey(const std::string& source, const std::string& dest);

    // Values of the current key; the empty name is the key's default value.
    bool ValueExists(const std::string& name);
    bool DeleteValue(const std::string& name);
    TRegDataType GetDataType(const std::string& name);
    // "" when missing; ERegistryException when the value is no string.
    std::string ReadString(const std::string& name);
    // Raises what WriteString would raise for this name and value, before anything (a key
    // on the way, say) is created: a refused write changes nothing.
    void CheckWrite(const std::string& name, const std::string& value);
    void WriteString(const std::string& name, const std::string& value);
    // A number value (dword); ERegistryException when missing or of another type.
    int32_t ReadInteger(const std::string& name);
    void WriteInteger(const std::string& name, int32_t value);
    void GetKeyNames(TStrings* strings);
    void GetValueNames(TStrings* strings);

    // Makes this pass's writes durable and visible to other processes; raises
    // ERegistryException "Unable to write to <hive file>" when that fails.
    void Commit();
    // Runs change as one pass on the current root's hive that no other writer (of any
    // process) can interleave with: the hive is re-read first, and change's writes are
    // committed before anyone else may commit. For values computed from what is read.
    // Raises ERegistryException "Unable to write to <hive file>" when the commit fails;
    // what change raises passes through, its writes left pending.
    void Exclusive(const std::function<void()>& change);

    // The full path of a key given relative to the current key.
    std::string ResolveKey(const std::string& key) const;

protected:
    HiveDocument& Hive();
    std::string SectionOf(const std::string& fullPath) const;

private:
    void OpenHive();

    TRootKey root_ = HKEY_CURRENT_USER;
    std::string current_;
    std::string folder_;  // the computer's folder
    std::shared_ptr<HiveDocument> hive_;
};

// The registry with INI-style access: sections are sub-keys of the current key.
class TRegIniFile : public TRegistry {
public:
    // Opens (creating) fileName below HKEY_CURRENT_USER.
    explicit TRegIniFile(const std::string& fileName);

    using TRegistry::ReadInteger;
    using TRegistry::ReadString;
    using TRegistry::WriteInteger;
    using TRegistry::WriteString;
    std::string ReadString(const std::string& section, const std::string& ident, const std::string& def);
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def);
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
};

}  // namespace norvane
