/*
 * Tests the skinned scroll bar: how range, page and position turn into the layout of arrow
 * buttons, track and thumb, how the range setters clamp each other, how keys step, and, on a shown
 * form, dragging, held paging and the plain painted look. Free-standing bars are checked through
 * Layout() alone. The form fixture drives the bar through the shared pointer and pixel helpers,
 * adding the bar's offset of 10, 10 to every point.
 */
#include <utility>
#include <vector>

#include "skin/controls/zel_scroll_bar.h"
#include "skinned_form_fixture.h"

namespace {

using Ints = std::vector<int>;

// A vertical bar of 16 × 132: arrows of 16 at both ends leave a track of 100 from 16 to 116.
void MakeVertical(TZelScrollBar& bar, int left = 0, int top = 0) {
    // The 132 pixels split as a 16-pixel decrement button, a 100-pixel track and a 16-pixel
    // increment button, which the expected rects below rely on.
    bar.SetOrientation(TZelScrollOrientation::sbVertical);
    bar.SetBounds(left, top, 16, 132);
}

// Thumb length is the track times Page over the count of values, and the start is the travel times
// Position over the count minus Page. For Max 7 and Page 2 there are 8 values, so the length is
// 100 × 2 ÷ 8 = 25 and the travel 75 is spread over 6 steps. Position 1 gives 12.5, which rounds
// to 12, so the thumb runs 28..53. Without a page, the thumb is a fixed 16 and travels 84 pixels.
TEST(ZelScrollBar, TheThumbShowsThePageAndThePositionRoundedHalfToEven) {
    const struct {
        const char* what;
        int min, max, page, position;
        plat::Rect thumb;
    } cases[] = {
        {"no page: the platform thumb", 0, 100, 0, 0, {0, 16, 16, 32}},
        {"no page, 84 × 1 ÷ 8 = 10.5", 0, 8, 0, 1, {0, 26, 16, 42}},
        {"length 100 × 1 ÷ 8 = 12.5", 0, 7, 1, 0, {0, 16, 16, 28}},
        {"start 75 × 1 ÷ 6 = 12.5", 0, 7, 2, 1, {0, 28, 16, 53}},
        {"start 75 × 5 ÷ 6 = 62.5", 0, 7, 2, 5, {0, 78, 16, 103}},
        {"past the last page: at the track's end", 0, 7, 2, 7, {0, 91, 16, 116}},
        {"Min counts from itself", 10, 17, 2, 11, {0, 28, 16, 53}},
        {"never shorter than (16 div 3) × 2", 0, 99, 1, 0, {0, 16, 16, 26}},
        {"a page of everything: no thumb", 0, 7, 8, 0, {}},
    };
    for (const auto& c : cases) {
        // A fresh bar for each case keeps the previous case's range and page from carrying over.
        TZelScrollBar bar(nullptr);
        MakeVertical(bar);
        bar.SetMax(c.max);
        bar.SetMin(c.min);
        bar.SetPageSize(c.page);
        bar.SetPosition(c.position);
        const TZelScrollBarLayout layout = bar.Layout();
        EXPECT_EQ(layout.Thumb, c.thumb) << c.what;
        EXPECT_EQ(layout.DecButton, (plat::Rect{0, 0, 16, 16})) << c.what;
        EXPECT_EQ(layout.IncButton, (plat::Rect{0, 116, 16, 132})) << c.what;
        // The buttons and the track depend only on the bounds, so they stay the same whatever the
        // range.
        EXPECT_EQ(layout.Track, (plat::Rect{0, 16, 16, 116})) << c.what;
    }
}

TEST(ZelScrollBar, BordersThicknessAndShortBars) {
    // A bar made without bounds is horizontal and takes its height from the border, as the
    // expected rects show.
    TZelScrollBar bar(nullptr);
    bar.SetBorderWidth(2);
    EXPECT_EQ(bar.Height(), 20);  // the thumb size and the border twice
    bar.SetWidth(140);
    TZelScrollBarLayout layout = bar.Layout();
    // Each button is 16 square inside the border of 2. For a width of 140 that puts the increment
    // button at 138 − 16 = 122 and leaves a track of 18..122.
    EXPECT_EQ(layout.DecButton, (plat::Rect{2, 2, 18, 18}));
    EXPECT_EQ(layout.IncButton, (plat::Rect{122, 2, 138, 18}));
    EXPECT_EQ(layout.Track, (plat::Rect{18, 2, 122, 18}));

    // Shorter than two buttons: each takes half, and no track or thumb is left.
    bar.SetBorderWidth(0);
    bar.SetWidth(20);
    layout = bar.Layout();
    // With 20 pixels and no border, each button gets 20 ÷ 2 = 10 along the bar and keeps the full
    // thickness of 16.
    EXPECT_EQ(layout.DecButton, (plat::Rect{0, 0, 10, 16}));
    EXPECT_EQ(layout.IncButton, (plat::Rect{10, 0, 20, 16}));
    EXPECT_TRUE(layout.Track.empty());
    EXPECT_TRUE(layout.Thumb.empty());
}

TEST(ZelScrollBar, RangeRulesKeepMinBelowMaxAndPullPositionAndPageIn) {
    // The expected count of five matches the five calls that moved Position (50, 100, 5, 10, −3).
    // Setting the same position again and both page size calls add nothing.
    TZelScrollBar bar(nullptr);
    int changes = 0;
    bar.OnChange = [&](TObject*) { ++changes; };
    bar.SetPosition(50);
    bar.SetPosition(50);
    EXPECT_EQ(changes, 1);
    bar.SetPosition(500);
    // The default range is 0..100, so 500 is pulled down to Max.
    EXPECT_EQ(bar.Position(), 100);
    bar.SetPageSize(20);
    bar.SetPageSize(-1);
    // A negative page size is ignored, so the earlier 20 stands.
    EXPECT_EQ(bar.PageSize(), 20);
    bar.SetMax(5);
    // Max 5 leaves six values, 0..5, so the page of 20 shrinks to 6 and the position drops to 5.
    EXPECT_EQ((Ints{bar.Min(), bar.Max(), bar.Position(), bar.PageSize()}), (Ints{0, 5, 5, 6}));
    bar.SetMin(10);
    // A Min above Max lifts Max with it, so one value is left: the page becomes 1 and the position
    // 10.
    EXPECT_EQ((Ints{bar.Min(), bar.Max(), bar.Position(), bar.PageSize()}), (Ints{10, 10, 10, 1}));
    bar.SetMax(-3);
    // A Max below Min pulls Min down too, so all three meet at −3.
    EXPECT_EQ((Ints{bar.Min(), bar.Max(), bar.Position()}), (Ints{-3, -3, -3}));
    EXPECT_EQ(changes, 5);
}

// Page keys move by the page size, or by LargeChange when the page is 0 (50 + 7 = 57). Home and
// End jump to Min and Max, and the arrow keys move by one. Each key raises exactly one OnScroll,
// carrying its code and the position it reached.
TEST(ZelScrollBar, KeysStepLinesAndPagesAndGoToTheEnds) {
    const struct {
        int key, page, position;
        TZelScrollCode code;
    } cases[] = {
        {plat::vk::Prior, 10, 40, TZelScrollCode::scPageUp},  {plat::vk::Next, 10, 60, TZelScrollCode::scPageDown},
        {plat::vk::Next, 0, 57, TZelScrollCode::scPageDown},  // without a page, LargeChange
        {plat::vk::End, 10, 100, TZelScrollCode::scBottom},  {plat::vk::Home, 10, 0, TZelScrollCode::scTop},
        {plat::vk::Up, 10, 49, TZelScrollCode::scLineUp},    {plat::vk::Left, 10, 49, TZelScrollCode::scLineUp},
        {plat::vk::Down, 10, 51, TZelScrollCode::scLineDown}, {plat::vk::Right, 10, 51, TZelScrollCode::scLineDown},
    };
    for (const auto& c : cases) {
        TZelScrollBar bar(nullptr);
        bar.SetLargeChange(7);
        bar.SetPageSize(c.page);
        bar.SetPosition(50);
        std::vector<std::pair<TZelScrollCode, int>> reports;
        bar.OnScroll = [&](TObject*, TZelScrollCode code, int& position) { reports.emplace_back(code, position); };
        bar.ScrollKey(static_cast<unsigned short>(c.key));
        EXPECT_EQ(bar.Position(), c.position) << c.key;
        EXPECT_EQ(reports, (std::vector<std::pair<TZelScrollCode, int>>{{c.code, c.position}})) << c.key;
    }
}

// A vertical bar of 16 × 132 at 10, 10 on a shown form; points are the bar's own.
class ZelScrollBarOnAForm : public SkinnedFormTest {
protected:
    // The bar is added with empty bounds and then placed by MakeVertical at 10, 10. The pump lets
    // the form handle its pending messages before a test starts pressing or reading pixels.
    void SetUp() override {
        SkinnedFormTest::SetUp();
        bar = Add<TZelScrollBar>(0, 0, 0, 0);
        MakeVertical(*bar, 10, 10);
        bar->OnScroll = [this](TObject*, TZelScrollCode code, int& position) { reports.emplace_back(code, position); };
        pump();
    }
    void BarButton(bool down, int x, int y) { Button(down, 10 + x, 10 + y); }
    void BarMove(int x, int y) { Move(10 + x, 10 + y); }
    // At maps a point on the form to the screen, so pixels are read at the place where the bar was
    // actually drawn.
    plat::Pixel Pixel(int x, int y) const {
        const plat::Point p = At(10 + x, 10 + y);
        return screenAt(p.x, p.y);
    }

