// The PNG reader: what the writer wrote comes back unchanged, every row filter and colour type
// decodes, and damaged or unsupported files are refused with a reason and an empty image.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "platform/draw/png.h"
#include "platform/draw/png_reader.h"

using namespace plat;

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Writes the value big-endian, high byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, std::uint32_t(data.size()));
    // The CRC begins at the type, after the length field, so the offset is noted before the type
    // is appended.
    const std::size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, std::uint32_t(crc32(0, out.data() + at, uInt(out.size() - at))));
}

// A PNG made by hand: header fields, optional palette chunks and the raw (already filtered) rows.
std::vector<std::uint8_t> makePng(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t colorType,
                                  const std::vector<std::uint8_t>& rows, const std::vector<std::uint8_t>& palette = {},
                                  const std::vector<std::uint8_t>& alphas = {}, std::uint8_t interlace = 0) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, w);
    put32(header, h);
    // Compression and filter method are always 0. Only the interlace byte varies.
    header.insert(header.end(), {depth, colorType, 0, 0, interlace});
    putChunk(out, "IHDR", header);
    if (!palette.empty()) putChunk(out, "PLTE", palette);
    if (!alphas.empty()) putChunk(out, "tRNS", alphas);
    // compressBound sizes the buffer for the worst case; the buffer is then trimmed to the real
    // compressed size.
    uLongf size = compressBound(uLong(rows.size()));
    std::vector<std::uint8_t> packed(size);
    compress(packed.data(), &size, rows.data(), uLong(rows.size()));
    packed.resize(size);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

Surface decoded(const std::vector<std::uint8_t>& png) {
    Surface image;
    std::string error;
    EXPECT_TRUE(decodePng(png.data(), png.size(), image, error)) << error;
    return image;
}

// The image starts at 3 by 3, so a width of 0 after the refusal proves that a failed decode
// empties it.
std::string refusal(const std::vector<std::uint8_t>& png) {
    Surface image(3, 3);
    std::string error;
    EXPECT_FALSE(decodePng(png.data(), png.size(), image, error));
    EXPECT_EQ(image.width(), 0);
    return error;
}

}  // namespace

TEST(PngReader, ReadsBackWhatTheWriterWroteWithAndWithoutAlpha) {
    Surface image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.row(y)[x] = Pixel(x * 50) << 24 | Pixel(y * 80) << 16 | Pixel(x * 7) << 8 | 0x7F;
    const Surface rgba = decoded(encodePng(image, PngAlpha::Keep));
    ASSERT_EQ(rgba.width(), 5);
    ASSERT_EQ(rgba.height(), 3);
    EXPECT_EQ(std::memcmp(rgba.data(), image.data(), 15 * sizeof(Pixel)), 0);
    const Surface rgb = decoded(encodePng(image));
    // Without PngAlpha::Keep the writer drops alpha, and the reader returns each pixel opaque with
    // the same colour.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(rgb.data()[i], image.data()[i] | 0xFF000000u) << i;
}

TEST(PngReader, UndoesEveryRowFilter) {
    // Two RGB pixels a row, three rows; each row's filter is applied here the way an encoder does.
    const std::uint8_t pixels[3][6] = {{10, 20, 30, 200, 100, 50}, {11, 22, 33, 1, 255, 128}, {90, 80, 70, 60, 50, 40}};
    for (std::uint8_t filter = 0; filter <= 4; ++filter) {
        std::vector<std::uint8_t> rows;
        for (int y = 0; y < 3; ++y) {
            rows.push_back(filter);
            for (int i = 0; i < 6; ++i) {
                // a is the same byte one RGB pixel (3 bytes) to the left, b is the byte above and
                // c is the byte above-left. Each is 0 outside the image, as the PNG filters
                // require.
                const int a = i >= 3 ? pixels[y][i - 3] : 0, b = y > 0 ? pixels[y - 1][i] : 0;
                const int c = i >= 3 && y > 0 ? pixels[y - 1][i - 3] : 0;
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                // The predictors are those of filters None, Sub, Up, Average and Paeth. Paeth
                // takes whichever of a, b or c is nearest to a + b − c, preferring a, then b.
                const int predictor[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
                // Subtraction wraps to a byte. For example, with Sub, row 1 byte 3 is 1 − 11 =
                // −10, stored as 246.
                rows.push_back(std::uint8_t(pixels[y][i] - predictor[filter]));
            }
        }
        const Surface image = decoded(makePng(2, 3, 8, 2, rows));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(image.row(y)[x], 0xFF000000u | Pixel(pixels[y][x * 3]) << 16 | Pixel(pixels[y][x * 3 + 1]) << 8 |
                                               pixels[y][x * 3 + 2])
                    << "filter " << int(filter) << " at " << x << "," << y;
    }
}

TEST(PngReader, GreyPaletteAndGreyAlphaImages) {
    // Colour type 0 is grey: 0x40 becomes 0x404040, fully opaque.
    EXPECT_EQ(decoded(makePng(1, 1, 8, 0, {0, 0x40})).row(0)[0], 0xFF404040u);
    // Colour type 4 adds an alpha byte after each grey one, giving alpha 0x80.
    EXPECT_EQ(decoded(makePng(1, 1, 8, 4, {0, 0x40, 0x80})).row(0)[0], 0x80404040u);
    // A palette of two entries, (1,2,3) and (4,5,6). The row is filter 0 followed by indices 1 and
    // 0.
    const Surface indexed = decoded(makePng(2, 1, 8, 3, {0, 1, 0}, {1, 2, 3, 4, 5, 6}, {9}));
    EXPECT_EQ(indexed.row(0)[0], 0xFF040506u);
    EXPECT_EQ(indexed.row(0)[1], 0x09010203u);  // tRNS covers index 0 only
}

TEST(PngReader, RefusesDamagedAndUnsupportedFiles) {
    const std::vector<std::uint8_t> good = makePng(1, 1, 8, 2, {0, 1, 2, 3});
    std::vector<std::uint8_t> badCrc = good;
    // Offset 29 is 8 signature + 4 length + 4 type + 13 data bytes: the first byte of the IHDR
    // CRC, so the stored checksum no longer matches.
    badCrc[29] ^= 1;  // inside the header chunk
    // IEND takes the last 12 bytes. Cutting 20 also removes the IDAT CRC and 4 of its data bytes,
    // so IDAT's declared length runs past the end.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 20);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> png;
        const char* reason;
    };
    const Case cases[] = {
        {"no signature", {1, 2, 3}, "not a PNG file"},
        {"checksum", badCrc, "checksum"},
        {"truncated", cut, "longer than the file"},
        {"16-bit", makePng(1, 1, 16, 2, {0, 1, 2, 3, 4, 5, 6}), "8-bit"},
        {"interlaced", makePng(1, 1, 8, 2, {0, 1, 2, 3}, {}, {}, 1), "interlaced"},
        {"huge", makePng(20000, 1, 8, 2, {0}), "size"},
        {"short data", makePng(2, 2, 8, 2, {0, 1, 2, 3}), "shorter"},
        {"bad filter", makePng(1, 1, 8, 2, {7, 1, 2, 3}), "filter"},
        {"outside the palette", makePng(1, 1, 8, 3, {0, 5}, {1, 2, 3}), "palette"},
        {"no palette", makePng(1, 1, 8, 3, {0, 0}), "palette"},
    };
    for (const Case& c : cases) EXPECT_NE(refusal(c.png).find(c.reason), std::string::npos) << c.what;
}
