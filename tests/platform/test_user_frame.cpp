// Frames: a procedure that claims the non-client messages, replacing and restoring procedures, and
// the default frame's size, painting, caption dragging and caption button.
#include "headless_fixture.h"
#include "platform/os/system_colors.h"
#include "platform/os/metrics.h"

using namespace plat;

namespace {

// Two distinct colours, one for the frame and one for the client, so each sampled pixel shows
// which part painted it.
constexpr Pixel kRed = 0xFF0000, kBlue = 0x0000FF;
constexpr int kTop = 30, kSide = 5;

// A frame of its own: 5-pixel sides, a 30-pixel top with a button at 170..190 × 5..25, painted red.
class OwnFrameProc : public RecordingProc {
public:
    OwnFrameProc() {
        // Returning a value claims the message from the default procedure; nullopt leaves it to
        // the default.
        handler = [](HWnd h, Msg m, WParam, LParam l) -> std::optional<LResult> {
            switch (m) {
            case msg::NcCalcSize: {
                // lParam carries a pointer to the parameters; rect[0] holds the window rectangle
                // and is shrunk in place to the client rectangle, e.g. window {100, 100, 300, 200}
                // becomes {105, 130, 295, 195}.
                auto* p = reinterpret_cast<NcCalcSizeParams*>(l);
                p->rect[0] = {p->rect[0].left + kSide, p->rect[0].top + kTop, p->rect[0].right - kSide,
                              p->rect[0].bottom - kSide};
                return 0;
            }
            case msg::NcHitTest: {
                const Rect r = windowRect(h);
                // The screen point from lParam is made relative to the window's top-left corner
                // before any test.
                const Point p{pointFromLParam(l).x - r.left, pointFromLParam(l).y - r.top};
                // The button lies inside the 30-pixel top strip, so it must be tested before the
                // caption, which would otherwise claim it.
                if (Rect{170, 5, 190, 25}.contains(p)) return hit::Close;
                if (p.y < kTop) return hit::Caption;
                // Only the left side is named; points on the right and bottom frame strips fall
                // through to Client.
                if (p.x < kSide) return hit::Left;
                return hit::Client;
            }
            case msg::NcPaint: {
                Dc* dc = getWindowDc(h);
                // Clipping out the client area stops the oversized red fill from covering pixels
                // the Paint handler owns.
                dc->excludeClipRect(clientRectInWindow(h));
                dc->fillRect({0, 0, 1000, 1000}, colorFromPixel(kRed));
                releaseDc(h, dc);
                return 0;
            }
            // Returning 1 reports the background as erased without painting it; the Paint handler
            // fills the client blue.
            case msg::EraseBackground: return 1;
            case msg::Paint: {
                PaintStruct ps;
                Dc* dc = beginPaint(h, ps);
                dc->fillRect(clientRect(h), colorFromPixel(kBlue));
                endPaint(h, ps);
                return 0;
            }
            case msg::NcLButtonDown: return 0;  // no default dragging
            default: return std::nullopt;
            }
        };
    }
};

}  // namespace

using FrameTest = HeadlessTest;

