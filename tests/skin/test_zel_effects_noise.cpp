#include <gtest/gtest.h>

#include <algorithm>

#include "effect_mask_fixture.h"
#include "skin/effects/zel_effect_procs.h"

namespace {

long Shown(const TMaskRun& run, int value) { return std::count(run.Cells.begin(), run.Cells.end(), value); }

}  // namespace

TEST(ZelNoiseEffects, PatternDependsOnlyOnTheGridSize) {
    zeleffect::SetRandomSeed(12345);
    for (const char* name : {"Pixel", "Pixel fade", "Pixel line", "Stream"}) {
        SCOPED_TRACE(name);
        const TMaskRun first = RunMask(name, 127, 91, 30);
        // Other sizes in between must not change the pattern of this one.
        for (int w = 2; w < 8; ++w) RunMask(name, w, 5, 30);
        EXPECT_EQ(RunMask(name, 127, 91, 30).Cells, first.Cells);
        // A cell once shown stays shown.
        const TMaskRun later = RunMask(name, 127, 91, 31);
        for (std::size_t i = 0; i < first.Cells.size(); ++i)
            if (first.Cells[i]) {
                ASSERT_NE(later.Cells[i], 0) << i;
            }
    }
    // The program's shared sequence is left alone.
    EXPECT_EQ(zeleffect::RandomSeed(), 12345u);
}

TEST(ZelNoiseEffects, KnownCountsAndValues) {
    // 11557 cells: 30 % of them is 3467.1 cells.
    EXPECT_EQ(Shown(RunMask("Pixel", 127, 91, 30), 255), 3467);
    // Pixel fade writes p / 100 × 255 rounded half to even: 76.5 gives 76.
    EXPECT_EQ(Shown(RunMask("Pixel fade", 127, 91, 30), 76), 3467);

    // Pixel line shows columns up to p / 100 × (2W - 1) = 63.25, the leftmost at 2p % of 255.
    const TMaskRun line = RunMask("Pixel line", 127, 91, 25);
    const TMaskRun fade = RunMask("Pixel fade", 127, 91, 25);
    for (int y = 0; y < 91; ++y)
        for (int x = 0; x < 127; ++x) {
            if (x > 63) {
                ASSERT_EQ(line.At(x, y), 0);
            }
            if (x == 0) {
                ASSERT_EQ(line.At(x, y), fade.At(x, y) ? 128 : 0);
            }
        }

    // Plasma's cell (0, 0) lies on a zero plateau of its gradient: it follows 2p % of 255.
    EXPECT_EQ(RunMask("Plasma", 127, 91, 1).At(0, 0), 5);
    EXPECT_EQ(RunMask("Plasma", 127, 91, 50).At(0, 0), 255);
}

TEST(ZelNoiseEffects, StreamsFillColumnsFromTheTop) {
    for (int w : {1, 2, 17, 127}) {
        for (int p : {0, 10, 40, 70}) {
            const TMaskRun run = RunMask("Stream", w, 91, p);
            for (int x = 0; x < w; ++x)
                for (int y = 1; y < 91; ++y)
                    ASSERT_LE(run.At(x, y), run.At(x, y - 1)) << w << " p " << p << " " << x << "," << y;
        }
    }
    // A single column waits out its delay, then fills.
    EXPECT_EQ(Shown(RunMask("Stream", 1, 91, 0), 255), 0);
    EXPECT_GT(Shown(RunMask("Stream", 1, 91, 70), 255), 0);
}
