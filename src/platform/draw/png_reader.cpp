/*
 * Decodes an in-memory PNG into a Surface. decode walks the chunks after the signature and checks
 * each CRC. It reads the IHDR limits, keeps PLTE and tRNS, and concatenates IDAT bodies until
 * IEND. inflateData then inflates them to exactly the expected size, unfilter undoes the row
 * filters in place, and each pixel is expanded to ARGB. Errors are thrown internally as Failure,
 * and decodePng turns them into false, a message and an emptied image.
 */
#include "platform/draw/png_reader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace plat {

namespace {

// Large enough for any theme image or screenshot, small enough that a forged header cannot ask
// for gigabytes.
constexpr std::uint32_t kMaxSide = 16384;
// Sixteen million pixels, so a side can reach kMaxSide only when the other side is at most 1024.
constexpr std::uint64_t kMaxPixels = 16ull * 1024 * 1024;

// A distinct type, so decodePng catches only the decoder's own refusals; other exceptions pass
// through.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// Chooses whichever of left a, above b or upper-left c lies nearest a+b-c, with ties going to a,
// then b. For example, a=10, b=20, c=15 gives p=15 with distances 5, 5 and 0, so c is chosen.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

std::vector<std::uint8_t> inflateData(const std::vector<std::uint8_t>& packed, std::size_t expected) {
    std::vector<std::uint8_t> raw(expected);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw Failure("the inflater cannot start");
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    z.next_out = raw.data();
    z.avail_out = uInt(raw.size());
    const int status = inflate(&z, Z_FINISH);
    const std::size_t produced = raw.size() - z.avail_out;
    inflateEnd(&z);
    if (status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_NEED_DICT)
        throw Failure("the image data is damaged");
    // Only exactly the expected byte count is accepted, whatever status other than the three
    // checked ones inflate returned.
    if (produced != expected) throw Failure("the image data is shorter than the image");
    return raw;
}

// Each raw row is stride+1 bytes, its first byte naming the filter. Bytes before the first pixel
// and the row above the first row count as 0.
void unfilter(std::vector<std::uint8_t>& raw, std::size_t rows, std::size_t stride, std::size_t bpp) {
    std::vector<std::uint8_t> previous(stride, 0);
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* line = raw.data() + y * (stride + 1);
        const std::uint8_t filter = line[0];
        std::uint8_t* px = line + 1;
        for (std::size_t i = 0; i < stride; ++i) {
            // a comes from the current row, already reconstructed, because bytes are undone left
            // to right.
            const int a = i >= bpp ? px[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
            switch (filter) {
            case 0: break;
            case 1: px[i] = std::uint8_t(px[i] + a); break;
            case 2: px[i] = std::uint8_t(px[i] + b); break;
            // The sum is taken in int, so it cannot wrap before halving.
            case 3: px[i] = std::uint8_t(px[i] + (a + b) / 2); break;
            case 4: px[i] = std::uint8_t(px[i] + paeth(a, b, c)); break;
            default: throw Failure("a row has an unknown filter");
            }
        }
        // Saved only after the whole row is reconstructed, so the next row predicts from final
        // values.
        std::memcpy(previous.data(), px, stride);
    }
}

void decode(const std::uint8_t* data, std::size_t size, Surface& image) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) throw Failure("not a PNG file");
    std::size_t pos = 8;
    std::uint32_t width = 0, height = 0;
    int colorType = -1;
    std::vector<std::uint8_t> palette, alphas, packed;
    bool ended = false;
    while (!ended) {
        // Every chunk needs 12 bytes for length, type and CRC. The subtraction form avoids
        // overflowing pos.
        if (size - pos < 12) throw Failure("the file ends inside a chunk");
        const std::uint32_t length = bigEndian(data + pos);
        if (length > size - pos - 12) throw Failure("a chunk is longer than the file");
        const std::uint8_t* type = data + pos + 4;
        const std::uint8_t* body = data + pos + 8;
        // The CRC covers the type and body; it is stored right after the body.
        if (crc32(crc32(0, type, 4), body, length) != bigEndian(body + length)) throw Failure("a chunk's checksum is wrong");
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (name == "IHDR") {
            if (length != 13) throw Failure("the header has the wrong size");
            width = bigEndian(body);
            height = bigEndian(body + 4);
            const int depth = body[8];
            colorType = body[9];
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
                std::uint64_t(width) * height > kMaxPixels)
                throw Failure("the image size is out of range");
            if (depth != 8) throw Failure("only 8-bit samples are read");
            if (colorType != 0 && colorType != 2 && colorType != 3 && colorType != 4 && colorType != 6)
                throw Failure("the colour type is unknown");
            if (body[10] != 0 || body[11] != 0) throw Failure("the compression or filter method is unknown");
            if (body[12] != 0) throw Failure("interlaced images are not read");
        } else if (colorType < 0) {
            throw Failure("the header is not the first chunk");
        } else if (name == "PLTE") {
            if (length % 3 != 0 || length > 768) throw Failure("the palette is malformed");
            palette.assign(body, body + length);
        } else if (name == "tRNS") {
            alphas.assign(body, body + length);
        } else if (name == "IDAT") {
            packed.insert(packed.end(), body, body + length);
        } else if (name == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            throw Failure("a critical chunk is unknown");
        }
        pos += std::size_t(length) + 12;
    }
    if (colorType == 3 && palette.empty()) throw Failure("the palette is missing");

    // Samples per pixel, indexed by colour type: grey 1, RGB 3, palette 1, grey+alpha 2, RGBA 4.
    // Types 1 and 5 were already refused.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const std::size_t bpp = std::size_t(kChannels[colorType]);
    const std::size_t stride = std::size_t(width) * bpp;
    // For example, a 100-pixel-wide RGB image 50 rows high gives stride 300 and 301×50 = 15050
    // bytes.
    std::vector<std::uint8_t> raw = inflateData(packed, (stride + 1) * height);
    unfilter(raw, height, stride, bpp);

    image.resize(int(width), int(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* px = raw.data() + y * (stride + 1) + 1;
        Pixel* out = image.row(int(y));
        for (std::uint32_t x = 0; x < width; ++x, px += bpp) {
            std::uint32_t r, g, b, a = 255;
            switch (colorType) {
            case 0: r = g = b = px[0]; break;
            case 2: r = px[0], g = px[1], b = px[2]; break;
            case 3: {
                const std::size_t i = px[0];
                // A palette may have fewer than 256 entries, so each index is checked against its
                // length.
                if (i * 3 + 2 >= palette.size()) throw Failure("a pixel lies outside the palette");
                r = palette[i * 3], g = palette[i * 3 + 1], b = palette[i * 3 + 2];
                // tRNS may list fewer alphas than there are palette entries; the rest stay opaque.
                if (i < alphas.size()) a = alphas[i];
                break;
            }
            case 4: r = g = b = px[0], a = px[1]; break;
            default: r = px[0], g = px[1], b = px[2], a = px[3]; break;
            }
            out[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

}  // namespace

bool decodePng(const std::uint8_t* data, std::size_t size, Surface& image, std::string& error) {
    try {
        decode(data, size, image);
        return true;
    } catch (const Failure& failure) {
        // Emptied because decode may have resized it before failing.
        image.resize(0, 0);
        error = failure.what();
        return false;
    }
}

}  // namespace plat
