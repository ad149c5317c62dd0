/*
 * Tests how a Dc decides where drawing lands, for a target context with an origin and a visible
 * device region and for memory contexts with a selected Bitmap. Logical coordinates are shifted by
 * the origin into device pixels, then cut by the visible area, the surface bounds and the clip
 * built by intersectClipRect, excludeClipRect and setClip. save and restore bring back origin,
 * clip and text colour together. Device-side results are read through RecordingTarget or
 * gdi_test::at; the former also records damage rectangles and the reads a context requests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/draw/gdi.h"
#include "platform/gdi_test_support.h"

using namespace plat;
using gdi_test::RecordingTarget;

namespace {
// rgb(255, 0, 0) as a stored pixel, with red in the third byte and alpha 0.
constexpr Pixel kRed = 0x00FF0000;
}

TEST(DcClipping, TargetContextDrawsOnlyInsideItsVisibleAreaAtItsOrigin) {
    RecordingTarget target(40, 30);
    // A child-window-like context: origin (10, 5), visible 20 × 10 there.
    Dc dc(&target, {10, 5}, Region(Rect{10, 5, 30, 15}));
    // The fill covers everything, so exactly the visible device rectangle 10..29 × 5..14 is
    // painted; right and bottom edges are exclusive.
    dc.fillRect({-100, -100, 100, 100}, rgb(255, 0, 0));
    EXPECT_EQ(target.at(10, 5), kRed);
    EXPECT_EQ(target.at(29, 14), kRed);
    EXPECT_EQ(target.at(9, 5), 0u);
    EXPECT_EQ(target.at(30, 14), 0u);
    EXPECT_EQ(target.at(10, 15), 0u);
    // A single damage rectangle equal to the visible area shows the fill was clipped before it was
    // reported.
    ASSERT_EQ(target.damage.size(), 1u);
    EXPECT_EQ(target.damage[0], (Rect{10, 5, 30, 15}));

    // clipBox is in logical units: the device box minus the origin (10, 5) gives 0..20 × 0..10.
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 20, 10}));
    EXPECT_TRUE(dc.ptVisible({0, 0}));
    EXPECT_FALSE(dc.ptVisible({20, 0}));
    // getPixel answers in rgb() form rather than in the stored layout, and it fetches from the
    // target, which shows up in reads.
    EXPECT_EQ(dc.getPixel({0, 0}), rgb(255, 0, 0));
    EXPECT_EQ(dc.getPixel({-1, 0}), kNoColor);
    EXPECT_FALSE(target.reads.empty());
}

TEST(DcClipping, VisibleAreaIsCutToTheSurface) {
    RecordingTarget target(10, 10);
    Dc dc(&target, {0, 0}, Region(Rect{-50, -50, 50, 50}));
    // A visible region larger than the surface is cut to 0..10 × 0..10, so the oversized fill
    // below stays on the surface.
    EXPECT_EQ(dc.deviceClip().box(), (Rect{0, 0, 10, 10}));
    dc.fillRect({-5, -5, 20, 20}, rgb(255, 0, 0));  // must not write outside the surface
    EXPECT_EQ(target.at(9, 9), kRed);
}

TEST(DcClipping, IntersectExcludeSaveAndRestore) {
    Bitmap bmp(20, 20);
    Dc dc;
    dc.selectBitmap(&bmp);
    const int level = dc.save();
    dc.setOrigin({5, 5});
    dc.intersectClipRect({0, 0, 10, 10});   // device 5..15
    dc.excludeClipRect({2, 2, 4, 4});       // device 7..9 cut out
    dc.setTextColor(rgb(1, 2, 3));
    // With origin (5, 5), logical (2, 2)–(4, 4) becomes device 7..8. So (7, 7) stays clear and (9,
    // 9), just past the hole, is red, while (15, 15) lies past the exclusive edge of the
    // intersected clip.
    dc.fillRect({0, 0, 20, 20}, rgb(255, 0, 0));
    EXPECT_EQ(gdi_test::at(bmp, 5, 5), kRed);
    EXPECT_EQ(gdi_test::at(bmp, 4, 5), 0u);
    EXPECT_EQ(gdi_test::at(bmp, 15, 15), 0u);
    EXPECT_EQ(gdi_test::at(bmp, 7, 7), 0u);
    EXPECT_EQ(gdi_test::at(bmp, 9, 9), kRed);
    EXPECT_FALSE(dc.ptVisible({2, 2}));

    // Restoring to the level that save returned undoes the origin, both clip changes and the text
    // colour in one step.
    dc.restore(level);
    EXPECT_EQ(dc.origin(), (Point{0, 0}));
    EXPECT_EQ(dc.textColor(), 0u);
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 20, 20}));
    dc.fillRect({0, 0, 20, 20}, rgb(0, 0, 255));
    // Blue at (0, 0), which the earlier clip excluded, shows the whole bitmap is drawable again.
    EXPECT_EQ(gdi_test::at(bmp, 0, 0), 0x000000FFu);

    // Nested saves: -1 restores the latest one; an unknown level changes nothing.
    dc.save();
    dc.intersectClipRect({0, 0, 5, 5});
    dc.save();
    dc.intersectClipRect({0, 0, 2, 2});
    dc.restore(-1);
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 5, 5}));
    dc.restore(7);
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 5, 5}));
    // A null region removes the clip entirely and gives back the full 20 × 20 box.
    dc.setClip(nullptr);
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 20, 20}));
}

TEST(DcClipping, LogicalClipRegionFollowsTheOrigin) {
    Bitmap bmp(20, 20);
    Dc dc;
    dc.selectBitmap(&bmp);
    dc.setOrigin({10, 10});
    const Region logical(Rect{0, 0, 3, 3});
    // The region is kept in logical form but applied shifted by the origin, so logical 0..3
    // becomes device 10..13.
    dc.setClip(&logical);
    EXPECT_EQ(dc.deviceClip().box(), (Rect{10, 10, 13, 13}));
    EXPECT_EQ(dc.clip(), logical);
    dc.setPixel({1, 1}, rgb(255, 0, 0));
    // Logical (5, 5) falls outside the 3 × 3 clip, so device (15, 15) stays empty.
    dc.setPixel({5, 5}, rgb(255, 0, 0));
    EXPECT_EQ(gdi_test::at(bmp, 11, 11), kRed);
    EXPECT_EQ(gdi_test::at(bmp, 15, 15), 0u);
}

TEST(DcClipping, MemoryContextWithoutBitmapDrawsNothing) {
    // With no bitmap selected there is no surface: every drawing call below must change nothing,
    // and reads give kNoColor.
    Dc dc;
    Rect r{0, 0, 50, 20};
    dc.fillRect(r, rgb(1, 2, 3));
    dc.rectangle(r);
    dc.drawText("x", r, 0);
    dc.textOut({0, 0}, "x");
    EXPECT_EQ(dc.getPixel({0, 0}), kNoColor);
    EXPECT_EQ(dc.surface(), nullptr);
}

TEST(DcColors, SystemColoursResolveAndDrawnPixelsHaveNoAlpha) {
    Bitmap bmp(2, 1);
    // The 0xFF alpha in the background shows that setPixel replaces the whole pixel, alpha
    // included.
    gdi_test::fillBitmap(bmp, 0xFF123456);
    Dc dc;
    dc.selectBitmap(&bmp);
    dc.setPixel({0, 0}, systemColor(5 /* window */));
    EXPECT_EQ(gdi_test::at(bmp, 0, 0), resolvePixel(systemColor(5)));
    // Drawn pixels carry a zero alpha byte, whatever the colour came from.
    EXPECT_EQ(gdi_test::at(bmp, 0, 0) >> 24, 0u);
    EXPECT_EQ(resolvePixel(rgb(0x12, 0x34, 0x56)), 0x00123456u);
    dc.fillRect({0, 0, 2, 1}, kNoColor);  // no colour paints nothing
    EXPECT_EQ(gdi_test::at(bmp, 1, 0), 0xFF123456u);
}