TEST_F(FrameTest, AProcedureThatClaimsTheFrameGetsItsClientAreaHitCodesAndPixels) {
    OwnFrameProc proc;
    HWnd w = makeWindow(&proc, {100, 100, 300, 200}, ws::Popup | ws::Visible);
    pump();
    // From the traced NcCalcSize: 200 - 5 - 5 = 190 wide and 100 - 30 - 5 = 65 tall.
    EXPECT_EQ(clientRect(w), (Rect{0, 0, 190, 65}));
    EXPECT_EQ(clientToScreen(w, {0, 0}), (Point{105, 130}));
    // (101, 101) is in the top strip and (102, 190) in the left side, both red; (150, 150) is in
    // the client.
    EXPECT_EQ(screenAt(101, 101), kRed);
    EXPECT_EQ(screenAt(102, 190), kRed);
    EXPECT_EQ(screenAt(150, 150), kBlue);
    // One pixel left of the window shows the desktop, masked to its low 24 bits to compare with a
    // Pixel.
    EXPECT_EQ(screenAt(99, 150), HeadlessBackend::kDesktop & 0xFFFFFF);

    // Window-relative, the cases fall at (180, 15) on the button, (50, 10) on the caption, (2, 50)
    // on the left side and (50, 50) in the client.
    struct Case {
        Point at;
        Msg down;
        WParam code;
    } cases[] = {
        {{280, 115}, msg::NcLButtonDown, WParam(hit::Close)},
        {{150, 110}, msg::NcLButtonDown, WParam(hit::Caption)},
        {{102, 150}, msg::NcLButtonDown, WParam(hit::Left)},
        {{150, 150}, msg::LButtonDown, mk::LButton},
    };
    for (const Case& c : cases) {
        proc.log.clear();
        input::mouseButton(input::Button::Left, true, c.at);
        pump();
        input::mouseButton(input::Button::Left, false, c.at);
        pump();
        // The button press must have reached the procedure at all before its parameters are
        // checked.
        ASSERT_FALSE(proc.seen({c.down}).empty());
        for (const auto& e : proc.log) {
            if (e.msg != c.down) continue;
            // A frame press carries the hit code in wParam; a client press carries the button
            // state instead.
            EXPECT_EQ(e.wParam, c.code);
            if (c.down == msg::NcLButtonDown) {
                EXPECT_EQ(pointFromLParam(e.lParam), c.at);  // screen point
            }
        }
    }
}

TEST_F(FrameTest, AReplacedProcedureCanBeChainedAndRestored) {
    RecordingProc original;
    HWnd w = makeWindow(&original, {0, 0, 50, 50});
    std::vector<std::string> order;
    WindowProc* previous = nullptr;
    // The hook forwards every message to whatever procedure previous holds when it runs, so the
    // original still sees the User message.
    FunctionWindowProc hook([&](HWnd h, Msg m, WParam wp, LParam lp) -> LResult {
        if (m == msg::User) order.push_back("hook");
        return callWindowProc(previous, h, m, wp, lp);
    });
    original.handler = [&](HWnd, Msg m, WParam, LParam) -> std::optional<LResult> {
        if (m == msg::User) order.push_back("original");
        return std::nullopt;
    };
    // setWindowProc returns the procedure it replaced, which is what the hook needs for chaining.
    previous = setWindowProc(w, &hook);
    EXPECT_EQ(previous, &original);
    EXPECT_EQ(windowProc(w), &hook);
    sendMessage(w, msg::User);
    // Putting the original back returns the hook, and the second User message reaches only the
    // original.
    EXPECT_EQ(setWindowProc(w, previous), &hook);
    sendMessage(w, msg::User);
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "original", "original"}));

    // No procedure at all means the default one.
    EXPECT_EQ(setWindowProc(w, nullptr), &original);
    // With no procedure the default one runs, and it answers NcCreate with 1.
    EXPECT_EQ(callWindowProc(nullptr, w, msg::NcCreate, 0, 0), 1);
    // The window now runs the default procedure, which reports (10, 10) as client area.
    EXPECT_EQ(sendMessage(w, msg::NcHitTest, 0, makeLParam(10, 10)), hit::Client);
}

