// What every built-in mask effect owes the engine, whatever its geometry: nothing drawn before the
// transition starts, the whole final image at its end, and no write outside the grid, on grids of
// every shape down to a single cell.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effect_mask_fixture.h"

namespace {

// These draw their first ring or stream head already at progress 0.
const std::set<std::string> kDrawAtStart = {"CircleSlideOut", "CircleSlideIn", "CircleSlide", "Stream"};

constexpr int kSizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {2, 3}, {8, 5}, {9, 6}, {5, 9}, {127, 91}, {91, 127}, {33, 200}};

}  // namespace

TEST(ZelEffectMasks, StartEndAndBoundsOnEveryGridShape) {
    for (const TZelEffectEntry& effect : zeleffect::BuiltinEffects()) {
        if (effect.Kind != 0) continue;
        for (const auto& size : kSizes) {
            const int w = size[0], h = size[1];
            SCOPED_TRACE(std::string(effect.Name) + " " + std::to_string(w) + "x" + std::to_string(h));
            for (int p : {0, 1, 13, 50, 87, 99, 100}) {
                const TMaskRun run = RunMask(effect.Mask, w, h, p);
                EXPECT_TRUE(run.GuardsIntact) << "p " << p;
                if (p == 0 && !kDrawAtStart.count(effect.Name)) {
                    EXPECT_TRUE(run.All(0));
                }
                if (p == 100) {
                    EXPECT_TRUE(run.All(255));
                }
            }
        }
    }
}

TEST(ZelEffectMasks, RegistrationTable) {
    const auto effects = zeleffect::BuiltinEffects();
    ASSERT_EQ(effects.size(), 58u);
    EXPECT_STREQ(effects.front().Name, "SmoothDiagonal");
    EXPECT_STREQ(effects[20].Name, "Fade");
    EXPECT_STREQ(effects[32].Name, "Pixel fade");
    EXPECT_STREQ(effects[53].Name, "Plasma");
    EXPECT_STREQ(effects.back().Name, "Push");
    int kinds[3] = {};
    std::set<std::string> names;
    std::set<const void*> procs;
    for (const TZelEffectEntry& e : effects) {
        ASSERT_LT(e.Kind, 3);
        ++kinds[e.Kind];
        // Exactly the procedure its kind calls for, and no procedure under two names.
        EXPECT_EQ(e.Mask != nullptr, e.Kind == 0) << e.Name;
        EXPECT_EQ(e.Move != nullptr, e.Kind == 1) << e.Name;
        EXPECT_EQ(e.Manual != nullptr, e.Kind == 2) << e.Name;
        names.insert(e.Name);
        procs.insert(e.Mask ? (const void*)e.Mask : e.Move ? (const void*)e.Move : (const void*)e.Manual);
    }
    EXPECT_EQ(kinds[0], 54);
    EXPECT_EQ(kinds[1], 2);
    EXPECT_EQ(kinds[2], 2);
    EXPECT_EQ(names.size(), 58u);
    EXPECT_EQ(procs.size(), 58u);
    EXPECT_EQ(std::string(effects[54].Name) + effects[55].Name, "InterlaceCorner");
}
