/*
 * Reads and writes the packed theme format, which is a magic followed by one zlib stream.
 * ReadPackedTheme checks the magic and inflates the rest through inflateAll, which measures first
 * and then copies. It then walks the inflated bytes with ContentReader, which checks every length
 * against what remains before reading it. Every problem goes through fail, which throws
 * EReadError, so a partly read theme never reaches the caller's content. WritePackedTheme builds
 * the same layout in memory with writeInt32 and writeString and compresses it in one call.
 */
#include "skin/themes/theme_msux_stream.h"

#include <zlib.h>

#include <cstdarg>
#include <cstring>

namespace msux {
namespace {

// Messages are cut to 255 characters by the buffer, and the printf attribute lets the compiler
// check each format against its arguments.
[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
void fail(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    throw EReadError(AnsiString("Packed theme: ") + text);
}

// A zlib stream inflated chunk by chunk; each call hands the next piece of the content to sink.
// Ends at the stream's end with its checksum verified.
template <class Sink>
void inflateEach(const std::vector<std::uint8_t>& packed, std::size_t& consumed, Sink sink) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) fail("the inflater cannot start");
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{z};
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(std::min<std::size_t>(packed.size(), UINT32_MAX));
    std::uint8_t chunk[64 * 1024];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Each round gives inflate a fresh 64 KiB buffer, and sink gets only the bytes filled in
        // that round, which may be none.
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR with no input left means the stream needed more bytes than the data holds.
        if (status == Z_BUF_ERROR && z.avail_in == 0) fail("the compressed data ends early");
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            fail("the compressed data is damaged (%s)", z.msg ? z.msg : "zlib error");
        sink(chunk, sizeof chunk - z.avail_out);
    }
    // total_in counts only the bytes of the zlib stream, so anything after its end is not
    // included.
    consumed = std::size_t(z.total_in);
}

// The inflated content. A first pass only measures it, so that a small file which would inflate
// past the ceiling is refused before any memory is taken for it.
void inflateAll(const std::vector<std::uint8_t>& packed, TMemoryStream& out, std::size_t& consumed) {
    // Example: 200 KiB of packed data that would inflate to 70 MiB fails in this pass once size
    // passes 64 MiB, so SetSize is never reached.
    std::uint64_t size = 0;
    inflateEach(packed, consumed, [&](const std::uint8_t*, std::size_t length) {
        size += length;
        if (size > kInflatedCeiling)
            fail("the content inflates to more than %llu MiB",
                 static_cast<unsigned long long>(kInflatedCeiling >> 20));
    });
    out.SetSize(std::int64_t(size));
    std::uint64_t done = 0;
    // The second pass inflates the same bytes again, so it yields the same total, and copies each
    // chunk at offset done into the buffer sized above.
    inflateEach(packed, consumed, [&](const std::uint8_t* data, std::size_t length) {
        if (length) std::memcpy(out.Memory() + done, data, length);
        done += length;
    });
    out.SetPosition(0);
}

// Reads the fields of the inflated content, each checked against what is left of it.
class ContentReader {
public:
    explicit ContentReader(TMemoryStream& stream) : stream_(stream) {}

    std::int64_t Left() { return stream_.Size() - stream_.Position(); }

    std::int32_t Int32(const char* what) {
        if (Left() < 4) fail("the content ends before the %s", what);
        std::uint8_t b[4];
        stream_.ReadBuffer(b, 4);
        // The bytes are little-endian: 10 00 00 00 reads as 16.
        return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                            std::uint32_t(b[3]) << 24);
    }

    AnsiString String(const char* what) {
        const std::int32_t length = Int32(what);
        // The length is checked before the string is allocated, so a damaged prefix cannot ask for
        // more memory than the content has left.
        if (length < 0) fail("the %s has a negative length (%d)", what, length);
        if (length > Left()) fail("the %s (%d bytes) is longer than the content left", what, length);
        AnsiString text(std::size_t(length), '\0');
        stream_.ReadBuffer(text.data(), length);
        return text;
    }

    std::uint8_t Byte(const char* what) {
        if (Left() < 1) fail("the content ends before the %s", what);
        std::uint8_t b = 0;
        stream_.ReadBuffer(&b, 1);
        return b;
    }

    // One image entry; its record is checked before the bitmap reads it.
    std::unique_ptr<TZelBitmap> Image(int index) {
        const std::int64_t start = stream_.Position();
        const AnsiString recordName = String("image name");
        const std::int32_t width = Int32("image width"), height = Int32("image height");
        // Width must be positive, while height may be negative, since the pixel count uses its
        // magnitude. At 4 bytes per pixel, 100 x -50 needs 20000 bytes, so the check compares 5000
        // pixels with Left() / 4.
        if (width <= 0 || height == 0)
            fail("image %d (\"%.64s\") has the size %d x %d", index + 1, recordName.c_str(), width, height);
        if (std::int64_t(width) * std::llabs(height) > Left() / 4)
            fail("image %d (\"%.64s\", %d x %d) is longer than the content left", index + 1, recordName.c_str(), width,
                 height);
        // The fields above were only peeked at; rewinding makes LoadFromStream read the whole
        // record, including its name and size.
        stream_.SetPosition(start);
        auto image = std::make_unique<TZelBitmap>();
        image->LoadFromStream(stream_);
        image->Name = String("second image name");
        image->Transparent = Byte("transparency flag") != 0;
        image->AlphaBlend = Byte("alpha flag") != 0;
        return image;
    }

