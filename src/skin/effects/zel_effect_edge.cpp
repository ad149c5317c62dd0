/*
 * Implements the edge profiles, the grid aspect and the inversion that builds an In member from
 * its Out member; the family routines call these for every line they draw.
 */
#include "skin/effects/zel_effect_edge.h"

#include <algorithm>
#include <cmath>

#include "runtime/SysUtils.h"
#include "skin/effects/zel_effect_procs.h"

namespace zeleffect {

long double GridDiagonal(int width, int height) {
    return std::sqrt((long double)width * width + (long double)height * height);
}

TZelSeries::TZelSeries(TZelEdge edge, int p, int n)
    : TZelSeries(edge, p, n == 0 ? 2.0L * p : 2.0L * p / n) {}

TZelSeries TZelSeries::Ramp(int p, long double step) { return TZelSeries(TZelEdge::Smooth, p, step); }

std::uint8_t TZelSeries::operator()(int k) const {
    switch (edge_) {
        case TZelEdge::Slide: return 255;
        case TZelEdge::Fade: return std::uint8_t(FadeValue(p_));
        case TZelEdge::Smooth: break;
    }
    if (p_ == 100) return 255;
    // Smooth ramp, e.g. p = 50, n = 10: the step is 10, so k = 0 gives 100 → 255, k = 6 gives 40 →
    // 102 and k = 10 gives 0; lines past n go negative and clamp to 0. At p = 100 every line is
    // 255.
    return std::uint8_t(std::clamp(MulDiv(RoundHalfEven(2.0L * p_ - k * step_), 255, 100), 0, 255));
}

TZelAspect::TZelAspect(int width, int height) {
    if (width > height) {
        Major = width;
        Fx = 1;
        Fy = (long double)height / width;
    } else {
        Major = height;
        Fx = (long double)width / height;
        Fy = 1;
    }
}

void InvertMask(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    const long long cells = (long long)width * height;
    if (edge == TZelEdge::Smooth) {
        for (long long i = 0; i < cells; ++i) mask[i] = std::uint8_t(255 - mask[i]);
        return;
    }
    const std::uint8_t shown = TZelSeries(edge, p, 0)(0);
    // Cells the Out member touched become 0 (start image), and untouched ones take the value for
    // p, not for 100 - p.
    for (long long i = 0; i < cells; ++i) mask[i] = mask[i] ? 0 : shown;
}

void DrawInverted(TZelFamilyProc out, std::uint8_t* mask, int width, int height, int p,
                  TZelEdge edge) {
    if (p == 0) return;
    out(mask, width, height, 100 - p, edge);
    InvertMask(mask, width, height, p, edge);
}

}  // namespace zeleffect
