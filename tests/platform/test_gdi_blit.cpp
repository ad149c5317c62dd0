/*
 * Checks bitBlt, stretchBlt and transparentBlt on memory contexts and on a recording screen
 * target. Source bitmaps come from Numbered, whose every pixel encodes its own coordinates, so a
 * test can tell exactly which source pixel landed where. Blank supplies a uniformly filled
 * destination. Results are read back with gdi_test::at, or through RecordingTarget, which also
 * lists the damage it was told about and the reads it was asked for.
 */
#include <gtest/gtest.h>

#include "platform/draw/gdi.h"
#include "platform/gdi_test_support.h"

using namespace plat;
using gdi_test::at;

namespace {

// A bitmap whose pixel (x, y) holds alpha 0x80 and the value y * 16 + x, so that copies are traceable.
struct Numbered {
    Bitmap bmp;
    Dc dc;
    Numbered(int w, int h) : bmp(w, h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bmp.surface().row(y)[x] = 0x80000000u | Pixel(y * 16 + x);
        dc.selectBitmap(&bmp);
    }
    // Gives the expected pixel for source (x, y). For example, value(5, 5) = 0x80000000 | 85 =
    // 0x80000055. Values stay distinct for widths up to 16, and every test here stays within that.
    static Pixel value(int x, int y) { return 0x80000000u | Pixel(y * 16 + x); }
};

struct Blank {
    Bitmap bmp;
    Dc dc;
    // fill defaults to 0, so an untouched pixel reads back as zero.
    Blank(int w, int h, Pixel fill = 0) : bmp(w, h) {
        gdi_test::fillBitmap(bmp, fill);
        dc.selectBitmap(&bmp);
    }
};

}  // namespace

TEST(BitBlt, CopiesAllBitsAndClipsAtBothSurfacesEdges) {
    Numbered src(8, 8);
    Blank dst(6, 6, 0x11111111);
    // The destination starts off the left/top edge and the source runs past its right/bottom edge.
    ASSERT_TRUE(bitBlt(dst.dc, -2, -1, 10, 10, &src.dc, 3, 4));
    // Destination (0, 0) maps to source (3 + 2, 4 + 1) = (5, 5). Destination (2, 2) reaches source
    // (7, 7), the last column and row, so (3, 2) and (2, 3) keep the fill.
    EXPECT_EQ(at(dst.bmp, 0, 0), Numbered::value(5, 5));
    EXPECT_EQ(at(dst.bmp, 2, 2), Numbered::value(7, 7));
    EXPECT_EQ(at(dst.bmp, 3, 2), 0x11111111u);  // no source there
    EXPECT_EQ(at(dst.bmp, 2, 3), 0x11111111u);

    Blank whole(8, 8);
    // Equal sizes and zero offsets must give a pixel-for-pixel copy.
    ASSERT_TRUE(bitBlt(whole.dc, 0, 0, 8, 8, &src.dc, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(at(whole.bmp, x, y), Numbered::value(x, y));
}

TEST(BitBlt, RespectsTheDestinationClipAndReportsTheScreenSide) {
    Numbered src(4, 4);
    gdi_test::RecordingTarget screen(10, 10);
    // The clip region leaves out device column 2, so that column must stay 0 on the screen.
    Dc dst(&screen, {0, 0}, Region::fromRects({{0, 0, 2, 10}, {3, 0, 10, 10}}));
    ASSERT_TRUE(bitBlt(dst, 0, 0, 4, 4, &src.dc, 0, 0));
    EXPECT_EQ(screen.at(1, 1), Numbered::value(1, 1));
    EXPECT_EQ(screen.at(2, 1), 0u);
    EXPECT_EQ(screen.at(3, 1), Numbered::value(3, 1));
    // A non-empty damage list shows the write was reported to the target.
    EXPECT_FALSE(screen.damage.empty());

    // Reading from a screen-like context asks it to fetch its pixels first.
    Blank copy(4, 4);
    ASSERT_TRUE(bitBlt(copy.dc, 0, 0, 4, 4, &dst, 0, 0));
    ASSERT_FALSE(screen.reads.empty());
    // The read request covers exactly the 4 × 4 source rectangle.
    EXPECT_EQ(screen.reads.back(), (Rect{0, 0, 4, 4}));
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsTheOriginalPixels) {
    Numbered n(8, 8);
    // A plain top-down copy would read pixels it had already overwritten and spread value(0, 0)
    // down the diagonal. (6, 6) holding value(5, 5) proves the original pixels were read.
    ASSERT_TRUE(bitBlt(n.dc, 1, 1, 6, 6, &n.dc, 0, 0));  // scroll down-right by one
    EXPECT_EQ(at(n.bmp, 1, 1), Numbered::value(0, 0));
    EXPECT_EQ(at(n.bmp, 6, 6), Numbered::value(5, 5));
    ASSERT_TRUE(bitBlt(n.dc, 0, 0, 6, 6, &n.dc, 1, 1));  // and back
    // Scrolling back gives (5, 5) the pixel that sat at (6, 6), which was value(5, 5).
    EXPECT_EQ(at(n.bmp, 5, 5), Numbered::value(5, 5));
}

TEST(BitBlt, RasterOperations) {
    struct Case {
        Rop rop;
        Pixel expected;
    };
    // Worked values: SrcPaint gives 0x00F3FCF3, SrcAnd 0x00300030 and SrcInvert 0x00C33CC3.
    // NotSrcCopy inverts the alpha byte too, while DstInvert expects the alpha byte to stay 0.
    const Pixel d = 0x00F0F0F0, s = 0x0033CC33;
    for (const Case& c : {Case{Rop::SrcCopy, s}, {Rop::SrcPaint, d | s}, {Rop::SrcAnd, d & s},
                          {Rop::SrcInvert, d ^ s}, {Rop::NotSrcCopy, ~s}, {Rop::DstInvert, 0x000F0F0F},
                          {Rop::Blackness, 0}, {Rop::Whiteness, 0x00FFFFFF}, {Rop::PatCopy, 0x00010203}}) {
        Blank src(1, 1, s), dst(1, 1, d);
        // The brush matters only to PatCopy, which must paint rgb(1, 2, 3) as 0x00010203.
        dst.dc.setBrush({BrushStyle::Solid, rgb(1, 2, 3)});
        ASSERT_TRUE(bitBlt(dst.dc, 0, 0, 1, 1, &src.dc, 0, 0, c.rop)) << int(c.rop);
        EXPECT_EQ(at(dst.bmp, 0, 0), c.expected) << int(c.rop);
    }
    Blank dst(1, 1);
    // SrcCopy without a source context fails, while Whiteness needs no source and succeeds.
    EXPECT_FALSE(bitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, Rop::SrcCopy));
    EXPECT_TRUE(bitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, Rop::Whiteness));
}

