/*
 * Turns shapes given as signed distance closures (negative inside, in pixels) into per-pixel
 * coverage and blends paint into bitmaps by it. Combinators such as unite and outline wrap shapes
 * in new closures, and Gradient supplies the colour at each pixel centre. Every fill and key walks
 * only the part of clip that lies inside the bitmap. The keying steps overwrite pixels with
 * magenta, so they have to run after the painting they trim.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace themepaint {

namespace {

// Rounds, then clamps to a channel: 255.6 rounds to 256 and becomes 255, and any negative result
// becomes 0.
int channel(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

double coverage(const Shape& shape, int x, int y) {
    // Four samples across the pixel smooth thin diagonal strokes better than one distance.
    double sum = 0;
    for (double dy : {0.25, 0.75})
        for (double dx : {0.25, 0.75}) sum += std::clamp(0.5 - shape(x + dx, y + dy) * 2.0, 0.0, 1.0);
    return sum / 4.0;
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}
Rgb lighter(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
zel::Pixel opaque(Rgb c) { return MakePixel(c.r, c.g, c.b, 255); }

Shape roundRect(double left, double top, double right, double bottom, double radius) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half-extents of the inner box whose corners are the arc centres.
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return [=](double x, double y) {
        const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        // Outside the inner box this is the Euclidean distance to it; inside, it is the larger
        // (least negative) axis distance. Subtracting radius rounds the corners.
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Shape roundTopRect(double left, double top, double right, double bottom, double radius) {
    // The lower half of a box twice as tall is square, so only the top corners show rounded.
    const Shape tall = roundRect(left, top, right, bottom + (bottom - top) + radius, radius);
    return [=](double x, double y) { return std::max(tall(x, y), y - bottom); };
}

Shape circle(double cx, double cy, double radius) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape segment(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0;
        const double len2 = dx * dx + dy * dy;
        // Projects the point onto the segment and clamps it to the ends. A zero-length segment
        // becomes a dot of the given width at (x0, y0).
        const double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2;
    };
}

Shape polygon(std::vector<std::pair<double, double>> points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [ax, ay] = points[i];
        const auto& [bx, by] = points[(i + 1) % points.size()];
        area += ax * by - bx * ay;
    }
    // The shoelace sum sets the winding sign, so edge distances are positive outside either way. A
    // zero area takes -1.
    const double sign = area > 0 ? 1.0 : -1.0;
    return [points = std::move(points), sign](double x, double y) {
        // With no usable edge the result stays -1e9, which covers every pixel.
        double d = -1e9;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& [ax, ay] = points[i];
            const auto& [bx, by] = points[(i + 1) % points.size()];
            const double len = std::hypot(bx - ax, by - ay);
            if (len == 0) continue;
            // Distance to the edge's line, positive on the outer side.
            d = std::max(d, sign * ((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / len);
        }
        return d;
    };
}

Shape unite(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape outline(Shape s, double width) {
    return [s = std::move(s), width](double x, double y) {
        const double d = s(x, y);
        // Inside only where -width < d < 0. For width 1, d = -0.5 gives -0.5 (inside), and d = -2
        // gives 1 (outside).
        return std::max(d, -d - width);
    };
}

Gradient::Gradient(std::initializer_list<Stop> stops, double from, double to, bool vertical)
    : stops_(stops), from_(from), to_(to), vertical_(vertical) {}

// A single stop: At returns it through the front test when t ≤ 0 and through the final back
// otherwise.
Gradient::Gradient(Rgb solid) : stops_{{0, solid}} {}

Rgb Gradient::At(double x, double y) const {
    const double v = vertical_ ? y : x;
    // If to does not exceed from, t is 0 and the first stop's colour results.
    const double t = to_ > from_ ? std::clamp((v - from_) / (to_ - from_), 0.0, 1.0) : 0.0;
    if (t <= stops_.front().at) return stops_.front().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const double span = stops_[i].at - stops_[i - 1].at;
            // Two stops at the same position give span 0 and the later stop's colour. For stops at
            // 0.44 and 0.5, t = 0.47 mixes the two halfway.
            return mix(stops_[i - 1].color, stops_[i].color, span > 0 ? (t - stops_[i - 1].at) / span : 1.0);
        }
    }
    return stops_.back().color;
}

namespace {

// Calls blend(pixel, paint colour, coverage × opacity) for every pixel of clip the shape touches.
template <typename Blend>
void paintCovered(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape, const Gradient& paint, double opacity,
                  Blend blend) {
    for (int y = std::max(clip.top, 0); y < std::min(clip.bottom, bmp.Height()); ++y) {
        zel::Pixel* row = bmp.ScanLine(y);
        for (int x = std::max(clip.left, 0); x < std::min(clip.right, bmp.Width()); ++x) {
            const double a = coverage(shape, x, y) * opacity;
            if (a > 0) row[x] = blend(row[x], paint.At(x + 0.5, y + 0.5), a);
        }
    }
}

// Reads red from bits 16–23, green from 8–15 and blue from 0–7; the alpha byte is dropped.
Rgb rgbOf(zel::Pixel p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }

}  // namespace

void fill(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape, const Gradient& paint, double opacity) {
    paintCovered(bmp, clip, shape, paint, opacity,
                 [](zel::Pixel under, Rgb color, double a) { return opaque(mix(rgbOf(under), color, a)); });
}

void fillOver(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape, const Gradient& paint, double opacity) {
    paintCovered(bmp, clip, shape, paint, opacity, [](zel::Pixel under, Rgb color, double a) {
        const double underAlpha = (under >> 24) / 255.0;
        // Layer-over alpha. For a = 0.5 over a fully transparent pixel, alpha is 0.5 and a / alpha
        // is 1, giving the pure paint colour at half alpha. Because paintCovered passes only a >
        // 0, alpha is never 0 here.
        const double alpha = a + underAlpha * (1 - a);
        // Straight (not premultiplied) colours: the layer's share of the result is a / alpha.
        const Rgb rgb = mix(rgbOf(under), color, a / alpha);
        return MakePixel(rgb.r, rgb.g, rgb.b, channel(alpha * 255));
    });
}

void fillRect(TZelBitmap& bmp, const plat::Rect& rect, Rgb color) { bmp.FillRect(rect, opaque(color)); }

void keyColour(TZelBitmap& bmp, const plat::Rect& clip, Rgb ground) {
    // The comparison includes alpha 255 and exact channels, so edge pixels blended toward the
    // ground stay unkeyed.
    const zel::Pixel exact = opaque(ground);
    for (int y = std::max(clip.top, 0); y < std::min(clip.bottom, bmp.Height()); ++y)
        for (int x = std::max(clip.left, 0); x < std::min(clip.right, bmp.Width()); ++x)
            if (bmp.GetPixel(x, y) == exact) bmp.SetPixel(x, y, opaque(kMagenta));
}

void keyOutside(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape) {
    for (int y = std::max(clip.top, 0); y < std::min(clip.bottom, bmp.Height()); ++y)
        for (int x = std::max(clip.left, 0); x < std::min(clip.right, bmp.Width()); ++x)
            if (coverage(shape, x, y) < 0.5) bmp.SetPixel(x, y, opaque(kMagenta));
}

}  // namespace themepaint
