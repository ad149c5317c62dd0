// The skinned progress bar: the filled length and segments of the stored bars, the theme's parts,
// and repainting at once only when the drawn bar changes.
#include <vector>

#include "skin/controls/zel_progress_bar.h"
#include "skinned_form_fixture.h"

namespace {

// Counts its paints.
class TCountedProgressBar : public TZelProgressBar {
public:
    using TZelProgressBar::TZelProgressBar;
    int paints = 0;

protected:
    void PaintControl() override {
        ++paints;
        TZelProgressBar::PaintControl();
    }
};

class ProgressBar : public SkinnedFormTest {
protected:
    // A bar as the progress window stores it: 257 × 16 with its border, Max 300.
    void SetUp() override {
        SkinnedFormTest::SetUp();
        bar = Add<TCountedProgressBar>(8, 8, 257, 16);
        bar->SetMax(300);
        pump();
    }
    // The lengths of the highlight runs along the bar's middle row.
    std::vector<int> FilledRuns() {
        const plat::Bitmap pixels = Paint(*bar);
        const plat::Pixel highlight = PixelOf(clHighlight);
        std::vector<int> runs;
        bool inRun = false;
        for (int x = 0; x < bar->Width(); ++x) {
            const bool lit = PixelAt(pixels, x, bar->Height() / 2) == highlight;
            if (lit && !inRun) runs.push_back(0);
            if (lit) ++runs.back();
            inRun = lit;
        }
        return runs;
    }

    TCountedProgressBar* bar = nullptr;
};

TEST_F(ProgressBar, SmoothFillIsTheFractionOfTheBarRoundedHalfToEven) {
    const struct {
        int min, max, position;
        std::vector<int> runs;
    } cases[] = {
        {0, 300, 150, {126}},  // 0.5 × 253 = 126.5
        {0, 300, 300, {253}},
        {100, 300, 200, {126}},  // half of the way from Min
        {100, 300, 100, {}},
        {0, 300, 301, {}},     // outside Min..Max
        {-1, 300, 150, {}},    // a negative Min
        {5, 5, 5, {}},         // Min = Max
        {10, 0, 5, {}},        // Max below Min
    };
    bar->SetSmooth(true);
    for (const auto& c : cases) {
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetPosition(c.position);
        EXPECT_EQ(FilledRuns(), c.runs) << c.min << ".." << c.max << " at " << c.position;
    }
}

TEST_F(ProgressBar, SegmentsOfEightWithGapsOfTwoStartAtOneHundredth) {
    std::vector<int> full(25, 8);
    full.push_back(3);  // the 26th segment is cut by the bar's end
    const struct {
        int position;
        std::vector<int> runs;
    } cases[] = {
        {2, {}},
        {3, {}},         // 3/300 in single precision is just below 0.01
        {6, {8}},        // 0.02 × 25 = 0.5 rounds to 0, plus one
        {9, {8, 8}},     // 0.75 rounds to 1, plus one
        {150, std::vector<int>(13, 8)},  // 12.5 rounds to 12, plus one
        {300, full},
    };
    for (const auto& c : cases) {
        bar->SetPosition(c.position);
        EXPECT_EQ(FilledRuns(), c.runs) << c.position;
    }
}

TEST_F(ProgressBar, RepaintsAtOnceOnlyWhenTheDrawnBarChanges) {
    bar->paints = 0;
    bar->SetPosition(301);  // outside, as empty as 0
    EXPECT_EQ(bar->paints, 0);
    bar->SetPosition(150);
    EXPECT_EQ(bar->paints, 1);  // before any message was handled
    bar->SetPosition(150);
    EXPECT_EQ(bar->paints, 1);
    bar->SetMax(200);
    EXPECT_EQ(bar->paints, 2);

    // A hundred thousand steps: a repaint for each pixel the fill grows by and each segment that
    // lights, not for every step.
    bar->SetMax(100000);
    bar->SetPosition(0);
    for (bool smooth : {false, true}) {
        bar->SetSmooth(smooth);
        bar->paints = 0;
        for (int position = 0; position < 100000; ++position) bar->SetPosition(position);
        EXPECT_GE(bar->paints, 253) << smooth;
        EXPECT_LE(bar->paints, 253 + 26) << smooth;
        bar->SetPosition(0);
    }
}

TEST_F(ProgressBar, ThemeDrawsTheTrackOverTheControlAndTheFillFromTheStart) {
    TRecordingTheme& theme = InstallTheme();
    theme.progress = true;
    const struct {
        TProgressBarOrientation orientation;
        bool smooth;
        int width, height;
        std::uint8_t track, fill;
        plat::Rect filled;
    } cases[] = {
        {TProgressBarOrientation::pbHorizontal, false, 257, 16, 1, 3, {2, 2, 128, 14}},
        {TProgressBarOrientation::pbHorizontal, true, 257, 16, 1, 5, {2, 2, 128, 14}},
        {TProgressBarOrientation::pbVertical, false, 16, 257, 0, 2, {2, 129, 14, 255}},
        {TProgressBarOrientation::pbVertical, true, 16, 257, 0, 4, {2, 129, 14, 255}},
    };
    bar->SetPosition(150);
    for (const auto& c : cases) {
        bar->SetOrientation(c.orientation);
        bar->SetSmooth(c.smooth);
        bar->SetBounds(8, 8, c.width, c.height);
        theme.parts.clear();
        Paint(*bar);
        ASSERT_EQ(theme.parts.size(), 2u);
        EXPECT_EQ(theme.parts[0].Part, c.track);
        EXPECT_EQ(theme.parts[0].Rect, (plat::Rect{0, 0, c.width, c.height}));
        EXPECT_EQ(theme.parts[1].Part, c.fill);
        EXPECT_EQ(theme.parts[1].Rect, c.filled);
    }
}

}  // namespace
