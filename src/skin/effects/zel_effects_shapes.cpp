// Circles growing from the centre or from the bottom-left corner, diamonds growing from the
// centre, and a line sweeping the mask like a clock hand pivoting on the bottom-left cell.
#include <cmath>

#include "runtime/SysUtils.h"
#include "skin/effects/zel_effect_families.h"
#include "skin/effects/zel_mask_draw.h"

namespace zeleffect {

namespace {

// Circles of radius first..last around one centre; the Smooth ramp counts from radius 0.
void Circles(std::uint8_t* mask, int width, int height, int centreX, int centreY, int first, int last,
             const TZelSeries& value) {
    for (int radius = first; radius <= last; ++radius)
        DrawMaskCircle(mask, width, height, centreX, centreY, radius, value(radius));
}

}  // namespace

void CircleOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    const long double diag = GridDiagonal(width, height);
    int last;
    if (edge == TZelEdge::Smooth) {
        if (p == 0) return;
        last = MulDiv(RoundToInt(diag * 0.9L), p, 100);
    } else {
        last = MulDiv(RoundToInt(diag), p, 100) / 2;
    }
    Circles(mask, width, height, width / 2, height / 2, 0, last, TZelSeries(edge, p, last));
}

void CircleIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (edge == TZelEdge::Smooth) return DrawInverted(CircleOut, mask, width, height, p, edge);
    const int r = RoundToInt(GridDiagonal(width, height));
    const int m = MulDiv(r, p, 100) / 2;
    Circles(mask, width, height, width / 2, height / 2, r / 2 - m, r / 2, TZelSeries(edge, p, 0));
}

void CircleCorner(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    const long double diag = GridDiagonal(width, height);
    int last;
    if (edge == TZelEdge::Smooth) {
        if (p == 0) return;
        last = MulDiv(RoundToInt(diag * 1.5L), p, 100);
    } else {
        last = MulDiv(RoundToInt(diag), p, 100);
    }
    Circles(mask, width, height, 0, height - 1, 0, last, TZelSeries(edge, p, last));
}

void DiamondOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int cx = width / 2, cy = height / 2;
    const TZelAspect aspect(width, height);
    const int n = edge == TZelEdge::Smooth ? MulDiv(p, RoundToInt(2.5L * aspect.Major), 100) / 2
                                           : MulDiv(p, aspect.Major, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k) {
        const int rx = RoundToInt(k * aspect.Fx), ry = RoundToInt(k * aspect.Fy);
        const std::uint8_t v = value(k);
        DrawMaskLineClipped(mask, width, height, cx, cy + ry, cx - rx, cy, v);
        DrawMaskLineClipped(mask, width, height, cx - rx, cy, cx, cy - ry, v);
        DrawMaskLineClipped(mask, width, height, cx, cy - ry, cx + rx, cy, v);
        DrawMaskLineClipped(mask, width, height, cx + rx, cy, cx, cy + ry, v);
    }
}

void DiamondIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    DrawInverted(DiamondOut, mask, width, height, p, edge);
}

void Rotate(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int n = edge == TZelEdge::Smooth ? MulDiv(2 * (width + height), p, 100) : MulDiv(width + height, p, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k) {
        if (k < height)
            DrawMaskLineClipped(mask, width, height, 0, height - 1, width - 1, height - k, value(k));
        else
            DrawMaskLineClipped(mask, width, height, 0, height - 1, width + height - k, 0, value(k));
    }
}

}  // namespace zeleffect
