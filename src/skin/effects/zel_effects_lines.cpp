// Sweeps of straight lines: rows from the top, from the edges or from the middle, diagonal fronts,
// a growing plus sign and growing rectangles. Later lines overwrite earlier ones.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/SysUtils.h"
#include "skin/effects/zel_effect_families.h"
#include "skin/effects/zel_mask_draw.h"

namespace zeleffect {

namespace {

struct TZelPoint {
    int X, Y;
};

// Rows outside 0..height-1 are skipped, so LinesOut may ask for row cy + k = height; the offset is
// computed in 64 bits.
void FillRow(std::uint8_t* mask, int width, int height, int row, std::uint8_t value) {
    if (row >= 0 && row < height) std::memset(mask + (long long)row * width, value, std::size_t(width));
}

void Line(std::uint8_t* mask, int width, int height, TZelPoint from, TZelPoint to, std::uint8_t value) {
    DrawMaskLine(mask, width, height, from.X, from.Y, to.X, to.Y, value);
}

template <std::size_t N>
void ClosedOutline(std::uint8_t* mask, int width, int height, const TZelPoint (&points)[N],
                   std::uint8_t value) {
    for (std::size_t i = 0; i < N; ++i) Line(mask, width, height, points[i], points[(i + 1) % N], value);
}

// The lines of a Slide or Fade sweep: the axis with the larger extent advances one cell per line,
// the other follows until it has covered its own extent.
template <class DrawLine>
void MajorExtentLines(int extentX, int extentY, DrawLine draw) {
    // Example: extents 6 and 2 draw lines i = 0..6 with (x, y) = (0,0), (1,1), (2,2), (3,2) …
    // (6,2).
    for (int i = 0; i <= std::max(extentX, extentY); ++i) draw(std::min(i, extentX), std::min(i, extentY));
}

// Two soft fronts whose lines keep the mask's proportions, advanced by repeated addition.
void SmoothDiagonalFronts(std::uint8_t* mask, int width, int height, int p, bool outward) {
    // The k-th lines of both fronts are offset by about (k·fx, k·fy), where fx and fy scale the
    // shorter side so the longer one advances one cell per line. Inward, the fronts start at the
    // bottom-left and top-right corner cells and move toward the centre; outward, both start on
    // the diagonal from bottom-left to top-right and move toward the other two corners.
    const bool tall = width < height;
    const double fx = tall ? double(width) / height : 1.0;
    const double fy = tall ? 1.0 : double(height) / width;
    const int limit = tall ? height : width;
    // Example: a 30 × 40 grid has diagonal 50; at p = 40, d = 20 and s = 4, so the ramp steps down
    // by 2 per line and reaches 0 at k = 2d = 40, while the loop stops at last = min(40, 39) = 39.
    const int d = MulDiv(RoundHalfEven(GridDiagonal(width, height)), p, 100);
    const long double s = d == 0 ? 2.0L * p : 2.0L * p / d;
    const TZelSeries value = TZelSeries::Ramp(p, s / 2);
    double ax = 0.0, ay = 0.0;
    const int last = std::min(2 * d, limit - 1);
    for (int k = 0; k <= last; ++k) {
        const int rx = RoundHalfEven(ax), ry = RoundHalfEven(ay);
        if (outward) {
            Line(mask, width, height, {0, height - 1 - ry}, {width - rx, 0}, value(k));
            Line(mask, width, height, {rx, height - 1}, {width - 1, ry}, value(k));
        } else {
            Line(mask, width, height, {0, height - 1 - ry}, {rx, height - 1}, value(k));
            Line(mask, width, height, {width - rx, 0}, {width - 1, ry}, value(k));
        }
        ax += fx;
        ay += fy;
    }
}

}  // namespace

void FillFade(std::uint8_t* mask, int width, int height, int p) {
    // p = 0 leaves the mask cleared; otherwise every cell gets one value, e.g. p = 50 gives 127.5,
    // which rounds to the even 128.
    if (p == 0) return;
    std::memset(mask, RoundHalfEven(p / 100.0L * 255), std::size_t((long long)width * height));
}

void LinesDown(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    // Slide and Fade stop at row n = p% of height - 1, so p = 100 reaches the last row. The Smooth
    // ramp is 1.5 × height long and is cut at the last row: for height 20 at p = 50 it has n = 15
    // lines, falling from 255 at row 0 to 0 at row 15.
    const int n = edge == TZelEdge::Smooth ? MulDiv(RoundHalfEven(height * 1.5L), p, 100)
                                           : MulDiv(p, height - 1, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= std::min(n, height - 1); ++k) FillRow(mask, width, height, k, value(k));
}

void LinesIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    // Rows k from the top and height-1-k from the bottom share value(k); at p = 100 Slide reaches
    // row height / 2 from both ends, so every row is filled.
    const int n = edge == TZelEdge::Smooth ? MulDiv(RoundHalfEven(0.8L * height), p, 100)
                                           : MulDiv(p, height / 2, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= std::min(n, height / 2); ++k) {
        FillRow(mask, width, height, height - 1 - k, value(k));
        FillRow(mask, width, height, k, value(k));
    }
}

void LinesOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int cy = height / 2;
    const int n = edge == TZelEdge::Smooth ? MulDiv(RoundHalfEven(0.8L * height), p, 100)
                                           : MulDiv(p, height / 2, 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= std::min(n, cy); ++k) {
        FillRow(mask, width, height, cy - k, value(k));
        FillRow(mask, width, height, cy + k, value(k));
    }
}

void LinesDiagonal(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    // Slide and Fade: lines from the left edge (0, y) to the top edge (x, 0), with extents twice
    // the scaled size, so at p = 100 the last line runs from (0, 2(h-1)) to (2(w-1), 0) and passes
    // through the bottom-right corner.
    if (edge != TZelEdge::Smooth) {
        const std::uint8_t value = TZelSeries(edge, p, 0)(0);
        MajorExtentLines(2 * MulDiv(width - 1, p, 100), 2 * MulDiv(height - 1, p, 100), [&](int x, int y) {
            Line(mask, width, height, {0, y}, {x, 0}, value);
        });
        return;
    }
    // Smooth: n = p% of 2.5 × the diagonal, and each line moves by (k·Fx, k·Fy), so the front
    // keeps the mask's proportions.
    const TZelAspect aspect(width, height);
    const int n = MulDiv(p, RoundHalfEven(2.5L * GridDiagonal(width, height)), 100);
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k)
        Line(mask, width, height, {0, RoundHalfEven(k * aspect.Fy)}, {RoundHalfEven(k * aspect.Fx), 0}, value(k));
}

void LinesDiagonalIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    if (edge == TZelEdge::Smooth) return SmoothDiagonalFronts(mask, width, height, p, false);
    const std::uint8_t value = TZelSeries(edge, p, 0)(0);
    // Both sweeps grow from the bottom-left and top-right corners over at most ex by ey cells.
    const int ex = RoundHalfEven(p / 100.0L * (width - 1)), ey = RoundHalfEven(p / 100.0L * (height - 1));
    MajorExtentLines(ex, ey, [&](int x, int y) {
        Line(mask, width, height, {0, height - 1 - y}, {x, height - 1}, value);
    });
    MajorExtentLines(ex, ey, [&](int x, int y) {
        Line(mask, width, height, {width - 1 - x, 0}, {width - 1, y}, value);
    });
}

void LinesDiagonalOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    if (edge == TZelEdge::Smooth) return SmoothDiagonalFronts(mask, width, height, p, true);
    const std::uint8_t value = TZelSeries(edge, p, 0)(0);
    const int ex = RoundHalfEven(p / 100.0L * (width - 1)), ey = RoundHalfEven(p / 100.0L * (height - 1));
    // In both branches the two fronts start on the diagonal from the top-left to the bottom-right
    // corner and move toward the other two corners; the branches differ only in which front is
    // drawn first.
    if (ex > ey) {
        MajorExtentLines(ex, ey, [&](int x, int y) {
            Line(mask, width, height, {0, y}, {width - 1 - x, height - 1}, value);
        });
        MajorExtentLines(ex, ey, [&](int x, int y) {
            Line(mask, width, height, {x, 0}, {width, height - y}, value);
        });
    } else {
        MajorExtentLines(ex, ey, [&](int x, int y) {
            Line(mask, width, height, {x, 0}, {width - 1, height - 1 - y}, value);
        });
        MajorExtentLines(ex, ey, [&](int x, int y) {
            Line(mask, width, height, {0, y}, {width - 1 - x, height - 1}, value);
        });
    }
}

void CrossOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int cx = width / 2, cy = height / 2;
    if (edge != TZelEdge::Smooth) {
        const std::uint8_t value = TZelSeries(edge, p, 0)(0);
        // Example, 40 × 20 at p = 50: a = 40 and b = 20, so a vertical band of columns cx - 10..cx
        // + 10 spans rows cy ± 20 (clipped), and a horizontal band of rows cy - 5..cy + 5 spans
        // columns cx ± 40.
        const int a = MulDiv(p, 2 * width, 100), b = MulDiv(p, 2 * height, 100);
        for (int k = -(a / 4); k <= a / 4; ++k) Line(mask, width, height, {cx + k, cy - b}, {cx + k, cy + b}, value);
        for (int k = -(b / 4); k <= b / 4; ++k) Line(mask, width, height, {cx - a, cy + k}, {cx + a, cy + k}, value);
        return;
    }
    const TZelAspect aspect(width, height);
    // Smooth: nested plus outlines with n = p% of 2.5 × Major, halved; outline k has its arm ends
    // (k·Fx, k·Fy) from the centre and arms half that thick, traced through its twelve corners.
    const int n = MulDiv(p, RoundHalfEven(2.5L * aspect.Major), 100) / 2;
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k) {
        const int ax = RoundHalfEven(k * aspect.Fx), ay = RoundHalfEven(k * aspect.Fy);
        const int hx = ax / 2, hy = ay / 2;
        const TZelPoint plus[] = {{cx - hx, cy + ay}, {cx - hx, cy + hy}, {cx - ax, cy + hy}, {cx - ax, cy - hy},
                                  {cx - hx, cy - hy}, {cx - hx, cy - ay}, {cx + hx, cy - ay}, {cx + hx, cy - hy},
                                  {cx + ax, cy - hy}, {cx + ax, cy + hy}, {cx + hx, cy + hy}, {cx + hx, cy + ay}};
        ClosedOutline(mask, width, height, plus, value(k));
    }
}

void CrossIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    DrawInverted(CrossOut, mask, width, height, p, edge);
}

void RectOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    if (p == 0) return;
    const int cx = width / 2, cy = height / 2;
    const TZelAspect aspect(width, height);
    // Example, 40 × 20 Slide at p = 50: Major is 40, Fx 1 and Fy 0.5, so e = 20 and n = 10, and
    // the outermost rectangle reaches 10 cells left and right and 5 up and down from the centre.
    // Smooth draws over 1.6 × Major instead.
    const int e = edge == TZelEdge::Smooth ? MulDiv(p, RoundHalfEven(1.6L * aspect.Major), 100)
                                           : MulDiv(p, aspect.Major, 100);
    const int n = e / 2;
    const TZelSeries value(edge, p, n);
    for (int k = 0; k <= n; ++k) {
        const int rx = RoundHalfEven(k * aspect.Fx), ry = RoundHalfEven(k * aspect.Fy);
        const TZelPoint rect[] = {{cx - rx, cy + ry}, {cx - rx, cy - ry}, {cx + rx, cy - ry}, {cx + rx, cy + ry}};
        ClosedOutline(mask, width, height, rect, value(k));
    }
}

void RectIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge) {
    DrawInverted(RectOut, mask, width, height, p, edge);
}

}  // namespace zeleffect
