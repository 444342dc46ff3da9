/*
 * Gives tests a scratch folder that lasts as long as its TempDir, whole-file reads and writes in
 * binary, a shell runner that collects output and exit status, and a unique_ptr whose deleter
 * calls T::Free instead of delete.
 */
#pragma once
// A temporary folder per test and small file helpers.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace norvane::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "norvane-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so path_ is taken from the buffer
        // after the call.
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Owner rights come back first, as remove_all fails in a folder a test made read-only. The
        // error_code forms keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// What a command printed (standard output and error) and its exit status.
struct CommandOutput {
    int status;
    std::string out;
};

inline CommandOutput RunCommand(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = ::pclose(pipe);
    // Exit code 3 gives 3; a command ended by a signal gives -1, as a failed popen does.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Components freed through their owner-aware path when the test ends.
struct FreeComponent {
    template <class T>
    void operator()(T* c) const {
        T::Free(c);
    }
};
template <class T>
using Owned = std::unique_ptr<T, FreeComponent>;

}  // namespace norvane::test
