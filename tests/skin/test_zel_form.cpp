// The skinned form frame on the headless display: caption buttons and their looks, frame mouse
// input (clicks, moving with snapping), hit testing, size limits, the client size kept across frame
// changes, activation, the hover timer, the system menu, the drop shadow, the size grip, the window
// waiting below the screen for its loaded state, and the hook chain under the frame.
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/draw/icons.h"
#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "runtime/FormReader.h"
#include "runtime/runtime_fixture.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/form/zel_form.h"
#include "skin/menus/zel_item_view.h"
#include "skin/menus/zel_menu_bar.h"
#include "skin/menus/zel_popup_menu.h"
#include "skin/themes/zel_theme_manager.h"

namespace {

using plat::Point;
using plat::Rect;

// A theme that defines the window kinds and writes down the caption buttons it draws.
class TWindowTheme : public TZelTheme {
public:
    // Each caption button the frame asks the theme to draw, in order. A test clears this before an
    // event and reads it afterwards.
    std::vector<TZelCaptionButtonInfo> buttons;
    std::vector<TZelSizeGripInfo> grips;
    // The theme records the grip's information, then draws through the base theme so the screen
    // still shows a grip.
    void DrawWindowSizeGrip(int kind, TCanvas& canvas, const AnsiString& object, const TZelSizeGripInfo& info) override {
        grips.push_back(info);
        TZelTheme::DrawWindowSizeGrip(kind, canvas, object, info);
    }
    // Kinds 0, 1 and 6 answer true, and every other kind answers false.
    bool IsWindowDefined(int kind, const AnsiString&) override { return kind == 0 || kind == 1 || kind == 6; }
    // The client area is inset 6 pixels on the sides and bottom and 30 at the top. A themed frame
    // is therefore 12 wider and 36 taller than its client, which the client-size test checks as
    // 200 + 36.
    Rect WindowClientRect(int, const Rect& r, const AnsiString&) override {
        return {r.left + 6, r.top + 30, r.right - 6, r.bottom - 6};
    }
    void DrawWindowButton(int kind, TCanvas& canvas, const AnsiString& object, const TZelCaptionButtonInfo& info) override {
        buttons.push_back(info);
        TZelTheme::DrawWindowButton(kind, canvas, object, info);
    }
};

// A theme that counts the frames it draws.
class TCountingFrameTheme : public TWindowTheme {
public:
    int frames = 0;
    // The call is counted before drawing, so frames holds every DrawWindow call since the theme
    // was set.
    void DrawWindow(int kind, TCanvas& canvas, const AnsiString& object, const TZelWindowInfo& info) override {
        ++frames;
        TWindowTheme::DrawWindow(kind, canvas, object, info);
    }
};

// A theme whose frame cannot be drawn, as when its images cannot be allocated.
class TFailingFrameTheme : public TWindowTheme {
public:
    int attempts = 0;
    // Every call is counted and then throws, so a test can see that the frame tried the theme and
    // survived the failure.
    void DrawWindow(int, TCanvas&, const AnsiString&, const TZelWindowInfo&) override {
        ++attempts;
        throw std::bad_alloc();
    }
};

// These are property lines for the form reader, indented to sit inside the ZelForm1 object that
// Make writes. The dialog has only a close icon, the tool window has none, and neither may be
// sized.
constexpr const char* kDialog = "    BorderIcons = [biClose]\n    BorderStyle = bsDialog\n    Dragging.Sizeable = False\n";
constexpr const char* kTool = "    BorderIcons = []\n    BorderStyle = bsToolWindow\n    Dragging.Sizeable = False\n";

class FrameTest : public RuntimeTest {
protected:
    // The theme is cleared before the base teardown so a theme set by one test does not reach the
    // next.
    void TearDown() override {
        ThemeManager().ClearCurrentTheme();
        RuntimeTest::TearDown();
    }

    // A shown form at 100, 100 with a 300 × 200 client area and a frame of the given settings.
    void Make(const std::string& settings) {
        // The component text puts the given settings inside ZelForm1. The form is then found by
        // name, shown, and pumped until its frame is in place.
        form = new TForm(Application);
        ReadRootComponent(*form, "object Form9: TForm\n  Left = 100\n  Top = 100\n  ClientWidth = 300\n"
                                 "  ClientHeight = 200\n  Caption = 'Frame'\n  object ZelForm1: TZelForm\n" +
                                     settings + "  end\nend\n");
        frame = form->FindComponentAs<TZelForm>("ZelForm1");
        ASSERT_NE(frame, nullptr);
        form->Show();
        pump();
    }
    void Drop() {
        // The pump after the delete lets the messages the destruction posts run before the next
        // Make.
        delete form;
        form = nullptr;
        pump();
    }
    plat::HWnd Window() const { return form->WindowHandle(); }
    // A point of the window (window coordinates) on the screen.
    Point S(Point p) const {
        // Window coordinates are offset by the window's screen origin. For a window at (100, 100),
        // S({60, 12}) is (160, 112).
        const Rect r = plat::windowRect(Window());
        return {r.left + p.x, r.top + p.y};
    }
    // The centre uses integer division, so for an even-sized rect it lands on the lower-right of
    // the two middle pixels.
    Point Centre(const Rect& r) const { return S({(r.left + r.right) / 2, (r.top + r.bottom) / 2}); }
    void MoveTo(Point screen) {
        plat::input::mouseMove(screen);
        pump();
    }
    void Left(bool down, Point screen) {
        // Pumping after each event lets the frame handle it before the test looks at any state.
        plat::input::mouseButton(plat::input::Button::Left, down, screen);
        pump();
    }
    void Right(bool down, Point screen) {
        plat::input::mouseButton(plat::input::Button::Right, down, screen);
        pump();
    }
    plat::LResult HitAt(Point windowPoint) {
        const Point s = S(windowPoint);
        // The hit test is sent synchronously with the screen point packed into lParam, and the
        // frame's answer comes back as the result.
        return plat::sendMessage(Window(), plat::msg::NcHitTest, 0, plat::makeLParam(s.x, s.y));
    }
    int ButtonCount() {
        int n = 0;
        // A kind counts when its rect is non-empty, so ButtonCount is the number of buttons the
        // frame has laid out.
        for (int kind = 0; kind < zelbutton::Count; ++kind) n += frame->CaptionButtonRect(kind).empty() ? 0 : 1;
        return n;
    }

