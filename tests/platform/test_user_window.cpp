// The window tree: position changes and their messages, frame changes, z-order and destruction.
#include <climits>

#include "headless_fixture.h"

using namespace plat;

using WindowTest = HeadlessTest;

TEST_F(WindowTest, APositionChangeAsksTheProcedureWhichMayAlterTheRecord) {
    RecordingProc proc([](HWnd, Msg m, WParam, LParam l) -> std::optional<LResult> {
        if (m == msg::WindowPosChanging) {
            auto* pos = reinterpret_cast<WindowPos*>(l);
            // The procedure caps the width at 150, so the requested 300 becomes 150 and the window
            // spans x 10 to 160.
            pos->cx = std::min(pos->cx, 150);
        }
        return std::nullopt;
    });
    HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Border);
    proc.log.clear();
    moveWindow(w, 10, 20, 300, 80);
    EXPECT_EQ(windowRect(w), (Rect{10, 20, 160, 100}));
    // The border takes one pixel on each side: 150 - 2 = 148 and 80 - 2 = 78.
    EXPECT_EQ(clientRect(w), (Rect{0, 0, 148, 78}));
    EXPECT_EQ(proc.seen({msg::WindowPosChanging, msg::NcCalcSize, msg::WindowPosChanged, msg::Move, msg::Size}),
              (std::vector<Msg>{msg::WindowPosChanging, msg::NcCalcSize, msg::WindowPosChanged, msg::Move, msg::Size}));
    for (const auto& e : proc.log) {
        if (e.msg == msg::NcCalcSize) {
            EXPECT_EQ(e.wParam, 1u);
        } else if (e.msg == msg::Move) {
            // Move carries the client area's screen origin, which is the window corner plus the
            // border: 10 + 1 and 20 + 1.
            EXPECT_EQ(pointFromLParam(e.lParam), (Point{11, 21}));
        } else if (e.msg == msg::Size) {
            EXPECT_EQ(pointFromLParam(e.lParam), (Point{148, 78}));
        }
    }

    // Nothing changes: no new client rectangle is asked, and no Move or Size follows.
    proc.log.clear();
    // Width 150 equals the already capped width, so the rectangle does not change.
    moveWindow(w, 10, 20, 150, 80);
    EXPECT_EQ(proc.seen({msg::NcCalcSize, msg::Move, msg::Size}), std::vector<Msg>{});
}

TEST_F(WindowTest, AFrameChangeRecomputesTheClientArea) {
    HWnd w = makeWindow(nullptr, {0, 0, 100, 100}, ws::Popup);
    EXPECT_EQ(clientRect(w), (Rect{0, 0, 100, 100}));
    setStyle(w, ws::Popup | ws::Border);
    EXPECT_EQ(clientRect(w), (Rect{0, 0, 100, 100}));  // not before the frame-changed notification
    setWindowPos(w, nullptr, 0, 0, 0, 0, swp::NoMove | swp::NoSize | swp::NoZOrder | swp::FrameChanged);
    // After FrameChanged the border takes one pixel from each side: 100 - 2 = 98.
    EXPECT_EQ(clientRect(w), (Rect{0, 0, 98, 98}));
}

TEST_F(WindowTest, TopMostWindowsStayAboveTheOthers) {
    HWnd a = makeWindow(nullptr, {0, 0, 10, 10});
    HWnd b = makeWindow(nullptr, {0, 0, 10, 10});
    HWnd pinned = makeWindow(nullptr, {0, 0, 10, 10});
    constexpr unsigned keep = swp::NoMove | swp::NoSize | swp::NoActivate;
    setWindowPos(pinned, kTopMost, 0, 0, 0, 0, keep);
    setWindowPos(a, kTop, 0, 0, 0, 0, keep);
    // The topmost window stays above a, even though a was just brought to the top.
    EXPECT_EQ(topLevelWindows(), (std::vector<HWnd>{pinned, a, b}));
    // Passing b as the insert-after window places a directly below b.
    setWindowPos(a, b, 0, 0, 0, 0, keep);
    EXPECT_EQ(topLevelWindows(), (std::vector<HWnd>{pinned, b, a}));
    // kNoTopMost clears the flag, so a window brought to the top afterwards can go above pinned.
    setWindowPos(pinned, kNoTopMost, 0, 0, 0, 0, keep);
    setWindowPos(a, kTop, 0, 0, 0, 0, keep);
    EXPECT_EQ(topLevelWindows(), (std::vector<HWnd>{a, pinned, b}));
    setWindowPos(a, kBottom, 0, 0, 0, 0, keep);
    EXPECT_EQ(topLevelWindows().back(), a);
    EXPECT_EQ(exStyle(pinned) & wsx::TopMost, 0u);
}

