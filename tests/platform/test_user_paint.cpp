// Painting: invalidation and generated paints, clipping of children and siblings, window regions,
// and the screen's device context.
#include "headless_fixture.h"

using namespace plat;

namespace {

constexpr Pixel kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Fills its whole client area with one colour whenever it paints, and records the paint areas.
class FillProc : public RecordingProc {
public:
    explicit FillProc(Pixel fill) {
        handler = [this, fill](HWnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
            if (m != msg::Paint) return std::nullopt;
            PaintStruct ps;
            Dc* dc = beginPaint(h, ps);
            paints.push_back(ps.paint);
            dc->fillRect(clientRect(h), colorFromPixel(fill));
            endPaint(h, ps);
            return 0;
        };
    }
    std::vector<Rect> paints;
};

}  // namespace

using PaintTest = HeadlessTest;

TEST_F(PaintTest, AnInvalidAreaIsPaintedOnceWithTheClipOfTheUpdateRegion) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    pump();
    ASSERT_EQ(proc.paints.size(), 1u);
    EXPECT_EQ(proc.seen({msg::EraseBackground}).size(), 1u);
    EXPECT_EQ(screenAt(50, 50), kRed);

    // Drawing outside the update region is clipped away.
    proc.handler = [&, base = proc.handler](HWnd h, Msg m, WParam wp, LParam lp) -> std::optional<LResult> {
        if (m != msg::Paint) return base(h, m, wp, lp);
        PaintStruct ps;
        Dc* dc = beginPaint(h, ps);
        proc.paints.push_back(ps.paint);
        dc->fillRect(clientRect(h), colorFromPixel(kBlue));
        endPaint(h, ps);
        return 0;
    };
    const Rect part{10, 10, 30, 20};
    invalidateRect(w, &part, false);
    invalidateRect(w, &part, false);
    EXPECT_FALSE(updateRegion(w).empty());
    pump();
    ASSERT_EQ(proc.paints.size(), 2u);
    EXPECT_EQ(proc.paints[1], part);
    EXPECT_EQ(proc.seen({msg::EraseBackground}).size(), 1u);  // not asked to erase
    EXPECT_EQ(screenAt(15, 15), kBlue);
    EXPECT_EQ(screenAt(35, 15), kRed);
    EXPECT_TRUE(updateRegion(w).empty());
}

TEST_F(PaintTest, AProcedureThatIgnoresPaintIsNotAskedAgainAndAgain) {
    RecordingProc proc([](HWnd, Msg m, WParam, LParam) -> std::optional<LResult> {
        return m == msg::Paint ? std::optional<LResult>(0) : std::nullopt;
    });
    makeWindow(&proc, {0, 0, 50, 50}, ws::Popup | ws::Visible);
    pump();
    EXPECT_EQ(proc.seen({msg::Paint}).size(), 1u);
}

TEST_F(PaintTest, HiddenWindowsAreNotPaintedUntilShown) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {0, 0, 50, 50}, ws::Popup);
    invalidateRect(w, nullptr, true);
    pump();
    EXPECT_TRUE(proc.paints.empty());
    showWindow(w, ShowCmd::Show);
    pump();
    EXPECT_EQ(proc.paints.size(), 1u);
    showWindow(w, ShowCmd::Hide);
    EXPECT_EQ(screenAt(10, 10), HeadlessBackend::kDesktop & 0xFFFFFF);
}

// Children paint after their parent, so they end up on top whether the parent clips them or not;
// with ws::ClipChildren the parent's own context cannot touch them, with ws::ClipSiblings a child
// cannot touch the siblings above it.
TEST_F(PaintTest, ChildrenAreClippedOutOfTheirParentAndSiblingsByTheirStyles) {
    for (bool clip : {false, true}) {
        SCOPED_TRACE(clip ? "clipping" : "not clipping");
        freshDisplay();
        FillProc parentProc(kRed), lowerProc(kGreen), upperProc(kBlue);
        HWnd top = makeWindow(&parentProc, {0, 0, 200, 200}, ws::Popup | ws::Visible | (clip ? ws::ClipChildren : 0u));
        HWnd lower = makeWindow(&lowerProc, {10, 10, 110, 110}, ws::Visible | (clip ? ws::ClipSiblings : 0u), top);
        HWnd upper = makeWindow(&upperProc, {60, 60, 160, 160}, ws::Visible, top);
        pump();
        EXPECT_EQ(screenAt(5, 5), kRed);
        EXPECT_EQ(screenAt(20, 20), kGreen);
        EXPECT_EQ(screenAt(150, 150), kBlue);
        EXPECT_EQ(screenAt(80, 80), kBlue);  // the upper child painted last

        // Painting the lower child alone.
        invalidateRect(lower, nullptr, false);
        updateWindow(lower);
        EXPECT_EQ(screenAt(80, 80), clip ? kBlue : kGreen);

        // Drawing on the parent's context.
        Dc* dc = getDc(top);
        dc->fillRect({0, 0, 200, 200}, colorFromPixel(kRed));
        releaseDc(top, dc);
        EXPECT_EQ(screenAt(150, 150), clip ? kBlue : kRed);
        EXPECT_EQ(screenAt(5, 5), kRed);
        (void)upper;
    }
}

