// The PNG writer: signature, chunk layout and CRCs, and pixels that inflate back unchanged.
#include <gtest/gtest.h>
#include <zlib.h>
#include <cstring>
#include "platform/draw/png.h"

using namespace plat;

namespace {

// Reads four bytes at the given offset as a big-endian unsigned value.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// One chunk: its four-letter type and its data, without the length and CRC fields.
struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits a PNG into its chunks, checking each CRC.
std::vector<Chunk> chunksOf(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> out;
    // Starts after the 8-byte signature.
    std::size_t at = 8;
    // Each chunk carries 12 bytes besides its data: 4 for the length, 4 for the type and 4 for the
    // CRC.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = be32(png, at);
        // A length that runs past the end stops the loop, and the final check then fails because
        // the offset has not reached the end.
        if (at + 12 + length > png.size()) break;
        Chunk c;
        c.type.assign(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8));
        c.data.assign(png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + length));
        // The CRC covers the type and the data, so the check hashes length + 4 bytes starting at
        // the type.
        EXPECT_EQ(be32(png, at + 8 + length), std::uint32_t(crc32(0, png.data() + at + 4, uInt(length + 4))))
            << "CRC of " << c.type;
        out.push_back(c);
        at += 12 + length;
    }
    // Landing exactly on the end proves there are no trailing or truncated bytes.
    EXPECT_EQ(at, png.size());
    return out;
}

}  // namespace

TEST(PngWriter, WritesRgbRowsWithFilterZeroAndCorrectChecksums) {
    Surface s(3, 2);
    const Pixel pixels[] = {argb(255, 1, 2, 3), argb(0, 255, 0, 0), argb(9, 0, 255, 0),
                            argb(0, 0, 0, 255), argb(0, 10, 20, 30), argb(0, 255, 255, 255)};
    std::memcpy(s.data(), pixels, sizeof pixels);
    const std::vector<std::uint8_t> png = encodePng(s);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8));

    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    const std::vector<std::uint8_t> header = chunks[0].data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(be32(header, 0), 3u);
    EXPECT_EQ(be32(header, 4), 2u);
    // After width and height come: bit depth 8, colour type 2 (RGB), compression 0, filter 0 and
    // no interlacing.
    EXPECT_EQ(std::vector<std::uint8_t>(header.begin() + 8, header.end()), (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));

    // uncompress checks the zlib header and the Adler-32 trailer.
    std::vector<std::uint8_t> raw(64);
    uLongf rawSize = uLongf(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), uLong(chunks[1].data.size())), Z_OK);
    raw.resize(rawSize);
    // Each of the 2 rows is a filter byte of 0 followed by 3 bytes per pixel, so 2 × (1 + 9) = 20
    // bytes. The alpha of every pixel, even 255 and 9, is dropped.
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0, 1, 2, 3, 255, 0, 0, 0, 255, 0,  //
                                              0, 0, 0, 255, 10, 20, 30, 255, 255, 255}));
}

TEST(PngWriter, AnEmptySurfaceGivesNoImage) {
    // A surface with no width gives no bytes, and writing it reports failure.
    EXPECT_TRUE(encodePng(Surface()).empty());
    EXPECT_FALSE(writePng(::testing::TempDir() + "empty.png", Surface(0, 5)));
}
