/*
 * Implements the byte streams. The base stream builds Size, exact-count transfers, copying and
 * reading to the end on the three virtual primitives Read, Write and Seek. The memory stream keeps
 * a byte vector and a position, the file stream wraps a stdio FILE, and the string stream is a
 * memory stream filled and rewound at construction. Short transfers become exceptions only in
 * ReadBuffer and WriteBuffer; Read and Write just report how much they moved.
 */
#include "runtime/Streams.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/os/shell.h"

namespace {

// Position arithmetic shared by the in-memory streams; never below 0.
std::int64_t SeekTarget(std::int64_t position, std::int64_t size, std::int64_t offset, TSeekOrigin origin) {
    std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? position : size;
    // There is no upper clamp. Position 5 with offset -20 from soCurrent gives 0, but a memory
    // stream may be placed past its end.
    return std::max<std::int64_t>(0, base + offset);
}

}  // namespace

// --- TStream ---

std::int64_t TStream::Size() {
    // Seeks to the end and back, so the position is unchanged afterwards.
    std::int64_t position = Seek(0, TSeekOrigin::soCurrent);
    std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

void TStream::SetSize(std::int64_t size) { (void)size; }

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    // A count of 0 succeeds without calling Read; a negative count or a short read raises.
    if (count < 0 || (count != 0 && Read(buffer, count) != count)) throw EReadError(StreamReadErrorText());
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count < 0 || (count != 0 && Write(buffer, count) != count)) throw EWriteError(StreamWriteErrorText());
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
    // Count 0 means all of the source: it is rewound and its full size copied.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    std::int64_t left = count;
    // At most 64 KiB per round, so a count of 100000 copies 65536 bytes and then 34464.
    std::vector<std::uint8_t> buffer(std::size_t(std::min<std::int64_t>(std::max<std::int64_t>(left, 1), 64 * 1024)));
    while (left > 0) {
        std::int64_t n = std::min<std::int64_t>(left, std::int64_t(buffer.size()));
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

std::vector<std::uint8_t> TStream::ReadRest() {
    std::int64_t position = Position();
    std::int64_t size = Size();
    // Size restores the position, so Read starts where the stream stood; at or past the end
    // nothing is read.
    std::vector<std::uint8_t> out(std::size_t(std::max<std::int64_t>(0, size - position)));
    std::int64_t got = out.empty() ? 0 : Read(out.data(), std::int64_t(out.size()));
    out.resize(std::size_t(std::max<std::int64_t>(0, got)));
    return out;
}

// --- TMemoryStream ---

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    if (count <= 0 || position_ >= Size()) return 0;
    std::int64_t n = std::min(count, Size() - position_);
    std::memcpy(buffer, data_.data() + position_, std::size_t(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    // Writing past the end grows the data and zero-fills any gap. With size 10 and position 15,
    // writing 3 bytes gives size 18 with bytes 10 to 14 zero.
    if (position_ + count > Size()) data_.resize(std::size_t(position_ + count));
    std::memcpy(data_.data() + position_, buffer, std::size_t(count));
    position_ += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    position_ = SeekTarget(position_, Size(), offset, origin);
    return position_;
}

void TMemoryStream::SetSize(std::int64_t size) {
    data_.resize(std::size_t(std::max<std::int64_t>(0, size)));
    // Shrinking below the position pulls the position back to the new end.
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear() {
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    std::int64_t size = source.Size();
    // The source is read into a separate vector, so a failing read leaves the current content
    // unchanged.
    std::vector<std::uint8_t> data(std::size_t(std::max<std::int64_t>(0, size)));
    if (size > 0) source.ReadBuffer(data.data(), size);
    data_ = std::move(data);
    position_ = 0;
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName) {
    TFileStream file(fileName, fm::OpenRead | fm::ShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& dest) const { dest.WriteBuffer(data_.data(), std::int64_t(data_.size())); }

void TMemoryStream::SaveToFile(const AnsiString& fileName) const {
    TFileStream file(fileName, fm::Create);
    SaveToStream(file);
}

// --- TFileStream ---

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode) : fileName_(fileName) {
    std::string native = plat::toNativePath(fileName);
    if (mode == fm::Create) {
        file_ = std::fopen(native.c_str(), "w+b");
        if (!file_) throw EFCreateError(FileCreateErrorText(fileName, errno));
        return;
    }
    // Only the low two bits choose the access; any mode other than read-only opens for update, and
    // share bits are ignored.
    const char* how = (mode & 3) == fm::OpenRead ? "rb" : "r+b";
    file_ = std::fopen(native.c_str(), how);
    // Saved at once because fstat and fclose below may change errno.
    int error = errno;
    struct stat st {};
    if (file_ && fstat(fileno(file_), &st) == 0 && S_ISDIR(st.st_mode)) {
        // A folder opens for reading here but is no file.
        std::fclose(file_);
        file_ = nullptr;
        error = EISDIR;
    }
    if (!file_) throw EFOpenError(FileOpenErrorText(fileName, error));
}

TFileStream::~TFileStream() {
    if (file_) std::fclose(file_);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    return std::int64_t(std::fread(buffer, 1, std::size_t(count), file_));
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    return std::int64_t(std::fwrite(buffer, 1, std::size_t(count), file_));
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
    if (fseeko(file_, off_t(offset), whence) != 0) return -1;
    return std::int64_t(ftello(file_));
}

void TFileStream::SetSize(std::int64_t size) {
    // Flushes first so buffered writes cannot land after the truncation and lengthen the file
    // again.
    std::fflush(file_);
    if (ftruncate(fileno(file_), off_t(size)) != 0) throw EWriteError(StreamWriteErrorText());
    if (Position() > size) SetPosition(size);
}

// --- TStringStream ---

TStringStream::TStringStream(std::string_view data) {
    if (!data.empty()) Write(data.data(), std::int64_t(data.size()));
    // Write leaves the position at the end; rewinding lets the data be read from its first byte.
    SetPosition(0);
}

AnsiString TStringStream::DataString() const {
    return AnsiString(reinterpret_cast<const char*>(Memory()), Bytes().size());
}