private:
    TMemoryStream& stream_;
};

void writeInt32(TStream& stream, std::int32_t value) {
    const auto v = std::uint32_t(value);
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    stream.WriteBuffer(b, 4);
}

void writeString(TStream& stream, std::string_view text) {
    // There is no terminator: the length prefix alone tells ContentReader::String where the text
    // ends.
    writeInt32(stream, std::int32_t(text.size()));
    stream.WriteBuffer(text.data(), std::int64_t(text.size()));
}

// The smallest image entry: a record of one pixel without a name, an empty second name, two flags.
constexpr std::int64_t kSmallestImageEntry = 4 + 4 + 4 + 4 + 4 + 2;

}  // namespace

bool ReadMagic(TStream& stream) {
    char magic[kMagic.size()] = {};
    // A short read gives false rather than raising an error.
    return stream.Read(magic, std::int64_t(kMagic.size())) == std::int64_t(kMagic.size()) &&
           std::memcmp(magic, kMagic.data(), kMagic.size()) == 0;
}

bool ReadPackedTheme(TStream& stream, TPackedContent& content, TMemoryStream* packed) {
    const std::int64_t start = stream.Position();
    if (!ReadMagic(stream)) return false;
    // ReadRest takes everything after the magic. The stream is set back afterwards to just past
    // the zlib stream, so any trailing bytes stay unread.
    const std::vector<std::uint8_t> rest = stream.ReadRest();
    std::size_t consumed = 0;
    TMemoryStream body;
    inflateAll(rest, body, consumed);
    stream.SetPosition(start + std::int64_t(kMagic.size() + consumed));
    ContentReader reader(body);
    // The content is built in a local and moved into content only at the end, so a throw leaves
    // the caller's content as it was.
    TPackedContent read;
    read.Name = reader.String("theme name");
    read.IniText = reader.String("description");
    const std::int32_t count = reader.Int32("image count");
    // With 22 bytes as the smallest entry, 1000 bytes left allow at most 45 images. A zero or
    // negative count reads no images.
    if (count > 0 && count > reader.Left() / kSmallestImageEntry)
        fail("%d images cannot fit in the %lld bytes left", count, static_cast<long long>(reader.Left()));
    for (int i = 0; i < count; ++i) read.Images.push_back(reader.Image(i));
    content = std::move(read);

    if (packed) {
        packed->Clear();
        packed->WriteBuffer(kMagic.data(), std::int64_t(kMagic.size()));
        // Only the magic and the consumed zlib bytes are copied, not whatever followed them in the
        // stream.
        if (consumed) packed->WriteBuffer(rest.data(), std::int64_t(consumed));
    }
    return true;
}

void WritePackedTheme(TStream& stream, std::string_view name, std::string_view iniText, const TZelBitmapList& images) {
    TMemoryStream body;
    writeString(body, name);
    writeString(body, iniText);
    int count = 0;
    // The count comes before the entries, so empty bitmaps are counted out before any entry is
    // written.
    for (int i = 0; i < images.Count(); ++i) count += images.Items(i)->Empty() ? 0 : 1;
    writeInt32(body, count);
    for (int i = 0; i < images.Count(); ++i) {
        const TZelBitmap& image = *images.Items(i);
        if (image.Empty()) continue;
        image.SaveToStream(body);
        writeString(body, image.Name);
        const std::uint8_t flags[2] = {std::uint8_t(image.Transparent), std::uint8_t(image.AlphaBlend)};
        body.WriteBuffer(flags, 2);
    }
    uLongf packedSize = compressBound(uLong(body.Size()));
    std::vector<std::uint8_t> packed(packedSize);
    // Level 1 is zlib's fastest compression. packedSize starts at the bound and comes back as the
    // size actually produced.
    if (compress2(packed.data(), &packedSize, body.Memory(), uLong(body.Size()), 1) != Z_OK)
        throw EWriteError(StreamWriteErrorText());
    stream.WriteBuffer(kMagic.data(), std::int64_t(kMagic.size()));
    stream.WriteBuffer(packed.data(), std::int64_t(packedSize));
}

}  // namespace msux
