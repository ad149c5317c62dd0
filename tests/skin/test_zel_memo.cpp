/*
 * Checks a skinned memo on a shown form: its plain sunken edge, the state a theme is asked to draw
 * it in, where its scroll bars sit and what they scroll, and that a held scroll arrow stops when
 * the press is lost. The fixture adds one memo and reads screen pixels at the memo's own client
 * points. Tests drive input through the platform's simulated mouse and keys and the application's
 * message loop. They run the virtual clock forward to let timers fire.
 */
#include <functional>
#include <string>
#include <vector>

#include "skin/controls/zel_memo.h"
#include "skinned_form_fixture.h"
#include "test_theme_link.h"

namespace {

// A memo as the program's on a shown form: 259 × 89 at 20, 20, word-wrapping, on the information
// colour.
class ZelMemoTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        memo = Add<TZelMemo>(20, 20, 259, 89);
        memo->SetColor(clInfoBk);
        pump();
    }
    // Turns a point in the memo's client area into a screen point, so every expected pixel uses
    // the memo's own coordinates.
    plat::Pixel Pixel(int x, int y) const {
        const plat::Point p = memo->ClientToScreen({x, y});
        return screenAt(p.x, p.y);
    }

    TZelMemo* memo = nullptr;
};

TEST_F(ZelMemoTest, ThePlainLookIsASunkenTwoPixelEdgeAroundItsColourEveryTimeItPaints) {
    // Painting twice checks that a repaint draws the same edge again rather than relying on what
    // the first paint left.
    for (int paint = 0; paint < 2; ++paint) {
        memo->Repaint();
        // The pixels at 0,0 and 1,1 belong to the two rings of the edge; 258,88 is the last pixel
        // of the 259 × 89 memo, and 250,80 lies well inside the edge.
        EXPECT_EQ(Pixel(0, 0), 0x808080u) << paint;
        EXPECT_EQ(Pixel(1, 1), 0x404040u) << paint;
        EXPECT_EQ(Pixel(258, 88), 0xFFFFFFu) << paint;
        EXPECT_EQ(Pixel(250, 80), 0xFFFFE1u) << paint;
    }
}

// A theme that defines memos and writes down each memo drawing.
class TMemoTheme : public TZelTheme {
public:
    // Records every object name the memo asks about, so the test can check which name reaches the
    // theme.
    bool IsMemoDefined(int, const AnsiString& object) override {
        asked.push_back(object);
        return true;
    }
    void DrawMemo(int, TCanvas&, const AnsiString& object, const TZelStateInfo& info) override {
        drawn.push_back(object);
        rects.push_back(info.Rect);
        states.push_back(info.State);
    }
    std::vector<AnsiString> asked, drawn;
    std::vector<plat::Rect> rects;
    std::vector<int> states;
};

TEST_F(ZelMemoTest, TheThemeDrawsFrameAndBackgroundAsDefaultByState) {
    auto* link = new TTestThemeLink<TMemoTheme>(form);
    memo->SetThemeObject("Notes");
    memo->SetThemeLink(link);
    TMemoTheme& theme = link->theme;
    // Repaints and returns the last state drawn, or −1 when the theme drew nothing.
    const auto stateNow = [&] {
        theme.states.clear();
        memo->Repaint();
        return theme.states.empty() ? -1 : theme.states.back();
    };
    // Focus gives 2, the pointer inside gives 1 and disabled gives 3.
    EXPECT_EQ(stateNow(), 0);
    EXPECT_EQ(theme.rects.back(), (plat::Rect{0, 0, 259, 89}));
    memo->SetFocus();
    EXPECT_EQ(stateNow(), 2);
    Move(20 + 100, 20 + 40);
    EXPECT_EQ(stateNow(), 1);  // the pointer inside wins over the focus
    memo->SetEnabled(false);
    EXPECT_EQ(stateNow(), 3);
    // The theme is asked about and draws "default" even though the memo's ThemeObject is "Notes";
    // that name is passed on to the vertical scroll bar instead.
    for (const AnsiString& object : theme.asked) EXPECT_EQ(object, "default");
    for (const AnsiString& object : theme.drawn) EXPECT_EQ(object, "default");
    EXPECT_EQ(memo->VerticalScrollBar().ThemeObject(), "Notes");
    EXPECT_EQ(memo->VerticalScrollBar().ThemeLink(), link);
}

