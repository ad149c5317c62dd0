// Lines, outlined and filled shapes, frames, inversions and the 3-D edge.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/draw/gdi.h"
#include "platform/draw/raster.h"
#include "platform/os/system_colors.h"

namespace plat {
namespace {

// Orders the edges so left <= right and top <= bottom; {10,5,2,8} becomes {2,5,10,8}. The outlined
// shapes normalize before converting to device coordinates.
Rect normalized(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

// Wider pens than this are taken as this wide.
constexpr int kMaxPenWidth = 1024;

// Null pens count as width 0, which every caller treats as "no outline". Any other width is
// clamped into 1..1024, so a zero or negative width still draws one pixel wide.
int penWidth(const Pen& pen) { return pen.style == PenStyle::Null ? 0 : std::clamp(pen.width, 1, kMaxPenWidth); }

// On/off run lengths of the dashed pens, in pixels along the line.
bool patternOn(PenStyle style, int step) {
    // step counts pixels from the start of the current segment, so the pattern restarts on every
    // segment. Dash is 18 on and 6 off; Dot is 3 on and 3 off. At step 20 a Dash is off, since 20
    // % 24 = 20 >= 18.
    switch (style) {
        case PenStyle::Dash: return step % 24 < 18;
        case PenStyle::Dot: return step % 6 < 3;
        default: return true;
    }
}

// Shortens a very long segment to the part that can be seen, so that absurd coordinates cannot
// keep the line loop busy; ordinary segments are left exact.
bool limitSegment(Point& a, Point& b, const Rect& box) {
    // Segments no longer than 65536 on both axes return unchanged, so their pixels are exactly
    // those of the unclipped line.
    constexpr int kExactLength = 1 << 16;
    if (std::abs(std::int64_t(b.x) - a.x) <= kExactLength && std::abs(std::int64_t(b.y) - a.y) <= kExactLength)
        return true;
    // Parametric clipping in double, so differences of extreme ints cannot overflow: a point is a
    // + t*(b-a) with t in [0,1], and each box edge demands p[i]*t <= q[i]. Example: a=(0,0),
    // b=(200000,0), box {0,0,100,100}: i=1 gives t1 = 100/200000, so b becomes (100,0).
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a.x) - box.left, double(box.right) - a.x, double(a.y) - box.top, double(box.bottom) - a.y};
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment is parallel to that edge: it is wholly outside when q < 0,
        // and otherwise that edge sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p is an entering edge and raises the start t0; a positive p is a leaving edge
        // and lowers the end t1.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // An empty t interval means the segment misses the box entirely, and the caller draws nothing.
    if (t0 > t1) return false;
    const Point from{int(std::lround(a.x + t0 * dx)), int(std::lround(a.y + t0 * dy))};
    const Point to{int(std::lround(a.x + t1 * dx)), int(std::lround(a.y + t1 * dy))};
    a = from;
    b = to;
    return true;
}

// Draws a segment in device coordinates, the end point left out; returns the damaged box.
Rect strokeSegment(Dc& dc, Point a, Point b, const Pen& pen) {
    const int width = penWidth(pen);
    // A null pen, the no-colour sentinel or a Dc without a surface draws nothing and reports an
    // empty damage box.
    if (width == 0 || pen.color == kNoColor || !dc.surface()) return {};
    // The clip box is grown by the pen width, so squares centred just outside the clip still paint
    // their visible part.
    if (!limitSegment(a, b, dc.deviceClip().box().inflate(width, width))) return {};
    const Pixel color = resolvePixel(pen.color);
    // All-octant Bresenham: dy is kept negative, and err = dx + dy decides on each step whether x,
    // y or both move.
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy, x = a.x, y = a.y;
    const int half = width / 2;
    // The loop stops on reaching b without plotting it, so a zero-length segment draws nothing and
    // chained lineTo calls never paint a shared vertex twice.
    for (int step = 0; x != b.x || y != b.y; ++step) {
        if (patternOn(pen.style, step)) {
            // Wider pens stamp a width-by-width square centred on the point: width 4 gives half =
            // 2 and covers x-2..x+1.
            if (width == 1)
                raster::plot(dc, x, y, color);
            else
                raster::paint(dc, Rect::fromSize(x - half, y - half, width, width), color);
        }
        // Example a=(0,0), b=(3,1): dx=3, dy=-1, err=2. The steps plot (0,0), (1,0) and (2,1); y
        // moves on the second step when e2 = 2 <= 3, and the loop ends at (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // A box around every stamped square at both ends, cut to the clip. It bounds the painted
    // pixels and may cover more than them.
    const Rect box{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + width - half,
                   std::max(a.y, b.y) + width - half};
    return box.intersect(dc.deviceClip().box());
}

// Paints each rectangle of a region already in device coordinates; returns the union of what
// raster::paint reports, or an empty Rect for an empty region.
Rect paintRegion(Dc& dc, const Region& device, Pixel p) {
    Rect touched;
    for (const Rect& r : device.rects()) touched = touched.unite(raster::paint(dc, r, p));
    return touched;
}

// A frame of the given thickness inside a device rectangle.
Rect paintFrame(Dc& dc, const Rect& r, int thickness, Pixel p) {
    // Capping by width and height keeps each bar inside the rectangle. The top and bottom bars
    // span the full width, and the sides fill only the rows between them.
    const int t = std::min({thickness, r.width(), r.height()});
    Rect touched;
    for (const Rect& side : {Rect{r.left, r.top, r.right, r.top + t}, Rect{r.left, r.bottom - t, r.right, r.bottom},
                             Rect{r.left, r.top + t, r.left + t, r.bottom - t},
                             Rect{r.right - t, r.top + t, r.right, r.bottom - t}})
        touched = touched.unite(raster::paint(dc, side, p));
    return touched;
}

// Fills a shape given as regions of its whole area and of its inside: the ring with the pen, the
// inside with the brush.
void paintShape(Dc& dc, const Region& outer, const Region& inner) {
    // Device-coordinate regions. With a pen, the brush fills only inner and the pen paints the
    // ring outer minus inner, over the fill; with width 0 the brush takes all of outer. Only the
    // pen's width and colour matter here, so dashed pens outline solid.
    Rect touched;
    if (dc.brush().style != BrushStyle::Null && dc.brush().color != kNoColor)
        touched = paintRegion(dc, penWidth(dc.pen()) ? inner : outer, resolvePixel(dc.brush().color));
    if (penWidth(dc.pen()) && dc.pen().color != kNoColor)
        touched = touched.unite(
            paintRegion(dc, Region::combine(outer, inner, RegionOp::Diff), resolvePixel(dc.pen().color)));
    dc.damage(touched);
}

}  // namespace

// Returns the previous pen position. Positions stay in logical coordinates and are converted only
// when drawn.
Point Dc::moveTo(Point p) { return std::exchange(penPos_, p); }

void Dc::lineTo(Point p) {
    // Both ends are converted on each call. The pen position moves even when nothing is drawn.
    damage(strokeSegment(*this, toDevice(penPos_), toDevice(p), pen_));
    penPos_ = p;
}

void Dc::polyline(const std::vector<Point>& pts) {
    // Fewer than two points draws nothing. The pen position is restored afterwards, so lineTo's
    // moves do not leak out.
    if (pts.size() < 2) return;
    const Point saved = penPos_;
    moveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i) lineTo(pts[i]);
    penPos_ = saved;
}

