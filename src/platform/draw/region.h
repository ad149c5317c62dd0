// Regions: sets of pixels made of rectangles, used for window shapes, update areas and clipping.
#pragma once
#include <vector>
#include "platform/types.h"

namespace plat {

enum class RegionOp { And, Or, Xor, Diff, Copy };
enum class RegionKind { Null, Simple, Complex };  // empty, one rectangle, several rectangles

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r);
    static Region fromRects(const std::vector<Rect>& rects);  // union of the rectangles
    static Region ellipse(const Rect& bounds);
    static Region roundRect(const Rect& bounds, int ellipseWidth, int ellipseHeight);
    static Region polygon(const std::vector<Point>& points, bool winding);  // false: alternate fill

    // Combines a and b by op into a new region (Copy takes a).
    static Region combine(const Region& a, const Region& b, RegionOp op);
    Region& operator|=(const Region& o) { return *this = combine(*this, o, RegionOp::Or); }
    Region& operator&=(const Region& o) { return *this = combine(*this, o, RegionOp::And); }
    Region& operator-=(const Region& o) { return *this = combine(*this, o, RegionOp::Diff); }
    Region& operator^=(const Region& o) { return *this = combine(*this, o, RegionOp::Xor); }

    void offset(int dx, int dy);
    bool contains(Point p) const;
    bool intersects(const Rect& r) const;
    Rect box() const;  // bounding box; empty rectangle for an empty region
    bool empty() const { return rects_.empty(); }
    RegionKind kind() const;
    // Disjoint rectangles in y-x banded order (rows top to bottom, left to right within a band).
    const std::vector<Rect>& rects() const { return rects_; }

    friend bool operator==(const Region& a, const Region& b) { return a.rects_ == b.rects_; }

private:
    std::vector<Rect> rects_;
};

}  // namespace plat