// The test passes if every call returns. Pixels are checked only for the two fills and the
// one-pixel horizontal line.
TEST(DcClipping, AbsurdCoordinatesNeitherWrapNorHang) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    Bitmap bmp(8, 8);
    Dc dc;
    dc.selectBitmap(&bmp);
    // Origin (max, min) sends logical (0, 0) far outside the bitmap, so nothing may be drawn.
    dc.setOrigin({hi, lo});
    dc.fillRect({0, 0, 8, 8}, rgb(255, 0, 0));  // far away from the bitmap
    EXPECT_EQ(gdi_test::at(bmp, 0, 0), 0u);
    dc.setOrigin({0, 0});
    dc.fillRect({lo, lo, hi, hi}, rgb(255, 0, 0));
    EXPECT_EQ(gdi_test::at(bmp, 7, 7), kRed);

    dc.setPen({PenStyle::Solid, hi, rgb(0, 0, 255)});
    dc.moveTo({lo, lo});
    dc.lineTo({hi, hi});
    dc.setPen({PenStyle::Solid, 1, rgb(0, 0, 255)});
    dc.moveTo({lo, 3});
    dc.lineTo({hi, 3});
    // The line from min to max at y = 3 spans the whole row, so (4, 3) is blue.
    EXPECT_EQ(gdi_test::at(bmp, 4, 3), 0x000000FFu);
    dc.ellipse({lo, lo, hi, hi});
    dc.roundRect({0, 0, 8, 8}, lo, hi);

    Bitmap other(4, 4);
    Dc src;
    src.selectBitmap(&other);
    // The blits with extreme offsets and sizes are expected to report success.
    EXPECT_TRUE(bitBlt(dc, lo, lo, hi, hi, &src, hi, hi));
    EXPECT_TRUE(stretchBlt(dc, hi, hi, lo, lo, src, 0, 0, hi, 4));
    EXPECT_TRUE(transparentBlt(dc, 0, 0, hi, hi, src, lo, lo, 4, 4, 0));
    Rect r{lo, lo, hi, hi};
    dc.drawText("text", r, dt::Center | dt::VCenter | dt::SingleLine);
    dc.drawText("text", r, dt::CalcRect | dt::WordBreak);
    dc.textOut({hi, hi}, "text");
}
