#include "StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "SysUtils.h"
#include "Translate.h"

namespace norvane {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.exists = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return id;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    const std::string reason = std::strerror(errno);
    throw EStoreFailure(what + " " + path + ": " + reason, reason);
}

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Streams a text into a file through a buffer; a large piece goes straight from where it
// lies. Raises on a failed write.
class FileSink final : public TextSink {
public:
    FileSink(int fd, const std::string& target) : fd_(fd), target_(target) { buffer_.reserve(kSize); }
    void Put(std::string_view piece) override {
        if (piece.size() > kSize - buffer_.size()) {
            Flush();
            if (piece.size() >= kSize / 2) return Write(piece);
        }
        buffer_.append(piece);
    }
    void Flush() {
        Write(buffer_);
        buffer_.clear();
    }

private:
    void Write(std::string_view data) {
        if (!WriteAll(fd_, data)) Fail("Cannot write", target_);
    }
    static constexpr size_t kSize = 64 * 1024;
    int fd_;
    const std::string& target_;
    std::string buffer_;
};

// Texts up to this size are made whole, written in one call and kept as the document's;
// a larger one is streamed out and read back into the block its old text frees, rather
// than touching as much fresh memory again.
constexpr size_t kWholeTextUpTo = size_t(1) << 20;

// Gathers a text in one block, so that it goes out in one write.
class BytesSink final : public TextSink {
public:
    explicit BytesSink(FileBytes& out) : out_(out) {}
    void Put(std::string_view piece) override { out_.Append(piece); }

private:
    FileBytes& out_;
};

// The file a write must replace: a symbolic link is written through, so it stays a link.
std::string WriteTarget(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        fs::path link = fs::read_symlink(p, ec);
        if (ec) break;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return p.lexically_normal().string();
}

// Temporary copies are named "." + file name + "." + this mark + six characters.
constexpr const char* kTempMark = "nvtmp-";

// A writer killed between making its temporary copy and renaming it leaves the copy
// behind. Copies are only made under the folder's lock, so any copy of this store found
// while holding it is such a leftover.
void RemoveStaleCopies(const std::string& dir, const std::string& base) {
    namespace fs = std::filesystem;
    const std::string prefix = "." + base + "." + kTempMark;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->symlink_status(ec).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

}  // namespace

namespace {

// The last large blocks let go of, kept for the next that fit: their pages are touched
// already. Two of them, as a commit holds the text it read and the text it makes; none
// beyond a size a settings file never reaches, so what the process keeps is bounded.
constexpr size_t kSpareLimit = size_t(64) << 20;
struct Spare {
    char* block = nullptr;
    size_t size = 0;
};
std::mutex g_spareMutex;
Spare g_spares[2];

// A block of at least size bytes (its size in size), or nullptr. A block to be filled
// whole is populated at once; one whose size is only a guess is touched as it fills.
char* TakeBlock(size_t& size, bool populate) {
    {
        std::lock_guard lock(g_spareMutex);
        Spare* best = nullptr;  // the smallest that fits
        for (Spare& spare : g_spares)
            if (spare.block && spare.size >= size && (!best || spare.size < best->size)) best = &spare;
        if (best) {
            size = best->size;
            return std::exchange(*best, Spare{}).block;
        }
    }
    // A block filled as it grows gets room to spare, so that a text a little longer than
    // the last fits it again; one read into is touched whole, and only what it needs.
    size = (size + (populate ? 0 : size >> 3) + 4095) & ~size_t(4095);
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0),
                     -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
}

void GiveBackBlock(char* block, size_t size) {
    Spare given{block, size};
    if (size <= kSpareLimit) {
        std::lock_guard lock(g_spareMutex);
        // Into a free place, else in place of the smaller block kept, if it is smaller.
        Spare* place = &g_spares[0];
        for (Spare& spare : g_spares)
            if (!spare.block || (place->block && spare.size < place->size)) place = &spare;
        if (!place->block || place->size < size) std::swap(given, *place);
    }
    if (given.block) ::munmap(given.block, given.size);
}

}  // namespace

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        Release();
        text_ = std::move(other.text_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
    }
    return *this;
}

