// The bases of the skinned controls: the bevel rules and their client rectangle, the plain bevels'
// colours, and painting that looks the same whichever buffer composes it.
#include "skinned_form_fixture.h"
#include "skin/controls/zel_control.h"

namespace {

using SkinnedBases = SkinnedFormTest;

TEST_F(SkinnedBases, BevelKindSetsBothCutsAndACutClearsTheKind) {
    auto* c = Add<TZelControl>(10, 10, 50, 40);
    // The stored order of the list boxes: inner, outer, then kind.
    c->SetBevelInner(TZelBevelCut::bvRaised);
    c->SetBevelOuter(TZelBevelCut::bvSpace);
    c->SetBevelKind(TZelBevelKind::bkSingle);
    EXPECT_EQ(c->BevelInner(), TZelBevelCut::bvLowered);
    EXPECT_EQ(c->BevelOuter(), TZelBevelCut::bvLowered);
    struct Case {
        TZelBevelKind kind;
        TZelBevelCut cut;
    };
    for (const Case& k : {Case{TZelBevelKind::bkTile, TZelBevelCut::bvLowered},
                          Case{TZelBevelKind::bkSoft, TZelBevelCut::bvLowered},
                          Case{TZelBevelKind::bkBorder, TZelBevelCut::bvBorder},
                          Case{TZelBevelKind::bkFlat, TZelBevelCut::bvFlatBorder}}) {
        c->SetBevelKind(k.kind);
        EXPECT_EQ(c->BevelInner(), k.cut);
        EXPECT_EQ(c->BevelOuter(), k.cut);
    }
    c->SetBevelOuter(TZelBevelCut::bvRaised);
    EXPECT_EQ(c->BevelKind(), TZelBevelKind::bkNone);
    EXPECT_EQ(c->BevelInner(), TZelBevelCut::bvFlatBorder);
    // None keeps the cuts as they are.
    c->SetBevelKind(TZelBevelKind::bkNone);
    EXPECT_EQ(c->BevelOuter(), TZelBevelCut::bvRaised);
}

TEST_F(SkinnedBases, ClientRectangleLeavesBorderAndBevelsOnTheirSides) {
    auto* c = Add<TZelControl>(10, 10, 50, 40);
    struct Case {
        TZelBevelEdges sides;
        TZelBevelCut inner, outer;
        int bevelWidth, borderWidth;
        plat::Rect client;
    };
    const Case cases[] = {
        {kZelAllBevelEdges, TZelBevelCut::bvLowered, TZelBevelCut::bvLowered, 1, 0, {2, 2, 48, 38}},
        {kZelAllBevelEdges, TZelBevelCut::bvLowered, TZelBevelCut::bvNone, 2, 1, {3, 3, 47, 37}},
        {{TZelBevelEdge::beLeft, TZelBevelEdge::beBottom}, TZelBevelCut::bvRaised, TZelBevelCut::bvRaised, 1, 0,
         {2, 0, 50, 38}},
        {kZelAllBevelEdges, TZelBevelCut::bvNone, TZelBevelCut::bvNone, 3, 0, {0, 0, 50, 40}},
    };
    for (const Case& k : cases) {
        c->SetBevelSides(k.sides);
        c->SetBevelInner(k.inner);
        c->SetBevelOuter(k.outer);
        c->SetBevelWidth(k.bevelWidth);
        c->SetBorderWidth(k.borderWidth);
        EXPECT_EQ(c->ClientRect(), k.client);
    }
}

// The plain bevels: outer cut first, left and top in the first colour, right and bottom in the
// second, then the inner cut one pixel in.
TEST_F(SkinnedBases, PlainBevelsFollowTheColourTable) {
    auto* c = Add<TZelControl>(10, 10, 20, 20);
    c->SetColor(clWindow);
    c->SetBevelWidth(1);
    struct Case {
        TZelBevelCut cut;
        TColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    for (const Case& k : {Case{TZelBevelCut::bvLowered, clBtnShadow, clBtnHighlight, cl3DDkShadow, clBtnFace},
                          Case{TZelBevelCut::bvRaised, clBtnHighlight, cl3DDkShadow, clBtnShadow, clBtnShadow},
                          Case{TZelBevelCut::bvBorder, cl3DDkShadow, cl3DDkShadow, clWindow, clWindow},
                          Case{TZelBevelCut::bvFlatBorder, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace}}) {
        c->SetBevelInner(k.cut);
        c->SetBevelOuter(k.cut);
        const plat::Bitmap pixels = Paint(*c);
        EXPECT_EQ(PixelAt(pixels, 0, 5), PixelOf(k.outerTopLeft));
        EXPECT_EQ(PixelAt(pixels, 5, 0), PixelOf(k.outerTopLeft));
        EXPECT_EQ(PixelAt(pixels, 19, 5), PixelOf(k.outerBottomRight));
        EXPECT_EQ(PixelAt(pixels, 5, 19), PixelOf(k.outerBottomRight));
        EXPECT_EQ(PixelAt(pixels, 1, 5), PixelOf(k.innerTopLeft));
        EXPECT_EQ(PixelAt(pixels, 18, 5), PixelOf(k.innerBottomRight));
        EXPECT_EQ(PixelAt(pixels, 10, 10), PixelOf(clWindow));
    }
}

// A windowed control with a graphic child paints the same pixels straight, through a bitmap of its
// own and through the shared buffer, also after the shared buffer served a larger control.
TEST_F(SkinnedBases, EveryBufferGivesTheSamePixels) {
    auto* big = Add<TZelControl>(0, 0, 120, 90);
    big->SetColor(clYellow);
    Paint(*big);
    big->SetPerformance(TZelPerformance::pfSharedBuffer);
    Paint(*big);
    auto* c = Add<TZelControl>(10, 10, 40, 30);
    c->SetBevelWidth(1);
    c->SetColor(clWindow);
    auto* child = Add<TZelGraphicControl>(5, 5, 10, 8, c);
    child->SetColor(clRed);
    const plat::Bitmap straight = Paint(*c);
    for (const TZelPerformance mode : {TZelPerformance::pfDoubleBuffer, TZelPerformance::pfSharedBuffer}) {
        c->SetPerformance(mode);
        child->SetPerformance(mode);
        const plat::Bitmap buffered = Paint(*c);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(PixelAt(buffered, x, y), PixelAt(straight, x, y)) << int(mode) << ": " << x << "," << y;
    }
    EXPECT_EQ(PixelAt(straight, 7, 7), PixelOf(clRed));
}

}  // namespace
