/*
 * These tests check the rectangle-list Region type: its set operations, point tests, shape
 * builders and behaviour at extreme coordinates. Each test builds regions, checks them against
 * expected areas, points and equality, and usually checks the banded layout with expectBanded.
 * Building the same pixels in different orders must give equal regions, so equality depends on the
 * canonical banded form.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/region.h"

using namespace plat;

namespace {

long area(const Region& r) {
    long sum = 0;
    // Because banded rectangles never overlap, adding their areas gives the region's pixel count.
    // Each product is taken as long.
    for (const Rect& x : r.rects()) sum += long(x.width()) * x.height();
    return sum;
}

// Checks the banded invariants every region must keep: rectangles non-empty, bands ordered and
// disjoint, rectangles within a band ordered and not touching.
void expectBanded(const Region& r) {
    const auto& rects = r.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ASSERT_FALSE(rects[i].empty());
        if (i == 0) continue;
        const Rect& a = rects[i - 1];
        const Rect& b = rects[i];
        // Rectangles with the same top share a band, so they must share its bottom. They must also
        // leave a gap, because touching neighbours would have been merged.
        if (a.top == b.top) {
            EXPECT_EQ(a.bottom, b.bottom);
            EXPECT_LT(a.right, b.left);
        } else {
            EXPECT_LE(a.bottom, b.top);
        }
    }
}

}  // namespace

TEST(Region, CombineOperationsOnTwoOverlappingSquares) {
    const Region a(Rect{0, 0, 10, 10}), b(Rect{5, 5, 15, 15});
    struct Case {
        RegionOp op;
        long area;
        bool inOnlyA, inBoth, inOnlyB;
        RegionKind kind;
    };
    // The squares overlap in a 5 by 5 square. Or gives 100 + 100 − 25 = 175, Xor gives 175 − 25 =
    // 150, Diff gives 100 − 25 = 75, and Copy keeps all 100 pixels of the first square. One
    // rectangle is Simple; more are Complex.
    for (const Case& c : {Case{RegionOp::And, 25, false, true, false, RegionKind::Simple},
                          Case{RegionOp::Or, 175, true, true, true, RegionKind::Complex},
                          Case{RegionOp::Xor, 150, true, false, true, RegionKind::Complex},
                          Case{RegionOp::Diff, 75, true, false, false, RegionKind::Complex},
                          Case{RegionOp::Copy, 100, true, true, false, RegionKind::Simple}}) {
        const Region r = Region::combine(a, b, c.op);
        SCOPED_TRACE(int(c.op));
        expectBanded(r);
        EXPECT_EQ(area(r), c.area);
        EXPECT_EQ(r.contains({2, 2}), c.inOnlyA);
        EXPECT_EQ(r.contains({7, 7}), c.inBoth);
        EXPECT_EQ(r.contains({12, 12}), c.inOnlyB);
        EXPECT_EQ(r.kind(), c.kind);
    }
}

TEST(Region, SamePixelsGiveEqualRegionsWhateverTheOrderOfBuilding) {
    // The three pieces cover the 10 by 10 square exactly, so they must merge into the same single
    // rectangle.
    const Region pieces = Region::fromRects({{0, 0, 5, 10}, {5, 0, 10, 4}, {5, 4, 10, 10}});
    EXPECT_EQ(pieces, Region(Rect{0, 0, 10, 10}));

    Region grown(Rect{0, 0, 4, 4});
    // The gap from 4 to 8 is filled last, and the three strips must still join into one rectangle.
    grown |= Region(Rect{8, 0, 12, 4});
    grown |= Region(Rect{4, 0, 8, 4});
    EXPECT_EQ(grown, Region(Rect{0, 0, 12, 4}));

    Region hole(Rect{0, 0, 9, 9});
    hole -= Region(Rect{3, 3, 6, 6});
    hole |= Region(Rect{3, 3, 6, 6});
    EXPECT_EQ(hole, Region(Rect{0, 0, 9, 9}));
    // A region Xor itself leaves nothing.
    EXPECT_TRUE(Region::combine(hole, hole, RegionOp::Xor).empty());
}

TEST(Region, PointEdgesBoxOffsetAndIntersects) {
    Region r = Region::fromRects({{0, 0, 10, 10}, {20, 20, 30, 30}});
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_TRUE(r.contains({9, 9}));
    EXPECT_FALSE(r.contains({10, 5}));  // right and bottom edges are outside
    EXPECT_FALSE(r.contains({15, 15}));
    EXPECT_EQ(r.box(), (Rect{0, 0, 30, 30}));
    // The first rectangle overlaps at pixel 9,9. The second rectangle only touches the region's
    // edges and corners, so it does not intersect.
    EXPECT_TRUE(r.intersects({9, 9, 21, 21}));
    EXPECT_FALSE(r.intersects({10, 10, 20, 20}));
    // Shifting by 5,−5 moves the old corner 0,0 to 5,−5.
    r.offset(5, -5);
    EXPECT_TRUE(r.contains({5, -5}));
    EXPECT_FALSE(r.contains({0, 0}));
    EXPECT_EQ(Region().box(), Rect{});
    // A rectangle of zero width is empty and has kind Null.
    EXPECT_EQ(Region(Rect{5, 5, 5, 9}).kind(), RegionKind::Null);
}

// A frame 30 pixels square with a hole: its middle band holds two rectangles, and a band of three
// follows, so the point test must look past the first rectangle of a band.
TEST(Region, PointTestLooksAtEveryRectangleOfItsBand) {
    const Region r = Region::fromRects(
        {{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}, {0, 30, 4, 34}, {8, 30, 12, 34}, {16, 30, 20, 34}});
    ASSERT_EQ(r.rects().size(), 7u);
    struct Case {
        Point p;
        bool inside;
    };
    // 20,10 is the left edge of the band's second rectangle. 19,30 lies in the third rectangle of
    // the lower band, so the search must reach it. 20,31 and 17,34 lie on right and bottom edges,
    // which are outside.
    for (const Case& c : {Case{{5, 15}, true}, Case{{25, 15}, true}, Case{{20, 10}, true}, Case{{29, 19}, true},
                          Case{{15, 15}, false}, Case{{19, 15}, false}, Case{{30, 15}, false}, Case{{10, 12}, false},
                          Case{{10, 31}, true}, Case{{17, 33}, true}, Case{{19, 30}, true}, Case{{14, 31}, false},
                          Case{{20, 31}, false}, Case{{17, 34}, false}}) {
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Region, EllipseAndRoundRectStayInsideTheirBoundsAndCutTheCorners) {
    const Rect bounds{10, 20, 50, 40};
    const Region e = Region::ellipse(bounds);
    expectBanded(e);
    EXPECT_EQ(e.box(), bounds);
    EXPECT_TRUE(e.contains({30, 30}));
    // The corners of the 40 by 20 bounds are cut, including the bottom-right pixel 49,39.
    EXPECT_FALSE(e.contains({10, 20}));
    EXPECT_FALSE(e.contains({49, 39}));
    // Symmetric left to right and top to bottom.
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x)
            ASSERT_EQ(e.contains({x, y}), e.contains({bounds.left + bounds.right - 1 - x, y})) << x << "," << y;

    const Region rr = Region::roundRect(bounds, 10, 10);
    EXPECT_FALSE(rr.contains({10, 20}));
    EXPECT_TRUE(rr.contains({30, 20}));  // straight edges stay
    EXPECT_TRUE(rr.contains({10, 30}));
    // A round rectangle keeps more of the corners than the ellipse does, so it covers more pixels.
    EXPECT_GT(area(rr), area(e));
    // With zero radii no corner is cut, so the shape is the plain rectangle.
    EXPECT_EQ(Region::roundRect(bounds, 0, 0), Region(bounds));
    // Bounds of zero width give an empty ellipse.
    EXPECT_TRUE(Region::ellipse({5, 5, 5, 50}).empty());
}

TEST(Region, PolygonFillModes) {
    // A square traced twice around: alternate fill leaves it empty, winding fill keeps it.
    const std::vector<Point> twice = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Each point inside is circled twice. Its crossing count is even, so the alternate rule leaves
    // it out, while its winding number is 2, so the winding rule keeps it.
    EXPECT_TRUE(Region::polygon(twice, false).empty());
    EXPECT_EQ(Region::polygon(twice, true), Region(Rect{0, 0, 10, 10}));

    // A rectangle polygon covers exactly the rectangle's pixels.
    EXPECT_EQ(Region::polygon({{2, 3}, {8, 3}, {8, 9}, {2, 9}}, false), Region(Rect{2, 3, 8, 9}));

    const Region tri = Region::polygon({{0, 0}, {20, 0}, {0, 20}}, false);
    expectBanded(tri);
    EXPECT_TRUE(tri.contains({1, 1}));
    EXPECT_FALSE(tri.contains({15, 15}));
    // Two points enclose no area.
    EXPECT_TRUE(Region::polygon({{0, 0}, {5, 5}}, false).empty());
}

TEST(Region, AbsurdCoordinatesAreBoundedNotFatal) {
    // The bounds span about 4 × 10⁹, more than an int can hold, yet the ellipse must be built and
    // still contain the origin.
    const Region huge = Region::ellipse({-2000000000, -2000000000, 2000000000, 2000000000});
    EXPECT_TRUE(huge.contains({0, 0}));
    const Region poly = Region::polygon({{0, -2000000000}, {100, 2000000000}, {-100, 2000000000}}, true);
    EXPECT_TRUE(poly.contains({0, 0}));
}
