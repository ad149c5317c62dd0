// The effect button's fades between its looks: quick moves in and out, a press during a fade, and
// a button that found no free transition slot.
#include <vector>

#include "skin/controls/zel_fx_button.h"
#include "skin/effects/zel_transition.h"
#include "skinned_form_fixture.h"

namespace {

// A button face of one colour per state, so that the normal and hot looks differ everywhere.
class FaceTheme : public TZelTheme {
public:
    // Every button name counts as defined, so the button always draws through this theme's
    // DrawButton.
    bool IsButtonDefined(int, const AnsiString&) override { return true; }
    void DrawButton(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) override {
        // State 1 gets one fill and every other state gets another, so a change in state alters
        // every pixel of the face and any blend between two looks matches neither one.
        ZelCanvasDc(canvas).fillRect(info.Rect, info.State == 1 ? 0x2020E0 : 0xE0E0E0);
    }
};

class ZelFxButton : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        // The theme goes in before the button is added, so the button is created and first painted
        // under it.
        ThemeManager().SetCurrentTheme(std::make_unique<FaceTheme>());
        button = Add<TZelfxButton>(20, 20, 75, 25);
        button->SetCaption(plat::cp1251("Готово"));
        pump();
    }
    void TearDown() override {
        // Slots taken by WithoutAFreeSlotItOnlyRepaints are given back here, before the base
        // teardown, so that later tests find free slots again.
        for (int slot : reserved) ReleaseTransitionSlot(slot);
        SkinnedFormTest::TearDown();
    }
    // Lets virtual time pass, handling the timers that come due.
    void Pass(std::uint64_t ms) {
        // Virtual time moves one millisecond per step with a pump after each step, so every timer
        // fires when it comes due; Pass(50) makes 50 steps.
        const std::uint64_t until = display->nowMs() + ms;
        while (display->nowMs() < until) {
            display->sleepMs(1);
            pump();
        }
    }
    // A button as the screen shows it.
    std::vector<plat::Pixel> OnScreen(TControl* control = nullptr) const {
        if (!control) control = button;
        const plat::Point at = control->ClientToScreen({0, 0});
        std::vector<plat::Pixel> out;
        for (int y = 0; y < control->Height(); ++y)
            for (int x = 0; x < control->Width(); ++x) out.push_back(display->screen().row(at.y + y)[at.x + x] & 0xFFFFFF);
        return out;
    }
    static std::vector<plat::Pixel> Pixels(const plat::Bitmap& bitmap) {
        std::vector<plat::Pixel> out;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) out.push_back(bitmap.surface().row(y)[x] & 0xFFFFFF);
        return out;
    }

    TZelfxButton* button = nullptr;
    std::vector<int> reserved;
};

TEST_F(ZelFxButton, EnteringFadesToTheHotLook) {
    const std::vector<plat::Pixel> normal = Pixels(Paint(*button));
    Move(40, 30);
    const std::vector<plat::Pixel> hot = Pixels(Paint(*button));
    ASSERT_NE(hot, normal);
    // Fifty milliseconds in, the fade is partway through, so the screen should match neither
    // snapshot.
    Pass(50);
    const std::vector<plat::Pixel> halfway = OnScreen();
    EXPECT_NE(halfway, normal);
    EXPECT_NE(halfway, hot);
    // At 150 ms in total the fade has ended on the hot look and has released its transition.
    Pass(100);
    EXPECT_EQ(OnScreen(), hot);
    EXPECT_FALSE(AnyTransitionActive());
}

TEST_F(ZelFxButton, HoveredAndLeftWithin50MsEndsNormalWithNoFadeAndTheTimerOff) {
    const std::vector<plat::Pixel> normal = Pixels(Paint(*button));
    ASSERT_GE(button->TransitionSlot(), 0);
    Move(40, 30);
    EXPECT_TRUE(button->Hot());
    EXPECT_TRUE(IsTransitionActive(button->TransitionSlot()));
    // The mouse leaves 30 ms in, while the entering fade is still running; the slot stays active
    // and carries the fade back.
    Pass(30);
    Move(200, 150);
    EXPECT_FALSE(button->Hot());
    EXPECT_TRUE(IsTransitionActive(button->TransitionSlot()));
    Pass(150);
    EXPECT_FALSE(AnyTransitionActive());
    EXPECT_EQ(OnScreen(), normal);
}

TEST_F(ZelFxButton, APressDuringTheFadeStopsItAndShowsThePressedLook) {
    Move(40, 30);
    Pass(30);
    // A press 30 ms into the fade stops every transition at once, with no further time passing.
    Button(true, 40, 30);
    EXPECT_FALSE(AnyTransitionActive());
    Pass(20);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(OnScreen(), Pixels(Paint(*button)));
}

TEST_F(ZelFxButton, WithoutAFreeSlotItOnlyRepaints) {
    // Slots are reserved until ReserveTransitionSlot returns a negative value, and each one is
    // recorded so TearDown frees it.
    for (int slot = ReserveTransitionSlot(); slot >= 0; slot = ReserveTransitionSlot()) reserved.push_back(slot);
    auto* crowded = Add<TZelfxButton>(120, 20, 75, 25);
    pump();
    // A slot of -1 means the button was created with no transition slot.
    EXPECT_EQ(crowded->TransitionSlot(), -1);
    Move(140, 30);
    EXPECT_TRUE(crowded->Hot());
    EXPECT_FALSE(AnyTransitionActive());
    // One pump after the hover is enough for the button to repaint straight to its hot look, with
    // no fade.
    pump();
    EXPECT_EQ(OnScreen(crowded), Pixels(Paint(*crowded)));
}

}  // namespace
