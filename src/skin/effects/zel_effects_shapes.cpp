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

// Circles growing from radius 0: a Slide or Fade member reaches the diagonal divided by
// sharpDivisor, a Smooth member's ramp the diagonal times smoothReach.
void GrowingCircles(std::uint8_t* mask, int width, int height, int p, TZelEdge edge, int centreX, int centreY,
                    int sharpDivisor, long double smoothReach) {
    const long double diag = GridDiagonal(width, height);
    int last;
    if (edge == TZelEdge::Smooth) {
        if (p == 0) return;
        last = MulDiv(RoundHalfEven(diag * smoothReach), p, 100);
    } else {
        last = MulDiv(RoundHalfEven(diag), p, 100) / sharpDivisor;
    }
    Circles(mask, width, height, centreX, centreY, 0, last, TZelSeries(edge, p, last));
}

}  // namespace

void CircleOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    GrowingCircles(mask, width, height, p, edge, width / 2, height / 2, 2, 0.9L);
}

void CircleIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (edge == TZelEdge::Smooth) return DrawInverted(CircleOut, mask, width, height, p, edge);
    const int r = RoundHalfEven(GridDiagonal(width, height));
    const int m = MulDiv(r, p, 100) / 2;
    Circles(mask, width, height, width / 2, height / 2, r / 2 - m, r / 2, TZelSeries(edge, p, 0));
}

void CircleCorner(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    GrowingCircles(mask, width, height, p, edge, 0, height - 1, 1, 1.5L);
}

void DiamondOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int cx = width / 2, cy = height / 2;
    const TZelAspect aspect(width, height);
    const int n = edge == TZelEdge::Smooth ? MulDiv(p, RoundHalfEven(2.5L * aspect.Major), 100) / 2
                                           : MulDiv(p, aspect.Major, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k) {
        const int rx = RoundHalfEven(k * aspect.Fx), ry = RoundHalfEven(k * aspect.Fy);
        const std::uint8_t v = value(k);
        DrawMaskLine(mask, width, height, cx, cy + ry, cx - rx, cy, v);
        DrawMaskLine(mask, width, height, cx - rx, cy, cx, cy - ry, v);
        DrawMaskLine(mask, width, height, cx, cy - ry, cx + rx, cy, v);
        DrawMaskLine(mask, width, height, cx + rx, cy, cx, cy + ry, v);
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
            DrawMaskLine(mask, width, height, 0, height - 1, width - 1, height - k, value(k));
        else
            DrawMaskLine(mask, width, height, 0, height - 1, width + height - k, 0, value(k));
    }
}

}  // namespace zeleffect
