// Pixel-level helpers shared by the drawing code: visiting the visible parts of a device rectangle
// and filling or inverting them row by row.
#pragma once
#include <algorithm>
#include <cstdint>
#include "platform/draw/gdi.h"

namespace plat::raster {

// Drawing coordinates are held within ±kCoordinateLimit (far beyond any surface).
constexpr int kCoordinateLimit = 1 << 29;
int clamped(std::int64_t v);
Rect clampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

// Calls fn(part) for every part of the device rectangle that lies inside the context's clip and its
// surface; returns the bounding box of the parts visited.
template <class Fn>
Rect forEachVisible(const Dc& dc, const Rect& device, Fn&& fn) {
    const Surface* s = dc.surface();
    if (!s) return {};
    const Rect r = device.intersect(s->bounds());
    if (r.empty()) return {};
    Rect touched;
    for (const Rect& c : dc.deviceClip().rects()) {
        if (c.top >= r.bottom) break;
        const Rect part = c.intersect(r);
        if (part.empty()) continue;
        fn(part);
        touched = touched.unite(part);
    }
    return touched;
}

// Fills the visible part of a device rectangle with one pixel value; returns what it touched and
// leaves reporting the damage to the caller (shapes made of many rectangles report once).
Rect paint(Dc& dc, const Rect& device, Pixel p);
// paint() that reports the damage itself.
void fill(Dc& dc, const Rect& device, Pixel p);
// Inverts red, green and blue in the visible part of a device rectangle (alpha becomes 0).
void invert(Dc& dc, const Rect& device);
// Sets or inverts one device pixel when it is visible; the caller reports the damage.
void plot(Dc& dc, int x, int y, Pixel p);
void invertPixel(Dc& dc, int x, int y);

}  // namespace plat::raster
