#pragma once
// Where public, group-private and user-private values go: the directories of file
// stores, the names of the current group and user, and the section prefixes.

#include <string>

#include "norvane/platform/core/Classes.h"
#include "norvane/storage/INIStream.h"

namespace norvane {

// Directories of the file stores. Writing Public carries Group along when Group equalled
// the old Public (and Group carries User the same way); the two flags replace Public by
// the program's or the user's configuration directory.
class TDirs : public TPersistent {
public:
    TDirs();

    const std::string& Public() const { return public_; }
    void SetPublic(const std::string& value);
    const std::string& Group() const { return group_; }
    void SetGroup(const std::string& value);
    const std::string& User() const { return user_; }
    void SetUser(const std::string& value) { user_ = value; }
    bool UseRunDirInstead() const { return useRunDir_; }
    void SetUseRunDirInstead(bool value);
    bool UseWindowsDirInstead() const { return useWindowsDir_; }
    void SetUseWindowsDirInstead(bool value);

    void Assign(const TPersistent* source) override;
    const TClassInfo* GetClassInfo() const override;

private:
    std::string public_, group_, user_;
    bool useRunDir_ = true;
    bool useWindowsDir_ = false;
};

// The current group's and user's names (and the computer whose registry is meant).
// Writing User or Group calls its change handler, also when the text did not change.
class TNames : public TPersistent {
public:
    const std::string& User() const { return user_; }
    void SetUser(const std::string& value);
    const std::string& Group() const { return group_; }
    void SetGroup(const std::string& value);
    const std::string& Computer() const { return computer_; }
    void SetComputer(const std::string& value) { computer_ = value; }

    const TNotifyEvent& OnUserChange() const { return onUserChange_; }
    void SetOnUserChange(TNotifyEvent handler) { onUserChange_ = std::move(handler); }
    const TNotifyEvent& OnGroupChange() const { return onGroupChange_; }
    void SetOnGroupChange(TNotifyEvent handler) { onGroupChange_ = std::move(handler); }

    void Assign(const TPersistent* source) override;
    const TClassInfo* GetClassInfo() const override;

private:
    std::string user_ = "DefaultUser";
    std::string group_ = "DefaultGroup";
    std::string computer_;
    TNotifyEvent onUserChange_, onGroupChange_;
};

// The file of a store for a private mode: an absolute name (starting with "/") stays as
// it is; otherwise the mode's directory joined with the name by one "/" (an empty name
// gives the directory itself).
std::string ExpandPrivateFileName(TPrivateMode mode, const std::string& publicDir, const std::string& groupDir,
                                  const std::string& userDir, const std::string& fileName);

// The prefix of a section's store name for a private mode: none, "Group\<group>", or
// "Group\<group>\User\<user>".
std::string PrivateSectionPrefix(TPrivateMode mode, const std::string& groupName, const std::string& userName);

// Directories for components that work without a root; the program's directory until
// changed.
std::string& DefaultPublicDir();
std::string& DefaultGroupDir();
std::string& DefaultUserDir();

}  // namespace norvane