    TZelScrollBar* bar = nullptr;
    std::vector<std::pair<TZelScrollCode, int>> reports;
};

// With four positions and a page of 1, the thumb is 100 ÷ 5 = 20 long and lies on 16..36, so the
// press at 21 grabs it 5 pixels in. Moving by 50 gives 50 × 4 ÷ 80 = 2.5, which rounds half to
// even to 2. Pointer moves far past either end clamp to 4 and 0. Each move reports scTrack, and
// the release reports scPosition with the final value.
TEST_F(ZelScrollBarOnAForm, TheDraggedThumbFollowsThePointerRoundedAndStaysInTheRange) {
    // Max 4 and a page of 1: a thumb of 20 travels 80 pixels over 4 positions.
    bar->SetMax(4);
    bar->SetPageSize(1);
    BarButton(true, 8, 16 + 5);
    BarMove(8, 16 + 50 + 5);  // 50 × 4 ÷ 80 = 2.5
    BarMove(8, 300);
    BarMove(8, -100);
    BarMove(8, 16 + 50 + 5);
    BarButton(false, 8, 16 + 50 + 5);
    using R = std::vector<std::pair<TZelScrollCode, int>>;
    EXPECT_EQ(reports, (R{{TZelScrollCode::scTrack, 2},
                          {TZelScrollCode::scTrack, 4},
                          {TZelScrollCode::scTrack, 0},
                          {TZelScrollCode::scTrack, 2},
                          {TZelScrollCode::scPosition, 2}}));
    EXPECT_EQ(bar->Position(), 2);
}

TEST_F(ZelScrollBarOnAForm, AHeldPageAreaRepeatsOnlyWhileThePointerIsOverIt) {
    bar->SetPageSize(10);
    // A press below the thumb on the track pages down at once by the page size of 10, before any
    // repeat.
    BarButton(true, 8, 100);
    EXPECT_EQ(reports.front(), std::make_pair(TZelScrollCode::scPageDown, 10));
    // The darkened page area between the thumb and the pointer.
    EXPECT_EQ(Pixel(8, 90), 0x808080u);
    // Pumping for two seconds of display time lets the held press repeat. The paging halts once
    // the thumb covers the pointer, which is why the final position stays below Max.
    const std::uint64_t start = display->nowMs();
    while (display->nowMs() < start + 2000) pump();
    // The thumb came up to the pointer and the paging stopped there.
    EXPECT_TRUE(bar->Layout().Thumb.contains({8, 100}));
    const int position = bar->Position();
    EXPECT_LT(position, 100);
    BarButton(false, 8, 100);
    // Releasing ends the held paging with scEndScroll, which carries the position reached.
    EXPECT_EQ(reports.back(), std::make_pair(TZelScrollCode::scEndScroll, position));
}

TEST_F(ZelScrollBarOnAForm, ThePlainLookHasAPaleTrackARaisedThumbAndArrowButtons) {
    // A page of 10 out of 111 values would give a thumb of about 9 pixels, so the minimum length
    // of 10 applies and the thumb lies on 16..26.
    bar->SetPageSize(10);
    pump();
    // The thumb lies on 16..26; the track between the face and the highlight; the arrow button
    // a face with a black arrow at its middle.
    EXPECT_EQ(Pixel(8, 20), 0xD4D0C8u);
    EXPECT_EQ(Pixel(8, 80), 0xE9E7E3u);
    // Pixel 3 lies on the decrement button's face, and pixel 8 lies at the middle of its 16
    // pixels, where the arrow is drawn.
    EXPECT_EQ(Pixel(8, 3), 0xD4D0C8u);
    EXPECT_EQ(Pixel(8, 8), 0x000000u);
    // Disabled: no thumb, and the arrow turns grey.
    bar->SetEnabled(false);
    pump();
    // Once disabled, pixel 20, which was on the thumb, now shows the track colour, so no thumb is
    // drawn.
    EXPECT_EQ(Pixel(8, 20), 0xE9E7E3u);
    EXPECT_NE(Pixel(8, 8), 0x000000u);
}

}  // namespace
