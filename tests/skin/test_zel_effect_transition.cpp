/*
 * Tests the slot-based transition player: non-blocking StartTransition, blocking RunTransition,
 * stopping, slot reservation and the shared timer that beats every 20 virtual milliseconds. The
 * fixture registers the Recorded and Failing procedures once in the shared registry. It gives each
 * test 4 × 3 images kA and kB, an 8 × 6 black screen and a 700 ms record, with drawing placed at
 * (2, 1). Tick waits for the next timer on the virtual clock and pumps, so that due frames are
 * drawn. Slots are shared program state, so TearDown stops and releases every slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/runtime_fixture.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect.h"
#include "skin/effects/zel_transition.h"

namespace {

constexpr zel::Pixel kA = 0xFF0000AA, kB = 0xFF00BB00;

// The p of each Recorded frame, in order. SetUp clears it.
std::vector<int> frames;

// Shows the final image in proportion to the progress, remembering every frame's progress.
void Recorded(std::uint8_t* mask, int width, int height, int p) {
    frames.push_back(p);
    // Every cell gets FadeValue(p), so the whole image fades evenly.
    std::fill(mask, mask + width * height, std::uint8_t(zeleffect::FadeValue(p)));
}

void Failing(std::uint8_t*, int, int, int) { throw std::runtime_error("broken frame"); }

class Transition : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The static initialiser registers the two procedures once per process, because the
        // registry refuses a second registration of a name with an exception.
        static const bool registered = (RegisterEffectProc("TestRecorded", &Recorded),
                                        RegisterEffectProc("TestFailing", &Failing), true);
        (void)registered;
        frames.clear();
        Image(a, kA);
        Image(b, kB);
        screen.SetSize(8, 6);
        screen.Fill(0);
        record.SetEffect("TestRecorded");
        record.SetTime(700);
    }
    void TearDown() override {
        for (int slot = 0; slot < kTransitionSlotCount; ++slot) {
            // Each slot is stopped without drawing the final image and then released, which also
            // frees slots a test left reserved.
            StopTransition(slot, false);
            ReleaseTransitionSlot(slot);
        }
        RuntimeTest::TearDown();
    }
    static void Image(TZelBitmap& image, zel::Pixel value) {
        image.SetSize(4, 3);
        image.Fill(value);
    }
    // Slot −1 asks for the lowest free slot, while a slot number starts the transition in that
    // slot.
    int Start(int slot = -1) { return StartTransition(&screen.Canvas(), 2, 1, &a, &b, &record, slot); }
    // Virtual milliseconds that waiting for the next timer lets pass.
    std::uint64_t WaitForTimer() {
        const std::uint64_t before = display->nowMs();
        plat::waitForTimer();
        // Returns the virtual time the wait let pass. This is 0 when no timer is running.
        return display->nowMs() - before;
    }
    void Tick() {
        WaitForTimer();
        pump();
    }

    TZelBitmap a, b, screen;
    TZelAnimationRec record{nullptr};
};

}  // namespace

TEST_F(Transition, BlockingRunDrawsEveryTickUntilTheTimeIsUp) {
    const std::uint64_t start = display->nowMs();
    // 700 ms at a 20 ms beat gives 35 frames, and frame k gets round((20k + 0.01) / 7). For
    // example, k = 1 gives 20.01 / 7 ≈ 2.86, which rounds to 3, and k = 35 gives 100.
    RunTransition(&screen.Canvas(), 2, 1, &a, &b, &record);
    std::vector<int> expected;
    for (int k = 1; k <= 35; ++k) expected.push_back(int(std::nearbyint((20 * k + 0.01) / 7)));
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(frames.front(), 3);
    EXPECT_EQ(frames[3], 11);
    // The last frame comes at 700 ms; the look at the then empty queue costs the virtual clock 1 ms.
    EXPECT_EQ(display->nowMs() - start, 701u);
    EXPECT_FALSE(AnyTransitionActive());
    // (2, 1) and (5, 3) are opposite corners of the 4 × 3 area placed at (2, 1). Pixel (1, 1) lies
    // outside it and stays 0.
    EXPECT_EQ(screen.GetPixel(2, 1), kB);
    EXPECT_EQ(screen.GetPixel(5, 3), kB);
    EXPECT_EQ(screen.GetPixel(1, 1), 0u);
}

TEST_F(Transition, TimerRunsExactlyWhileASlotIsActive) {
    // With no slot active there is no timer, so the wait takes no time.
    EXPECT_EQ(WaitForTimer(), 0u);
    const int first = Start();
    EXPECT_EQ(WaitForTimer(), 20u);
    pump();
    const int second = Start();
    EXPECT_NE(first, second);
    // A second start does not restart the beat.
    EXPECT_EQ(WaitForTimer(), 19u);
    StopTransition(first, false);
    // The second transition keeps the timer running after the first is stopped.
    EXPECT_TRUE(AnyTransitionActive());
    pump();
    EXPECT_GT(WaitForTimer(), 0u);
    StopTransition(second, false);
    EXPECT_FALSE(AnyTransitionActive());
    // Once no slot is active, the timer stops.
    EXPECT_EQ(WaitForTimer(), 0u);
}

TEST_F(Transition, StartsNothingWithoutTwoImagesOfOneSizeAndAnEffect) {
    TZelBitmap empty, other;
    other.SetSize(4, 4);
    TZelAnimationRec unknown(nullptr);
    unknown.SetEffect("[ FADE ] - NoSuchEffect");
    const struct {
        TZelBitmap* a;
        TZelBitmap* b;
        TZelAnimationRec* record;
    } cases[] = {{nullptr, &b, &record}, {&a, &empty, &record}, {&a, &other, &record}, {&a, &b, &unknown}};
    for (const auto& c : cases) {
        const int slot = StartTransition(&screen.Canvas(), 0, 0, c.a, c.b, c.record, -1);
        // Each refused start returns 0 and leaves slot 0 inactive.
        EXPECT_EQ(slot, 0);
        EXPECT_FALSE(IsTransitionActive(slot));
    }
    EXPECT_EQ(WaitForTimer(), 0u);
    RunTransition(&screen.Canvas(), 0, 0, &a, &b, &unknown);
    EXPECT_TRUE(frames.empty());
}

TEST_F(Transition, SlotsAreTakenFromTheLowestFreeOneAndRunOut) {
    // Each start takes the lowest free slot until all kTransitionSlotCount slots are busy, after
    // which Start returns −1.
    for (int i = 0; i < kTransitionSlotCount; ++i) ASSERT_EQ(Start(), i);
    EXPECT_EQ(FindFreeTransitionSlot(), -1);
    EXPECT_EQ(Start(), -1);
    EXPECT_FALSE(IsTransitionActive(-1));
    EXPECT_FALSE(IsTransitionActive(kTransitionSlotCount));

    StopTransition(5, false);
    // Stopped slot 5 is the lowest free slot. Reserving it hides it from FindFreeTransitionSlot
    // and from Start(−1).
    EXPECT_EQ(ReserveTransitionSlot(), 5);
    EXPECT_EQ(FindFreeTransitionSlot(), -1);
    EXPECT_EQ(Start(), -1);
    // Its owner starts in it by number.
    EXPECT_EQ(Start(5), 5);
    StopTransition(5, false);
    ReleaseTransitionSlot(5);
    EXPECT_EQ(FindFreeTransitionSlot(), 5);
}

TEST_F(Transition, ASecondStartInABusySlotReplacesTheFirst) {
    const int slot = Start();
    Tick();
    TZelBitmap c;
    Image(c, 0xFFCC0000);
    TZelAnimationRec fast(nullptr);
    fast.SetEffect("TestRecorded");
    fast.SetTime(100);
    // Restarting the busy slot with image c and 100 ms returns the same slot. frames is then
    // cleared, so only the new run is checked.
    EXPECT_EQ(StartTransition(&screen.Canvas(), 2, 1, &a, &c, &fast, slot), slot);
    frames.clear();
    while (IsTransitionActive(slot)) Tick();
    // 100 ms at the 20 ms beat gives five frames.
    EXPECT_EQ(frames, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(screen.GetPixel(3, 2), 0xFFCC0000u);
    EXPECT_FALSE(AnyTransitionActive());
}

TEST_F(Transition, TheStartedSettingsHoldForTheWholeTransition) {
    const int slot = Start();
    // The record is changed after the start, yet five ticks give 14 = round(100.01 / 7). That
    // follows the original 700 ms timing and effect.
    record.SetTime(100);
    record.SetEffect("NoSuchEffect");
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_TRUE(IsTransitionActive(slot));
    EXPECT_EQ(frames.back(), 14);
}

TEST_F(Transition, KeyColourShowsTheStartImageAtTheEnd) {
    // Pixel (1, 1) of the final image lands on screen pixel (3, 2).
    b.SetPixel(1, 1, 0xFF000000 | zel::kKeyColor);
    RunTransition(&screen.Canvas(), 2, 1, &a, &b, &record);
    EXPECT_EQ(frames.back(), 100);
    EXPECT_EQ(screen.GetPixel(3, 2), kA);
    EXPECT_EQ(screen.GetPixel(2, 1), kB);
}

TEST_F(Transition, StoppingWithTheFinalImageDrawsItWhole) {
    // The key colour is set here without its alpha byte. The rows stop the transition before any
    // tick and after three ticks.
    b.SetPixel(1, 1, zel::kKeyColor);
    const struct {
        int ticks;
    } cases[] = {{0}, {3}};
    for (const auto& c : cases) {
        screen.Fill(0);
        const int slot = Start();
        for (int i = 0; i < c.ticks; ++i) Tick();
        StopTransition(slot, true);
        EXPECT_FALSE(IsTransitionActive(slot));
        EXPECT_EQ(screen.GetPixel(2, 1), kB) << c.ticks;
        EXPECT_EQ(screen.GetPixel(5, 3), kB) << c.ticks;
        // The key pixel shows the start image even after zero ticks, when no frame has been drawn.
        EXPECT_EQ(screen.GetPixel(3, 2), kA) << c.ticks;
    }
    EXPECT_EQ(WaitForTimer(), 0u);
}

TEST_F(Transition, AFailingFrameEndsItsTransitionAndIsReportedOnce) {
    std::vector<AnsiString> reported;
    // Exceptions are collected into a list, so the test can check that the failure is reported
    // exactly once.
    Application->OnException = [&](TObject*, const Exception& e) { reported.push_back(e.Message); };
    // This transition uses the recorded effect and stays active after the other one fails.
    const int other = Start();
    record.SetEffect("TestFailing");
    RunTransition(&screen.Canvas(), 0, 0, &a, &b, &record);
    EXPECT_EQ(reported, std::vector<AnsiString>{"broken frame"});
    EXPECT_TRUE(IsTransitionActive(other));
    // Only one Recorded frame is drawn before RunTransition returns.
    EXPECT_EQ(frames.size(), 1u);
}