TEST_F(ZelMemoTest, AVerticalScrollBarLiesInsideTheEdgeAndScrollsTheLines) {
    for (int i = 0; i < 30; ++i) memo->Lines().Add("line " + std::to_string(i));
    const TZelScrollBar& vertical = memo->VerticalScrollBar();
    EXPECT_FALSE(vertical.Visible());
    EXPECT_FALSE(memo->HorizontalScrollBar().Visible());

    memo->SetScrollBars(TScrollStyle::ssVertical);
    const int page = memo->VisibleLines();
    ASSERT_GT(page, 0);
    EXPECT_TRUE(vertical.Visible());
    EXPECT_TRUE(vertical.Enabled());
    // A 16-pixel bar inside the 2-pixel edge: 257 = 259 − 2, 241 = 257 − 16, and 87 = 89 − 2.
    EXPECT_EQ(vertical.BoundsRect(), (plat::Rect{241, 2, 257, 87}));
    // Max is the index of the last line, 29 for 30 lines; the page is the number of lines that
    // fit.
    EXPECT_EQ((std::vector<int>{vertical.Max(), vertical.PageSize()}), (std::vector<int>{29, page}));

    memo->SetFocus();
    PressKey(plat::vk::End);
    Application->ProcessMessages();
    // End brings the last page into view, so the top line is 30 − page.
    EXPECT_EQ(memo->TopLine(), 30 - page);
    PressKey(plat::vk::Up);
    Application->ProcessMessages();
    EXPECT_EQ(memo->TopLine(), 29 - page);

    // Both bars share the corner; the horizontal one has nothing to move.
    memo->SetScrollBars(TScrollStyle::ssBoth);
    // The horizontal bar takes the bottom 16 pixels, so the vertical one now ends at 87 − 16 = 71.
    EXPECT_EQ(vertical.BoundsRect(), (plat::Rect{241, 2, 257, 71}));
    EXPECT_EQ(memo->HorizontalScrollBar().BoundsRect(), (plat::Rect{2, 71, 241, 87}));
    EXPECT_FALSE(memo->HorizontalScrollBar().Enabled());
    EXPECT_EQ(vertical.PageSize(), memo->VisibleLines());

    // Fewer lines than fit: nothing to scroll, back at the top.
    memo->Lines().Clear();
    EXPECT_FALSE(vertical.Enabled());
    EXPECT_EQ(memo->TopLine(), 0);
}

TEST_F(ZelMemoTest, TextThatShrinksLeavesNoViewPastItsEnd) {
    memo->SetScrollBars(TScrollStyle::ssVertical);
    for (int i = 0; i < 30; ++i) memo->Lines().Add("line " + std::to_string(i));
    const int page = memo->VisibleLines();
    // Keeps 20 lines longer than a page, so cutting the text down to 20 still leaves something to
    // scroll.
    ASSERT_LT(page, 20);
    memo->SetFocus();
    PressKey(plat::vk::End);
    Application->ProcessMessages();
    ASSERT_EQ(memo->TopLine(), 30 - page);

    // Shorter, but still more than a page: the view ends on the last line.
    while (memo->Lines().Count() > 20) memo->Lines().Delete(memo->Lines().Count() - 1);
    EXPECT_EQ(memo->TopLine(), 20 - page);
    EXPECT_EQ(memo->VerticalScrollBar().Position(), 20 - page);
    // The same when the text is replaced as a whole.
    memo->Lines().SetText("one\r\ntwo\r\nthree");
    EXPECT_EQ(memo->TopLine(), 0);
}

// The press on a scroll bar belongs to the memo's window; whoever takes the mouse or the focus
// away ends it, so a held arrow stops at once.
TEST_F(ZelMemoTest, AHeldScrollArrowStopsWhenTheCaptureOrTheFocusGoes) {
    for (int i = 0; i < 200; ++i) memo->Lines().Add("line " + std::to_string(i));
    memo->SetScrollBars(TScrollStyle::ssVertical);
    auto* other = Add<TZelMemo>(20, 150, 100, 40);
    // The point lies in the bar's x span of 241–257 and in the bottom 16 pixels above 87, where
    // the down arrow is.
    const plat::Point downArrow = memo->ClientToScreen({249, 80});
    const struct {
        const char* what;
        std::function<void()> lose;
    } losses[] = {
        {"capture", [&] {
             plat::setCapture(form->Handle());
             plat::releaseCapture();
         }},
        {"focus", [&] { other->SetFocus(); }},
    };
    for (const auto& loss : losses) {
        memo->SetTopLine(0);
        memo->SetFocus();
        // The pointer is moved over the arrow before the press, so the press lands there.
        plat::input::mouseMove(downArrow);
        plat::input::mouseButton(plat::input::Button::Left, true, downArrow);
        Application->ProcessMessages();
        loss.lose();
        const int top = memo->TopLine();
        // Gives the repeat timer a full second; a held arrow that still ran would move the top
        // line in that time.
        const std::uint64_t until = display->nowMs() + 1000;
        while (display->nowMs() < until) Application->ProcessMessages();
        EXPECT_EQ(memo->TopLine(), top) << loss.what;
        EXPECT_NE(plat::capture(), memo->WindowHandle()) << loss.what;
        plat::input::mouseButton(plat::input::Button::Left, false, downArrow);
        Application->ProcessMessages();
        // Puts a second between this press and the next loop's press.
        display->advanceClockTo(display->nowMs() + 1000);
    }
}

}  // namespace
