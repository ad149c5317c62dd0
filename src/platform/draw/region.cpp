// Regions are kept in a canonical banded form: rows of equal top and bottom (bands), each band's
// rectangles sorted, disjoint and not touching, and no two touching bands with the same spans. Two
// regions covering the same pixels therefore hold the same rectangles, which makes == meaningful.
#include "platform/draw/region.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {
namespace {

struct Span {
    int left, right;
    friend bool operator==(const Span&, const Span&) = default;
};
using Spans = std::vector<Span>;

// Shapes built row by row are limited to this many pixels from the origin, so that absurd
// coordinates cost bounded time and memory instead of hanging.
constexpr int kShapeLimit = 1 << 15;

// Appends bands in top-to-bottom order, merging a band into the previous one when they touch and
// have the same spans.
class BandWriter {
public:
    void add(int top, int bottom, const Spans& spans) {
        if (spans.empty() || bottom <= top) return;
        if (lastBottom_ == top && lastSpans_ == spans) {
            for (std::size_t i = lastStart_; i < rects_.size(); ++i) rects_[i].bottom = bottom;
            lastBottom_ = bottom;
            return;
        }
        lastStart_ = rects_.size();
        for (const Span& s : spans) rects_.push_back({s.left, top, s.right, bottom});
        lastBottom_ = bottom;
        lastSpans_ = spans;
    }
    std::vector<Rect> take() { return std::move(rects_); }

private:
    std::vector<Rect> rects_;
    std::size_t lastStart_ = 0;
    int lastBottom_ = 0;
    Spans lastSpans_;
};

// A read-only view of one band of a region's rectangle list.
struct BandView {
    int top = 0, bottom = 0;
    std::size_t begin = 0, end = 0;
};

std::vector<BandView> bandsOf(const std::vector<Rect>& rects) {
    std::vector<BandView> bands;
    for (std::size_t i = 0; i < rects.size();) {
        std::size_t j = i;
        while (j < rects.size() && rects[j].top == rects[i].top) ++j;
        bands.push_back({rects[i].top, rects[i].bottom, i, j});
        i = j;
    }
    return bands;
}

bool applyOp(RegionOp op, bool inA, bool inB) {
    switch (op) {
        case RegionOp::And: return inA && inB;
        case RegionOp::Or: return inA || inB;
        case RegionOp::Xor: return inA != inB;
        case RegionOp::Diff: return inA && !inB;
        case RegionOp::Copy: return inA;
    }
    return false;
}

// Combines two sorted span lists with a boolean operation, producing merged spans.
Spans combineSpans(const std::vector<Rect>& ra, const BandView* a, const std::vector<Rect>& rb, const BandView* b,
                   RegionOp op) {
    std::vector<int> edges;
    if (a)
        for (std::size_t i = a->begin; i < a->end; ++i) edges.insert(edges.end(), {ra[i].left, ra[i].right});
    if (b)
        for (std::size_t i = b->begin; i < b->end; ++i) edges.insert(edges.end(), {rb[i].left, rb[i].right});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    Spans out;
    std::size_t ia = a ? a->begin : 0, ib = b ? b->begin : 0;
    const std::size_t ea = a ? a->end : 0, eb = b ? b->end : 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const int x0 = edges[k], x1 = edges[k + 1];
        while (ia < ea && ra[ia].right <= x0) ++ia;
        while (ib < eb && rb[ib].right <= x0) ++ib;
        const bool inA = ia < ea && ra[ia].left <= x0;
        const bool inB = ib < eb && rb[ib].left <= x0;
        if (!applyOp(op, inA, inB)) continue;
        if (!out.empty() && out.back().right == x0)
            out.back().right = x1;
        else
            out.push_back({x0, x1});
    }
    return out;
}

