#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

#include "effect_mask_fixture.h"
#include "skin/effects/zel_mask_draw.h"

namespace {

struct TGeometryCase {
    const char* Name;
    int Width, Height, P;
    std::function<int(int x, int y)> Expected;
};

bool InCross25(int x, int y) { return (x >= 47 && x <= 79) || (y >= 34 && y <= 56); }

}  // namespace

TEST(ZelLineEffects, KnownGeometry) {
    const TGeometryCase cases[] = {
        // Fade rounds p / 100 × 255 half to even; the fade value of the line members rounds away.
        {"Fade", 5, 3, 30, [](int, int) { return 76; }},
        {"FadeDown", 127, 91, 30, [](int, int y) { return y <= 27 ? 77 : 0; }},
        {"FadeDown", 127, 91, 50, [](int, int y) { return y <= 45 ? 128 : 0; }},
        {"SmoothDown", 127, 91, 1, [](int, int y) { return y == 0 ? 5 : 0; }},
        {"SlideIn", 5, 9, 50, [](int, int y) { return y <= 2 || y >= 6 ? 255 : 0; }},
        {"FadeOut", 4, 9, 50, [](int, int y) { return y >= 2 && y <= 6 ? 128 : 0; }},
        {"SlideDiagonal", 11, 11, 50, [](int x, int y) { return x + y <= 10 ? 255 : 0; }},
        {"SlideRectOut", 9, 9, 50, [](int x, int y) { return std::abs(x - 4) <= 2 && std::abs(y - 4) <= 2 ? 255 : 0; }},
        // The bars overshoot the mask and are clipped.
        {"FadeCrossOut", 127, 91, 25, [](int x, int y) { return InCross25(x, y) ? 64 : 0; }},
        {"SlideCrossIn", 127, 91, 75, [](int x, int y) { return InCross25(x, y) ? 0 : 255; }},
    };
    for (const TGeometryCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " p " + std::to_string(c.P));
        const TMaskRun run = RunMask(c.Name, c.Width, c.Height, c.P);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) ASSERT_EQ(run.At(x, y), c.Expected(x, y)) << x << "," << y;
    }
}

TEST(ZelLineEffects, SmoothRampsFallFromTheFront) {
    // At 50 the ramp of SmoothDown runs from 255 on the top row to 0 at row 0.75 × H.
    const TMaskRun down = RunMask("SmoothDown", 127, 91, 50);
    EXPECT_EQ(down.At(0, 0), 255);
    EXPECT_EQ(down.At(126, 34), 128);
    EXPECT_EQ(down.At(0, 68), 0);
    for (int y = 1; y < 91; ++y) EXPECT_LE(down.At(0, y), down.At(0, y - 1));

    // On a square grid the front from the bottom-left corner is a 45° line.
    const TMaskRun in = RunMask("SmoothDiagonalIn", 20, 20, 50);
    EXPECT_EQ(in.At(0, 19), 255);
    for (int y = 1; y + 1 < 20; ++y)
        for (int x = 0; x < y; ++x) ASSERT_EQ(in.At(x, y), in.At(x + 1, y + 1)) << x << "," << y;

    // The In members are their Out members played backwards, every cell complemented.
    const TMaskRun rectIn = RunMask("SmoothRectIn", 30, 17, 40), rectOut = RunMask("SmoothRectOut", 30, 17, 60);
    for (std::size_t i = 0; i < rectIn.Cells.size(); ++i) ASSERT_EQ(rectIn.Cells[i], 255 - rectOut.Cells[i]);
}

TEST(ZelMaskLine, ClippedWalkWritesTheCellsOfTheWholeWalk) {
    std::mt19937 random(7);
    auto coordinate = [&] { return int(random() % 401) - 200; };
    for (int i = 0; i < 20000; ++i) {
        const int w = 1 + int(random() % 30), h = 1 + int(random() % 30);
        const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
        std::vector<std::uint8_t> whole(std::size_t(w * h)), clipped(std::size_t(w * h));
        zeleffect::DrawMaskLine(whole.data(), w, h, x1, y1, x2, y2, 9);
        zeleffect::DrawMaskLineClipped(clipped.data(), w, h, x1, y1, x2, y2, 9);
        ASSERT_EQ(whole, clipped) << w << "x" << h << " (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
    }
}
