// Input turned into messages: targets, capture, client and frame messages, double clicks, disabled
// windows, keys, characters and key states.
#include "headless_fixture.h"
#include "platform/os/metrics.h"

using namespace plat;

namespace {

class InputTest : public HeadlessTest {
protected:
    // The press and the release are both queued before one pump delivers them.
    void click(Point p, input::Button b = input::Button::Left) {
        input::mouseButton(b, true, p);
        input::mouseButton(b, false, p);
        pump();
    }
    // The character travels only with the key-down; the key-up carries none.
    void press(int key, char ch = 0) {
        input::key(key, true, ch);
        input::key(key, false, 0);
        pump();
    }
    // The filter relies on the client mouse messages from MouseMove to MButtonUp, and the frame
    // ones from NcMouseMove to NcRButtonUp, forming contiguous number ranges.
    static std::vector<RecordingProc::Entry> mouseEntries(const RecordingProc& p) {
        std::vector<RecordingProc::Entry> out;
        for (const auto& e : p.log)
            if ((e.msg >= msg::MouseMove && e.msg <= msg::MButtonUp) || (e.msg >= msg::NcMouseMove && e.msg <= msg::NcRButtonUp))
                out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(InputTest, MouseMessagesGoToTheWindowUnderThePointInClientCoordinates) {
    RecordingProc back, front, child;
    makeWindow(&back, {0, 0, 300, 300}, ws::Popup | ws::Visible);
    HWnd top = makeWindow(&front, {100, 100, 200, 200}, ws::Popup | ws::Visible);
    // The child sits at (10, 20) inside top at (100, 100), so on screen it covers (110, 120) to
    // (140, 150).
    HWnd c = makeWindow(&child, {10, 20, 40, 50}, ws::Visible, top);
    pump();
    click({115, 125});  // inside the child
    click({150, 180});  // in the front window, outside the child
    click({20, 20});    // only the back window there

    auto childMouse = mouseEntries(child);
    ASSERT_EQ(childMouse.size(), 2u);
    EXPECT_EQ(childMouse[0].msg, msg::LButtonDown);
    EXPECT_EQ(childMouse[0].hwnd, c);
    // Screen (115, 125) minus the child's screen origin (110, 120) gives (5, 5).
    EXPECT_EQ(pointFromLParam(childMouse[0].lParam), (Point{5, 5}));
    EXPECT_EQ(childMouse[0].wParam, mk::LButton);
    // After the release no button is held, so the button-up carries no key state.
    EXPECT_EQ(childMouse[1].wParam, 0u);

    auto frontMouse = mouseEntries(front);
    ASSERT_EQ(frontMouse.size(), 2u);
    // Screen (150, 180) minus front's origin (100, 100) gives (50, 80).
    EXPECT_EQ(pointFromLParam(frontMouse[0].lParam), (Point{50, 80}));
    EXPECT_EQ(back.seen({msg::LButtonDown, msg::LButtonUp}).size(), 2u);
}

TEST_F(InputTest, TheCaptureTakesAllMouseMessagesUntilReleased) {
    RecordingProc left, right;
    HWnd a = makeWindow(&left, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    makeWindow(&right, {200, 0, 300, 100}, ws::Popup | ws::Visible);
    pump();
    setCapture(a);
    // The pointer is over the right window, yet with the capture set the move goes to a.
    input::mouseMove({250, 50});
    click({250, 50});
    EXPECT_TRUE(right.seen({msg::MouseMove, msg::LButtonDown, msg::LButtonUp}).empty());
    auto got = mouseEntries(left);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msg, msg::MouseMove);
    EXPECT_EQ(pointFromLParam(got[1].lParam), (Point{250, 50}));  // client coordinates, outside the window

    releaseCapture();
    // Releasing the capture tells the window that lost it with one CaptureChanged.
    EXPECT_EQ(left.seen({msg::CaptureChanged}).size(), 1u);
    click({250, 50});
    EXPECT_EQ(right.seen({msg::LButtonDown, msg::LButtonUp}).size(), 2u);
}

// A capture taken while a click waits in the queue still applies to it: input becomes a message
// only when it is taken.
TEST_F(InputTest, InputIsTargetedWhenTakenNotWhenItArrives) {
    RecordingProc left, right;
    HWnd a = makeWindow(&left, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    makeWindow(&right, {200, 0, 300, 100}, ws::Popup | ws::Visible);
    pump();
    input::mouseButton(input::Button::Left, true, {250, 50});
    Message m;
    // Peeking without removing already shows the pending press aimed at a window other than a.
    ASSERT_TRUE(peekMessage(m, PeekFlags::NoRemove));
    EXPECT_NE(m.hwnd, a);
    setCapture(a);
    // Removing it after the capture is set gives a as its target, so the target is chosen when the
    // message is taken.
    ASSERT_TRUE(peekMessage(m, PeekFlags::Remove));
    EXPECT_EQ(m.hwnd, a);
    EXPECT_EQ(m.message, msg::LButtonDown);
}

TEST_F(InputTest, TwoQuickClicksCloseTogetherMakeADoubleClick) {
    RecordingProc proc;
    makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    pump();
    // The time cases are built around a 500 ms double-click time.
    ASSERT_EQ(doubleClickTime(), 500u);
    struct Case {
        const char* name;
        Point second;
        std::uint64_t delay;
        Msg expected;
    } cases[] = {
        {"quick and close", {12, 12}, 100, msg::LButtonDblClk},
        {"exactly at the time limit", {10, 10}, 500, msg::LButtonDblClk},
        {"one past the time limit", {10, 10}, 501, msg::LButtonDown},
        {"at the distance limit", {14, 6}, 100, msg::LButtonDblClk},
        {"one past the distance limit", {10, 15}, 100, msg::LButtonDown},
        {"too far", {30, 10}, 100, msg::LButtonDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display->advanceClockTo(backend().nowMs() + 5000);  // forget the previous case
        const std::uint64_t first = backend().nowMs();
        click({10, 10});  // pumping costs virtual time, so the delay counts from the first press
        display->advanceClockTo(first + c.delay);
        // Clearing here leaves only the second click's message to judge.
        proc.log.clear();
        click(c.second);
        EXPECT_EQ(proc.seen({msg::LButtonDown, msg::LButtonDblClk}), (std::vector<Msg>{c.expected}));
    }
}

// A double click uses up its first click: a third quick click is a single click again, and a fourth
// makes the next double click.
TEST_F(InputTest, AThirdQuickClickIsASingleClickAgain) {
    RecordingProc proc;
    makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    pump();
    // Four clicks 100 ms apart at one point: the second pairs with the first, the third starts
    // anew, the fourth pairs with the third.
    for (int i = 0; i < 4; ++i) {
        display->advanceClockTo(backend().nowMs() + 100);
        click({10, 10});
    }
    EXPECT_EQ(proc.seen({msg::LButtonDown, msg::LButtonDblClk}),
              (std::vector<Msg>{msg::LButtonDown, msg::LButtonDblClk, msg::LButtonDown, msg::LButtonDblClk}));
}

TEST_F(InputTest, ADisabledWindowSwallowsItsInput) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    pump();
    enableWindow(w, false);
    click({10, 10});
    // A key and its character are also sent, to show keyboard input is swallowed too.
    press('A', 'a');
    EXPECT_TRUE(mouseEntries(proc).empty());
    EXPECT_TRUE(proc.seen({msg::KeyDown, msg::Char}).empty());
    enableWindow(w, true);
    click({10, 10});
    // Once enabled again, the window receives the click as usual.
    EXPECT_EQ(proc.seen({msg::LButtonDown}).size(), 1u);
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
    RecordingProc form, edit;
    HWnd top = makeWindow(&form, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    HWnd field = makeWindow(&edit, {0, 0, 50, 20}, ws::Visible, top);
    pump();
    EXPECT_EQ(activeWindow(), top);
    // Moving the focus from the top window to its child tells the top window it lost the focus.
    setFocus(field);
    EXPECT_EQ(form.seen({msg::KillFocus}).size(), 1u);
    press('A', 'a');
    EXPECT_EQ(edit.seen({msg::KeyDown, msg::Char, msg::KeyUp}), (std::vector<Msg>{msg::KeyDown, msg::Char, msg::KeyUp}));
    for (const auto& e : edit.log) {
        if (e.msg == msg::Char) {
            EXPECT_EQ(e.wParam, WParam('a'));
        }
    }

    // With Alt held the keys are system keys and the character a system character.
    edit.log.clear();
    // vk::Menu is the Alt key; holding it turns the keys pressed meanwhile into system keys.
    input::key(vk::Menu, true, 0);
    pump();
    // A negative key state means the key is down.
    EXPECT_LT(keyState(vk::Menu), 0);
    press('F', 'f');
    input::key(vk::Menu, false, 0);
    pump();
    EXPECT_EQ(keyState(vk::Menu), 0);
    // Alt and F each give one SysKeyDown and one SysKeyUp, and F's character becomes a SysChar; no
    // plain KeyDown appears.
    EXPECT_EQ(edit.seen({msg::KeyDown, msg::SysKeyDown, msg::SysChar, msg::SysKeyUp}),
              (std::vector<Msg>{msg::SysKeyDown, msg::SysKeyDown, msg::SysChar, msg::SysKeyUp, msg::SysKeyUp}));
    // The default procedure turned the system character into the key-menu command of the form.
    bool keyMenu = false;
    // The search runs over the form's log, not the field's, where the key messages arrived.
    for (const auto& e : form.log)
        keyMenu = keyMenu || (e.msg == msg::SysCommand && e.wParam == syscmd::KeyMenu && e.lParam == 'f');
    EXPECT_TRUE(keyMenu);
}

TEST_F(InputTest, KeyStateFollowsTheMessagesAsyncKeyStateTheInput) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    pump();
    setFocus(w);
    // The async state follows the input as soon as it arrives; the message key state changes only
    // when the key message is taken from the queue.
    input::key(vk::Shift, true, 0);
    EXPECT_LT(asyncKeyState(vk::Shift), 0);
    EXPECT_EQ(keyState(vk::Shift), 0);
    pump();
    EXPECT_LT(keyState(vk::Shift), 0);
    input::mouseButton(input::Button::Left, true, {5, 5});
    pump();
    EXPECT_LT(keyState(vk::LButton), 0);
    // The press is the last message logged, and its wParam holds both the left button and the
    // Shift still held.
    const auto downs = proc.log.back();
    EXPECT_EQ(downs.msg, msg::LButtonDown);
    EXPECT_EQ(downs.wParam, mk::LButton | mk::Shift);
}

TEST_F(InputTest, ACloseRequestFromTheDisplayClosesTheWindowThroughTheDefaultProcedure) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    input::closeRequested(w);
    pump();
    EXPECT_FALSE(isWindow(w));
    // The close request arrives as a system command, and the default procedure turns it into
    // Close, then Destroy and NcDestroy.
    EXPECT_EQ(proc.seen({msg::SysCommand, msg::Close, msg::Destroy, msg::NcDestroy}),
              (std::vector<Msg>{msg::SysCommand, msg::Close, msg::Destroy, msg::NcDestroy}));
}

// Alt pressed and released alone opens the keyboard menu; anything the window manager did in
// between (its own Alt-drag grabs the pointer) means Alt was held for something else.
TEST_F(InputTest, AnAltTapIsCancelledByAnInterruptionWhileAltIsDown) {
    for (bool interrupted : {false, true}) {
        RecordingProc proc;
        HWnd w = makeWindow(&proc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
        pump();
        input::key(vk::Menu, true, 0);
        // The interruption comes between Alt's press and release, so Alt was not pressed and
        // released alone.
        if (interrupted) input::interrupted();
        input::key(vk::Menu, false, 0);
        pump();
        bool keyMenu = false;
        for (const auto& e : proc.log) keyMenu = keyMenu || (e.msg == msg::SysCommand && e.wParam == syscmd::KeyMenu);
        EXPECT_EQ(keyMenu, !interrupted) << interrupted;
        // Each pass destroys its window before its procedure goes out of scope at the end of the
        // pass.
        destroyWindow(w);
    }
}

TEST_F(InputTest, ThePointerLeavingTheProgramMovesTheCursorPositionWithIt) {
    makeWindow(nullptr, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    input::mouseMove({50, 50});
    pump();
    // The pointer left the program at a point outside every window, and the cursor position moves
    // there too.
    input::pointerLeft({400, 300});
    EXPECT_EQ(cursorPos(), (Point{400, 300}));
}

// The display may move any window, but size it only within what the window allows.
TEST_F(InputTest, ADisplaySizeOutsideTheWindowsLimitsIsNotTaken) {
    RecordingProc limited([](HWnd, Msg m, WParam, LParam l) -> std::optional<LResult> {
        if (m != msg::GetMinMaxInfo) return std::nullopt;
        auto* info = reinterpret_cast<MinMaxInfo*>(l);
        info->minTrackSize = {80, 60};
        info->maxTrackSize = {200, 150};
        return 0;
    });
    HWnd fixed = makeWindow(nullptr, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    HWnd sizeable = makeWindow(&limited, {0, 0, 100, 100}, ws::Popup | ws::ThickFrame | ws::Visible);
    // A window without ThickFrame may not be resized, so both limits equal its current 100 × 100.
    EXPECT_EQ(userSizeLimits(fixed).least, (Size{100, 100}));
    EXPECT_EQ(userSizeLimits(fixed).most, (Size{100, 100}));
    EXPECT_EQ(userSizeLimits(sizeable).most, (Size{200, 150}));

    // The move is taken but the requested 300 × 200 size is not: the window stays 100 × 100 at
    // (10, 20).
    input::movedByDisplay(fixed, {10, 20, 310, 220});
    EXPECT_EQ(windowRect(fixed), (Rect{10, 20, 110, 120}));
    // The requested 500 × 10 is clamped to the 200-pixel maximum width and the 60-pixel minimum
    // height: (10, 20, 210, 80).
    input::movedByDisplay(sizeable, {10, 20, 510, 30});
    EXPECT_EQ(windowRect(sizeable), (Rect{10, 20, 210, 80}));
}