    TForm* form = nullptr;
    TZelForm* frame = nullptr;
};

TEST(ZelFrameParts, CaptionButtonsFollowIconsStyleAndState) {
    using S = TZelWindowState;
    // Each button kind is one bit of the mask, and kinds 10 to 12 are bits 10 to 12.
    const std::uint16_t reserved = 0x1C00;  // kinds 10 to 12 are never taken away
    struct Case {
        TZelBorderStyle style;
        TZelBorderIcons icons;
        S state;
        std::uint16_t buttons;
    } cases[] = {
        {TZelBorderStyle::bsDialog, {TZelBorderIcon::biClose}, S::wsNormal, std::uint16_t(reserved | 0x2)},
        {TZelBorderStyle::bsToolWindow, {}, S::wsNormal, reserved},
        {TZelBorderStyle::bsNone, {TZelBorderIcon::biClose}, S::wsNormal, 0},
        {TZelBorderStyle::bsBorder, {TZelBorderIcon::biClose}, S::wsNormal, 0},
        {TZelBorderStyle::bsStandard, {TZelBorderIcon::biMinimize, TZelBorderIcon::biMaximize}, S::wsNormal,
         std::uint16_t(reserved | 0x8 | 0x20)},
        {TZelBorderStyle::bsStandard, {TZelBorderIcon::biMinimize, TZelBorderIcon::biMaximize}, S::wsMaximized,
         std::uint16_t(reserved | 0x8 | 0x40)},
        {TZelBorderStyle::bsStandard, {TZelBorderIcon::biMinimize, TZelBorderIcon::biMaximize}, S::wsMinimized,
         std::uint16_t(reserved | 0x10 | 0x20)},
        {TZelBorderStyle::bsStandard, {TZelBorderIcon::biRollUp}, S::wsRollup, std::uint16_t(reserved | 0x100)},
    };
    // The cases give these masks. A dialog with close adds bit 1 (0x2). A normal standard window
    // with minimize and maximize adds 0x8 and 0x20. When maximized, 0x20 becomes 0x40, and when
    // minimized, 0x8 becomes 0x10. bsNone and bsBorder give 0, even without the reserved bits.
    for (const Case& c : cases) EXPECT_EQ(ZelCaptionButtons(c.style, c.icons, c.state), c.buttons);
    // A part whose button is absent from the mask answers as plain caption.
    EXPECT_EQ(ZelPresentPart(zelpart::Close, reserved), zelpart::Caption);
    EXPECT_EQ(ZelPresentPart(zelpart::Close, 0x2), zelpart::Close);
}

TEST(ZelFrameParts, SnapsWhenAnEdgeIsCloserThanTheSize) {
    const Rect area{0, 0, 1024, 768};
    struct Case {
        Rect in, out;
    } cases[] = {
        {Rect::fromSize(19, 300, 100, 100), Rect::fromSize(0, 300, 100, 100)},
        {Rect::fromSize(20, 300, 100, 100), Rect::fromSize(20, 300, 100, 100)},
        {Rect::fromSize(-19, 300, 100, 100), Rect::fromSize(0, 300, 100, 100)},
        {Rect::fromSize(905, 300, 100, 100), Rect::fromSize(924, 300, 100, 100)},
        {Rect::fromSize(300, 650, 100, 100), Rect::fromSize(300, 668, 100, 100)},
        {Rect::fromSize(5, 5, 1010, 100), Rect::fromSize(0, 0, 1010, 100)},  // left wins over right
    };
    // With a snap distance of 20, a left edge at 19 goes to 0 and one at 20 stays. A right edge at
    // 905 + 100 is 19 short of 1024, so it moves to 924. A bottom at 750 is 18 short of 768, so it
    // moves to 668. In the last case both sides are in reach, and the left edge is taken.
    for (const Case& c : cases) EXPECT_EQ(ZelGravitate(c.in, area, 20), c.out);
}

TEST_F(FrameTest, DialogHasOneCaptionButtonAndToolWindowNone) {
    Make(kDialog);
    EXPECT_EQ(ButtonCount(), 1);
    // Two pixels inside the button's left edge, at y 10, already belong to the close part.
    EXPECT_EQ(frame->FramePartAt({frame->CaptionButtonRect(zelbutton::Close).left + 2, 10}), zelpart::Close);
    Drop();
    Make(kTool);
    EXPECT_EQ(ButtonCount(), 0);
    const Rect window = plat::windowRect(Window());
    // With no buttons, the spot near the right end of the caption, where a button would be,
    // answers as caption.
    EXPECT_EQ(HitAt({window.width() - 8, 10}), plat::hit::Caption);
}

TEST_F(FrameTest, CloseActsOnlyWhenReleasedOverTheButton) {
    Make(kDialog);
    const Point close = Centre(frame->CaptionButtonRect(zelbutton::Close));
    const Point caption = S({60, 12});
    Left(true, close);
    // State 2 is the pressed look, 1 is hot, and 0 is normal.
    EXPECT_EQ(frame->ButtonState(zelpart::Close), 2);
    MoveTo(caption);
    EXPECT_EQ(frame->ButtonState(zelpart::Close), 0) << "pressed look only while over the button";
    MoveTo(close);
    EXPECT_EQ(frame->ButtonState(zelpart::Close), 2);
    MoveTo(caption);
    // The release lands off the button, so the press ends with no close, and capture must be given
    // back.
    Left(false, caption);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(plat::capture(), nullptr);

    Left(true, close);
    // A press and release both over the button hide the form.
    Left(false, close);
    EXPECT_FALSE(form->Visible());
}

TEST_F(FrameTest, EdgesAnswerClientUnlessSizeable) {
    Make(kDialog);
    const Rect w = plat::windowRect(Window());
    const Point edges[] = {{1, 100}, {w.width() - 2, 100}, {150, w.height() - 2}, {1, 1}, {w.width() - 2, w.height() - 2}};
    // A frame that may not size answers Client on its edges and corners.
    for (Point p : edges) EXPECT_EQ(HitAt(p), plat::hit::Client) << p.x << "," << p.y;
    EXPECT_EQ(HitAt({150, 12}), plat::hit::Caption);

    Drop();
    Make("    BorderStyle = bsStandard\n");
    // The point offsets come from the dialog's window rect and are reused on the standard frame,
    // where the left edge and bottom-right corner answer as sizing zones.
    EXPECT_EQ(HitAt({1, 100}), plat::hit::Left);
    EXPECT_EQ(HitAt({w.width() - 2, w.height() - 2}), plat::hit::BottomRight);
}

TEST_F(FrameTest, CaptionDragSnapsToTheWorkAreaAt19PixelsNot20) {
    for (int left : {19, 20}) {
        Make(kDialog);
        const Point grab = S({60, 12});
        Left(true, grab);
        // The grab is at window x 60 of a window at left 100. Moving by left - 100 puts the
        // window's left edge at `left`, and moving 50 down puts its top at 150 before any snap.
        MoveTo({grab.x + left - 100, grab.y + 50});
        Left(false, {grab.x + left - 100, grab.y + 50});
        const Rect r = plat::windowRect(Window());
        // A left edge at 19 is within the 20-pixel snap and goes to 0, while one at 20 stays.
        EXPECT_EQ(r.left, left == 19 ? 0 : 20);
        EXPECT_EQ(r.top, 150);
        Drop();
    }
}

TEST_F(FrameTest, DoubleClickOnCaptionWithoutMaximizeDoesNothing) {
    Make(kDialog);
    const Rect before = plat::windowRect(Window());
    const Point p = S({60, 12});
    for (int i = 0; i < 2; ++i) {
        Left(true, p);
        Left(false, p);
    }
    // Without a maximize icon, two quick clicks change neither the rect, the state, nor the
    // visibility.
    EXPECT_EQ(plat::windowRect(Window()), before);
    EXPECT_EQ(frame->WindowState(), TZelWindowState::wsNormal);
    EXPECT_TRUE(form->Visible());
}

TEST_F(FrameTest, DoubleClickOnCaptionWithMaximizeTogglesTheState) {
    Make("    BorderIcons = [biClose, biMaximize]\n");
    const Rect before = plat::windowRect(Window());
    auto doubleClick = [&] {
        const Point p = S({60, 12});
        for (int i = 0; i < 2; ++i) {
            Left(true, p);
            Left(false, p);
        }
    };
    doubleClick();
    EXPECT_EQ(frame->WindowState(), TZelWindowState::wsMaximized);
    const int margin = plat::clientRectInWindow(Window()).left;
    // A maximized window is the 1024 × 768 work area grown by the client margin on every side, so
    // its left, top and right frame borders fall outside the work area.
    EXPECT_EQ(plat::windowRect(Window()), (Rect{0, 0, 1024, 768}.inflate(margin, margin)));
    EXPECT_EQ(HitAt({1, 300}), plat::hit::Client) << "a maximized frame does not size";
    doubleClick();
    EXPECT_EQ(frame->WindowState(), TZelWindowState::wsNormal);
    // The second double click restores exactly the rect the window had before.
    EXPECT_EQ(plat::windowRect(Window()), before);
}

TEST_F(FrameTest, RightButtonUpOnCaptionOpensASystemMenuHoldingOnlyClose) {
    Make(kDialog);
    const Point p = S({60, 12});
    std::vector<std::string> seen;
    Rect level;
    // The scripted step runs while the system menu is open. It reads that menu's one level and
    // clicks its first item, using the item's rect in screen coordinates offset by the level's
    // origin.
    script({[&] {
        ASSERT_EQ(TZelItemView::OpenLevels().size(), 1u);
        const TZelItemView& view = *TZelItemView::OpenLevels().front();
        level = view.ControlScreenRect();
        for (int i = 0; i < view.Root().Count(); ++i) {
            const TZelItem& item = *view.Root().Items(i);
            seen.push_back(plat::utf16ToCp1251(item.Caption()) + "|" + ShortCutToText(item.ShortCut()));
        }
        // A click on the one item chooses it.
        const Rect r = view.Root().Items(0)->ItemRect();
        const Point at{level.left + (r.left + r.right) / 2, level.top + (r.top + r.bottom) / 2};
        plat::input::mouseMove(at);
        plat::input::mouseButton(plat::input::Button::Left, true, at);
        plat::input::mouseButton(plat::input::Button::Left, false, at);
    }});
    Right(true, p);
    Right(false, p);
    EXPECT_EQ(seen, (std::vector<std::string>{"&Close|Alt+F4"}));
    EXPECT_EQ((Point{level.left, level.top}), p) << "opened at the pointer";
    pump();
    EXPECT_TRUE(TZelItemView::OpenLevels().empty());
    // The pump after the menu returns is what lets the chosen command run.
    EXPECT_FALSE(form->Visible()) << "the chosen Close ran after the menu closed";
}

TEST_F(FrameTest, DeactivationRepaintsTheButtonsInactive) {
    auto owned = std::make_unique<TWindowTheme>();
    TWindowTheme& theme = *owned;
    // The theme is set before Make, so the frame is built with the theme's 30-pixel top.
    ThemeManager().SetCurrentTheme(std::move(owned));
    Make(kDialog);
    ASSERT_TRUE(frame->ShowsActive());
    EXPECT_EQ(plat::clientRectInWindow(Window()).top, 30) << "the theme's client area";
    auto* other = new TForm(Application);
    other->SetBounds(500, 400, 200, 100);
    // The record is cleared just before the other form is shown, so only the redraws caused by
    // deactivation are checked, and each must be the close button in state 3.
    theme.buttons.clear();
    other->Show();
    pump();
    EXPECT_FALSE(frame->ShowsActive());
    ASSERT_FALSE(theme.buttons.empty());
    for (const TZelCaptionButtonInfo& b : theme.buttons) {
        EXPECT_EQ(b.Kind, zelbutton::Close);
        EXPECT_EQ(b.State, 3);
    }
}

TEST_F(FrameTest, AFrameTheThemeCannotDrawIsPaintedPlain) {
    Make(kDialog);
    const Rect plainWindow = plat::windowRect(Window());
    // The corner pixel is read while no theme is set, to serve as the plain frame's look.
    const plat::Pixel plainCorner = screenAt(plainWindow.left + 1, plainWindow.top + 1);
    auto owned = std::make_unique<TFailingFrameTheme>();
    TFailingFrameTheme& theme = *owned;
    ThemeManager().SetCurrentTheme(std::move(owned));
    pump();
    // The theme throws from DrawWindow, yet PaintFrame must return normally and leave the plain
    // frame's pixels.
    EXPECT_NO_THROW(frame->PaintFrame());
    EXPECT_GT(theme.attempts, 0);
    const Rect window = plat::windowRect(Window());
    EXPECT_EQ(screenAt(window.left + 1, window.top + 1), plainCorner);
}

TEST_F(FrameTest, SizeIsHeldBetweenTheLeastFrameAndTheWorkArea) {
    Make(kDialog);
    // A 50 × 10 request is below the least frame. The width becomes 140, the height becomes two
    // frame heights plus the caption, and the client height is 0.
    form->SetBounds(100, 100, 50, 10);
    Rect r = plat::windowRect(Window());
    EXPECT_EQ(r.width(), 140);
    EXPECT_EQ(r.height(), 2 * plat::systemMetric(plat::sm::CyFrame) + plat::systemMetric(plat::sm::CyCaption));
    EXPECT_EQ(plat::clientRect(Window()).height(), 0);
    // A 3000 × 3000 request is cut to the work area plus the client margin on each side, as when
    // maximized.
    form->SetBounds(0, 0, 3000, 3000);
    r = plat::windowRect(Window());
    const int margin = plat::clientRectInWindow(Window()).left;
    EXPECT_EQ(r.width(), 1024 + 2 * margin);
    EXPECT_EQ(r.height(), 768 + 2 * margin);
}

TEST_F(FrameTest, ClientSizeIsKeptWhenTheFrameChanges) {
    Make(kDialog);
    ASSERT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    // The client stays 300 × 200 when the border style changes, when a theme with its own client
    // inset is set, and when the theme is cleared.
    frame->SetBorderStyle(TZelBorderStyle::bsToolWindow);
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    ThemeManager().SetCurrentTheme(std::make_unique<TWindowTheme>());
    pump();
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(plat::windowRect(Window()).height(), 200 + 36);
    ThemeManager().ClearCurrentTheme();
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
}

TEST_F(FrameTest, HotButtonGoesNormalWithin400MsAfterThePointerLeaves) {
    Make(kDialog);
    MoveTo(Centre(frame->CaptionButtonRect(zelbutton::Close)));
    // The pointer over the button gives state 1, the hot look.
    ASSERT_EQ(frame->ButtonState(zelpart::Close), 1);
    // The display tells only that the pointer left, and where it went.
    plat::input::pointerLeft({900, 700});
    pump();
    // Advancing the clock by the hover interval lets the frame's hover timer run. The timer alone
    // returns the button to normal, since no move over the frame follows.
    display->advanceClockTo(display->nowMs() + TZelDefaultForm::kHoverInterval);
    pump();
    EXPECT_EQ(frame->ButtonState(zelpart::Close), 0);
}

// Only a frame in its normal state sizes by its edges, whoever draws it.
TEST_F(FrameTest, AMaximizedFrameHasNoSizingEdges) {
    // The first pass is unthemed and the second is themed. Each pass builds a fresh form and
    // clears the theme at the end.
    for (bool themed : {false, true}) {
        if (themed) ThemeManager().SetCurrentTheme(std::make_unique<TWindowTheme>());
        Make("    BorderIcons = [biClose, biMaximize]\n");
        EXPECT_EQ(HitAt({1, 100}), plat::hit::Left) << "sizeable while normal, themed " << themed;
        frame->Maximize();
        const Rect maximized = plat::windowRect(Window());
        const int w = maximized.width(), h = maximized.height();
        for (Point p : {Point{1, h / 2}, Point{w - 2, h / 2}, Point{w / 2, h - 2}, Point{1, h - 2}, Point{w - 2, h - 2}}) {
            const plat::LResult hit = HitAt(p);
            // This relies on the sizing hit codes running contiguously from Left to BottomRight.
            EXPECT_TRUE(hit < plat::hit::Left || hit > plat::hit::BottomRight)
                << p.x << "," << p.y << " answers " << hit << ", themed " << themed;
            Left(true, S(p));
            MoveTo({S(p).x - 40, S(p).y - 40});
            // A drag of 40 pixels up-left from each edge or corner must leave the maximized rect
            // untouched.
            Left(false, {S(p).x - 40, S(p).y - 40});
            EXPECT_EQ(plat::windowRect(Window()), maximized) << p.x << "," << p.y << ", themed " << themed;
        }
        Drop();
        ThemeManager().ClearCurrentTheme();
    }
}

// A themed caption keeps no gap where a button is missing.
TEST_F(FrameTest, ThemedCaptionButtonsCloseUpThePlaceOfAnAbsentOne) {
    ThemeManager().SetCurrentTheme(std::make_unique<TWindowTheme>());
    Make("    BorderIcons = [biClose, biMinimize, biMaximize]\n");
    // This rect is where the button just left of close sits when all three icons are present.
    const Rect nextToClose = frame->CaptionButtonRect(zelbutton::Maximize);
    ASSERT_FALSE(nextToClose.empty());
    Drop();
    Make("    BorderIcons = [biClose, biMinimize]\n");
    // Without maximize, minimize takes exactly that place, and hit testing its centre finds
    // minimize.
    EXPECT_EQ(frame->CaptionButtonRect(zelbutton::Minimize), nextToClose);
    EXPECT_EQ(frame->FramePartAt({(nextToClose.left + nextToClose.right) / 2, (nextToClose.top + nextToClose.bottom) / 2}),
              zelpart::Minimize);
}

// Sizing by an edge moves only that edge, and only as far as the least and the largest size allow.
TEST_F(FrameTest, SizingStopsTheDraggedEdgeAtTheLeastAndTheLargestWidth) {
    Make("    BorderStyle = bsStandard\n    Constraints.MaxWidth = 350\n");
    const Rect before = plat::windowRect(Window());
    // The least width is read from the frame itself, so the cases hold for any theme metrics.
    const int least = frame->MinTrackSize().cx;
    const struct {
        const char* what;
        Point edge;
        int dx;
        Rect after;
    } cases[] = {
        {"left edge past the least width", {1, 100}, 1000, {before.right - least, before.top, before.right, before.bottom}},
        {"left edge past the largest", {1, 100}, -300, {before.right - 350, before.top, before.right, before.bottom}},
        {"right edge past the largest", {before.width() - 2, 100}, 300, {before.left, before.top, before.left + 350, before.bottom}},
        {"right edge past the least width", {before.width() - 2, 100}, -1000, {before.left, before.top, before.left + least, before.bottom}},
    };
    for (const auto& c : cases) {
        // Every case starts from the same bounds, and the drag moves in two steps, halfway and
        // then the full distance.
        form->SetBounds(before.left, before.top, before.width(), before.height());
        const Point from = S(c.edge), to{from.x + c.dx, from.y};
        Left(true, from);
        MoveTo({from.x + c.dx / 2, from.y});
        MoveTo(to);
        Left(false, to);
        EXPECT_EQ(plat::windowRect(Window()), c.after) << c.what;
        // Each case's press comes 1000 ms after the last one.
        display->advanceClockTo(display->nowMs() + 1000);
    }
}

// The window manager is told what the frame allows: a frame that does not size keeps its size.
TEST_F(FrameTest, TheDisplayMaySizeOnlyASizeableFrameAndWithinItsLimits) {
    Make(kDialog);
    const Rect r = plat::windowRect(Window());
    // A dialog reports its current size as both its least and its most, so the display cannot size
    // it.
    EXPECT_EQ(plat::userSizeLimits(Window()).least, (plat::Size{r.width(), r.height()}));
    EXPECT_EQ(plat::userSizeLimits(Window()).most, (plat::Size{r.width(), r.height()}));
    Drop();
    Make("    BorderStyle = bsStandard\n    Constraints.MaxWidth = 350\n");
    EXPECT_EQ(plat::userSizeLimits(Window()).least.cx, frame->MinTrackSize().cx);
    // A sizeable frame reports its own least width and its MaxWidth constraint.
    EXPECT_EQ(plat::userSizeLimits(Window()).most.cx, 350);
}

// The close handler may keep the window, whichever way the close was asked for.
TEST_F(FrameTest, TheCloseHandlerCanRefuseAClose) {
    const struct {
        const char* what;
        std::function<void()> close;
    } routes[] = {
        {"close button", [this] {
             const Point close = Centre(frame->CaptionButtonRect(zelbutton::Close));
             Left(true, close);
             Left(false, close);
         }},
        {"system command", [this] { plat::sendMessage(Window(), plat::msg::SysCommand, plat::syscmd::Close); }},
        {"close message", [this] { plat::sendMessage(Window(), plat::msg::Close); }},
    };
    // The same form and handler are used for each of three routes: the close button, the close
    // system command, and the close message.
    for (const auto& route : routes) {
        Make(kDialog);
        bool allow = false;
        int asked = 0;
        // The handler counts each ask and answers with the current value of allow. The first
        // attempt is refused, so the form must stay visible after exactly one ask.
        frame->OnClose = [&](TObject*, bool& allowed) {
            ++asked;
            allowed = allow;
        };
        route.close();
        pump();
        EXPECT_EQ(asked, 1) << route.what;
        EXPECT_TRUE(form->Visible()) << route.what;
        allow = true;
        // After allow is set, the clock moves 1000 ms before the same route is tried again.
        display->advanceClockTo(display->nowMs() + 1000);
        route.close();
        pump();
        EXPECT_FALSE(form->Visible()) << route.what;
        Drop();
    }
}

// Alt with Space opens the system menu from the keyboard, so its first item is current, as in the
// menu bar's own popups.
TEST_F(FrameTest, TheSystemMenuOpenedFromTheKeyboardStartsOnItsFirstItem) {
    Make("    BorderIcons = [biClose, biMinimize, biMaximize]\n");
    std::vector<std::string> current;
    script({[&] {
        for (const TZelItemView* view : TZelItemView::OpenLevels())
            current.push_back(view->Current() ? plat::utf16ToCp1251(view->Current()->Caption()) : "none");
        PressKey(plat::vk::Escape);
    }});
    // Alt is held while Space is pressed with its character, and then released.
    plat::input::key(plat::vk::Menu, true, 0);
    PressKey(plat::vk::Space, ' ');
    plat::input::key(plat::vk::Menu, false, 0);
    runUntilInputEnds();
    // Exactly one level was open, and its first item, Minimize, was current.
    EXPECT_EQ(current, std::vector<std::string>{"Mi&nimize"});
    EXPECT_TRUE(TZelItemView::OpenLevels().empty());
}

// Each entry shows its glyph from the system menu's own list; the close glyph's strokes cross at
// the middle of the column beside "&Close".
TEST_F(FrameTest, TheSystemMenuShowsTheGlyphOfEachEntry) {
    Make("    BorderIcons = [biClose, biMinimize, biMaximize, biRollUp, biTray]\n");
    std::vector<std::string> seen;
    // The start value is nonzero, so the check below fails if the scripted step never read the
    // screen.
    plat::Pixel crossing = 1;
    script({[&] {
        ASSERT_EQ(TZelItemView::OpenLevels().size(), 1u);
        const TZelItemView& view = *TZelItemView::OpenLevels().front();
        for (int i = 0; i < view.Root().Count(); ++i) {
            const TZelItem& item = *view.Root().Items(i);
            seen.push_back(plat::utf16ToCp1251(item.Caption()) + " " + std::to_string(item.ImageIndex()) +
                           (item.Image() ? "" : " without image"));
        }
        // Close is the last item, after the separator. A separator records index -1 and no image.
        const Rect close = view.ScreenRect(*view.Root().Items(view.Root().Count() - 1));
        // A 16-pixel glyph centred in the 22-pixel column of a 19-pixel line.
        crossing = screenAt(close.left + 3 + 7, close.top + 1 + 7);
        PressKey(plat::vk::Escape);
    }});
    const Point p = S({60, 12});
    Right(true, p);
    Right(false, p);
    EXPECT_EQ(seen, (std::vector<std::string>{"Mi&nimize 1", "Ma&ximize 2", "Ro&llup 4", "Minimize to &Tray 5",
                                              "- -1 without image", "&Close 0"}));
    EXPECT_EQ(crossing, 0u) << "the close glyph's ink";
}

// While a popup of the window's menu plays its appearance, a request to paint the frame waits;
// once the popup is shown, the frame is painted once.
TEST_F(FrameTest, TheFrameWaitsWhileAPopupAppearsAndIsPaintedOnceAfter) {
    auto owned = std::make_unique<TCountingFrameTheme>();
    TCountingFrameTheme& theme = *owned;
    ThemeManager().SetCurrentTheme(std::move(owned));
    // Double buffering gives one DrawWindow per paint, so the count below counts paints.
    Make(std::string(kDialog) + "    Performance = pfDoubleBuffer\n");  // one frame drawn per paint
    TZelPopupMenu menu(form);
    auto* item = new TZelItem(form);
    item->SetCaption(u"Item");
    menu.Items().Add(item);
    menu.PopupMenuOptions().Animation().SetEnabled(true);
    int base = 0, afterShown = -1;
    std::vector<int> whileAppearing;
    // Every 50 ms the timer asks for a frame paint and records how many frames were drawn since
    // base. While the popup appears, every entry must stay 0.
    const std::uintptr_t ticks = plat::setTimer(nullptr, 0, 50, [&](plat::HWnd, std::uintptr_t, std::uint32_t) {
        plat::sendMessage(Window(), plat::msg::NcPaint, 1, 0);
        whileAppearing.push_back(theme.frames - base);
    });
    // The scripted step runs once the popup is shown. It records the frame count, which must be
    // exactly 1, stops the timer, and closes the popup.
    script({[&] {
        afterShown = theme.frames - base;
        plat::killTimer(nullptr, ticks);
        PressKey(plat::vk::Escape);
    }});
    // Base is taken just before the popup, so paints from Make are not counted.
    base = theme.frames;
    menu.PopupFor(Window(), 150, 150);
    EXPECT_FALSE(whileAppearing.empty()) << "the appearance took its time";
    EXPECT_EQ(whileAppearing, std::vector<int>(whileAppearing.size(), 0));
    EXPECT_EQ(afterShown, 1);
}

TEST_F(FrameTest, CaptureLossEndsAPressWithoutItsClick) {
    Make(kDialog);
    const Point close = Centre(frame->CaptionButtonRect(zelbutton::Close));
    Left(true, close);
    plat::HWnd other = makeWindow(nullptr, Rect::fromSize(600, 600, 50, 50));
    // Another window takes capture while the close button is held, and the frame must drop its
    // pressed part.
    plat::setCapture(other);
    pump();
    EXPECT_EQ(frame->PressedPart(), 0);
    plat::releaseCapture();
    // After capture is lost, a release over the button must not close.
    Left(false, close);
    EXPECT_TRUE(form->Visible());
}

TEST_F(FrameTest, MenuBarTakesKeyMenuAndShortCutsThroughTheFrame) {
    Make(kDialog);
    auto* bar = new TZelMenuBar(form);
    bar->SetName("ZelMenuBar1");
    bar->SetParent(form);
    auto* file = new TZelItem(form);
    file->SetCaption(u"File");
    bar->Items().Add(file);
    auto* quit = new TZelItem(form);
    quit->SetCaption(u"Quit");
    quit->SetShortCut(TShortCut(zelshortcut::Ctrl | 'Q'));
    int quits = 0;
    quit->OnClick = [&](TObject*) { ++quits; };
    file->Add(quit);
    frame->SetMenuBar(bar);
    // Right after SetMenuBar, the bar does not yet route the form's keys itself.
    EXPECT_FALSE(bar->RoutesFormKeys());

    bool inMenu = false;
    // The scripted step runs once F10 has put the bar in menu mode. It records that mode and sends
    // Escape twice.
    script({[&] {
        inMenu = bar->InMenuMode();
        PressKey(plat::vk::Escape);
        PressKey(plat::vk::Escape);
    }});
    PressKey(plat::vk::F10);
    runUntilInputEnds();
    EXPECT_TRUE(inMenu) << "F10 reached the menu bar";

    plat::input::key(plat::vk::Control, true, 0);
    // Ctrl is held around Q so the key matches the item's Ctrl+Q shortcut.
    PressKey('Q', 0x11);
    plat::input::key(plat::vk::Control, false, 0);
    Application->ProcessMessages();  // the application's loop offers shortcuts to the form
    EXPECT_EQ(quits, 1);
}

// --- Window icon ---

// The system menu button shows the window's icon, else the application's, else the platform's, at
// the small icon size in the middle of the button and with no button drawn under it.
TEST_F(FrameTest, TheSystemMenuButtonShowsTheWindowIcon) {
    // This builds a 32 × 32 image of one solid pixel, which the frame must draw at the 16-pixel
    // small size.
    const auto solid = [](plat::Pixel pixel) {
        plat::Surface image(32, 32);
        for (int y = 0; y < 32; ++y) std::fill_n(image.row(y), 32, pixel);
        return image;
    };
    // The expected colours are compared without alpha. The platform case uses the stock 16-pixel
    // icon's pixel at (8, 8).
    const plat::Pixel own = plat::argb(255, 200, 30, 30), application = plat::argb(255, 30, 160, 30);
    const plat::Surface stock = plat::defaultApplicationIcon(16);
    const struct {
        const char* what;
        bool ownIcon, applicationIcon;
        plat::Pixel centre;
    } cases[] = {
        {"own icon", true, true, own & 0xFFFFFF},
        {"application's icon", false, true, application & 0xFFFFFF},
        {"platform's icon", false, false, stock.row(8)[8] & 0xFFFFFF},
    };
    for (bool themed : {false, true}) {
        for (const auto& c : cases) {
            TWindowTheme* theme = nullptr;
            if (themed) {
                auto owned = std::make_unique<TWindowTheme>();
                theme = owned.get();
                ThemeManager().SetCurrentTheme(std::move(owned));
            }
            Make("    BorderIcons = [biClose, biSystemMenu]\n");
            Application->Icon().SetImage(c.applicationIcon ? solid(application) : plat::Surface());
            form->Icon().SetImage(c.ownIcon ? solid(own) : plat::Surface());
            pump();
            const Rect button = frame->CaptionButtonRect(zelbutton::SysMenu);
            ASSERT_FALSE(button.empty());
            // This is the top-left of a 16-pixel icon centred in the button, and +8 below is its
            // middle.
            const Point icon = S({button.left + (button.width() - 16) / 2, button.top + (button.height() - 16) / 2});
            EXPECT_EQ(screenAt(icon.x + 8, icon.y + 8), c.centre) << c.what << ", themed " << themed;
            if (c.ownIcon) {
                EXPECT_EQ(screenAt(icon.x, icon.y), c.centre) << "themed " << themed;
                EXPECT_EQ(screenAt(icon.x + 15, icon.y + 15), c.centre) << "themed " << themed;
                // For a solid icon, corners (0, 0) and (15, 15) carry its colour, while the pixels
                // just outside it on the left and right do not.
                EXPECT_NE(screenAt(icon.x - 1, icon.y + 8), c.centre) << "themed " << themed;
                EXPECT_NE(screenAt(icon.x + 16, icon.y + 8), c.centre) << "themed " << themed;
            }
            if (theme) {
                // A themed frame never asks the theme to draw a system menu button under the icon.
                for (const TZelCaptionButtonInfo& b : theme->buttons) EXPECT_NE(b.Kind, zelbutton::SysMenu);
            }
            Drop();
            ThemeManager().ClearCurrentTheme();
        }
    }
    // The application object outlives the test, so its icon is emptied at the end.
    Application->Icon().SetImage(plat::Surface());
}

// --- Drop shadow ---

constexpr const char* kShadow = "    Shadow.Enabled = True\n    Shadow.Size = 4\n";
// The headless desktop colour, without alpha, so it compares with pixels read from the screen.
constexpr plat::Pixel kDesktop = plat::HeadlessBackend::kDesktop & 0xFFFFFF;

// The shadow's dark grey at an alpha, blended over the desktop.
plat::Pixel ShadowOverDesktop(int alpha) { return BlendPixel(MakePixel(63, 63, 63, alpha), kDesktop) & 0xFFFFFF; }

TEST_F(FrameTest, TheShadowFadesOutwardsOverTheDesktopAndLeavesTheOuterCornersOpen) {
    Make(std::string(kDialog) + kShadow);
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    const Rect w = plat::windowRect(Window());
    const int width = w.width(), height = w.height(), middle = height / 2;
    // The window grows by the 4-pixel shadow band on the right and bottom while the client stays
    // 300 × 200, so the frame is the window less 4 each way.
    ASSERT_EQ(frame->FrameRect(), (Rect{0, 0, width - 4, height - 4}));
    const struct {
        const char* what;
        Point at;  // window coordinates
        plat::Pixel expected;
    } cases[] = {
        {"outermost column", {width - 1, middle}, ShadowOverDesktop(8)},
        {"second column", {width - 2, middle}, ShadowOverDesktop(58)},
        {"third column", {width - 3, middle}, ShadowOverDesktop(108)},
        {"innermost column", {width - 4, middle}, ShadowOverDesktop(128)},
        {"bottom row", {width / 2, height - 1}, ShadowOverDesktop(8)},
        {"innermost row", {width / 2, height - 4}, ShadowOverDesktop(128)},
        {"top of the right band", {width - 1, 4}, ShadowOverDesktop(8)},
        {"second ring's corner, rounded", {width - 2, 5}, ShadowOverDesktop(8)},
        {"third ring's corner, rounded", {width - 3, 6}, ShadowOverDesktop(58)},
        {"left end of the bottom band", {4, height - 1}, ShadowOverDesktop(8)},
        {"outer corner", {width - 1, height - 1}, ShadowOverDesktop(8)},
        {"beside the frame's top-right corner", {width - 1, 2}, kDesktop},
        {"below the frame's bottom-left corner", {2, height - 1}, kDesktop},
    };
    for (const auto& c : cases) EXPECT_EQ(screenAt(w.left + c.at.x, w.top + c.at.y), c.expected) << c.what;
}

// The shadow goes while maximized and comes back, over the same desktop, on restore; a size of 0
// switches it off and the window gives up its band, keeping its client size.
TEST_F(FrameTest, NoShadowWhileMaximizedNorAtSizeZero) {
    Make(std::string(kDialog) + kShadow + "    BorderIcons = [biClose, biMaximize]\n");
    const Rect shadowed = plat::windowRect(Window());
    const Point outermost{shadowed.right - 1, (shadowed.top + shadowed.bottom) / 2};
    ASSERT_EQ(screenAt(outermost.x, outermost.y), ShadowOverDesktop(8));

    frame->Maximize();
    pump();
    const Rect maximized = plat::windowRect(Window());
    EXPECT_EQ(frame->FrameRect(), (Rect{0, 0, maximized.width(), maximized.height()}));
    // A maximized frame covers the whole window, with no region cut for a band.
    EXPECT_FALSE(plat::windowRegion(Window()).has_value()) << "the whole window, with no band";
    EXPECT_TRUE(frame->SizeGripRect().empty());

    frame->Restore();
    pump();
    EXPECT_EQ(plat::windowRect(Window()), shadowed);
    // The pixel must be the shadow over the desktop, not a pixel left from the maximized window.
    EXPECT_EQ(screenAt(outermost.x, outermost.y), ShadowOverDesktop(8)) << "not the maximized window's own pixels";

    // A size of 0 switches the shadow off. The window gives back 4 pixels on the right and bottom
    // and keeps its 300 × 200 client.
    frame->Shadow().SetSize(0);
    pump();
    EXPECT_FALSE(frame->Shadow().Enabled());
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(plat::windowRect(Window()), (Rect{shadowed.left, shadowed.top, shadowed.right - 4, shadowed.bottom - 4}));
    EXPECT_EQ(screenAt(outermost.x, outermost.y), kDesktop);
}

// A change of the translucency shows at once, in the frame and in the client background.
TEST_F(FrameTest, AChangedTranslucencyRepaintsTheWindow) {
    // Value 0 makes the window fully see-through, so both the caption and the client read as bare
    // desktop until the value changes.
    Make(std::string(kDialog) + "    Blending.Enabled = True\n    Blending.Value = 0\n");
    const Rect w = plat::windowRect(Window());
    const Point caption{w.left + w.width() / 2, w.top + 3}, client{w.left + w.width() / 2, w.top + w.height() / 2};
    ASSERT_EQ(screenAt(caption.x, caption.y), kDesktop);
    ASSERT_EQ(screenAt(client.x, client.y), kDesktop);
    frame->Blending().SetValue(255);
    pump();
    EXPECT_NE(screenAt(caption.x, caption.y), kDesktop);
    EXPECT_NE(screenAt(client.x, client.y), kDesktop);
}

// Dragged near the work area's bottom-right corner, the frame's edges snap to it and the shadow
// lies beyond.
TEST_F(FrameTest, TheFrameNotItsShadowSnapsToTheWorkArea) {
    Make(std::string(kDialog) + kShadow);
    const Rect before = plat::windowRect(Window());
    const Rect f = frame->FrameRect();
    const Point grab = S({60, 12});
    // The target puts the frame's right and bottom edges 10 pixels short of the work area's
    // corner, within the snap distance. The grab point moves by the same offset as the window.
    const Point to{grab.x + (1024 - 10 - f.width()) - before.left, grab.y + (768 - 10 - f.height()) - before.top};
    Left(true, grab);
    MoveTo(to);
    Left(false, to);
    // The frame snaps flush to 1024 × 768, and the shadow band lies beyond the work area.
    EXPECT_EQ(plat::windowRect(Window()), Rect::fromSize(1024 - f.width(), 768 - f.height(), before.width(), before.height()));
}

// --- Size grip ---

// Whoever draws it, the grip in the client area's corner sizes the window like its bottom-right
// corner, and only while the window may be sized.
TEST_F(FrameTest, TheSizeGripSizesTheWindowFromTheClientCorner) {
    for (bool themed : {false, true}) {
        TWindowTheme* theme = nullptr;
        if (themed) {
            auto owned = std::make_unique<TWindowTheme>();
            theme = owned.get();
            ThemeManager().SetCurrentTheme(std::move(owned));
        }
        Make("    BorderStyle = bsStandard\n");
        const Rect client = plat::clientRectInWindow(Window());
        const Rect grip = frame->SizeGripRect();
        const int side = plat::systemMetric(plat::sm::CxVScroll);
        // The grip is a square of the vertical scrollbar's width in the client area's bottom-right
        // corner.
        EXPECT_EQ(grip, (Rect{client.right - side, client.bottom - side, client.right, client.bottom})) << themed;
        EXPECT_EQ(HitAt({grip.left + 2, grip.top + 2}), plat::hit::BottomRight) << themed;
        EXPECT_EQ(HitAt({grip.left - 2, grip.top + 2}), plat::hit::Client) << themed;
        if (theme) {
            ASSERT_FALSE(theme->grips.empty());
            // The theme receives the grip in client coordinates, so the window-relative rect is
            // offset back by the client origin.
            EXPECT_EQ(theme->grips.back().Rect, grip.offset(-client.left, -client.top));
            EXPECT_TRUE(theme->grips.back().Sizeable);
        }
        const Rect r = grip.offset(plat::windowRect(Window()).left, plat::windowRect(Window()).top);
        // The background is read just left of the grip. The grip must have more than one side's
        // worth of pixels that differ from it and more than that which match it.
        const plat::Pixel background = screenAt(r.left - 1, r.top);
        int ridges = 0, plain = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) (screenAt(x, y) != background ? ridges : plain) += 1;
        EXPECT_GT(ridges, side) << "ridges over the background, themed " << themed;
        EXPECT_GT(plain, side) << themed;

        const Rect before = plat::windowRect(Window());
        const Point from = Centre(grip), to{from.x + 30, from.y + 20};
        Left(true, from);
        MoveTo(to);
        Left(false, to);
        // Dragging the grip by (30, 20) moves only the right and bottom edges.
        EXPECT_EQ(plat::windowRect(Window()), (Rect{before.left, before.top, before.right + 30, before.bottom + 20})) << themed;

        // Once sizing is off, the grip rect empties and the client corner answers as plain client.
        frame->Dragging().SetSizeable(false);
        EXPECT_TRUE(frame->SizeGripRect().empty()) << themed;
        const Rect moved = plat::clientRectInWindow(Window());
        EXPECT_EQ(HitAt({moved.right - 2, moved.bottom - 2}), plat::hit::Client) << themed;
        Drop();
        ThemeManager().ClearCurrentTheme();
    }
}