TEST(StretchBlt, NearestPixelScalingAndMirroring) {
    Numbered src(4, 2);
    Blank dst(8, 4);
    // Doubling both ways maps destination x to source x / 2, so (7, 3) takes (3, 1) and (4, 2)
    // takes (2, 1).
    ASSERT_TRUE(stretchBlt(dst.dc, 0, 0, 8, 4, src.dc, 0, 0, 4, 2));
    EXPECT_EQ(at(dst.bmp, 0, 0), Numbered::value(0, 0));
    EXPECT_EQ(at(dst.bmp, 1, 1), Numbered::value(0, 0));
    EXPECT_EQ(at(dst.bmp, 7, 3), Numbered::value(3, 1));
    EXPECT_EQ(at(dst.bmp, 4, 2), Numbered::value(2, 1));

    // A negative destination width mirrors left to right.
    Blank mirrored(4, 2);
    // Starting at x = 4 with width -4 sends source column 3 - x to destination column x.
    ASSERT_TRUE(stretchBlt(mirrored.dc, 4, 0, -4, 2, src.dc, 0, 0, 4, 2));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(mirrored.bmp, x, 0), Numbered::value(3 - x, 0));
    // A negative source height mirrors top to bottom.
    Blank flipped(4, 2);
    // Starting at source row 2 with height -2 puts source row 1 into destination row 0.
    ASSERT_TRUE(stretchBlt(flipped.dc, 0, 0, 4, 2, src.dc, 0, 2, 4, -2));
    EXPECT_EQ(at(flipped.bmp, 1, 0), Numbered::value(1, 1));
    EXPECT_EQ(at(flipped.bmp, 1, 1), Numbered::value(1, 0));

    // Shrinking by two picks every other pixel.
    Numbered big(8, 8);
    Blank small(4, 4);
    ASSERT_TRUE(stretchBlt(small.dc, 0, 0, 4, 4, big.dc, 0, 0, 8, 8));
    // Destination 1 takes source 3 rather than 2, which fits sampling at pixel centres: (1 + 0.5)
    // × 2 = 3.
    EXPECT_EQ(at(small.bmp, 1, 1), Numbered::value(3, 3));
}

TEST(TransparentBlt, LeavesOutTheKeyColourWhateverItsAlpha) {
    Blank src(3, 1);
    src.bmp.surface().row(0)[0] = 0x807F007F;  // key colour with some alpha
    src.bmp.surface().row(0)[1] = 0x00123456;
    src.bmp.surface().row(0)[2] = 0xFF7F007E;  // near the key, kept
    Blank dst(6, 1, 0x00ABCDEF);
    // The key is compared on colour bits only. 0x807F007F is skipped despite its alpha, while
    // 0xFF7F007E differs in blue and is copied with its alpha kept.
    ASSERT_TRUE(transparentBlt(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, rgb(0x7F, 0, 0x7F)));
    EXPECT_EQ(at(dst.bmp, 0, 0), 0x00ABCDEFu);
    EXPECT_EQ(at(dst.bmp, 1, 0), 0x00123456u);
    EXPECT_EQ(at(dst.bmp, 2, 0), 0xFF7F007Eu);
    // Stretched as well.
    ASSERT_TRUE(transparentBlt(dst.dc, 0, 0, 6, 1, src.dc, 0, 0, 3, 1, rgb(0x7F, 0, 0x7F)));
    // Stretching 3 pixels to 6 maps destination 3 to source 1 and destination 5 to source 2.
    // Destinations 0 and 1 come from the key pixel, so they keep the fill.
    EXPECT_EQ(at(dst.bmp, 3, 0), 0x00123456u);
    EXPECT_EQ(at(dst.bmp, 5, 0), 0xFF7F007Eu);
}
