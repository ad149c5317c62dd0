// Byte streams: the abstract stream, memory, file and string streams.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>
#include "runtime/Classes.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:

    // Read and Write move up to count bytes and return how many they moved.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    // Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t size);

    // Move exactly count bytes or raise EReadError / EWriteError.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies count bytes from source (0: all of source from its start); returns the count.
    std::int64_t CopyFrom(TStream& source, std::int64_t count);
    // Everything from the position to the end.
    std::vector<std::uint8_t> ReadRest();
};

class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return std::int64_t(data_.size()); }
    void SetSize(std::int64_t size) override;

    std::uint8_t* Memory() { return data_.data(); }
    const std::uint8_t* Memory() const { return data_.data(); }
    const std::vector<std::uint8_t>& Bytes() const { return data_; }
    void Clear();
    void LoadFromStream(TStream& source);       // replaces the content, position 0
    void LoadFromFile(const AnsiString& fileName);
    void SaveToStream(TStream& dest) const;
    void SaveToFile(const AnsiString& fileName) const;

private:
    std::vector<std::uint8_t> data_;
    std::int64_t position_ = 0;
};

// Open modes of a file stream (share modes are accepted and ignored).
namespace fm {
constexpr unsigned OpenRead = 0x0000, OpenWrite = 0x0001, OpenReadWrite = 0x0002, Create = 0xFFFF;
constexpr unsigned ShareCompat = 0x0000, ShareExclusive = 0x0010, ShareDenyWrite = 0x0020,
                   ShareDenyRead = 0x0030, ShareDenyNone = 0x0040;
}  // namespace fm

class TFileStream : public TStream {
public:
    // Raises EFOpenError (or EFCreateError with fm::Create) naming the full path and the reason.
    TFileStream(const AnsiString& fileName, unsigned mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;
    const AnsiString& FileName() const { return fileName_; }

private:
    AnsiString fileName_;
    std::FILE* file_ = nullptr;
};

// A memory stream made from and read back as a string.
class TStringStream : public TMemoryStream {
public:
    explicit TStringStream(std::string_view data = {});
    AnsiString DataString() const;
};
