#pragma once
// The file mechanics under the profile and registry services: one in-memory copy of a
// store file per process, refreshed when a pass starts, and a commit that takes an
// advisory lock, merges with what other processes wrote and replaces the file
// atomically.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "norvane/platform/core/SysUtils.h"

namespace norvane {

// A file operation the system refused, with the system's own reason ("Permission denied",
// "No space left on device", "Read-only file system"): what a person needs to put it right.
class EStoreFailure : public Exception {
public:
    EStoreFailure(std::string message, std::string reason) : Exception(std::move(message)), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// What tells whether a file changed: device, inode, size and times (exists false when
// there is no file).
struct FileIdentity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file's bytes, read in one piece. A large file's bytes lie in memory that is mapped
// whole at once rather than page by page as the read first writes to it: on a virtual
// machine each first touch of a page is costly, and reading a file is mostly that. The
// process keeps the last large block let go of and gives it to the next that fits, so a
// program that reads or commits a file again and again touches no fresh memory for it.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string text) : text_(std::move(text)) {}
    FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() { Release(); }

    std::string_view View() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(text_); }
    // The whole of what fd gives (a file that grows meanwhile is read on); false on a
    // read error.
    bool Read(int fd);
    // Appends, growing the room as needed: how a commit makes the text it writes.
    void Append(std::string_view piece);
    // Room for at least this many bytes in all, kept.
    void Reserve(size_t capacity);
    void Clear();

    // Large blocks are those of this size and more.
    static constexpr size_t kMapFrom = 64 * 1024;

private:
    void Release();
    std::string text_;
    char* mapped_ = nullptr;
    size_t size_ = 0, mappedSize_ = 0;
};

// Where a document's text goes as it is made, piece by piece: a commit streams it into
// the file through a small buffer instead of building the whole text first.
class TextSink {
public:
    virtual void Put(std::string_view piece) = 0;

protected:
    ~TextSink() = default;
};

// One store file's content in memory: the parsed text plus a journal of this process's
// changes that are not committed yet. A subclass parses, serialises and replays its
// own journal onto freshly read content.
class StoreFile {
public:
    explicit StoreFile(std::string path);
    virtual ~StoreFile() = default;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    const std::string& Path() const { return path_; }
    // False when the file exists but could not be read; such a file is never replaced.
    bool Readable() const { return readable_; }
    // Why the file must not be written although it may read (empty when it may be): it is
    // no regular file, or its text could not be decoded. Nothing is ever appended to a
    // file the reader did not understand.
    const std::string& Refusal() const { return refusal_; }
    bool Writable() const { return readable_ && refusal_.empty(); }

    // Brings the content up to what is on disk now (one stat when nothing changed),
    // keeping the uncommitted changes on top.
    void Refresh();
    // Writes the uncommitted changes: lock, re-read if another process changed the file,
    // replay, replace atomically. Raises Exception with the reason on failure; the
    // changes then stay uncommitted.
    void Commit();
    // Runs change with the file's folder locked against every other writer of this
    // library, in any process: the content is brought up to date first, so what change
    // reads is the file as it is, and what it writes is committed before the lock goes.
    // The way to write a value computed from another (a counter) without losing a
    // concurrent update. Raises what Commit raises; what change raises passes through,
    // its writes then stay uncommitted.
    void Exclusive(const std::function<void()>& change);

    virtual bool HasPendingChanges() const = 0;

protected:
    // Replaces the parsed content with these bytes (the whole file; empty when missing).
    virtual void Parse(FileBytes bytes) = 0;
    virtual void Serialize(TextSink& out) const = 0;
    // Applies the journal again after Parse brought in another process's content.
    virtual void ReplayJournal() = 0;
    virtual void ClearJournal() = 0;
    // About how long the text a commit makes will be.
    virtual size_t SizeHint() const { return 0; }
    // After a commit, the text just written (what Serialize made) is the content, with no
    // change pending: as if the file had been read again.
    virtual void Adopt(FileBytes written) { Parse(std::move(written)); }

    void Load();
    // Called by Parse for content it cannot write back as it came.
    void SetRefusal(std::string reason) { refusal_ = std::move(reason); }

private:
    std::string path_;
    FileIdentity identity_;
    bool readable_ = true;
    bool loaded_ = false;
    std::string refusal_;
    int heldFolder_ = -1;  // the locked folder while Exclusive runs
    // Left-over temporary copies are looked for at the first commit and after a failed
    // one: one directory scan per open document, not one per save.
    bool leftoversChecked_ = false;
};

// The process-wide table of open store files: streams of one process on one file share
// one copy and see each other's writes at once. A file is forgotten when its last
// user lets go of it, so the next pass starts from the disk.
template <class Doc>
class SharedStoreFiles {
public:
    std::shared_ptr<Doc> Open(const std::string& path);

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::weak_ptr<Doc>> open_;
};

// The identity of the file at path now (exists false when there is none); symbolic links
// are followed.
FileIdentity CurrentFileIdentity(const std::string& path);
// Whether the file at path (a StoreFileKey) is exactly as a commit of this process left
// it: a watcher reports changes made by others, not its own program's.
bool LastWrittenHere(const std::string& key, const FileIdentity& identity);

// The absolute, normalised form of a path with symbolic links resolved where they exist:
// two names of one file give one key.
std::string StoreFileKey(const std::string& path);

template <class Doc>
std::shared_ptr<Doc> SharedStoreFiles<Doc>::Open(const std::string& path) {
    std::string key = StoreFileKey(path);
    std::lock_guard lock(mutex_);
    if (auto existing = open_[key].lock()) {
        existing->Refresh();
        return existing;
    }
    auto doc = std::make_shared<Doc>(key);
    doc->Refresh();
    open_[key] = doc;
    // Forget expired entries now and then, so the table does not grow with every file
    // ever opened.
    if (open_.size() > 64) {
        for (auto it = open_.begin(); it != open_.end();) {
            if (it->second.expired()) it = open_.erase(it);
            else ++it;
        }
    }
    return doc;
}

}  // namespace norvane
