/*
 * Tests TZelBitmap and the zel blend helpers with gtest. They cover sizing, bounds on pixel
 * access, and the plain, vector and AVX2 blend rows checked against reference lambdas. They also
 * check the stretch map against an extended-precision rounding rule, drawing flags and tiling,
 * record loading and saving through memory streams, colour shifts, regions, TZelBitmapLink margin
 * analysis and TZelBitmapList lookup. Most tests build a source with paint, draw or transform it,
 * then compare whole rows read back with rowOf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "platform/os/cpu_features.h"
#include "runtime/Graphics.h"
#include "skin/bitmap/zel_bitmap.h"

using zel::Pixel;

namespace {

// A bitmap whose pixel (x, y) is given by f.
template <class F>
void paint(TZelBitmap& b, int w, int h, F f) {
    // Every pixel is written after sizing, so whatever SetSize keeps or clears on a same-size call
    // never shows through.
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, f(x, y));
}

// Copies Width() pixels from ScanLine(y), which relies on each row being contiguous in the store.
std::vector<Pixel> rowOf(const TZelBitmap& b, int y) { return {b.ScanLine(y), b.ScanLine(y) + b.Width()}; }

}  // namespace

TEST(ZelBitmapSize, SignZeroAndRepeatRules) {
    TZelBitmap b;
    EXPECT_TRUE(b.Empty());
    // A negative width is taken by its magnitude: -10 gives a width of 10.
    b.SetSize(-10, 5);
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 5);
    // A freshly sized store reads as 0 everywhere.
    EXPECT_EQ(b.GetPixel(3, 3), 0u);
    b.SetPixel(3, 3, 0x12345678);
    // A zero side is ignored, and (10, -5) equals the current 10 x 5, so neither call touches the
    // pixel just written.
    b.SetSize(0, 5);
    b.SetSize(10, -5);
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.GetPixel(3, 3), 0x12345678u);
    // A real change of size gives a new, zeroed store, so (3, 3) reads 0 again.
    b.SetSize(4, 4);
    EXPECT_EQ(b.GetPixel(3, 3), 0u);
}

TEST(ZelBitmapSize, RefusedSizeLeavesTheBitmapEmptyAndKeepsItsNumbers) {
    TZelBitmap b;
    b.SetSize(4, 3);
    try {
        // 100000 x 100000 pixels is refused with the DIB message rather than left half built.
        b.SetSize(100000, 100000);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Can't allocate the DIB handle");
    }
    // After the refusal there is no store, yet Width still reports the old 4, and reads return 0.
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    b.SetSize(4, 3);  // may be sized again to its old size
    // Width already equals 4 here, so a same-size call on an empty bitmap must still allocate.
    EXPECT_FALSE(b.Empty());
}

TEST(ZelBitmapPixels, AccessOutsideIsIgnored) {
    TZelBitmap b;
    b.SetSize(3, 2);
    b.Fill(0xAABBCCDD);
    // x equal to the width, y equal to the height and both negatives are all outside; writes are
    // dropped and reads give 0.
    for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        b.SetPixel(x, y, 1);
        EXPECT_EQ(b.GetPixel(x, y), 0u) << x << "," << y;
    }
    // The in-range corner still holds the fill, so no outside write wrapped into the store.
    EXPECT_EQ(b.GetPixel(2, 1), 0xAABBCCDDu);
    TZelBitmap empty;
    // An empty bitmap takes the same calls without a store.
    empty.SetPixel(0, 0, 1);
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
}

TEST(ZelBlend, KnownValuesOfBothForms) {
    const Pixel white128 = 0x80FFFFFF, black = 0xFF000000;
    // Plain form: each colour channel is (255*128 + 0*127) >> 8 = 127 = 0x7F, and the alpha is
    // forced to 0xFF.
    EXPECT_EQ(zel::blendPixelPlain(white128, black), 0xFF7F7F7Fu);
    // The vector form blends the alpha too: (128*(128-255) + 256*255) >> 8 = 191.
    EXPECT_EQ(zel::blendPixelVector(white128, black), 0xBF7F7F7Fu);
    // Both row forms take shortcuts: alpha 0 leaves the destination untouched and alpha 255 copies
    // the source exactly, unlike the single vector pixel below.
    for (const auto* form : {&zel::kPlainBlend, &zel::kVectorBlend}) {
        Pixel row[2] = {0x12345678, 0x12345678};
        const Pixel src[2] = {0x00FFFFFF, 0xFF010203};
        form->row(src, row, 2);
        EXPECT_EQ(row[0], 0x12345678u);
        EXPECT_EQ(row[1], 0xFF010203u);
    }
    // The single vector pixel applies the formula even at alpha 255.
    EXPECT_EQ(zel::blendPixelVector(0xFFFFFFFF, 0x00000000), 0xFEFEFEFEu);
}

TEST(ZelBlend, RowsFollowTheirFormulasOnRandomPixels) {
    std::mt19937 random(7);
    // Reference for the plain row: alpha 255 copies, alpha 0 keeps the destination, otherwise only
    // the three colour channels blend and the result alpha is 255.
    const auto plain = [](Pixel s, Pixel d) {
        const Pixel a = s >> 24;
        if (a == 255) return s;
        if (a == 0) return d;
        Pixel out = 0xFF000000;
        for (int k = 0; k < 24; k += 8)
            out |= ((((s >> k) & 255) * a + ((d >> k) & 255) * (255 - a)) >> 8) << k;
        return out;
    };
    // Reference for the vector row: all four channels blend, and sc - dc may be negative, so int
    // is used. For example, a 128, sc 0, dc 255 gives (-32640 + 65280) >> 8 = 127.
    const auto vector = [](Pixel s, Pixel d) {
        const int a = int(s >> 24);
        if (a == 255) return s;
        if (a == 0) return d;
        Pixel out = 0;
        for (int k = 0; k < 32; k += 8) {
            const int sc = int((s >> k) & 255), dc = int((d >> k) & 255);
            out |= Pixel((a * (sc - dc) + 256 * dc) >> 8) << k;
        }
        return out;
    };
    // The AVX2 row runs only when the CPU reports AVX2, and then it must match the vector row bit
    // for bit.
    const bool avx2 = plat::cpuFeatures().avx2;
    // Lengths around the 4- and 8-pixel steps; runs of one alpha kind reach the whole-step shortcuts.
    for (int n : {1, 3, 4, 7, 8, 9, 15, 17, 64, 131, 505}) {
        const auto count = static_cast<std::size_t>(n);
        std::vector<Pixel> src, dst(count);
        while (src.size() < count) {
            // pick 0 makes a run of alpha 0, 1 a run of alpha 255, and 2 or 3 a random alpha per
            // pixel; each run is 1 to 20 pixels long.
            const auto pick = random() % 4;
            const auto run = 1 + random() % 20;
            for (std::size_t k = 0; k < run; ++k) {
                const Pixel alpha = pick == 0 ? 0 : pick == 1 ? 255 : random() & 255;
                src.push_back((alpha << 24) | (random() & 0xFFFFFF));
            }
        }
        // The last run can overshoot n, so the source is trimmed back.
        src.resize(count);
        for (auto& d : dst) d = Pixel(random());
        // Each form blends into its own copy of the same destination, so the outputs compare pixel
        // by pixel.
        auto plainOut = dst, vectorOut = dst, avx2Out = dst;
        zel::blendRowPlain(src.data(), plainOut.data(), n);
        zel::blendRowVector(src.data(), vectorOut.data(), n);
        if (avx2) zel::blendRowVectorAvx2(src.data(), avx2Out.data(), n);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(plainOut[i], plain(src[i], dst[i])) << n << " " << i;
            ASSERT_EQ(vectorOut[i], vector(src[i], dst[i])) << n << " " << i;
            if (avx2) {
                ASSERT_EQ(avx2Out[i], vectorOut[i]) << n << " " << i;
            }
        }
    }
}

TEST(ZelRows, KeyedAlphaTakesTheAlphaRowExceptForKeyPixels) {
    std::mt19937 random(11);
    for (int n : {1, 3, 4, 5, 8, 131}) {
        const auto count = static_cast<std::size_t>(n);
        std::vector<Pixel> src(count), alpha(count), out(count);
        for (int i = 0; i < n; ++i) {
            // About a third of the sources carry the key colour under a random alpha byte, so the
            // key test must ignore the source alpha.
            src[std::size_t(i)] = random() % 3 == 0 ? (Pixel(random()) & 0xFF000000) | zel::kKeyColor : Pixel(random());
            alpha[std::size_t(i)] = Pixel(random());
        }
        zel::keyedAlphaRow(src.data(), alpha.data(), out.data(), n);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Pixel rgb = src[i] & 0xFFFFFF;
            // Key pixels come out as the bare key colour with alpha 0; others keep their source
            // RGB under the alpha byte of the alpha row.
            ASSERT_EQ(out[i], rgb == zel::kKeyColor ? rgb : rgb | (alpha[i] & 0xFF000000)) << n << " " << i;
        }
    }
}

// Every alpha against every pair of channel values, three colour channels a pixel.
TEST(ZelBlend, Avx2RowEqualsTheVectorRowForEveryChannelValue) {
    if (!plat::cpuFeatures().avx2) GTEST_SKIP() << "no AVX2";
    std::vector<Pixel> src, dst;
    for (Pixel a = 0; a < 256; ++a)
        for (Pixel pair = 0; pair < 65536; pair += 3) {
            // The destination alpha is derived from a, so it varies with the source alpha instead
            // of staying fixed.
            Pixel s = a << 24, d = Pixel(a * 0x9E3779B9u) & 0xFF000000u;
            for (Pixel k = 0; k < 3; ++k) {
                const Pixel sd = (pair + k) & 0xFFFF;
                // The high byte of sd becomes the source channel and the low byte the destination
                // channel.
                s |= (sd >> 8) << (8 * k);
                d |= (sd & 0xFF) << (8 * k);
            }
            src.push_back(s);
            dst.push_back(d);
        }
    auto vectorOut = dst, avx2Out = dst;
    zel::blendRowVector(src.data(), vectorOut.data(), int(src.size()));
    zel::blendRowVectorAvx2(src.data(), avx2Out.data(), int(src.size()));
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(avx2Out[i], vectorOut[i]) << std::hex << src[i] << " over " << dst[i];
}

TEST(ZelBitmapPixels, TransparentColorTolerance) {
    TZelBitmap b;
    b.SetSize(3, 1);
    // Against the key (200, 0, 200), this pixel is 5 off in red and blue and matches. The next
    // pixel is 6 off in red and does not match. The third is 5 off in green with a different
    // alpha, and alpha is not compared.
    b.SetPixel(0, 0, MakePixel(205, 0, 195, 255));
    b.SetPixel(1, 0, MakePixel(206, 0, 200, 255));
    b.SetPixel(2, 0, MakePixel(200, 5, 200, 9));
    b.SetTransparentColor(MakePixel(200, 0, 200, 0));
    // Matched pixels are replaced by 0x007F007F, which has alpha 0.
    EXPECT_EQ(rowOf(b, 0), (std::vector<Pixel>{0x007F007F, MakePixel(206, 0, 200, 255), 0x007F007F}));
    EXPECT_TRUE(b.Transparent);
    // A pure green key matches no pixel, and the test expects Transparent to be cleared.
    b.SetTransparentColor(MakePixel(0, 255, 0, 0));
    EXPECT_FALSE(b.Transparent);
}

TEST(ZelBitmapStretch, ColumnMapRoundsHalfToEvenAndNarrowTakesTheMiddle) {
    TZelBitmap src, dst;
    paint(src, 4, 1, [](int x, int) { return Pixel(x + 1); });
    dst.SetSize(5, 1);
    // Source columns 0..2 onto 5 columns: 0, 0.5, 1, 1.5, 2.
    src.StretchTo(dst, {0, 0, 5, 1}, {0, 0, 3, 1});
    // Source pixel x holds x + 1. Positions 0, 0.5, 1, 1.5 and 2 round half to even to 0, 0, 1, 2
    // and 2, giving 1, 1, 2, 3, 3.
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>{1, 1, 2, 3, 3}));
    dst.Fill(0);
    src.StretchTo(dst, {2, 0, 3, 1}, {0, 0, 4, 1});  // (0 + 4 - 1) div 2 = 1
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>{0, 0, 2, 0, 0}));
    dst.Fill(0);
    // Columns 0..5 exceed the 4-wide source, so the whole draw is skipped and the destination
    // stays zeroed.
    src.StretchTo(dst, {0, 0, 5, 1}, {0, 0, 5, 1});  // source beyond the bitmap: nothing
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>(5, 0)));
}

TEST(ZelBitmapStretch, RowsRepeatAndClipKeepsTheMap) {
    TZelBitmap src, dst;
    paint(src, 2, 2, [](int x, int y) { return Pixel(10 * y + x + 1); });
    dst.SetSize(3, 3);
    // Two source columns onto four map to 0, 1/3, 2/3 and 1, which round to 0, 0, 1, 1, and rows
    // map the same way. Clipping column -1 shows 1, 2, 2, so the map is not recomputed for the
    // visible part.
    src.StretchTo(dst, {-1, 0, 3, 4}, {0, 0, 2, 2});  // 4x4 destination, left column and last row cut
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>{1, 2, 2}));
    EXPECT_EQ(rowOf(dst, 1), (std::vector<Pixel>{1, 2, 2}));
    EXPECT_EQ(rowOf(dst, 2), (std::vector<Pixel>{11, 12, 12}));
}

namespace {

// The stretch rule as it reads: each destination column scaled in extended precision and rounded
// half to even.
int mappedByTheRule(std::int64_t i, std::int64_t dstStart, std::int64_t dstLength, int srcStart, int srcEnd) {
    // A destination of 0 or 1 pixels takes the middle source pixel by integer division; for
    // example, 0..4 gives 1.
    if (dstLength < 2) return (srcStart + srcEnd - 1) / 2;
    // Scaling by (span - 1) / (length - 1) maps the first and last destination pixels exactly onto
    // the first and last source pixels.
    const long double ratio = static_cast<long double>(i - dstStart) * (srcEnd - srcStart - 1) / (dstLength - 1);
    // nearbyint rounds in the default rounding mode, to nearest with ties to even, so 0.5 gives 0
    // and 1.5 gives 2.
    return int(std::nearbyint(ratio + srcStart));
}

}  // namespace

TEST(ZelBitmapStretch, AxisMapsEqualTheRuleInExtendedPrecision) {
    struct Axis {
        int srcStart, srcEnd;
        std::int64_t dstLeft, dstRight;
    };
    std::vector<Axis> axes;
    // Every source span of 1 to 40 pixels, starting at column 1, onto every destination width of 1
    // to 130.
    for (int s = 1; s <= 40; ++s)
        for (int d = 1; d <= 130; ++d) axes.push_back({1, 1 + s, 0, d});
    // Long axes, axes cut by the target, and the widest destination there is.
    axes.insert(axes.end(), {{0, 1000, 0, 4097}, {3, 4100, 0, 1000}, {0, 505, -7000, 99'991},
                             {0, 4100, INT_MIN, INT_MAX}, {17, 4099, -1'000'000'007, 1'000'000'009},
                             {0, 2, 0, 3}, {0, 3, -2, 5}});
    // Axes far past 4096 or below 0 are clipped, and only the visible part is compared.
    constexpr int kTarget = 4096;
    TZelBitmap src, dst;
    // Pixel x of the source holds x; rows are the same map, checked once as columns.
    paint(src, 4100, 1, [](int x, int) { return Pixel(x); });
    dst.SetSize(kTarget, 1);
    for (const Axis& a : axes) {
        dst.Fill(0xFFFFFFFF);
        src.StretchTo(dst, {int(a.dstLeft), 0, int(a.dstRight), 1}, {a.srcStart, 0, a.srcEnd, 1});
        // Only visible columns are compared, but the rule is evaluated from the unclipped left
        // edge, in 64 bits. INT_MIN..INT_MAX is 2^32 - 1 wide, which an int cannot hold.
        const std::int64_t from = std::max<std::int64_t>(a.dstLeft, 0), to = std::min<std::int64_t>(a.dstRight, kTarget);
        int wrong = 0;
        for (std::int64_t x = from; x < to; ++x)
            wrong += dst.GetPixel(int(x), 0) != Pixel(mappedByTheRule(x, a.dstLeft, a.dstRight - a.dstLeft, a.srcStart, a.srcEnd));
        EXPECT_EQ(wrong, 0) << a.srcStart << ".." << a.srcEnd << " onto " << a.dstLeft << ".." << a.dstRight;
    }
    // Rows follow the same map.
    TZelBitmap column, tall;
    paint(column, 1, 7, [](int, int y) { return Pixel(y); });
    tall.SetSize(1, 12);
    column.StretchTo(tall, {0, 0, 1, 12}, {0, 0, 1, 7});
    // Seven rows stretched onto twelve must follow the same rule as columns.
    for (int y = 0; y < 12; ++y) EXPECT_EQ(tall.GetPixel(0, y), Pixel(mappedByTheRule(y, 0, 12, 0, 7))) << y;
}

TEST(ZelBitmapDraw, FlagsChooseTheRowRule) {
    TZelBitmap src, dst;
    // Pixel 0 is the key colour; pixel 1 is white at alpha 0x80.
    paint(src, 2, 1, [](int x, int) { return x == 0 ? zel::kKeyColor : Pixel(0x80FFFFFF); });
    const auto drawn = [&] {
        paint(dst, 2, 1, [](int, int) { return Pixel(0xFF000000); });
        src.DrawTo(dst, 0, 0);
        return rowOf(dst, 0);
    };
    // With no flags the row is a straight copy: key and alpha arrive as stored.
    EXPECT_EQ(drawn(), (std::vector<Pixel>{zel::kKeyColor, 0x80FFFFFF}));
    src.Transparent = true;
    // With Transparent the key pixel is skipped, leaving black, and the other is copied with alpha
    // forced to 255.
    EXPECT_EQ(drawn(), (std::vector<Pixel>{0xFF000000, 0xFFFFFFFF}));
    src.AlphaBlend = true;  // wins: the key pixel has alpha 0 and is skipped, the other blends
    EXPECT_EQ(drawn(), (std::vector<Pixel>{0xFF000000, zel::blendPixel(0x80FFFFFF, 0xFF000000)}));
}

TEST(ZelBitmapDraw, DrawingOnASkinBitmapsContextStaysInPixels) {
    TZelBitmap src, dst;
    paint(src, 1, 1, [](int, int) { return Pixel(0x00123456); });
    src.Transparent = true;
    dst.SetSize(3, 3);
    // With origin (1, 1) on the bitmap's own context, drawing at (0, 0) lands on pixel (1, 1).
    dst.DC()->setOrigin({1, 1});
    src.Draw(*dst.DC(), 0, 0);
    // The key-transparent row forces alpha 255, which a platform blit would not do.
    EXPECT_EQ(dst.GetPixel(1, 1), 0xFF123456u);
    // Pixels outside the one drawn stay 0.
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
}

TEST(ZelBitmapDraw, AlphaOntoAPlainContextBlendsWithWhatIsThere) {
    plat::Bitmap target(4, 1);
    for (int x = 0; x < 4; ++x) target.surface().row(0)[x] = 0xFF000000;
    plat::Dc dc;
    dc.selectBitmap(&target);
    TZelBitmap src;
    paint(src, 2, 1, [](int, int) { return Pixel(0x80FFFFFF); });
    src.AlphaBlend = true;
    // Drawn at x = 1 and two pixels wide, only columns 1 and 2 change; 0 and 3 stay black.
    src.Draw(dc, 1, 0);
    const Pixel* row = target.surface().row(0);
    EXPECT_EQ(row[0], 0xFF000000u);
    EXPECT_EQ(row[1], zel::blendPixel(0x80FFFFFF, 0xFF000000));
    EXPECT_EQ(row[3], 0xFF000000u);
}

TEST(ZelBitmapDraw, TilesCutShortTakeTheTopLeftOfTheSource) {
    TZelBitmap src, dst;
    paint(src, 2, 2, [](int x, int y) { return Pixel(10 * y + x + 1); });
    dst.SetSize(5, 3);
    src.TileDraw(*dst.DC(), {0, 0, 5, 3}, {0, 0, 2, 2});
    // Five columns of 2-wide tiles leave a last tile one column wide, which takes source column 0;
    // rows restart the same way at row 2.
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>{1, 2, 1, 2, 1}));
    EXPECT_EQ(rowOf(dst, 2), (std::vector<Pixel>{1, 2, 1, 2, 1}));
    dst.Fill(0);
    src.TileDraw(*dst.DC(), {0, 0, 5, 3}, {0, 0, 2, 2}, {3, 0, 4, 1});  // only the tile at (2, 0)
    // The tile touching the fourth rectangle is drawn whole, columns 2 and 3, not cut down to
    // column 3.
    EXPECT_EQ(rowOf(dst, 0), (std::vector<Pixel>{0, 0, 1, 2, 0}));
    EXPECT_EQ(rowOf(dst, 2), (std::vector<Pixel>(5, 0)));
}

// Positions near the integer limits never overflow, onto a skin bitmap (the pixel path) and onto a
// plain context (the platform's blits), with a context origin far out as well: a bitmap placed
// out there draws nothing, and one stretched or tiled across the whole range covers the target.
TEST(ZelBitmapDraw, PositionsNearTheIntegerLimitsNeverOverflow) {
    TZelBitmap src, dst;
    paint(src, 4, 4, [](int, int) { return Pixel(0xFF123456); });
    dst.SetSize(8, 8);
    plat::Bitmap plainPixels(8, 8);
    plat::Dc plain;
    plain.selectBitmap(&plainPixels);
    auto corner = [&](plat::Dc* dc) { return dc == &plain ? plainPixels.surface().row(7)[7] : dst.ScanLine(7)[7]; };
    for (plat::Dc* dc : {dst.DC(), &plain}) {
        // Positions at both limits and 3 inside them, where adding the width or a tile size would
        // overflow an int.
        for (const int at : {INT_MAX, INT_MAX - 3, INT_MIN, INT_MIN + 3}) {
            src.Draw(*dc, at, at);
            src.DrawRect(*dc, at, 0, {1, 1, 3, 3});
            // From the position out to the nearer limit.
            const plat::Rect out = at > 0 ? plat::Rect{at, at, INT_MAX, INT_MAX} : plat::Rect{INT_MIN, INT_MIN, at, at};
            src.StretchDraw(*dc, out);
            src.TileDraw(*dc, out, {0, 0, 4, 4}, out);
        }
        dc->setOrigin({INT_MAX, INT_MIN});
        src.Draw(*dc, INT_MAX, INT_MIN);
        dc->setOrigin({0, 0});
        // After every draw far out, the bottom-right target pixel is still 0.
        EXPECT_EQ(corner(dc), Pixel(0));
        src.TileDraw(*dc, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 4, 4});
        // Only the colour channels are compared after tiling across the whole int range.
        EXPECT_EQ(corner(dc) & 0xFFFFFF, Pixel(0x123456));
    }
}

TEST(ZelBitmapDraw, DrawBehindFillsEmptyBlendsPartialKeepsOpaque) {
    TZelBitmap front, back;
    paint(back, 3, 1, [](int, int) { return Pixel(0xFF0000FF); });
    const Pixel row[3] = {0x00000000, 0x80FF0000, 0xFF00FF00};
    paint(front, 3, 1, [&](int x, int) { return row[x]; });
    // The rectangle reaches past both ends of the row. Alpha 0 takes the back pixel, alpha 0x80
    // blends over it, and the opaque pixel stays.
    front.DrawBehind(back, 0, 0, {-2, 0, 9, 1});
    EXPECT_EQ(rowOf(front, 0), (std::vector<Pixel>{0xFF0000FF, BlendPixel(0x80FF0000, 0xFF0000FF), 0xFF00FF00}));
}

TEST(ZelBitmapRecord, BottomUpRowsAreFlippedAndWritingIsTopDown) {
    TMemoryStream stream;
    const auto put32 = [&](std::int32_t v) { stream.WriteBuffer(&v, 4); };
    // The record is an int32 name length, the name bytes, int32 width and int32 height, then one
    // 4-byte pixel per cell.
    put32(2);
    stream.WriteBuffer("AB", 2);
    put32(1);
    // A height of -3 makes the rows read bottom-up: the first stored pixel, 1, lands on row 2.
    put32(-3);
    for (Pixel p : {Pixel(1), Pixel(2), Pixel(3)}) stream.WriteBuffer(&p, 4);
    stream.SetPosition(0);
    TZelBitmap b;
    b.LoadFromStream(stream);
    EXPECT_EQ(b.Name, "AB");
    ASSERT_EQ(b.Height(), 3);
    EXPECT_EQ(b.GetPixel(0, 0), 3u);
    EXPECT_EQ(b.GetPixel(0, 2), 1u);

    TMemoryStream saved;
    b.SaveToStream(saved);
    saved.SetPosition(0);
    TZelBitmap copy;
    copy.LoadFromStream(saved);
    EXPECT_EQ(copy.Height(), 3);
    EXPECT_EQ(copy.GetPixel(0, 0), 3u);
    // The saved record is read back to its last byte, so writing and reading agree on its size.
    EXPECT_EQ(saved.Position(), saved.Size());
}

TEST(ZelBitmapRecord, ANameLongerThanTheStreamIsAReadError) {
    TMemoryStream stream;
    // A 2 GiB name against a 4-byte stream must fail as a read error before anything is taken for
    // the name.
    const std::int32_t length = 0x7FFFFFFF;
    stream.WriteBuffer(&length, 4);
    stream.SetPosition(0);
    TZelBitmap b;
    EXPECT_THROW(b.LoadFromStream(stream), EReadError);
}

// The pixels are counted against the stream before anything is sized: a 13-byte record claiming
// 16384 x 16384 once took a gigabyte and left the bitmap blank at the new size.
TEST(ZelBitmapRecord, ARecordShortOfItsPixelsLeavesTheBitmapAsItWas) {
    struct Case {
        std::int32_t width, height;
        int pixelsGiven;
        int bytesCut;  // from the end of the record
    } cases[] = {
        {16384, 16384, 0, 0}, {2, 2, 3, 0}, {-3, -1, 2, 0}, {INT32_MIN, INT32_MIN, 0, 0}, {1, 1, 0, 6},
    };
    TZelBitmap b;
    paint(b, 2, 1, [](int x, int) { return Pixel(x + 1); });
    b.Name = "old";
    // The context pointer is kept to show a failed load leaves the drawing context in place.
    const plat::Dc* dc = b.DC();
    for (const Case& c : cases) {
        TMemoryStream stream;
        const auto put32 = [&](std::int32_t v) { stream.WriteBuffer(&v, 4); };
        put32(1);
        stream.WriteBuffer("x", 1);
        put32(c.width);
        put32(c.height);
        for (int i = 0; i < c.pixelsGiven; ++i) put32(7);
        stream.SetSize(stream.Size() - c.bytesCut);
        stream.SetPosition(0);
        EXPECT_THROW(b.LoadFromStream(stream), EReadError) << c.width << "x" << c.height;
        EXPECT_EQ(b.Name, "old");
        EXPECT_EQ(b.DC(), dc);
        ASSERT_EQ(b.Width(), 2);
        EXPECT_EQ(rowOf(b, 0), (std::vector<Pixel>{1, 2}));
    }
    // A whole record replaces the pixels; the canvas and the lookup by DC follow the new store.
    TMemoryStream stream;
    TZelBitmap source;
    paint(source, 1, 2, [](int, int y) { return Pixel(y + 5); });
    source.SaveToStream(stream);
    stream.SetPosition(0);
    // The canvas exists before the load, so the load must rebind it to the new store.
    b.Canvas();
    b.LoadFromStream(stream);
    EXPECT_EQ(rowOf(b, 1), (std::vector<Pixel>{6}));
    EXPECT_EQ(b.Canvas().Handle(), b.DC());
    // FromDC maps the new context back to this bitmap.
    EXPECT_EQ(TZelBitmap::FromDC(b.DC()), &b);
}

TEST(ZelColors, HueAndBrightnessShifts) {
    // Greys have no hue, so any shift leaves them unchanged apart from forcing alpha to 255.
    for (Pixel grey : {0x00000000u, 0x00808080u, 0x00FFFFFFu})
        for (int delta : {0, 1, 100, -300}) EXPECT_EQ(HueShift(grey, delta), grey | 0xFF000000u);
    // The hue is kept in steps of 1/255 of a turn, so channels may move by a little.
    for (Pixel p : {0x12345678u, 0x00FF0000u, 0x0000FF80u, 0x00C86432u}) {
        const Pixel back = HueShift(p, 0);
        for (int k = 0; k < 24; k += 8)
            EXPECT_NEAR(int((back >> k) & 255), int((p >> k) & 255), 3) << std::hex << p;
        EXPECT_EQ(back >> 24, 255u);
    }
    // A third of a turn moves pure red to pure green.
    EXPECT_EQ(HueShift(0x00FF0000, 85), 0xFF00FF00u);
    // Each colour channel gains 20, clamped to 255: F0 + 20 clamps to 255, 05 gives 25, 10 hex
    // gives 36. The alpha comes out as 255.
    EXPECT_EQ(BrightnessShift(0x11F00510, 20), MakePixel(255, 25, 36, 255));
    // ColorToPixel puts its second argument in the alpha byte; PixelToColor drops it again.
    EXPECT_EQ(ColorToPixel(plat::rgb(1, 2, 3), 9), 0x09010203u);
    EXPECT_EQ(PixelToColor(0x09010203), plat::rgb(1, 2, 3));
}

// A turn past either end of the hue circle wraps by 255 steps, not 256 (so red turned by 256 is
// not red again, and red turned back by one step is not red either).
TEST(ZelColors, HueShiftWrapsBy255Steps) {
    struct Case {
        Pixel pixel;
        int delta;
        Pixel expected;
    };
    for (const Case& c : {Case{0x00FF0040, 40, 0xFFFFAE00}, Case{0x00FF4000, -20, 0xFFFF0036},
                          Case{0x00FF0000, 256, 0xFFFF0600}, Case{0x00FF0000, -1, 0xFFFF0006},
                          Case{0x00FF0000, 255, 0xFFFF0000}})
        EXPECT_EQ(HueShift(c.pixel, c.delta), c.expected) << std::hex << c.pixel << " " << std::dec << c.delta;
}

TEST(ZelBitmapPixels, ChangeHueKeepsAlphaAndSkipsEmptyPixels) {
    TZelBitmap b;
    paint(b, 2, 1, [](int x, int) { return x == 0 ? Pixel(0x00FF0000) : Pixel(0x40FF0000); });
    b.ChangeHue(85);
    // The alpha-0 pixel is left as it was; the 0x40 red turns green and keeps its alpha.
    EXPECT_EQ(rowOf(b, 0), (std::vector<Pixel>{0x00FF0000, 0x4000FF00}));
}

TEST(ZelBitmapRegion, RunsOfNonKeyPixels) {
    TZelBitmap b;
    // Key pixels are at (1, 0) and at (2, 1) and (3, 1); every other pixel is 0, which is not the
    // key.
    paint(b, 4, 2, [](int x, int y) { return (y == 0 && x == 1) || (y == 1 && x >= 2) ? zel::kKeyColor : Pixel(0); });
    const auto region = b.CreateRegion(10, 20);
    ASSERT_TRUE(region);
    // Each row gives one rectangle per run of non-key pixels, offset by (10, 20): row 0 has [0, 1)
    // and [2, 4), and row 1 has [0, 2).
    EXPECT_EQ(*region, plat::Region::fromRects({{10, 20, 11, 21}, {12, 20, 14, 21}, {10, 21, 12, 22}}));
    // A bitmap without pixels yields no region.
    EXPECT_FALSE(TZelBitmap().CreateRegion(0, 0));
}

TEST(ZelBitmapLink, AnalyzeMarginsSortsTransparentPixelsByPlace) {
    TZelBitmap b;
    paint(b, 6, 6, [](int, int) { return Pixel(0xFF000000); });
    TZelBitmapLink link;
    link.Bitmap = &b;
    link.Right = 6;
    link.Bottom = 6;
    const plat::Rect margins{2, 2, 2, 2};
    b.SetPixel(0, 0, 0x33333333);  // never counts
    link.AnalyzeMargins(margins);
    EXPECT_FALSE(link.CornersTransparent || link.EdgesTransparent || link.CenterTransparent);
    // (5, 3) lies in the right edge band, outside the 2-pixel corners, so only the edge flag
    // depends on it.
    b.SetPixel(5, 3, zel::kKeyColor);
    // (2, 2) is the first centre pixel, and a half alpha there counts as transparent.
    b.SetPixel(2, 2, 0x80000000);
    link.AnalyzeMargins(margins);
    EXPECT_FALSE(link.CornersTransparent);
    EXPECT_TRUE(link.EdgesTransparent);
    EXPECT_TRUE(link.CenterTransparent);
    link.Right = 7;  // a column outside the bitmap reads as 0: transparent corners and edge
    link.AnalyzeMargins(margins);
    EXPECT_TRUE(link.CornersTransparent);
}

// Sides and margins anywhere in the int range, as a theme may state them, once overflowed.
TEST(ZelBitmapLink, ExtremeSidesAndMarginsAreJudgedWithoutOverflow) {
    TZelBitmap b;
    paint(b, 2, 2, [](int, int) { return Pixel(0); });  // every pixel transparent
    TZelBitmapLink link;
    link.Bitmap = &b;
    struct Case {
        int left, top, right, bottom;
        bool valid;
    } sides[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
        {INT_MAX, 0, INT_MIN, 1, false},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, true},  // inverted both ways: a positive product
        {5, 0, 5, 3, false},
    };
    for (const Case& c : sides) {
        link.Left = c.left, link.Top = c.top, link.Right = c.right, link.Bottom = c.bottom;
        // Valid when width times height is positive. Both ways inverted passes, one way inverted
        // or a zero width fails, and products past the int range are judged without wrapping.
        EXPECT_EQ(link.IsValid(), c.valid) << c.left << " " << c.top << " " << c.right << " " << c.bottom;
    }
    link.Left = link.Top = 0;
    link.Right = link.Bottom = 2;
    // INT_MIN margins leave no corners or edges, so the whole all-zero bitmap is centre.
    link.AnalyzeMargins({INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    EXPECT_TRUE(link.CenterTransparent);
    EXPECT_FALSE(link.CornersTransparent || link.EdgesTransparent);
    // INT_MAX margins make every pixel part of a corner.
    link.AnalyzeMargins({INT_MAX, INT_MAX, INT_MAX, INT_MAX});
    EXPECT_TRUE(link.CornersTransparent);
    EXPECT_FALSE(link.CenterTransparent || link.EdgesTransparent);
}

TEST(ZelBitmapList, FindsByNameIgnoringCase) {
    TZelBitmapList list;
    auto b = std::make_unique<TZelBitmap>();
    b->Name = "BLUE_BUTTON_BMP";
    TZelBitmap* raw = b.get();
    list.Add(std::move(b));
    EXPECT_EQ(list.FindBitmap("blue_button_bmp"), raw);
    EXPECT_EQ(list.FindBitmap("other"), nullptr);
    // Out-of-range indexes give nullptr instead of failing.
    EXPECT_EQ(list.Items(1), nullptr);
    EXPECT_EQ(list.Items(-1), nullptr);
    // FindLink keeps the stored name, not the spelling asked for, and takes the given rectangle as
    // its sides.
    const auto link = list.FindLink("Blue_Button_Bmp", {1, 2, 3, 4});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Name, "BLUE_BUTTON_BMP");
    EXPECT_EQ(link->Rect(), (plat::Rect{1, 2, 3, 4}));
    EXPECT_TRUE(link->IsValid());
}
