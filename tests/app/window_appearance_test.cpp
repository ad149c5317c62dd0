// The main window's appearance on the virtual screen, and the frames of the main and About windows
// painted translucent over what was behind them.
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit4.h"
#include "platform/headless/headless_backend.h"
#include "runtime/runtime_fixture.h"
#include "skin/form/zel_form.h"

namespace {

using plat::Pixel;

class WindowAppearanceTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        narvil::CreateProgramWindows();
        Form2->Timer1->SetEnabled(false);
    }

    // The pixels of the screen inside r.
    std::vector<Pixel> ScreenPart(const plat::Rect& r) const {
        std::vector<Pixel> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) out.push_back(display->screen().row(y)[x] & 0xFFFFFF);
        return out;
    }
    Pixel ScreenAt(plat::Point p) const { return display->screen().row(p.y)[p.x] & 0xFFFFFF; }
};

TEST_F(WindowAppearanceTest, PlaysFromTheDesktopToTheSteadyWindow) {
    // The screen at 0, 140 and 350 ms of the appearance, and as its last frame left it.
    std::map<std::uint64_t, std::vector<Pixel>> shots;
    std::uint64_t last = 0;
    const plat::Rect screen{0, 0, 1024, 768};
    const std::uint64_t start = display->nowMs();
    // Set anew each time, so that it comes after the transition's own timer when both are due.
    std::uintptr_t timer = 0;
    plat::TimerProc record = [&](plat::HWnd, std::uintptr_t, std::uint32_t) {
        last = display->nowMs() - start;
        if (shots.empty() || last == 140 || last == 350) shots[last] = ScreenPart(screen);
        shots[~0ull] = ScreenPart(screen);
        plat::killTimer(nullptr, timer);
        timer = plat::setTimer(nullptr, 0, 10, record);
    };
    timer = plat::setTimer(nullptr, 0, 10, record);
    const std::vector<Pixel> desktop = ScreenPart(screen);
    Form1->Show();
    pump();
    plat::killTimer(nullptr, timer);
    pump();

    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(last, 700u);
    EXPECT_EQ(shots.begin()->second, desktop);
    for (auto i = shots.begin(); i != shots.end(); ++i)
        for (auto j = std::next(i); j != shots.end(); ++j) EXPECT_NE(i->second, j->second) << i->first << " " << j->first;
    EXPECT_EQ(shots[~0ull], ScreenPart(screen));
}

// The caption pixel of a shown window is the theme's frame pixel (painted again opaque) blended
// by the plain rule over what the screen showed there before the window appeared.
void ExpectCaptionBlendedOver(TForm& form, TZelForm& frame, Pixel behind, Pixel blended, plat::Point at,
                              const plat::HeadlessBackend& display) {
    const int value = frame.Blending().Value();
    frame.Blending().SetEnabled(false);
    frame.PaintFrame();
    const Pixel opaque = display.screen().row(at.y)[at.x] & 0xFFFFFF;
    Pixel expected = 0;
    for (int shift = 0; shift < 24; shift += 8)
        expected |= ((((opaque >> shift) & 0xFF) * Pixel(value) + ((behind >> shift) & 0xFF) * Pixel(255 - value)) >> 8)
                    << shift;
    EXPECT_NE(opaque, blended) << form.Name();
    EXPECT_EQ(blended, expected) << form.Name();
}

TEST_F(WindowAppearanceTest, FramesAreTheThemesFrameBlendedOverWhatWasBehind) {
    const plat::Point caption{512, 195};
    const Pixel desktop = ScreenAt(caption);
    ASSERT_EQ(desktop, plat::HeadlessBackend::kDesktop & 0xFFFFFF);
    Form1->Show();
    pump();
    ASSERT_TRUE(plat::Rect::fromSize(Form1->Left(), Form1->Top(), Form1->Width(), 20).contains(caption));
    // The About window opens centred over the main window, whose pixels show through its frame.
    const plat::Point aboutCaption{512, (768 - Form4->Height()) / 2 + 5};
    const Pixel mainWindow = ScreenAt(aboutCaption);
    ASSERT_NE(mainWindow, desktop);
    Form4->Show();
    pump();
    ASSERT_TRUE(plat::Rect::fromSize(Form4->Left(), Form4->Top(), Form4->Width(), 20).contains(aboutCaption));
    ExpectCaptionBlendedOver(*Form4, *Form4->ZelForm1, mainWindow, ScreenAt(aboutCaption), aboutCaption, *display);
    Form4->Hide();
    pump();
    ExpectCaptionBlendedOver(*Form1, *Form1->ZelForm1, desktop, ScreenAt(caption), caption, *display);
}

}  // namespace
