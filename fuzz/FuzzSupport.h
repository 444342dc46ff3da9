#pragma once
// What the fuzz targets share: a private scratch folder on the fastest file system at
// hand, whole-file reads and writes, and a check that stops the run with a message (the
// fuzzer then saves the input that broke it).

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzing {

inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* shm = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(shm ? shm : (tmp && *tmp ? tmp : "/tmp")) + "/norvane-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) std::abort();
        return tmpl;
    }();
    return folder;
}

inline void WriteWhole(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

inline std::string ReadWhole(const std::string& path) {
    std::string out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return out;
}

// The store targets' input: [operation] [index] [length] [length bytes: a name or a value]
// [the file]. False when it is too short to say.
struct StoreInput {
    uint8_t op = 0, index = 0;
    std::string_view text, file;
};
inline bool SplitStoreInput(const uint8_t* data, size_t size, StoreInput& in) {
    if (size < 3) return false;
    const size_t length = data[2] < size - 3 ? data[2] : size - 3;
    const char* bytes = reinterpret_cast<const char*>(data);
    in = StoreInput{data[0], data[1], std::string_view(bytes + 3, length),
                    std::string_view(bytes + 3 + length, size - 3 - length)};
    return true;
}

[[noreturn]] inline void Broken(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "\n*** %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(cond, ...) \
    do {                      \
        if (!(cond)) ::fuzzing::Broken("check failed: " #cond, ##__VA_ARGS__); \
    } while (0)

}  // namespace fuzzing