// Sorts spans and merges the overlapping or touching ones.
void normalizeSpans(Spans& spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& l, const Span& r) { return l.left < r.left; });
    Spans merged;
    for (const Span& s : spans) {
        if (s.right <= s.left) continue;
        if (!merged.empty() && s.left <= merged.back().right)
            merged.back().right = std::max(merged.back().right, s.right);
        else
            merged.push_back(s);
    }
    spans = std::move(merged);
}

// Builds a region from one span list per pixel row, rows [top, top + rows.size()).
std::vector<Rect> fromRows(int top, const std::vector<Spans>& rows) {
    BandWriter writer;
    for (std::size_t i = 0; i < rows.size(); ++i) writer.add(top + int(i), top + int(i) + 1, rows[i]);
    return writer.take();
}

// Rows of a rectangle whose corners are quarter ellipses of the given size (the whole ellipse when
// the corner size equals the rectangle's size).
std::vector<Rect> roundedRows(const Rect& bounds, double cornerWidth, double cornerHeight) {
    const Rect b = bounds.intersect({-kShapeLimit, -kShapeLimit, kShapeLimit, kShapeLimit});
    if (b.empty()) return {};
    // Sizes in double: the bounds may span more than an int can hold.
    const double rx = std::clamp(cornerWidth, 0.0, double(bounds.right) - bounds.left) / 2.0;
    const double ry = std::clamp(cornerHeight, 0.0, double(bounds.bottom) - bounds.top) / 2.0;
    std::vector<Spans> rows;
    rows.reserve(std::size_t(b.height()));
    for (int y = b.top; y < b.bottom; ++y) {
        const double yc = y + 0.5;
        double dy = 0;
        if (yc < bounds.top + ry)
            dy = bounds.top + ry - yc;
        else if (yc > bounds.bottom - ry)
            dy = yc - (bounds.bottom - ry);
        double inset = 0;
        if (dy > 0 && ry > 0) {
            const double t = std::min(1.0, dy / ry);
            inset = std::round(rx - rx * std::sqrt(1.0 - t * t));
        }
        Spans row;
        const int left = int(std::max(double(bounds.left) + inset, double(b.left)));
        const int right = int(std::min(double(bounds.right) - inset, double(b.right)));
        if (left < right) row.push_back({left, right});
        rows.push_back(std::move(row));
    }
    return fromRows(b.top, rows);
}

// Union by halving keeps many rectangles close to n log n.
Region unionOf(const std::vector<Rect>& rects, std::size_t begin, std::size_t end) {
    if (end - begin == 1) return Region(rects[begin]);
    const std::size_t mid = begin + (end - begin) / 2;
    return Region::combine(unionOf(rects, begin, mid), unionOf(rects, mid, end), RegionOp::Or);
}

}  // namespace

Region::Region(const Rect& r) {
    if (!r.empty()) rects_.push_back(r);
}

