#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "effect_mask_fixture.h"

namespace {

struct TGeometryCase {
    const char* Name;
    int Width, Height, P;
    std::function<int(int x, int y)> Expected;
};

int L1(int x, int y, int cx, int cy) { return std::abs(x - cx) + std::abs(y - cy); }

}  // namespace

TEST(ZelShapeEffects, KnownGeometry) {
    const TGeometryCase cases[] = {
        // Radius 0 is the centre cell and its left and right neighbours, drawn already at 0.
        {"CircleSlideOut", 127, 91, 0, [](int x, int y) { return y == 45 && x >= 62 && x <= 64 ? 255 : 0; }},
        // A series of one circle: n = 0 takes the whole ramp 2p as its step.
        {"CircleSmooth", 2, 2, 1, [](int, int y) { return y == 1 ? 5 : 0; }},
        {"DiamondSlideOut", 21, 21, 50, [](int x, int y) { return L1(x, y, 10, 10) <= 11 ? 255 : 0; }},
        {"DiamondFadeIn", 21, 21, 50, [](int x, int y) { return L1(x, y, 10, 10) <= 11 ? 0 : 128; }},
        // The clock hand pivoting on the bottom-left cell has swept half way, to the diagonal.
        {"RotateSlide", 10, 10, 50, [](int x, int y) { return y >= 1 && x + y >= 9 ? 255 : 0; }},
    };
    for (const TGeometryCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " p " + std::to_string(c.P));
        const TMaskRun run = RunMask(c.Name, c.Width, c.Height, c.P);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) ASSERT_EQ(run.At(x, y), c.Expected(x, y)) << x << "," << y;
    }
}

TEST(ZelShapeEffects, CirclesFillWithoutGaps) {
    // At 50 the rings 0..39 around the centre: a solid disc, give or take the ring's width.
    const TMaskRun out = RunMask("CircleSlideOut", 127, 91, 50);
    const TMaskRun fade = RunMask("CircleFadeOut", 127, 91, 50);
    for (int y = 0; y < 91; ++y)
        for (int x = 0; x < 127; ++x) {
            const double distance = std::hypot(x - 63, y - 45);
            if (distance <= 38) {
                ASSERT_EQ(out.At(x, y), 255) << x << "," << y;
            }
            if (distance >= 41) {
                ASSERT_EQ(out.At(x, y), 0) << x << "," << y;
            }
            ASSERT_EQ(fade.At(x, y), out.At(x, y) ? 128 : 0);
        }
    // The corner circles grow from the bottom-left cell.
    const TMaskRun corner = RunMask("CircleSlide", 127, 91, 50);
    EXPECT_EQ(corner.At(0, 90), 255);
    EXPECT_EQ(corner.At(60, 90), 255);
    EXPECT_EQ(corner.At(0, 0), 0);
    EXPECT_EQ(corner.At(126, 90), 0);
}