// --- A window state set while loading ---

// A window that is to be maximized waits below the screen, so that it never shows, nor plays its
// appearance, at the size it leaves; restored, it comes home, its shadow over what is there. A
// rolled-up window waits where it is.
TEST_F(FrameTest, AStateSetWhileLoadingIsTakenBelowTheScreen) {
    const struct {
        const char* state;
        bool parked;
        TZelWindowState taken;
    } cases[] = {{"wsMaximized", true, TZelWindowState::wsMaximized}, {"wsRollup", false, TZelWindowState::wsRollup}};
    for (const auto& c : cases) {
        form = new TForm(Application);
        // The form is read but not shown yet. It has a 700 ms fade animation, a shadow, and the
        // state under test set at load.
        ReadRootComponent(*form, std::string("object Form9: TForm\n  Left = 100\n  Top = 100\n  ClientWidth = 300\n"
                                             "  ClientHeight = 200\n  object ZelForm1: TZelForm\n") +
                                     "    BorderIcons = [biClose, biMaximize, biRollUp]\n"
                                     "    Animation.EffectKind = '[ FADE ] - Plasma'\n    Animation.Enabled = True\n"
                                     "    Animation.Time = 700\n" + kShadow + "    WindowState = " + c.state +
                                     "\n  end\nend\n");
        frame = form->FindComponentAs<TZelForm>("ZelForm1");
        ASSERT_NE(frame, nullptr);
        const Rect loaded = plat::windowRect(Window());
        EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200})) << c.state;
        // A form to be maximized waits at (0, 768), just below a 768-high screen. A rolled-up form
        // stays at its loaded (100, 100).
        EXPECT_EQ(loaded.left, c.parked ? 0 : 100) << c.state;
        EXPECT_EQ(loaded.top, c.parked ? 768 : 100) << c.state;

        const std::uint64_t shown = display->nowMs();
        form->Show();
        pump();
        // Showing takes less than the 700 ms animation time, so no appearance was played.
        EXPECT_LT(display->nowMs() - shown, 700u) << c.state << ": no appearance played";
        EXPECT_EQ(frame->WindowState(), c.taken) << c.state;
        if (c.parked) {
            EXPECT_EQ(plat::windowRect(Window()), frame->MaximizedRect()) << c.state;
            frame->Restore();
            pump();
            // On restore the window returns to (100, 100) with the size it had when loaded. Its
            // outermost shadow column shows over the desktop.
            const Rect home = Rect::fromSize(100, 100, loaded.width(), loaded.height());
            EXPECT_EQ(plat::windowRect(Window()), home) << c.state;
            EXPECT_EQ(screenAt(home.right - 1, (home.top + home.bottom) / 2), ShadowOverDesktop(8)) << c.state;
        }
        Drop();
    }
}