TEST_F(FrameTest, TheDefaultFrameSizeFollowsTheStyleAndTheMetrics) {
    // The expected margins are built from these metrics, not fixed numbers, so they hold for any
    // metric values.
    const int dlg = systemMetric(sm::CxDlgFrame), thick = systemMetric(sm::CxFrame);
    const int caption = systemMetric(sm::CyCaption), small = systemMetric(sm::CySmCaption);
    struct Case {
        const char* name;
        std::uint32_t style, exStyle;
        Rect margins;  // left, top, right, bottom
    } cases[] = {
        {"dialog", ws::Popup | ws::Caption | ws::SysMenu, 0, {dlg, dlg + caption, dlg, dlg}},
        {"tool window", ws::Popup | ws::Caption, wsx::ToolWindow, {dlg, dlg + small, dlg, dlg}},
        {"sizeable", ws::OverlappedWindow, 0, {thick, thick + caption, thick, thick}},
        {"border", ws::Popup | ws::Border, 0, {1, 1, 1, 1}},
        {"bare popup", ws::Popup, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWnd w = makeWindow(nullptr, {10, 10, 210, 160}, c.style, nullptr, c.exStyle);
        const Rect in = clientRectInWindow(w);
        // The window is 200 × 150, so the right and bottom margins are the window size minus the
        // client's right and bottom edges.
        EXPECT_EQ((Rect{in.left, in.top, 200 - in.right, 150 - in.bottom}), c.margins);
    }
    RecordingProc parentProc;
    HWnd top = makeWindow(&parentProc, {0, 0, 100, 100}, ws::Popup);
    // A child with style 0 gets no frame: its client area in window coordinates spans its full 20
    // × 20.
    HWnd child = makeWindow(nullptr, {5, 5, 25, 25}, 0, top);
    EXPECT_EQ(clientRectInWindow(child), (Rect{0, 0, 20, 20}));
}

TEST_F(FrameTest, TheDefaultFramePaintsAnActiveCaption) {
    HWnd w = makeWindow(nullptr, {100, 100, 300, 200}, ws::Popup | ws::Caption | ws::SysMenu | ws::Visible);
    pump();
    ASSERT_EQ(activeWindow(), w);
    const Rect in = clientRectInWindow(w);
    // The sampled pixel lies 3 right of the client's left edge and 2 above its top, inside the
    // caption bar, which is painted in the active colour because w is active.
    EXPECT_EQ(screenAt(100 + in.left + 3, 100 + in.top - 2), pixelFromColor(sysColor(color::ActiveCaption)));
    // With no procedure of its own the client is erased by default in the button-face colour.
    EXPECT_EQ(screenAt(150, 150), pixelFromColor(sysColor(color::BtnFace)));  // erased client
}

TEST_F(FrameTest, DraggingTheCaptionMovesTheWindowAndEscapeCancels) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "dropped");
        freshDisplay();
        HWnd w = makeWindow(nullptr, {100, 100, 300, 200}, ws::Popup | ws::Caption | ws::SysMenu | ws::Visible);
        // Five pixels above the client's top edge is inside the caption, where a press starts a
        // drag.
        const Point grip{120, 100 + clientRectInWindow(w).top - 5};
        script({
            [&] { input::mouseButton(input::Button::Left, true, grip); },
            [&] { input::mouseMove({grip.x + 40, grip.y + 25}); },
            [&] {
                EXPECT_EQ(windowRect(w).left, 140);  // it follows the pointer during the drag
                if (cancel) input::key(vk::Escape, true, 0);
                else input::mouseButton(input::Button::Left, false, {grip.x + 40, grip.y + 25});
            },
        });
        runUntilInputEnds();
        // Dropped, the window moves by the pointer's (40, 25) and keeps its 200 × 100 size;
        // cancelled, it returns to where it began.
        EXPECT_EQ(windowRect(w), cancel ? (Rect{100, 100, 300, 200}) : (Rect{140, 125, 340, 225}));
        // Both endings of the drag give up the capture.
        EXPECT_EQ(capture(), nullptr);
    }
}

// The close button: released over it, the window closes; released elsewhere, nothing happens.
TEST_F(FrameTest, TheCloseButtonActsOnlyWhenReleasedOverIt) {
    for (bool releasedOver : {true, false}) {
        SCOPED_TRACE(releasedOver ? "released over" : "released elsewhere");
        freshDisplay();
        RecordingProc proc;
        HWnd w = makeWindow(&proc, {100, 100, 300, 200}, ws::Popup | ws::Caption | ws::SysMenu | ws::Visible);
        pump();
        Point button{};
        // The scan walks left from the right edge along y = 110 and stops at the first point
        // reporting Close.
        for (int x = 299; x > 200 && button.x == 0; --x)
            if (sendMessage(w, msg::NcHitTest, 0, makeLParam(x, 110)) == hit::Close) button = {x - 3, 110};
        // Without a close button found, button would stay at the origin and the clicks below would
        // prove nothing.
        ASSERT_NE(button.x, 0);
        // (150, 150) is inside the client, away from the button, so the release there must not
        // close the window.
        const Point release = releasedOver ? button : Point{150, 150};
        script({
            [&] { input::mouseButton(input::Button::Left, true, button); },
            [&] { input::mouseMove(release); },
            [&] { input::mouseButton(input::Button::Left, false, release); },
        });
        runUntilInputEnds();
        EXPECT_EQ(isWindow(w), !releasedOver);
    }
}