void FileBytes::Release() {
    if (mapped_) GiveBackBlock(mapped_, mappedSize_);
    mapped_ = nullptr;
    size_ = mappedSize_ = 0;
}

void FileBytes::Clear() {
    Release();
    text_.clear();
}

void FileBytes::Reserve(size_t capacity) {
    if (mapped_ ? capacity <= mappedSize_ : capacity <= text_.capacity()) return;
    if (capacity < kMapFrom) {
        text_.reserve(capacity);
        return;
    }
    size_t room = capacity;
    char* block = TakeBlock(room, false);
    if (!block) {  // no mapping to be had: the heap will do
        if (mapped_) {
            text_.assign(mapped_, size_);
            Release();
        }
        text_.reserve(capacity);
        return;
    }
    const std::string_view now = View();
    if (!now.empty()) std::memcpy(block, now.data(), now.size());
    const size_t size = now.size();
    Release();
    text_.clear();
    text_.shrink_to_fit();
    mapped_ = block;
    mappedSize_ = room;
    size_ = size;
}

void FileBytes::Append(std::string_view piece) {
    const size_t size = View().size();
    if (size + piece.size() > (mapped_ ? mappedSize_ : text_.capacity()))
        Reserve(std::max(size + piece.size(), size * 2));
    if (mapped_) {
        if (!piece.empty()) std::memcpy(mapped_ + size_, piece.data(), piece.size());
        size_ += piece.size();
    } else {
        text_.append(piece);
    }
}