TEST_F(PaintTest, InvalidatingAParentRepaintsTheChildrenBeneathTheArea) {
    FillProc parentProc(kRed), childProc(kBlue), farProc(kGreen);
    HWnd top = makeWindow(&parentProc, {0, 0, 200, 200}, ws::Popup | ws::Visible);
    HWnd child = makeWindow(&childProc, {10, 10, 60, 60}, ws::Visible, top);
    makeWindow(&farProc, {150, 150, 190, 190}, ws::Visible, top);
    pump();
    const Rect area{0, 0, 40, 40};
    invalidateRect(top, &area, true);
    pump();
    ASSERT_EQ(childProc.paints.size(), 2u);
    EXPECT_EQ(childProc.paints[1], (Rect{0, 0, 30, 30}));  // in the child's own coordinates
    EXPECT_EQ(farProc.paints.size(), 1u);
    EXPECT_EQ(screenAt(20, 20), kBlue);

    // Moving a child repaints what it uncovered in the parent.
    moveWindow(child, 100, 10, 50, 50);
    pump();
    EXPECT_EQ(screenAt(20, 20), kRed);
    EXPECT_EQ(screenAt(120, 20), kBlue);
}

TEST_F(PaintTest, AWindowRegionShapesHitTestingAndWhatShowsOnTheScreen) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {100, 100, 200, 200}, ws::Popup | ws::Visible);
    setWindowRegion(w, Region::ellipse({0, 0, 100, 100}), true);
    pump();
    EXPECT_EQ(screenAt(150, 150), kRed);
    EXPECT_EQ(screenAt(101, 101), HeadlessBackend::kDesktop & 0xFFFFFF);
    EXPECT_EQ(windowFromPoint({150, 150}), w);
    EXPECT_EQ(windowFromPoint({101, 101}), nullptr);
    ASSERT_TRUE(windowRegion(w).has_value());

    setWindowRegion(w, std::nullopt, true);
    pump();
    EXPECT_EQ(screenAt(101, 101), kRed);
    EXPECT_EQ(windowFromPoint({101, 101}), w);
}

TEST_F(PaintTest, TheScreenContextDrawsOnTheScreenUntilAWindowIsComposedOverIt) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {100, 100, 200, 200}, ws::Popup | ws::Visible);
    pump();
    Dc* screen = getDc(nullptr);
    screen->fillRect({0, 0, 300, 300}, colorFromPixel(kGreen));
    EXPECT_EQ(screen->getPixel({150, 150}), colorFromPixel(kGreen));
    releaseDc(nullptr, screen);
    EXPECT_EQ(screenAt(150, 150), kGreen);
    EXPECT_EQ(screenAt(10, 10), kGreen);

    invalidateRect(w, nullptr, false);
    pump();
    EXPECT_EQ(screenAt(150, 150), kRed);  // the window came back over it
    EXPECT_EQ(screenAt(10, 10), kGreen);  // the desktop keeps what was drawn
}

// Pixels the display lost come back from the back buffer at once, so that a read of the screen that
// follows sees the window; a window still waiting to paint paints them instead.
TEST_F(PaintTest, AnExposedAreaIsPutBackAtOnceUnlessAPaintIsDue) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {100, 100, 200, 200}, ws::Popup | ws::Visible);
    pump();
    auto paintGreenOverTheWindow = [] {
        Dc* screen = getDc(nullptr);
        screen->fillRect({100, 100, 200, 200}, colorFromPixel(kGreen));
        releaseDc(nullptr, screen);
    };
    paintGreenOverTheWindow();
    input::exposed(w, {10, 10, 60, 60});
    EXPECT_EQ(screenAt(150, 150), kRed);
    EXPECT_EQ(screenAt(170, 170), kGreen);  // outside the exposed area
    EXPECT_EQ(proc.paints.size(), 1u);

    paintGreenOverTheWindow();
    invalidateRect(w, nullptr, false);
    input::exposed(w, {10, 10, 60, 60});
    EXPECT_EQ(screenAt(150, 150), kGreen);
    pump();
    EXPECT_EQ(screenAt(150, 150), kRed);
    EXPECT_EQ(proc.paints.size(), 2u);
}

