#include "SysInfo.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace norvane {

std::string ProgramDirectory() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string dir = exe.parent_path().string();
    return dir.empty() || dir.back() != '/' ? dir + "/" : dir;
}

std::string ConfigDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string dir;
    if (xdg && *xdg == '/') {
        dir = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            if (const passwd* pw = ::getpwuid(::geteuid())) home = pw->pw_dir;
        }
        dir = std::string(home ? home : "") + "/.config";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

namespace {
std::string& ApplicationNameSetting() {
    static std::string name;
    return name;
}
}  // namespace

std::string ApplicationName() {
    if (!ApplicationNameSetting().empty()) return ApplicationNameSetting();
    std::error_code ec;
    std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    return ec || name.empty() ? std::string("norvane") : name;
}

void SetApplicationName(const std::string& name) {
    if (name.find('/') != std::string::npos || name == "." || name == ".." || name.find('\0') != std::string::npos)
        throw std::invalid_argument("An application name is one folder name, without \"/\": \"" + name + "\"");
    ApplicationNameSetting() = name;
}

std::string ApplicationConfigDirectory() { return ConfigDirectory() + "/" + ApplicationName() + "/"; }

bool DirectoryWritable(const std::string& dir) {
    // No write bits is read-only, also for root, who may write anywhere: the rule the store
    // itself refuses such a folder by.
    struct stat st {};
    return !dir.empty() && ::stat(dir.c_str(), &st) == 0 && (st.st_mode & 0222) != 0 &&
           ::access(dir.c_str(), W_OK | X_OK) == 0;
}

namespace {
// Folders the system installs programs into: never a place for settings, also for root,
// who may write anywhere.
bool SystemProgramFolder(const std::string& dir) {
    for (const char* prefix : {"/usr/", "/bin/", "/sbin/", "/lib/", "/lib64/", "/opt/", "/snap/"})
        if (dir.rfind(prefix, 0) == 0 || dir + "/" == prefix) return true;
    return false;
}
}  // namespace

std::string DefaultStoreDirectory() {
    const std::string program = ProgramDirectory();
    // The user's own folder: one they can write and own (a build tree, an unpacked
    // portable program), not a shared folder someone else put the program in.
    struct stat st {};
    const bool own = ::stat(program.c_str(), &st) == 0 && st.st_uid == ::geteuid();
    return own && DirectoryWritable(program) && !SystemProgramFolder(program) ? program : ApplicationConfigDirectory();
}

std::string ComputerName() {
    char buf[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return "localhost";
    return buf;
}

std::string LoggedOnUserName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* result = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
        return result->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

}  // namespace norvane
