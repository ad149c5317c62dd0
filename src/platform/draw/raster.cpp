/*
 * Implements raster helpers: clamping 64-bit coordinates into ±kCoordinateLimit, and filling,
 * inverting or setting pixels only where they fall inside both the surface bounds and the device
 * clip. fill and invert report their own damage; paint, plot and invertPixel leave it to the
 * caller.
 */
#include "platform/draw/raster.h"

namespace plat::raster {
namespace {

// The XOR flips red, green and blue and the mask clears alpha; for example, 0xFF102030 becomes
// 0x00EFDFCF.
Pixel inverted(Pixel p) { return (p ^ 0x00FFFFFFu) & 0x00FFFFFFu; }

// A context without a surface has no visible pixels.
bool visible(const Dc& dc, int x, int y) {
    const Surface* s = dc.surface();
    return s && s->bounds().contains({x, y}) && dc.deviceClip().contains({x, y});
}

}  // namespace

// For example, 1<<40 becomes 1<<29.
int clamped(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -kCoordinateLimit, kCoordinateLimit)); }

Rect clampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return {clamped(left), clamped(top), clamped(right), clamped(bottom)};
}

Rect paint(Dc& dc, const Rect& device, Pixel p) {
    Surface* s = dc.surface();
    return forEachVisible(dc, device, [&](const Rect& part) {
        for (int y = part.top; y < part.bottom; ++y) std::fill_n(s->row(y) + part.left, part.width(), p);
    });
}

void fill(Dc& dc, const Rect& device, Pixel p) { dc.damage(paint(dc, device, p)); }

void invert(Dc& dc, const Rect& device) {
    Surface* s = dc.surface();
    const Rect touched = forEachVisible(dc, device, [&](const Rect& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = s->row(y);
            for (int x = part.left; x < part.right; ++x) row[x] = inverted(row[x]);
        }
    });
    // One damage report covers the bounding box of all inverted parts.
    dc.damage(touched);
}

void plot(Dc& dc, int x, int y, Pixel p) {
    if (visible(dc, x, y)) dc.surface()->row(y)[x] = p;
}

void invertPixel(Dc& dc, int x, int y) {
    if (!visible(dc, x, y)) return;
    Pixel& p = dc.surface()->row(y)[x];
    p = inverted(p);
}

}  // namespace plat::raster
