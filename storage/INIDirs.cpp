/*
 * Holds the public, group and user directories and the group and user names, and turns a private
 * mode into a file name or section prefix. In TDirs a change runs downwards, from Public through
 * Group to User, and stops at the first level that was set apart. TNames instead reports changes
 * through its handlers. The free functions at the end keep no link to either class, so callers
 * pass in the directories and names.
 */
#include "INIDirs.h"

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

// All three directories start out empty and therefore equal, so this one call fills Group and User
// as well.
TDirs::TDirs() { SetPublic(DefaultStoreDirectory()); }

void TDirs::SetPublic(const std::string& value) {
    // Compare before public_ is overwritten: with "/a" in all three, setting "/b" moves all three,
    // but a Group of "/g" stays and so does User.
    if (group_ == public_) SetGroup(value);
    public_ = value;
}

void TDirs::SetGroup(const std::string& value) {
    if (user_ == group_) user_ = value;
    group_ = value;
}

void TDirs::SetUseRunDirInstead(bool value) {
    useRunDir_ = value;
    // Clearing the flag leaves the directories as they are; the earlier Public is not brought
    // back.
    if (!value) return;
    SetPublic(DefaultStoreDirectory());
    useWindowsDir_ = false;
}

void TDirs::SetUseWindowsDirInstead(bool value) {
    useWindowsDir_ = value;
    if (!value) return;
    SetPublic(ConfigDirectory());
    useRunDir_ = false;
}

void TDirs::Assign(const TPersistent* source) {
    if (auto* dirs = dynamic_cast<const TDirs*>(source)) {
        // Copies the fields directly, because the flag setters would replace the copied Public
        // with a default directory.
        public_ = dirs->public_;
        group_ = dirs->group_;
        user_ = dirs->user_;
        useRunDir_ = dirs->useRunDir_;
        useWindowsDir_ = dirs->useWindowsDir_;
        return;
    }
    TPersistent::Assign(source);
}

const TClassInfo* TDirs::GetClassInfo() const {
    // The directories are always stored; reading them back in form order keeps the
    // carry-along rules from undoing a stored Group or User.
    static const TClassInfo info = TClassInfo::Define<TDirs>("TDirs", nullptr, [](auto& p) {
        p.String("Public", &TDirs::Public, &TDirs::SetPublic, std::nullopt);
        p.String("Group", &TDirs::Group, &TDirs::SetGroup, std::nullopt);
        p.String("User", &TDirs::User, &TDirs::SetUser, std::nullopt);
        p.Boolean("UseRunDirInstead", &TDirs::UseRunDirInstead, &TDirs::SetUseRunDirInstead, true);
        p.Boolean("UseWindowsDirInstead", &TDirs::UseWindowsDirInstead, &TDirs::SetUseWindowsDirInstead, false);
    });
    return &info;
}

void TNames::SetUser(const std::string& value) {
    // Stored first, so the handler already sees the new name.
    user_ = value;
    if (onUserChange_) onUserChange_(this);
}

void TNames::SetGroup(const std::string& value) {
    group_ = value;
    if (onGroupChange_) onGroupChange_(this);
}

void TNames::Assign(const TPersistent* source) {
    if (auto* names = dynamic_cast<const TNames*>(source)) {
        // Goes through the setters, so this object's own handlers run; the user handler runs while
        // Group and Computer still hold their old values.
        SetUser(names->user_);
        SetGroup(names->group_);
        computer_ = names->computer_;
        return;
    }
    TPersistent::Assign(source);
}

const TClassInfo* TNames::GetClassInfo() const {
    static const TClassInfo info = TClassInfo::Define<TNames>("TNames", nullptr, [](auto& p) {
        // These defaults repeat the initial values in the class; change both together.
        p.String("User", &TNames::User, &TNames::SetUser, std::string("DefaultUser"));
        p.String("Group", &TNames::Group, &TNames::SetGroup, std::string("DefaultGroup"));
        p.String("Computer", &TNames::Computer, &TNames::SetComputer);
    });
    return &info;
}

std::string ExpandPrivateFileName(TPrivateMode mode, const std::string& publicDir, const std::string& groupDir,
                                  const std::string& userDir, const std::string& fileName) {
    if (!fileName.empty() && fileName[0] == '/') return fileName;
    const std::string& dir = mode == pmPublic ? publicDir : mode == pmGroupPrivate ? groupDir : userDir;
    // An empty directory adds no "/", which would turn "x.ini" into the absolute "/x.ini".
    if (dir.empty() || dir.back() == '/') return dir + fileName;
    return dir + "/" + fileName;
}

std::string PrivateSectionPrefix(TPrivateMode mode, const std::string& groupName, const std::string& userName) {
    if (mode == pmPublic) return {};
    std::string prefix = "Group\\" + groupName;
    // The user part sits below the group, so one user name in two groups gives two separate
    // prefixes.
    if (mode == pmUserPrivate) prefix = JoinPath(prefix, "User\\" + userName);
    return prefix;
}

std::string& DefaultPublicDir() {
    // Set on the first call, then shared program-wide through the reference; changing it does not
    // carry over to the group or user default.
    static std::string dir = DefaultStoreDirectory();
    return dir;
}

std::string& DefaultGroupDir() {
    static std::string dir = DefaultStoreDirectory();
    return dir;
}

std::string& DefaultUserDir() {
    static std::string dir = DefaultStoreDirectory();
    return dir;
}

}  // namespace norvane