bool FileBytes::Read(int fd) {
    Clear();
    struct stat st {};
    const size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    auto readInto = [fd](char* at, size_t room, size_t& done) {
        while (done < room) {
            ssize_t n = ::read(fd, at + done, room - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        return true;
    };
    size_t done = 0;
    // Small files are not worth a block of their own; one byte more than the size tells
    // whether the file grew.
    if (size >= kMapFrom) {
        size_t room = size + 1;
        if (char* block = TakeBlock(room, true)) {
            mapped_ = block;
            mappedSize_ = room;
            if (!readInto(mapped_, size + 1, done)) {
                Release();
                return false;
            }
            if (done < size + 1) {
                size_ = done;
                return true;
            }
            text_.assign(mapped_, done);  // it grew while read: go on in a string
            Release();
        }
    }
    if (text_.empty()) text_.resize(size + 1);
    for (;;) {
        if (done == text_.size()) text_.resize(text_.size() * 2 + 65536);
        const size_t before = done;
        if (!readInto(text_.data(), text_.size(), done)) return false;
        if (done == before || done < text_.size()) break;
    }
    text_.resize(done);
    return true;
}

namespace {
std::mutex g_ownWritesMutex;
std::unordered_map<std::string, FileIdentity>& OwnWrites() {
    static std::unordered_map<std::string, FileIdentity> writes;
    return writes;
}
}  // namespace

FileIdentity CurrentFileIdentity(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? IdentityOf(st) : FileIdentity{};
}

bool LastWrittenHere(const std::string& key, const FileIdentity& identity) {
    std::lock_guard lock(g_ownWritesMutex);
    auto it = OwnWrites().find(key);
    return it != OwnWrites().end() && it->second == identity && identity.exists;
}

namespace {
// Canonical names found before, by the name given: finding one asks the system about every
// folder on the way (a read of a settings tree opens its file once per section), while
// one stat tells whether the name still leads to the file the canonical name was found
// for (or, for a file yet to be made, to the folder it will be made in).
struct KnownKey {
    std::string key;
    dev_t dev;
    ino_t ino;
    bool exists;
};
std::mutex g_keysMutex;
std::unordered_map<std::string, KnownKey>& KnownKeys() {
    static std::unordered_map<std::string, KnownKey> keys;
    return keys;
}
constexpr size_t kKnownKeysLimit = 512;
}  // namespace

std::string StoreFileKey(const std::string& path) {
    // Only names that lead from the root are remembered: a relative one means another file
    // after a change of the current folder.
    const bool remember = !path.empty() && path.front() == '/';
    struct stat st {};
    const bool exists = !path.empty() && ::stat(path.c_str(), &st) == 0;
    bool identified = exists;
    if (!exists && remember) {
        const size_t slash = path.rfind('/');
        identified = ::stat(slash == 0 ? "/" : path.substr(0, slash).c_str(), &st) == 0;
    }
    if (remember && identified) {
        std::string remembered;
        {
            std::lock_guard lock(g_keysMutex);
            auto known = KnownKeys().find(path);
            if (known != KnownKeys().end() && known->second.exists == exists && known->second.dev == st.st_dev &&
                known->second.ino == st.st_ino)
                remembered = known->second.key;
        }
        // The file (or, for one yet to be made, its folder) may have moved while a link
        // on the way followed it: the same file, another name. The remembered name counts
        // only while it still leads there.
        if (!remembered.empty()) {
            const size_t slash = remembered.rfind('/');
            const std::string there = exists ? remembered : slash == 0 ? std::string("/") : remembered.substr(0, slash);
            struct stat at {};
            if (::stat(there.c_str(), &at) == 0 && at.st_dev == st.st_dev && at.st_ino == st.st_ino) return remembered;
        }
    }
    std::string key;
    // A file that exists has one canonical name; asking the C library for it is several
    // times cheaper than the general form below, which also names files yet to be made.
    if (exists) {
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (resolved) key = resolved.get();
    }
    if (key.empty()) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path p = fs::weakly_canonical(fs::absolute(fs::path(path), ec), ec);
        if (ec) p = fs::absolute(fs::path(path), ec).lexically_normal();
        key = p.string();
    }
    if (remember && identified) {
        std::lock_guard lock(g_keysMutex);
        if (KnownKeys().size() >= kKnownKeysLimit) KnownKeys().clear();
        KnownKeys()[path] = KnownKey{key, st.st_dev, st.st_ino, exists};
    }
    return key;
}

StoreFile::StoreFile(std::string path) : path_(std::move(path)) {}

void StoreFile::Load() {
    FileBytes bytes;
    refusal_.clear();
    struct stat st {};
    // A FIFO or a device where the store should be would block the open or the read for
    // good: the type is checked before opening, and the open never waits.
    bool special = ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    Fd fd(special ? -1 : ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (special) {
        readable_ = false;
        identity_ = FileIdentity{};
    } else if (fd.get() < 0) {
        // A missing file reads as empty; one that exists but cannot be read must never
        // be replaced by what little we know of it.
        readable_ = errno == ENOENT || errno == ENOTDIR;
        identity_ = FileIdentity{};
    } else if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || !bytes.Read(fd.get())) {
        special = special || !S_ISREG(st.st_mode);
        readable_ = false;
        identity_ = FileIdentity{};
        bytes = FileBytes();
    } else {
        readable_ = true;
        identity_ = IdentityOf(st);
    }
    if (special)
        refusal_ = S_ISDIR(st.st_mode) ? Tr("Norvane::Store", "it is a folder")
                                       : Tr("Norvane::Store", "it is not a regular file");
    Parse(std::move(bytes));
    ReplayJournal();
}

void StoreFile::Refresh() {
    struct stat st {};
    FileIdentity now = ::stat(path_.c_str(), &st) == 0 ? IdentityOf(st) : FileIdentity{};
    if (loaded_ && readable_ && now == identity_) return;
    Load();
    loaded_ = true;
}

namespace {
std::string FolderOf(const std::string& target) {
    std::filesystem::path p(target);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// Writers of one directory take turns; the lock is on the directory because the file
// itself is replaced (and may not exist yet). The kernel lets go of it when its holder
// dies, so a killed writer never blocks the next.
int LockFolder(const std::string& target) {
    Fd dirFd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() < 0) Fail("Cannot open the folder of", target);
    while (::flock(dirFd.get(), LOCK_EX) != 0)
        if (errno != EINTR) Fail("Cannot lock the folder of", target);
    return dirFd.release();
}
}  // namespace

void StoreFile::Exclusive(const std::function<void()>& change) {
    Fd lock(LockFolder(WriteTarget(path_)));
    struct Held {
        int& slot;
        ~Held() { slot = -1; }
    } held{heldFolder_};
    heldFolder_ = lock.get();
    Refresh();
    change();
    Commit();
}

void StoreFile::Commit() {
    if (!HasPendingChanges()) return;
    // Until a commit has gone through, the next one looks for left-overs again.
    struct LeftoverCheck {
        bool& checked;
        bool done = false;
        ~LeftoverCheck() { checked = done; }
    } leftovers{leftoversChecked_};
    if (!refusal_.empty()) throw Exception("Cannot write " + path_ + ": " + refusal_);
    if (!readable_) {
        errno = EACCES;
        Fail("Cannot read", path_);
    }
    std::string target = WriteTarget(path_);
    std::filesystem::path targetPath(target);
    const std::string dir = FolderOf(target);
    Fd ownLock(heldFolder_ >= 0 ? -1 : LockFolder(target));
    const int dirFd = heldFolder_ >= 0 ? heldFolder_ : ownLock.get();

    struct stat st {};
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw Exception(FillArgs(Tr("Norvane::Store", "Cannot write %1"), {target}) + ": " +
                        (S_ISDIR(st.st_mode) ? Tr("Norvane::Store", "it is a folder")
                                             : Tr("Norvane::Store", "it is not a regular file")));
    // A file marked read-only is respected even by a privileged user.
    if (exists && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        errno = EACCES;
        Fail("Cannot write", target);
    }
    // So is a folder marked read-only: nothing in it may be replaced.
    struct stat folder {};
    if (::fstat(dirFd, &folder) == 0 && (folder.st_mode & 0222) == 0) {
        errno = EACCES;
        Fail("Cannot write in the folder of", target);
    }
    FileIdentity now = exists ? IdentityOf(st) : FileIdentity{};
    if (!(now == identity_)) {
        // Another process wrote since this pass read: start from its content and put
        // this pass's changes on top.
        FileBytes bytes;
        if (exists) {
            Fd in(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
            if (in.get() < 0 || !bytes.Read(in.get())) Fail("Cannot read", target);
        }
        refusal_.clear();
        Parse(std::move(bytes));
        ReplayJournal();
        if (!refusal_.empty())
            throw Exception(FillArgs(Tr("Norvane::Store", "Cannot write %1"), {target}) + ": " + refusal_);
    }

    std::string base = targetPath.filename().string();
    if (!leftoversChecked_) RemoveStaleCopies(dir, base);
    std::string tmpl = dir + "/." + base + "." + kTempMark + "XXXXXX";
    int rawTmp = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (rawTmp < 0) Fail("Cannot create a temporary file for", target);
    Fd tmp(rawTmp);
    struct TmpGuard {
        std::string name;
        bool keep = false;
        ~TmpGuard() {
            if (!keep) ::unlink(name.c_str());
        }
    } guard{tmpl};
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
        if (::fchown(tmp.get(), st.st_uid, st.st_gid) != 0) { /* keeping the owner is best effort */ }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(tmp.get(), mode) != 0) Fail("Cannot set the permissions of", target);
    // The whole text is made first and goes out in one write; it then is what this
    // document holds, so the next commit starts from it as from a file just read.
    FileBytes text;
    const bool whole = SizeHint() <= kWholeTextUpTo;
    if (whole) {
        text.Reserve(SizeHint());
        BytesSink sink(text);
        Serialize(sink);
        if (!WriteAll(tmp.get(), text.View())) Fail("Cannot write", target);
    } else {
        FileSink sink(tmp.get(), target);
        Serialize(sink);
        sink.Flush();
    }
    if (::fsync(tmp.get()) != 0) Fail("Cannot write", target);
    if (::close(tmp.release()) != 0) Fail("Cannot write", target);
    if (::rename(tmpl.c_str(), target.c_str()) != 0) Fail("Cannot replace", target);
    guard.keep = true;
    ::fsync(dirFd);  // makes the rename itself durable; a failure here loses nothing

    struct stat after {};
    identity_ = ::stat(target.c_str(), &after) == 0 ? IdentityOf(after) : FileIdentity{};
    {
        std::lock_guard lock(g_ownWritesMutex);
        OwnWrites()[path_] = identity_;
    }
    leftovers.done = true;
    ClearJournal();
    if (whole) {
        Adopt(std::move(text));
    } else {
        Parse(FileBytes());  // lets go of the old text first: the read below takes its block
        Load();
    }
}

}  // namespace norvane
