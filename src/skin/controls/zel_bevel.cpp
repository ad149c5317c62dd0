/*
 * Draws the bevelled frame of a skinned control in system colours and computes the area left
 * inside it. TZelBevels::Draw paints the outer cut, then the inner one, each as Width one-pixel
 * passes that shrink the rectangle, then BorderWidth frames in the caller's colour inside them.
 * ClientRect removes the same amounts, borders from all sides and bevels only from the listed
 * ones. The enum names are registered for descriptions.
 */
#include "skin/controls/zel_bevel.h"

#include "platform/os/system_colors.h"
#include "runtime/ClassRegistry.h"

namespace {

// Colour indexes, turned into colours through plat::sysColor only when drawing.
struct EdgeColors {
    int leftTop, rightBottom;  // system colour indexes
};

// bvSpace gives the face colour in both rings; bvNone, which Draw skips, and any unlisted value
// fall back to the face colour too.
EdgeColors ColorsOf(TZelBevelCut cut, bool outer) {
    using namespace plat::color;
    switch (cut) {
        case TZelBevelCut::bvLowered: return outer ? EdgeColors{BtnShadow, BtnHighlight} : EdgeColors{DkShadow3d, BtnFace};
        case TZelBevelCut::bvRaised: return outer ? EdgeColors{BtnHighlight, DkShadow3d} : EdgeColors{BtnShadow, BtnShadow};
        case TZelBevelCut::bvSpace: return {BtnFace, BtnFace};
        case TZelBevelCut::bvBorder: return outer ? EdgeColors{DkShadow3d, DkShadow3d} : EdgeColors{Window, Window};
        case TZelBevelCut::bvFlatBorder: return outer ? EdgeColors{BtnShadow, BtnShadow} : EdgeColors{BtnFace, BtnFace};
        case TZelBevelCut::bvNone: break;
    }
    return {BtnFace, BtnFace};
}

// One pass: a one-pixel line on each listed side, then the rectangle shrinks on those sides.
void DrawPass(plat::Dc& dc, plat::Rect& r, TZelBevelEdges sides, plat::ColorRef leftTop, plat::ColorRef rightBottom) {
    if (r.empty()) return;
    // Later lines overwrite earlier ones, so the top-right and bottom-left corner pixels end in
    // rightBottom, the top-left in leftTop.
    if (sides.Contains(TZelBevelEdge::beLeft)) dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, leftTop);
    if (sides.Contains(TZelBevelEdge::beTop)) dc.fillRect({r.left, r.top, r.right, r.top + 1}, leftTop);
    if (sides.Contains(TZelBevelEdge::beRight)) dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, rightBottom);
    if (sides.Contains(TZelBevelEdge::beBottom)) dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, rightBottom);
    // An empty rectangle returns before this, so it never shrinks further and repeated passes stop
    // drawing.
    if (sides.Contains(TZelBevelEdge::beLeft)) ++r.left;
    if (sides.Contains(TZelBevelEdge::beTop)) ++r.top;
    if (sides.Contains(TZelBevelEdge::beRight)) --r.right;
    if (sides.Contains(TZelBevelEdge::beBottom)) --r.bottom;
}

}  // namespace

void ZelDrawEdgeRing(plat::Dc& dc, const plat::Rect& r, plat::ColorRef leftTop, plat::ColorRef rightBottom) {
    // Works on a copy, so the caller's rectangle is not shrunk.
    plat::Rect ring = r;
    DrawPass(dc, ring, kZelAllBevelEdges, leftTop, rightBottom);
}

// bkSingle, bkTile, bkSoft and any unlisted value give a lowered cut.
TZelBevelCut TZelBevels::CutOfKind(TZelBevelKind kind) {
    switch (kind) {
        case TZelBevelKind::bkBorder: return TZelBevelCut::bvBorder;
        case TZelBevelKind::bkFlat: return TZelBevelCut::bvFlatBorder;
        case TZelBevelKind::bkNone: return TZelBevelCut::bvNone;
        case TZelBevelKind::bkSingle:
        case TZelBevelKind::bkTile:
        case TZelBevelKind::bkSoft: break;
    }
    return TZelBevelCut::bvLowered;
}

plat::Rect TZelBevels::ClientRect(const plat::Rect& control) const {
    plat::Rect r = control.inflate(-BorderWidth, -BorderWidth);
    // Each cut that is not bvNone adds Width pixels: control 0,0,100,50 with BorderWidth 1, Width
    // 2, both cuts and all sides gives 5,5,95,45.
    const int bevel = Width * ((Inner != TZelBevelCut::bvNone) + (Outer != TZelBevelCut::bvNone));
    if (Sides.Contains(TZelBevelEdge::beLeft)) r.left += bevel;
    if (Sides.Contains(TZelBevelEdge::beTop)) r.top += bevel;
    if (Sides.Contains(TZelBevelEdge::beRight)) r.right -= bevel;
    if (Sides.Contains(TZelBevelEdge::beBottom)) r.bottom -= bevel;
    return r;
}

void TZelBevels::Draw(plat::Dc& dc, const plat::Rect& control, plat::ColorRef color) const {
    plat::Rect r = control;
    // Width zero or less draws no bevel, but the border frames still follow.
    if (Width > 0) {
        for (const bool outer : {true, false}) {
            const TZelBevelCut cut = outer ? Outer : Inner;
            if (cut == TZelBevelCut::bvNone) continue;
            const EdgeColors colors = ColorsOf(cut, outer);
            for (int pass = 0; pass < Width; ++pass)
                DrawPass(dc, r, Sides, plat::sysColor(colors.leftTop), plat::sysColor(colors.rightBottom));
        }
    }
    // Frames are drawn inside the bevels on all four sides regardless of Sides, stopping early
    // once the rectangle is empty.
    for (int frame = 0; frame < BorderWidth && !r.empty(); ++frame) {
        dc.frameRect(r, color);
        r = r.inflate(-1, -1);
    }
}

// Registration runs during static initialisation; the && chain stops at the first call that
// returns false.
static const bool registered =
    RegisterEnum<TZelBevelEdge>({{"beLeft", TZelBevelEdge::beLeft},
                                 {"beTop", TZelBevelEdge::beTop},
                                 {"beRight", TZelBevelEdge::beRight},
                                 {"beBottom", TZelBevelEdge::beBottom}}) &&
    RegisterEnum<TZelBevelCut>({{"bvNone", TZelBevelCut::bvNone},
                                {"bvLowered", TZelBevelCut::bvLowered},
                                {"bvRaised", TZelBevelCut::bvRaised},
                                {"bvSpace", TZelBevelCut::bvSpace},
                                {"bvBorder", TZelBevelCut::bvBorder},
                                {"bvFlatBorder", TZelBevelCut::bvFlatBorder}}) &&
    RegisterEnum<TZelBevelKind>({{"bkNone", TZelBevelKind::bkNone},
                                 {"bkSingle", TZelBevelKind::bkSingle},
                                 {"bkTile", TZelBevelKind::bkTile},
                                 {"bkSoft", TZelBevelKind::bkSoft},
                                 {"bkBorder", TZelBevelKind::bkBorder},
                                 {"bkFlat", TZelBevelKind::bkFlat}});