TEST_F(WindowTest, DestroyingAWindowDestroysItsChildrenFirstAndItsOwnedWindows) {
    std::vector<std::string> order;
    auto logger = [&](const char* name) {
        return [&order, name](HWnd, Msg m, WParam, LParam) -> std::optional<LResult> {
            if (m == msg::Destroy) order.push_back(std::string(name) + " destroy");
            if (m == msg::NcDestroy) order.push_back(std::string(name) + " ncdestroy");
            return std::nullopt;
        };
    };
    RecordingProc topProc(logger("top")), childProc(logger("child")), ownedProc(logger("owned"));
    HWnd top = makeWindow(&topProc, {0, 0, 100, 100});
    HWnd child = makeWindow(&childProc, {0, 0, 10, 10}, 0, top);
    CreateParams cp;
    cp.proc = &ownedProc;
    // Giving the child as owner resolves to the child's top-level window, as the next check
    // expects.
    cp.owner = child;  // owned by the top-level window of the child
    HWnd owned = createWindow(cp);
    EXPECT_EQ(owner(owned), top);
    destroyWindow(top);
    // Owned windows go first, then children, then the window itself. Each one gets Destroy and
    // then NcDestroy before the next one starts.
    EXPECT_EQ(order, (std::vector<std::string>{"owned destroy", "owned ncdestroy", "child destroy", "child ncdestroy",
                                               "top destroy", "top ncdestroy"}));
    EXPECT_FALSE(isWindow(child));
    EXPECT_TRUE(topLevelWindows().empty());
}

TEST_F(WindowTest, CreationFailsWhenTheProcedureRefusesItOrTheParentIsGone) {
    RecordingProc refusing([](HWnd, Msg m, WParam, LParam) -> std::optional<LResult> {
        // A result of -1 from Create refuses the creation.
        return m == msg::Create ? std::optional<LResult>(-1) : std::nullopt;
    });
    EXPECT_EQ(makeWindow(&refusing, {0, 0, 10, 10}), nullptr);
    // The refused window still gets exactly one Destroy, and no window is left in the tree.
    EXPECT_EQ(refusing.seen({msg::Destroy}).size(), 1u);
    EXPECT_TRUE(topLevelWindows().empty());

    HWnd top = makeWindow(nullptr, {0, 0, 10, 10});
    destroyWindow(top);
    // Creation under a parent that has already been destroyed fails.
    EXPECT_EQ(makeWindow(nullptr, {0, 0, 5, 5}, 0, top), nullptr);
}

// Places and sizes from outside (a description, a script) can be anything: a window keeps them
// within a range in which no frame arithmetic overflows and no back buffer outgrows memory.
TEST_F(WindowTest, ExtremePlacesAndSizesAreHeldWithinRange) {
    CreateParams cp;
    cp.style = ws::Popup | ws::Caption | ws::ThickFrame;
    cp.x = INT_MIN;
    cp.y = INT_MAX;
    cp.width = INT_MAX;
    cp.height = INT_MAX;
    HWnd w = createWindow(cp);
    ASSERT_NE(w, nullptr);
    // Positions are held to plus or minus 2^24 and sizes to 8192. So x INT_MIN becomes -(1 << 24),
    // y INT_MAX becomes 1 << 24, and both INT_MAX sizes become 8192.
    EXPECT_EQ(windowRect(w), (Rect{-(1 << 24), 1 << 24, -(1 << 24) + 8192, (1 << 24) + 8192}));
    EXPECT_FALSE(clientRect(w).empty());
    // The x and y are clamped as at creation. The width of -5 becomes 0, so left equals right at 1
    // << 24, and the height INT_MAX becomes 8192.
    setWindowPos(w, nullptr, INT_MAX, INT_MIN, -5, INT_MAX, swp::NoZOrder);
    EXPECT_EQ(windowRect(w), (Rect{1 << 24, -(1 << 24), 1 << 24, -(1 << 24) + 8192}));
}