// A context kept across changes of its window (as a skinned frame keeps its canvas) draws where the
// window is now and only on what it may cover now.
TEST_F(PaintTest, AKeptContextFollowsMovesRestackingAndFrameChanges) {
    FillProc parentProc(kRed), lowerProc(kBlue), upperProc(kBlue);
    HWnd top = makeWindow(&parentProc, {0, 0, 200, 200}, ws::Popup | ws::Visible);
    HWnd lower = makeWindow(&lowerProc, {10, 10, 60, 60}, ws::Visible | ws::ClipSiblings, top);
    makeWindow(&upperProc, {120, 10, 170, 60}, ws::Visible, top);
    Dc* dc = getWindowDc(lower);
    pump();

    moveWindow(lower, 100, 20, 50, 50);  // now partly beneath the upper sibling
    pump();
    dc->fillRect({0, 0, 50, 50}, colorFromPixel(kGreen));
    paintPending();
    EXPECT_EQ(screenAt(105, 25), kGreen);
    EXPECT_EQ(screenAt(15, 15), kRed);
    EXPECT_EQ(screenAt(125, 25), kBlue);  // the sibling above is clipped out
    EXPECT_FALSE(dc->ptVisible({25, 5}));
    setWindowPos(lower, kTop, 0, 0, 0, 0, swp::NoMove | swp::NoSize | swp::NoActivate);
    EXPECT_TRUE(dc->ptVisible({25, 5}));
    releaseDc(lower, dc);

    // Dropping the caption moves the client area up to the window's corner.
    FillProc framedProc(kRed);
    HWnd framed = makeWindow(&framedProc, {300, 300, 400, 400}, ws::Popup | ws::Caption | ws::Visible);
    Dc* client = getDc(framed);
    pump();
    setStyle(framed, ws::Popup);
    setWindowPos(framed, nullptr, 0, 0, 0, 0, swp::FrameChanged | swp::NoMove | swp::NoSize | swp::NoZOrder);
    pump();
    client->fillRect({0, 0, 10, 10}, colorFromPixel(kGreen));
    releaseDc(framed, client);
    EXPECT_EQ(screenAt(300, 300), kGreen);
    EXPECT_EQ(screenAt(300, 310), kRed);
}

TEST_F(PaintTest, AKeptContextOfAResizedWindowCoversTheNewSize) {
    FillProc proc(kRed);
    HWnd w = makeWindow(&proc, {0, 0, 50, 50}, ws::Popup | ws::Visible);
    Dc* dc = getWindowDc(w);
    pump();
    moveWindow(w, 0, 0, 150, 120);
    pump();
    EXPECT_EQ(dc->clipBox(), (Rect{0, 0, 150, 120}));
    dc->fillRect({0, 0, 500, 500}, colorFromPixel(kGreen));
    paintPending();
    EXPECT_EQ(screenAt(140, 110), kGreen);

    moveWindow(w, 0, 0, 20, 10);  // the back buffer shrinks under the kept context
    EXPECT_EQ(dc->clipBox(), (Rect{0, 0, 20, 10}));
    dc->fillRect({0, 0, 500, 500}, colorFromPixel(kBlue));
    releaseDc(w, dc);
    EXPECT_EQ(screenAt(15, 5), kBlue);
}

// The program's clip and its saved states keep their logical meaning across a move.
TEST_F(PaintTest, AKeptContextKeepsTheProgramsClipAndSavedStates) {
    FillProc parentProc(kRed), childProc(kBlue);
    HWnd top = makeWindow(&parentProc, {0, 0, 200, 200}, ws::Popup | ws::Visible);
    HWnd child = makeWindow(&childProc, {10, 10, 60, 60}, ws::Visible, top);
    Dc* dc = getDc(child);
    dc->intersectClipRect({0, 0, 10, 10});
    dc->setTextColor(colorFromPixel(kGreen));
    const int level = dc->save();
    dc->setClip(nullptr);
    pump();

    moveWindow(child, 100, 100, 50, 50);
    pump();
    EXPECT_EQ(dc->clipBox(), (Rect{0, 0, 50, 50}));
    dc->restore(level);
    EXPECT_EQ(dc->clipBox(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(dc->textColor(), colorFromPixel(kGreen));
    dc->fillRect({0, 0, 50, 50}, colorFromPixel(kGreen));
    releaseDc(child, dc);
    EXPECT_EQ(screenAt(105, 105), kGreen);
    EXPECT_EQ(screenAt(115, 115), kBlue);
}

TEST_F(PaintTest, AKeptContextDrawsNothingWhileHiddenOrAfterItsWindowIsGone) {
    FillProc parentProc(kRed), childProc(kBlue);
    HWnd top = makeWindow(&parentProc, {0, 0, 200, 200}, ws::Popup | ws::Visible);
    HWnd child = makeWindow(&childProc, {10, 10, 60, 60}, ws::Visible, top);
    Dc* childDc = getDc(child);
    Dc* topDc = getWindowDc(top);
    pump();

    showWindow(child, ShowCmd::Hide);
    EXPECT_TRUE(childDc->clipBox().empty());
    showWindow(child, ShowCmd::Show);
    EXPECT_EQ(childDc->clipBox(), (Rect{0, 0, 50, 50}));

    destroyWindow(child);
    destroyWindow(top);
    for (Dc* dc : {childDc, topDc}) {
        EXPECT_TRUE(dc->clipBox().empty());
        dc->fillRect({0, 0, 200, 200}, colorFromPixel(kGreen));
        EXPECT_EQ(dc->getPixel({20, 20}), kNoColor);
    }
    releaseDc(child, childDc);
    releaseDc(top, topDc);
    EXPECT_EQ(screenAt(20, 20), HeadlessBackend::kDesktop & 0xFFFFFF);
}