void Dc::polygon(const std::vector<Point>& pts) {
    if (pts.size() < 2) return;
    if (brush_.style != BrushStyle::Null && brush_.color != kNoColor) {
        // The fill goes first, so the outline lies over it. The region is built from logical
        // points and then moved by origin_ into device coordinates.
        Region area = Region::polygon(pts, false);
        area.offset(origin_.x, origin_.y);
        damage(paintRegion(*this, area, resolvePixel(brush_.color)));
    }
    std::vector<Point> closed = pts;
    // Closing by repeating the first point; a two-point polygon strokes the segment there and
    // back.
    closed.push_back(pts[0]);
    polyline(closed);
}

void Dc::rectangle(const Rect& r) {
    const Rect device = toDevice(normalized(r));
    const int w = penWidth(pen_);
    if (brush_.style != BrushStyle::Null && brush_.color != kNoColor)
        damage(raster::paint(*this, device.inflate(-w, -w), resolvePixel(brush_.color)));
    if (w == 0 || pen_.color == kNoColor || device.empty()) return;
    // Wide pens and solid pens get a filled frame w thick inside the rectangle; patterns apply
    // only at width 1.
    if (w > 1 || pen_.style == PenStyle::Solid) {
        damage(paintFrame(*this, device, w, resolvePixel(pen_.color)));
        return;
    }
    // Patterned one-pixel pens walk round the border.
    const Point corners[4] = {{device.left, device.top}, {device.right - 1, device.top},
                              {device.right - 1, device.bottom - 1}, {device.left, device.bottom - 1}};
    for (int i = 0; i < 4; ++i) damage(strokeSegment(*this, corners[i], corners[(i + 1) % 4], pen_));
}

void Dc::ellipse(const Rect& r) {
    const Rect device = toDevice(normalized(r));
    const int w = penWidth(pen_);
    // The ring between the full ellipse and the one shrunk by the pen width is the outline.
    paintShape(*this, Region::ellipse(device), Region::ellipse(device.inflate(-w, -w)));
}

