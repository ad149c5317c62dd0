// Activation and focus: the order of the activation messages, the window that takes over when the
// active one is hidden or destroyed, clicks, and windows that never activate.
#include "headless_fixture.h"

using namespace plat;

using ActivationTest = HeadlessTest;

namespace {

constexpr std::uint32_t kShown = ws::Popup | ws::Caption | ws::Visible;

}  // namespace

// Creating the second window must first take frame activation, activation and focus from the first
// window, in that order, and only then hand the same three to the new window.
TEST_F(ActivationTest, ShowingAWindowDeactivatesThePreviousOneFirst) {
    std::vector<std::string> order;
    // Each call builds a procedure for one window that logs activation and focus changes under the
    // given name; returning nullopt leaves every message to the default handling, so activation
    // itself is unchanged.
    auto logger = [&](const char* name) {
        return [&order, name](HWnd, Msg m, WParam w, LParam) -> std::optional<LResult> {
            if (m == msg::NcActivate) order.push_back(std::string(name) + (w ? " nc+" : " nc-"));
            // Only the low word of the Activate wParam holds the activation kind, and any nonzero
            // kind counts as activated; NcActivate is judged on the whole wParam.
            if (m == msg::Activate) order.push_back(std::string(name) + ((w & 0xFFFF) ? " act+" : " act-"));
            if (m == msg::SetFocus) order.push_back(std::string(name) + " focus+");
            if (m == msg::KillFocus) order.push_back(std::string(name) + " focus-");
            return std::nullopt;
        };
    };
    RecordingProc a(logger("a")), b(logger("b"));
    HWnd wa = makeWindow(&a, {0, 0, 100, 100}, kShown);
    // Creating wa logs its own activation, so clearing here keeps only the messages caused by
    // showing wb.
    order.clear();
    HWnd wb = makeWindow(&b, {50, 50, 150, 150}, kShown);
    EXPECT_EQ(activeWindow(), wb);
    EXPECT_EQ(focus(), wb);
    EXPECT_EQ(order, (std::vector<std::string>{"a nc-", "a act-", "a focus-", "b nc+", "b act+", "b focus+"}));
    // The front of topLevelWindows is the top of the z-order, so the newly shown window is also
    // raised.
    EXPECT_EQ(topLevelWindows().front(), wb);
    (void)wa;
}

TEST_F(ActivationTest, HidingOrDestroyingTheActiveWindowActivatesTheOwnerOrElseTheNextInZOrder) {
    HWnd bottom = makeWindow(nullptr, {0, 0, 100, 100}, kShown);
    HWnd middle = makeWindow(nullptr, {0, 0, 100, 100}, kShown);
    CreateParams cp;
    cp.style = kShown;
    cp.owner = bottom;
    cp.width = cp.height = 50;
    HWnd owned = createWindow(cp);
    // The owned window, created last, holds the activation before any of the hide, show and
    // destroy steps.
    ASSERT_EQ(activeWindow(), owned);

    showWindow(owned, ShowCmd::Hide);
    EXPECT_EQ(activeWindow(), bottom);  // the owner, though not next in z-order
    showWindow(owned, ShowCmd::Show);
    EXPECT_EQ(activeWindow(), owned);
    destroyWindow(owned);
    EXPECT_EQ(activeWindow(), bottom);

    // With middle disabled and bottom about to be hidden, no window is left that may take the
    // activation.
    enableWindow(middle, false);
    showWindow(bottom, ShowCmd::Hide);
    EXPECT_EQ(activeWindow(), nullptr);  // the only other window is disabled
}

