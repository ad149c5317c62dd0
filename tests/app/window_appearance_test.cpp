// The main window's appearance on the virtual screen, and its frame painted translucent over the
// desktop behind it.
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/headless/headless_backend.h"
#include "runtime/runtime_fixture.h"
#include "skin/form/zel_form.h"

namespace {

using plat::Pixel;

class MainWindowAppearanceTest : public RuntimeTest {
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

TEST_F(MainWindowAppearanceTest, PlaysFromTheDesktopToTheSteadyWindow) {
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

TEST_F(MainWindowAppearanceTest, FramePixelIsTheThemesFrameBlendedOverTheDesktop) {
    Form1->Show();
    pump();
    const plat::Point caption{Form1->Left() + Form1->Width() / 2, Form1->Top() + 4};
    const Pixel blended = ScreenAt(caption);
    Form1->ZelForm1->Blending().SetEnabled(false);
    Form1->ZelForm1->PaintFrame();
    pump();
    const Pixel frame = ScreenAt(caption);
    const Pixel desktop = plat::HeadlessBackend::kDesktop;
    Pixel expected = 0;
    for (int shift = 0; shift < 24; shift += 8)
        expected |= ((((frame >> shift) & 0xFF) * 229 + ((desktop >> shift) & 0xFF) * 26) >> 8) << shift;
    EXPECT_NE(frame, blended);
    EXPECT_EQ(blended, expected);
}

}  // namespace