// --- The hook chain ---

class CountingHook : public TZelHook {
public:
    using TZelHook::TZelHook;
    int seen = 0;
    std::function<void()> onMessage;
    // Every message the hook receives is counted, and the optional callback then runs.
    void DispatchMessage(TMessage&, bool&) override {
        ++seen;
        if (onMessage) onMessage();
    }
};

TEST_F(FrameTest, ChainGoesBackOnARecreatedWindow) {
    Make(kDialog);
    form->RecreateWnd();
    pump();
    // After the window is recreated, the frame is attached again, keeps the 300 × 200 client, and
    // still answers its caption.
    EXPECT_TRUE(frame->Attached());
    EXPECT_EQ(plat::clientRect(Window()), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(HitAt({60, 12}), plat::hit::Caption);
}

TEST_F(FrameTest, HookFreedDuringAMessageIsNotCalledAgain) {
    Make(kDialog);
    auto* first = new CountingHook(form);
    auto* second = new CountingHook(form);
    first->Loaded();
    second->Loaded();
    // While handling a message, the second hook frees the first. Later messages must still reach
    // the second hook, and the frame must still answer.
    second->onMessage = [&] {
        delete first;
        first = nullptr;
    };
    plat::sendMessage(Window(), plat::msg::Null);
    EXPECT_EQ(second->seen, 1);
    plat::sendMessage(Window(), plat::msg::Null);
    EXPECT_EQ(second->seen, 2);
    EXPECT_EQ(HitAt({60, 12}), plat::hit::Caption) << "the frame still answers";
    // The callback is cleared so no later message runs it.
    second->onMessage = nullptr;
}

TEST_F(FrameTest, ChainReplacedByAnotherProcedureKeepsForwarding) {
    Make(kDialog);
    plat::WindowProc* chain = plat::windowProc(Window());
    int outer = 0;
    // This procedure counts every message and hands it on to the chain that was installed before
    // it.
    plat::FunctionWindowProc later([&](plat::HWnd h, plat::Msg m, plat::WParam w, plat::LParam l) {
        ++outer;
        return plat::callWindowProc(chain, h, m, w, l);
    });
    plat::setWindowProc(Window(), &later);
    frame->SetActive(false);
    pump();
    // Deactivating the frame must not put its own procedure back over the newer one.
    EXPECT_EQ(plat::windowProc(Window()), &later);
    plat::setWindowText(Window(), "Still here");
    EXPECT_GT(outer, 0);
    // The caption change passed through the outer procedure and the frame's chain to the form.
    EXPECT_EQ(form->Caption(), "Still here");
    // The address of the local procedure is removed before the procedure goes out of scope.
    plat::setWindowProc(Window(), chain);
}

}  // namespace
