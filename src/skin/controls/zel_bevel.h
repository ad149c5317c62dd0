// The bevels of the skinned windowed controls: which sides carry them, the two cuts, the kind that
// sets both cuts, the client rectangle they leave, and their plain look when no theme draws them.
#pragma once
#include "platform/draw/gdi.h"
#include "runtime/Classes.h"

enum class TZelBevelEdge { beLeft, beTop, beRight, beBottom };
using TZelBevelEdges = TSet<TZelBevelEdge>;
enum class TZelBevelCut { bvNone, bvLowered, bvRaised, bvSpace, bvBorder, bvFlatBorder };
enum class TZelBevelKind { bkNone, bkSingle, bkTile, bkSoft, bkBorder, bkFlat };

inline constexpr TZelBevelEdges kZelAllBevelEdges{TZelBevelEdge::beLeft, TZelBevelEdge::beTop, TZelBevelEdge::beRight,
                                                  TZelBevelEdge::beBottom};

// One ring of a plain edge: left and top lines in leftTop, right and bottom lines (with the corners
// they share) in rightBottom.
void ZelDrawEdgeRing(plat::Dc& dc, const plat::Rect& r, plat::ColorRef leftTop, plat::ColorRef rightBottom);

struct TZelBevels {
    TZelBevelEdges Sides = kZelAllBevelEdges;
    TZelBevelCut Inner = TZelBevelCut::bvLowered;
    TZelBevelCut Outer = TZelBevelCut::bvLowered;
    int Width = 0;        // BevelWidth
    int BorderWidth = 0;  // frames in the control's colour inside the bevels

    // The cut that a kind other than none gives to both the inner and the outer bevel.
    static TZelBevelCut CutOfKind(TZelBevelKind kind);
    // The control rectangle less the border and the bevels on their sides.
    plat::Rect ClientRect(const plat::Rect& control) const;
    // The plain look: the outer cut, then the inner one, each Width times, then BorderWidth frames
    // in color.
    void Draw(plat::Dc& dc, const plat::Rect& control, plat::ColorRef color) const;
};
