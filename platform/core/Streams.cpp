/*
 * Moves bytes to and from memory and files through one interface: the derived streams supply Read,
 * Write and Seek, and the base class builds sizing, all-or-nothing transfers and copying on them.
 * Reads and writes share one position, so data just written is read back only after seeking to it.
 * Read and Write report trouble as a short count, which ReadBuffer and WriteBuffer turn into an
 * exception.
 */
#include "Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace norvane {

// Found by seeking to the end and back, so the caller's position survives.
int64_t TStream::Size() {
    int64_t pos = Seek(0, soCurrent);
    int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
    // A short read has already moved the position by the time this throws.
    if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::string TStream::ReadAll() {
    std::string out;
    char buf[65536];
    for (int64_t n; (n = Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        // Size puts the position back at 0, so the copy starts at the first byte.
        count = source.Size();
    }
    int64_t done = 0;
    char buf[65536];
    while (done < count) {
        // 150000 bytes go as 65536, 65536 and 18928.
        int64_t n = std::min<int64_t>(count - done, sizeof buf);
        source.ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        done += n;
    }
    return done;
}

// --- TMemoryStream ---------------------------------------------------------------

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
    // Seek may leave the position beyond the end; the subtraction below relies on this check.
    if (count <= 0 || position_ >= Size()) return 0;
    int64_t n = std::min(count, Size() - position_);
    std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
    if (count <= 0) return 0;
    // Grows only when the write passes the end; a gap is filled with zeros. With 4 bytes held,
    // writing 3 at position 10 gives 13, bytes 4 to 9 being zero.
    if (position_ + count > Size()) data_.resize(static_cast<size_t>(position_ + count));
    std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : Size();
    position_ = std::max<int64_t>(0, base + offset);
    return position_;
}

void TMemoryStream::SetSize(int64_t size) {
    data_.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear() {
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    // Opened before Clear, so a file that cannot be opened leaves the old content in place.
    TFileStream file(fileName, fmOpenRead);
    Clear();
    std::string bytes = file.ReadAll();
    data_.assign(bytes.begin(), bytes.end());
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(data_.data(), Size());
}

// --- TFileStream -----------------------------------------------------------------

TFileStream::TFileStream(const std::string& fileName, uint16_t mode) : fileName_(fileName) {
    // Compared whole: the low two bits of fmCreate are zero and would pass for fmOpenRead below.
    if (mode == fmCreate) {
        fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0)
            throw EFCreateError(Format("Cannot create file \"%s\". %s", {fileName, std::strerror(errno)}));
        return;
    }
    int flags = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
    fd_ = ::open(fileName.c_str(), flags | O_CLOEXEC);
    if (fd_ < 0) throw EFOpenError(Format("Cannot open file \"%s\". %s", {fileName, std::strerror(errno)}));
}

TFileStream::~TFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        // A signal that interrupts the call before any byte moved is no error: try again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    off_t pos = ::lseek(fd_, offset, whence);
    return pos < 0 ? -1 : pos;
}

void TFileStream::SetSize(int64_t size) {
    // The file position stays where it was, even beyond a new, smaller end, unlike in
    // TMemoryStream.
    if (::ftruncate(fd_, size) != 0) throw EStreamError(Format("Cannot resize file \"%s\"", {fileName_}));
}

}  // namespace norvane
