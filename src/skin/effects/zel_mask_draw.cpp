#include "skin/effects/zel_mask_draw.h"

#include <algorithm>
#include <cstdlib>

namespace zeleffect {

namespace {

// The line walk adds an axis's extent to its error every step and moves one cell each time the
// error passes the number of steps n, so the moves after i steps have a closed form.
long long MovesAfter(long long step, long long extent, long long n) {
    const long long error = step * extent;
    return error == 0 ? 0 : (error - 1) / n;
}

// The first step of the walk (0..n + 1) after which an axis has moved at least `moves` cells, or
// n + 2 when it never does.
long long FirstStepWithMoves(long long moves, long long extent, long long n) {
    if (moves <= 0) return 0;
    if (extent == 0) return n + 2;
    return std::min(n + 2, (moves * n + 1 + extent - 1) / extent);
}

// The steps [begin, end) of the walk at which one coordinate lies in [0, size).
struct StepRun {
    long long begin, end;
};

StepRun InsideRun(int start, int direction, long long extent, long long n, int size) {
    if (direction > 0)
        return {FirstStepWithMoves(-(long long)start, extent, n),
                FirstStepWithMoves((long long)size - start, extent, n)};
    return {FirstStepWithMoves((long long)start - size + 1, extent, n),
            FirstStepWithMoves((long long)start + 1, extent, n)};
}

}  // namespace

void DrawMaskLineClipped(std::uint8_t* mask, int width, int height, int x1, int y1, int x2, int y2,
                         std::uint8_t value) {
    if (width <= 0 || height <= 0) return;
    const long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long n = std::max(adx, ady);
    if (n == 0) {
        if (x1 >= 0 && x1 < width && y1 >= 0 && y1 < height) mask[y1 * width + x1] = value;
        return;
    }
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    const StepRun xs = InsideRun(x1, sx, adx, n, width);
    const StepRun ys = InsideRun(y1, sy, ady, n, height);
    const long long begin = std::max(xs.begin, ys.begin), end = std::min(xs.end, ys.end);
    if (begin >= end) return;

    // The walk writes its start; its first step moves nothing, and from the second on the axis with
    // the larger extent moves every step, so every later step writes a cell.
    if (begin == 0) mask[(long long)y1 * width + x1] = value;
    const long long first = std::max(begin, 2LL);
    if (first >= end) return;
    const long long mx = MovesAfter(first - 1, adx, n), my = MovesAfter(first - 1, ady, n);
    long long x = x1 + sx * mx, y = y1 + sy * my;
    long long ex = (first - 1) * adx - mx * n, ey = (first - 1) * ady - my * n;
    for (long long step = first; step < end; ++step) {
        ex += adx;
        const long long jx = ex > n;
        ex -= jx * n;
        x += jx * sx;
        ey += ady;
        const long long jy = ey > n;
        ey -= jy * n;
        y += jy * sy;
        mask[y * width + x] = value;
    }
}

void DrawMaskCircle(std::uint8_t* mask, int width, int height, int centreX, int centreY, int radius,
                    std::uint8_t value) {
    if (width <= 0 || height <= 0 || radius < 0) return;
    // Every written cell lies between r - 1/2 and r + 3/2 from the centre: a circle whose ring
    // misses the mask is skipped whole.
    auto square = [](long long v) { return v * v; };
    const long long nearX = std::clamp(centreX, 0, width - 1) - (long long)centreX;
    const long long nearY = std::clamp(centreY, 0, height - 1) - (long long)centreY;
    const long long farX = std::max(std::llabs(centreX), std::llabs((long long)width - 1 - centreX));
    const long long farY = std::max(std::llabs(centreY), std::llabs((long long)height - 1 - centreY));
    if (square(radius + 2) < square(nearX) + square(nearY)) return;
    if (radius >= 1 && square(radius - 1) > square(farX) + square(farY)) return;

    auto row = [&](long long y, long long a, long long b) {
        if (y < 0 || y >= height) return;
        std::uint8_t* line = mask + y * width;
        auto put = [&](long long column) {
            if (column >= 0 && column < width) line[column] = value;
        };
        put(centreX - b);
        put(centreX - a);
        put(centreX + a);
        put(centreX + b);
    };
    auto outline = [&](int x, int y) {
        row((long long)centreY + y, x, x + 1LL);
        row((long long)centreY - y, x, x + 1LL);
        row((long long)centreY + x, y, y + 1LL);
        row((long long)centreY - x, y, y + 1LL);
    };
    int x = 0, y = radius, d = 3 - 2 * radius;
    while (x < y) {
        outline(x, y);
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
    if (x == y) outline(x, y);
}

}  // namespace zeleffect