void Dc::roundRect(const Rect& r, int ellipseWidth, int ellipseHeight) {
    const Rect device = toDevice(normalized(r));
    const int w = penWidth(pen_);
    const int cw = raster::clamped(ellipseWidth), ch = raster::clamped(ellipseHeight);
    // The inner corners shrink by twice the pen width so the ring stays about even; pen 2 turns
    // 20x20 corners into 16x16.
    paintShape(*this, Region::roundRect(device, cw, ch), Region::roundRect(device.inflate(-w, -w), cw - 2 * w, ch - 2 * w));
}

void Dc::fillRect(const Rect& r, ColorRef color) {
    // The rectangle is not normalized here; it goes to raster::fill as converted.
    if (color == kNoColor) return;
    raster::fill(*this, toDevice(r), resolvePixel(color));
}

void Dc::fillRegion(const Region& logical, ColorRef color) {
    if (color == kNoColor) return;
    // Works on a copy, so the caller's logical region is left unchanged.
    Region device = logical;
    device.offset(origin_.x, origin_.y);
    damage(paintRegion(*this, device, resolvePixel(color)));
}

void Dc::frameRect(const Rect& r, ColorRef color) {
    if (color == kNoColor || r.empty()) return;
    // A one-pixel frame; an empty logical rectangle draws nothing.
    damage(paintFrame(*this, toDevice(r), 1, resolvePixel(color)));
}

void Dc::invertRect(const Rect& r) { raster::invert(*this, toDevice(r)); }

void Dc::drawFocusRect(const Rect& r) {
    const Rect d = toDevice(r);
    if (d.empty()) return;
    // Every other pixel of the border, starting with the top-left corner; each pixel once, so that
    // drawing the same rectangle twice restores what was there.
    auto dot = [&](int x, int y) {
        // Parity is counted from the rectangle's own corner. A 3x3 rectangle inverts just its four
        // corners.
        if (((x - d.left) + (y - d.top)) % 2 == 0) raster::invertPixel(*this, x, y);
    };
    for (int x = d.left; x < d.right; ++x) {
        dot(x, d.top);
        // The skip tests keep a one-row or one-column rectangle from inverting a pixel twice,
        // which would cancel it.
        if (d.bottom - 1 > d.top) dot(x, d.bottom - 1);
    }
    for (int y = d.top + 1; y < d.bottom - 1; ++y) {
        dot(d.left, y);
        if (d.right - 1 > d.left) dot(d.right - 1, y);
    }
    damage(d.intersect(clip_.box()));
}

void Dc::drawEdge(const Rect& r, bool raised, bool soft) {
    using namespace color;
    // Top-left and bottom-right colours of the outer and the inner ring.
    int outerTl, outerBr, innerTl, innerBr;
    // Raised puts light colours top-left and dark ones bottom-right; sunken reverses this. soft
    // swaps the top-left colours of the two rings.
    if (raised) {
        outerTl = soft ? BtnHighlight : Light3d;
        outerBr = DkShadow3d;
        innerTl = soft ? Light3d : BtnHighlight;
        innerBr = BtnShadow;
    } else {
        outerTl = soft ? DkShadow3d : BtnShadow;
        outerBr = BtnHighlight;
        innerTl = soft ? BtnShadow : DkShadow3d;
        innerBr = Light3d;
    }
    Rect ring = toDevice(r);
    Rect touched;
    for (const auto& [tl, br] : {std::pair{outerTl, outerBr}, std::pair{innerTl, innerBr}}) {
        // Each ring is one pixel, inset by one from the last; once the rectangle is used up, the
        // inner ring is skipped.
        if (ring.empty()) break;
        // The bottom-right lines own the corners they share with the top-left ones.
        const Pixel light = resolvePixel(systemColor(tl)), dark = resolvePixel(systemColor(br));
        // The top row stops at right-1 and the left column runs top+1..bottom-1, so the corners
        // (right-1, top) and (left, bottom-1) are dark.
        touched = touched.unite(raster::paint(*this, {ring.left, ring.top, ring.right - 1, ring.top + 1}, light));
        touched = touched.unite(raster::paint(*this, {ring.left, ring.top + 1, ring.left + 1, ring.bottom - 1}, light));
        touched = touched.unite(raster::paint(*this, {ring.left, ring.bottom - 1, ring.right, ring.bottom}, dark));
        touched = touched.unite(raster::paint(*this, {ring.right - 1, ring.top, ring.right, ring.bottom - 1}, dark));
        ring = ring.inflate(-1, -1);
    }
    damage(touched);
}

}  // namespace plat