TEST_F(ActivationTest, AClickActivatesAndRaisesATopLevelWindowButNeverAPopupMenu) {
    RecordingProc backProc;
    HWnd back = makeWindow(&backProc, {0, 0, 100, 100}, kShown);
    HWnd front = makeWindow(nullptr, {200, 0, 300, 100}, kShown);
    // A top-most tool window without a caption plays the popup menu; it must take neither the
    // activation nor the top place from a click.
    HWnd menu = makeWindow(nullptr, {400, 0, 450, 100}, ws::Popup | ws::Visible, nullptr, wsx::TopMost | wsx::ToolWindow);
    HWnd quiet = makeWindow(nullptr, {500, 0, 550, 100}, ws::Popup | ws::Visible, nullptr, wsx::NoActivate);
    // Pumping lets the creation messages run before the z-order and activation are read.
    pump();
    EXPECT_EQ(activeWindow(), front);
    EXPECT_EQ(topLevelWindows().front(), menu);  // top-most stays above

    for (HWnd w : {menu, quiet}) {
        const Rect r = windowRect(w);
        // Each point lies 5 pixels inside the left edge and 50 below the top of the window, so the
        // click lands in that window only.
        input::mouseButton(input::Button::Left, true, {r.left + 5, r.top + 50});
        input::mouseButton(input::Button::Left, false, {r.left + 5, r.top + 50});
        pump();
        EXPECT_EQ(activeWindow(), front);
    }

    // (50, 50) lies inside back alone, since front starts at x = 200.
    input::mouseButton(input::Button::Left, true, {50, 50});
    input::mouseButton(input::Button::Left, false, {50, 50});
    pump();
    EXPECT_EQ(activeWindow(), back);
    EXPECT_EQ(topLevelWindows()[1], back);  // right below the top-most menu
    bool clickActive = false;
    // The activation kind sits in the low word of wParam, so only an Activate whose kind is
    // exactly ClickActive counts.
    for (const auto& e : backProc.log)
        clickActive = clickActive || (e.msg == msg::Activate && (e.wParam & 0xFFFF) == WParam(ActivateKind::ClickActive));
    EXPECT_TRUE(clickActive);
    // seen keeps only the listed messages in their logged order, so this checks that MouseActivate
    // comes before the button press.
    EXPECT_EQ(backProc.seen({msg::MouseActivate, msg::LButtonDown}), (std::vector<Msg>{msg::MouseActivate, msg::LButtonDown}));
}

TEST_F(ActivationTest, AnOwnedWindowStaysAboveItsOwnerWhenTheOwnerIsRaised) {
    HWnd ownerWindow = makeWindow(nullptr, {0, 0, 100, 100}, kShown);
    CreateParams cp;
    cp.style = kShown;
    cp.owner = ownerWindow;
    cp.width = cp.height = 50;
    HWnd dialog = createWindow(cp);
    HWnd other = makeWindow(nullptr, {0, 0, 100, 100}, kShown);
    // Raising the owner also lifts its owned dialog above it, and both end above other, which was
    // on top until now.
    setActiveWindow(ownerWindow);
    EXPECT_EQ(topLevelWindows(), (std::vector<HWnd>{dialog, ownerWindow, other}));
}

// A window manager gives the focus to a window that a modal window disabled (the user clicked it):
// the modal window takes the activation, owned by the disabled one or not, also when the program
// still thought it active.
TEST_F(ActivationTest, FocusGivenToADisabledWindowActivatesTheModalWindow) {
    // Both cases run, so the modal window takes over whether or not main owns it.
    for (bool owned : {true, false}) {
        // Each pass starts from an empty display, so the windows of the previous pass play no
        // part.
        freshDisplay();
        HWnd main = makeWindow(nullptr, {0, 0, 300, 200}, kShown);
        CreateParams cp;
        cp.style = kShown;
        cp.owner = owned ? main : nullptr;
        cp.width = cp.height = 100;
        HWnd modal = createWindow(cp);
        // Disabling main while the second window stays enabled puts the program in the state a
        // modal window leaves behind.
        enableWindow(main, false);
        // Nothing is active any more, so the activation that follows comes from the display alone.
        input::focusLeftProgram();
        ASSERT_EQ(activeWindow(), nullptr);

        input::activatedByDisplay(main);
        EXPECT_EQ(activeWindow(), modal) << owned;
        EXPECT_EQ(focus(), modal) << owned;
        // A second activation of main, arriving while modal is already active, must not move the
        // activation back to main.
        input::activatedByDisplay(main);
        EXPECT_EQ(activeWindow(), modal) << owned;

        // Once main is enabled again, the display's choice is taken as it stands.
        enableWindow(main, true);
        input::activatedByDisplay(main);
        EXPECT_EQ(activeWindow(), main) << "an enabled window takes the focus itself";
    }
}
