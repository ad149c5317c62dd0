/*
 * Checks the pixels produced by lines, rectangles, ellipses, inversions, edges and frame-control
 * glyphs. Each Canvas owns a Bitmap filled with one colour and a Dc selected into it. Its count
 * and colours helpers scan every pixel, so tests can assert on totals or on the exact set of
 * colours present. Colours of system elements are expected as resolvePixel(systemColor(...))
 * rather than as fixed values.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/draw/gdi.h"
#include "platform/gdi_test_support.h"
#include "platform/os/system_colors.h"

using namespace plat;
using gdi_test::at;

namespace {

constexpr Pixel kWhite = 0x00FFFFFF;

struct Canvas {
    Bitmap bmp;
    Dc dc;
    // The fill defaults to kWhite, so black pen pixels stand out in count(0).
    explicit Canvas(int w = 32, int h = 32, Pixel fill = kWhite) : bmp(w, h) {
        gdi_test::fillBitmap(bmp, fill);
        dc.selectBitmap(&bmp);
    }
    int count(Pixel p) const {
        int n = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) n += at(bmp, x, y) == p;
        return n;
    }
    std::set<Pixel> colours() const {
        std::set<Pixel> s;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) s.insert(at(bmp, x, y));
        return s;
    }
};

}  // namespace

TEST(Lines, OnePixelPenLeavesOutTheEndPoint) {
    struct Case {
        Point from, to;
        int pixels;
    };
    // A one-pixel line covers max(|dx|, |dy|) pixels and leaves out its end point. For example,
    // (2, 2)→(9, 2) gives 7, (1, 1)→(11, 4) gives 10, and a zero-length line gives none.
    for (const Case& c : {Case{{2, 2}, {9, 2}, 7}, Case{{9, 2}, {2, 2}, 7}, Case{{3, 3}, {3, 10}, 7},
                          Case{{1, 1}, {6, 6}, 5}, Case{{1, 1}, {11, 4}, 10}, Case{{4, 4}, {4, 4}, 0}}) {
        Canvas cv;
        cv.dc.setPen({PenStyle::Solid, 1, rgb(0, 0, 0)});
        cv.dc.moveTo(c.from);
        cv.dc.lineTo(c.to);
        EXPECT_EQ(cv.count(0), c.pixels);
        if (c.pixels) {
            // The start point is drawn black and the end point left white, whichever way the line
            // runs.
            EXPECT_EQ(at(cv.bmp, c.from.x, c.from.y), 0u);
            EXPECT_EQ(at(cv.bmp, c.to.x, c.to.y), kWhite);
        }
    }
}

TEST(Shapes, RectangleKeepsThePenInsideAndFillsWithTheBrush) {
    Canvas cv;
    cv.dc.setPen({PenStyle::Solid, 2, rgb(255, 0, 0)});
    cv.dc.setBrush({BrushStyle::Solid, rgb(0, 0, 255)});
    // The width-2 pen stays inside {4, 4, 14, 12}, whose right and bottom are exclusive. Pen and
    // brush together therefore cover 10 × 8 = 80 pixels, and (14, 12) stays white.
    cv.dc.rectangle({4, 4, 14, 12});
    EXPECT_EQ(at(cv.bmp, 4, 4), 0x00FF0000u);
    EXPECT_EQ(at(cv.bmp, 13, 11), 0x00FF0000u);
    EXPECT_EQ(at(cv.bmp, 6, 6), 0x000000FFu);
    EXPECT_EQ(at(cv.bmp, 14, 12), kWhite);
    EXPECT_EQ(cv.count(0x00FF0000u) + cv.count(0x000000FFu), 10 * 8);

    Canvas hollow;
    // A Null brush leaves the ellipse's inside untouched, while the default pen still draws the
    // outline black at (0, 10).
    hollow.dc.setBrush({BrushStyle::Null, 0});
    hollow.dc.ellipse({0, 0, 20, 20});
    EXPECT_EQ(at(hollow.bmp, 10, 10), kWhite);
    EXPECT_EQ(at(hollow.bmp, 0, 10), 0u);
}

TEST(Shapes, InversionsUndoThemselves) {
    Canvas cv(20, 20, 0x00123456);
    cv.dc.invertRect({0, 0, 5, 5});
    // Inversion flips the colour bits, turning 0x00123456 into 0x00EDCBA9 with alpha kept at 0.
    EXPECT_EQ(at(cv.bmp, 0, 0), 0x00EDCBA9u);
    cv.dc.invertRect({0, 0, 5, 5});
    EXPECT_EQ(at(cv.bmp, 0, 0), 0x00123456u);

    cv.dc.drawFocusRect({2, 2, 12, 9});
    EXPECT_NE(at(cv.bmp, 2, 2), 0x00123456u);  // dotted: every other pixel of the border
    EXPECT_EQ(at(cv.bmp, 3, 2), 0x00123456u);
    EXPECT_NE(at(cv.bmp, 4, 2), 0x00123456u);
    EXPECT_EQ(at(cv.bmp, 5, 5), 0x00123456u);  // inside untouched
    cv.dc.drawFocusRect({2, 2, 12, 9});
    // A second identical focus rectangle restores all 20 × 20 = 400 pixels, so the dotted border
    // must be drawn by inversion.
    EXPECT_EQ(cv.count(0x00123456u), 400);
}

TEST(Shapes, EdgesUseTheThreeDimensionalSystemColours) {
    Canvas cv;
    // With true, the outer top-left ring is Light3d and the inner one BtnHighlight; the outer
    // bottom-right is DkShadow3d and the inner BtnShadow. The centre stays white.
    cv.dc.drawEdge({0, 0, 10, 10}, true);
    EXPECT_EQ(at(cv.bmp, 0, 0), resolvePixel(systemColor(color::Light3d)));
    EXPECT_EQ(at(cv.bmp, 1, 1), resolvePixel(systemColor(color::BtnHighlight)));
    EXPECT_EQ(at(cv.bmp, 9, 9), resolvePixel(systemColor(color::DkShadow3d)));
    EXPECT_EQ(at(cv.bmp, 8, 8), resolvePixel(systemColor(color::BtnShadow)));
    EXPECT_EQ(at(cv.bmp, 5, 5), kWhite);
    // With false, the corners switch to BtnShadow top-left and BtnHighlight bottom-right.
    cv.dc.drawEdge({0, 0, 10, 10}, false);
    EXPECT_EQ(at(cv.bmp, 0, 0), resolvePixel(systemColor(color::BtnShadow)));
    EXPECT_EQ(at(cv.bmp, 9, 9), resolvePixel(systemColor(color::BtnHighlight)));
}

TEST(FrameControls, GlyphsAreDrawnInTheButtonTextColourAndGreyedWhenInactive) {
    const Pixel text = resolvePixel(systemColor(color::BtnText));
    struct Case {
        FrameControl kind;
        unsigned which;
    };
    for (const Case& c : {Case{FrameControl::Caption, dfcs::CaptionClose}, {FrameControl::Caption, dfcs::CaptionMin},
                          {FrameControl::Caption, dfcs::CaptionMax}, {FrameControl::Caption, dfcs::CaptionRestore},
                          {FrameControl::Caption, dfcs::CaptionHelp}, {FrameControl::Scroll, dfcs::ScrollUp},
                          {FrameControl::Scroll, dfcs::ScrollDown}, {FrameControl::Scroll, dfcs::ScrollLeft},
                          {FrameControl::Scroll, dfcs::ScrollRight}}) {
        // The trace id combines kind and flag so a failing case can be told apart.
        SCOPED_TRACE(int(c.kind) * 100 + int(c.which));
        Canvas active(16, 14);
        active.dc.drawFrameControl({0, 0, 16, 14}, c.kind, c.which);
        // An active glyph needs several text-coloured pixels on a background that is mostly the
        // button face colour.
        EXPECT_GT(active.count(text), 2);
        EXPECT_GT(active.count(resolvePixel(systemColor(color::BtnFace))), 50);

        Canvas inactive(16, 14);
        inactive.dc.drawFrameControl({0, 0, 16, 14}, c.kind, c.which | dfcs::Inactive);
        // Inactive drawing must not use the text colour at all.
        EXPECT_EQ(inactive.count(text), 0);
    }
}

TEST(FrameControls, MenuMarksAreBlackOnWhite) {
    for (unsigned which : {dfcs::MenuArrow, dfcs::MenuCheck, dfcs::MenuBullet}) {
        // The grey fill must vanish: the mark covers the whole cell in black and white only.
        Canvas cv(13, 13, 0x00808080);
        cv.dc.drawFrameControl({0, 0, 13, 13}, FrameControl::Menu, which);
        EXPECT_EQ(cv.colours(), (std::set<Pixel>{0u, kWhite})) << which;
    }
}