Region Region::combine(const Region& a, const Region& b, RegionOp op) {
    if (op == RegionOp::Copy) return a;
    const std::vector<Rect>& ra = a.rects_;
    const std::vector<Rect>& rb = b.rects_;
    // Quick answers that keep the common cases cheap.
    if (op == RegionOp::And && (ra.empty() || rb.empty())) return {};
    if ((op == RegionOp::Or || op == RegionOp::Xor) && rb.empty()) return a;
    if ((op == RegionOp::Or || op == RegionOp::Xor) && ra.empty()) return b;
    if (op == RegionOp::Diff && (ra.empty() || rb.empty())) return a;

    const std::vector<BandView> bandsA = bandsOf(ra), bandsB = bandsOf(rb);
    std::vector<int> ys;
    for (const BandView& v : bandsA) ys.insert(ys.end(), {v.top, v.bottom});
    for (const BandView& v : bandsB) ys.insert(ys.end(), {v.top, v.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    BandWriter writer;
    std::size_t ia = 0, ib = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const int y0 = ys[k], y1 = ys[k + 1];
        while (ia < bandsA.size() && bandsA[ia].bottom <= y0) ++ia;
        while (ib < bandsB.size() && bandsB[ib].bottom <= y0) ++ib;
        const BandView* va = ia < bandsA.size() && bandsA[ia].top <= y0 ? &bandsA[ia] : nullptr;
        const BandView* vb = ib < bandsB.size() && bandsB[ib].top <= y0 ? &bandsB[ib] : nullptr;
        if (!va && !vb) continue;
        writer.add(y0, y1, combineSpans(ra, va, rb, vb, op));
    }
    Region result;
    result.rects_ = writer.take();
    return result;
}

Region Region::fromRects(const std::vector<Rect>& rects) {
    std::vector<Rect> nonEmpty;
    for (const Rect& r : rects)
        if (!r.empty()) nonEmpty.push_back(r);
    return nonEmpty.empty() ? Region() : unionOf(nonEmpty, 0, nonEmpty.size());
}

Region Region::ellipse(const Rect& bounds) {
    Region result;
    result.rects_ = roundedRows(bounds, double(bounds.right) - bounds.left, double(bounds.bottom) - bounds.top);
    return result;
}

Region Region::roundRect(const Rect& bounds, int ellipseWidth, int ellipseHeight) {
    Region result;
    result.rects_ = roundedRows(bounds, ellipseWidth, ellipseHeight);
    return result;
}

Region Region::polygon(const std::vector<Point>& points, bool winding) {
    Region result;
    if (points.size() < 3) return result;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, -kShapeLimit);
    bottom = std::min(bottom, kShapeLimit);
    if (top >= bottom) return result;

    struct Crossing {
        double x;
        int direction;
    };
    std::vector<Spans> rows;
    rows.reserve(std::size_t(bottom - top));
    std::vector<Crossing> crossings;
    for (int y = top; y < bottom; ++y) {
        // A pixel belongs to the polygon when its centre does.
        const double yc = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& p0 = points[i];
            const Point& p1 = points[(i + 1) % points.size()];
            if (p0.y == p1.y) continue;
            const bool down = p0.y < p1.y;
            const double ya = down ? p0.y : p1.y, yb = down ? p1.y : p0.y;
            if (yc < ya || yc >= yb) continue;
            const double x = p0.x + (yc - p0.y) * (double(p1.x) - p0.x) / (double(p1.y) - p0.y);
            crossings.push_back({x, down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        Spans row;
        int count = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            count += winding ? crossings[i].direction : 1;
            const bool inside = winding ? count != 0 : (count % 2) != 0;
            if (!inside) continue;
            const double l = std::clamp(crossings[i].x, double(-kShapeLimit), double(kShapeLimit));
            const double r = std::clamp(crossings[i + 1].x, double(-kShapeLimit), double(kShapeLimit));
            row.push_back({int(std::ceil(l - 0.5)), int(std::ceil(r - 0.5))});
        }
        normalizeSpans(row);
        rows.push_back(std::move(row));
    }
    result.rects_ = fromRows(top, rows);
    return result;
}

void Region::offset(int dx, int dy) {
    for (Rect& r : rects_) r = r.offset(dx, dy);
}

bool Region::contains(Point p) const {
    for (const Rect& r : rects_) {
        if (r.top > p.y) break;
        if (r.contains(p)) return true;
    }
    return false;
}

bool Region::intersects(const Rect& r) const {
    if (r.empty()) return false;
    for (const Rect& own : rects_) {
        if (own.top >= r.bottom) break;
        if (!own.intersect(r).empty()) return true;
    }
    return false;
}

Rect Region::box() const {
    Rect b;
    for (const Rect& r : rects_) b = b.unite(r);
    return b;
}

RegionKind Region::kind() const {
    if (rects_.empty()) return RegionKind::Null;
    return rects_.size() == 1 ? RegionKind::Simple : RegionKind::Complex;
}

}  // namespace plat
