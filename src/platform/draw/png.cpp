/*
 * Encodes a Surface as PNG bytes. Each row becomes a filter-0 byte followed by red, green and blue
 * (and alpha when kept), taken from the pixel's bits. The whole buffer is deflated once with zlib
 * and wrapped after the signature as IHDR, IDAT and IEND chunks. writePng encodes first and writes
 * only when encoding produced bytes, replacing any existing file.
 */
#include "platform/draw/png.h"
#include <zlib.h>
#include <fstream>

namespace plat {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    putBigEndian(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length, which is why the type's offset is
    // remembered before it is inserted.
    const uLong crc = crc32(0, out.data() + typeAt, uInt(out.size() - typeAt));
    putBigEndian(out, std::uint32_t(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Surface& surface, PngAlpha alpha) {
    const int w = surface.width(), h = surface.height();
    if (w <= 0 || h <= 0) return {};  // a PNG image has at least one pixel
    std::vector<std::uint8_t> raw;
    const bool keep = alpha == PngAlpha::Keep;
    // Each row holds one filter byte plus 3 or 4 bytes per pixel; for example, 10 RGBA pixels make
    // 41 bytes per row.
    raw.reserve(std::size_t(h) * (std::size_t(w) * (keep ? 4 : 3) + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        const Pixel* row = surface.row(y);
        for (int x = 0; x < w; ++x) {
            // Pixels are read as ARGB: alpha in the top byte, then red, green and blue.
            raw.push_back(std::uint8_t(row[x] >> 16));
            raw.push_back(std::uint8_t(row[x] >> 8));
            raw.push_back(std::uint8_t(row[x]));
            if (keep) raw.push_back(std::uint8_t(row[x] >> 24));
        }
    }
    // compressBound gives the worst-case output size; the buffer is cut to the real size
    // afterwards.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putBigEndian(header, std::uint32_t(w));
    putBigEndian(header, std::uint32_t(h));
    // 8 bits, RGB or RGBA, deflate, filter set 0, no interlace
    header.insert(header.end(), {8, std::uint8_t(keep ? 6 : 2), 0, 0, 0});

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string& path, const Surface& surface, PngAlpha alpha) {
    const std::vector<std::uint8_t> bytes = encodePng(surface, alpha);
    // An empty result means an empty surface or a failed compression.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Becomes false when the file could not be opened or the write failed.
    return bool(file);
}

}  // namespace plat
