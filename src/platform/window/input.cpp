// Input from the back end: queued as it arrives, turned into mouse and key messages when taken.
#include <algorithm>
#include <cstdlib>
#include "platform/os/metrics.h"
#include "platform/window/internal.h"

namespace plat {

namespace {

using Keys = std::array<bool, 256>;

// Maps a mouse button to its virtual key; any value not listed counts as the left button.
int buttonKey(input::Button b) {
    switch (b) {
    case input::Button::Left: return vk::LButton;
    case input::Button::Right: return vk::RButton;
    case input::Button::Middle: return vk::MButton;
    }
    return vk::LButton;
}

void applyToKeys(Keys& keys, const RawInput& ev) {
    // Only button and key events change key states; key codes are masked to the 256 entries.
    if (ev.kind == RawInput::Kind::Button) keys[std::size_t(buttonKey(ev.button))] = ev.down;
    if (ev.kind == RawInput::Kind::Key) keys[std::size_t(ev.vk) & 0xFF] = ev.down;
}

WParam mouseKeyFlags(const Keys& keys) {
    WParam f = 0;
    if (keys[vk::LButton]) f |= mk::LButton;
    if (keys[vk::RButton]) f |= mk::RButton;
    if (keys[vk::MButton]) f |= mk::MButton;
    if (keys[vk::Shift]) f |= mk::Shift;
    if (keys[vk::Control]) f |= mk::Control;
    return f;
}

struct ButtonMessages {
    // The middle button has no double-click or non-client messages, and the right button has no
    // non-client double click.
    Msg down, up, dblClk, ncDown, ncUp, ncDblClk;  // 0: none
};

ButtonMessages buttonMessages(input::Button b) {
    switch (b) {
    case input::Button::Left:
        return {msg::LButtonDown, msg::LButtonUp, msg::LButtonDblClk, msg::NcLButtonDown, msg::NcLButtonUp,
                msg::NcLButtonDblClk};
    case input::Button::Right:
        return {msg::RButtonDown, msg::RButtonUp, msg::RButtonDblClk, msg::NcRButtonDown, msg::NcRButtonUp, 0};
    case input::Button::Middle:
        return {msg::MButtonDown, msg::MButtonUp, 0, 0, 0, 0};
    }
    return {};
}

// Alt tracking changes only when commit is set: press Alt, press F, release Alt, and altTapped
// ends false; press and release Alt alone, and it ends true.
std::optional<Message> translateKey(const RawInput& ev, const Keys& before, const Keys& after, bool commit) {
    auto& s = userState();
    const std::size_t key = std::size_t(ev.vk) & 0xFF;
    if (commit) {
        if (int(key) == vk::Menu) {
            if (ev.down && !before[key]) s.altAlone = true;
            if (!ev.down) {
                s.altTapped = s.altAlone;
                s.altAlone = false;
            }
        } else if (ev.down) {
            s.altAlone = false;
        }
    }
    // Keys go to the focus window, else the active one; with neither, or a disabled chain, the key
    // is dropped.
    Window* target = s.focus ? s.focus : s.active;
    if (!target || !enabledChain(target)) return std::nullopt;
    const bool alt = after[vk::Menu] || int(key) == vk::Menu;
    // Alt without Ctrl, or F10, makes a system key, so Ctrl+Alt combinations stay ordinary keys.
    const bool system = (alt && !after[vk::Control]) || int(key) == vk::F10;
    Message m;
    m.hwnd = target;
    m.message = ev.down ? (system ? msg::SysKeyDown : msg::KeyDown) : (system ? msg::SysKeyUp : msg::KeyUp);
    // The repeat count is 1; bits 16 to 23 hold the character, bit 29 Alt, bit 30 that the key was
    // already down, bit 31 a release.
    m.wParam = WParam(key);
    // The scan-code field carries the character the key produced; translateMessage posts it.
    m.lParam = LParam(1u | (std::uint32_t(static_cast<unsigned char>(ev.ch)) << 16) | (after[vk::Menu] ? 1u << 29 : 0u) |
                      (before[key] ? 1u << 30 : 0u) | (ev.down ? 0u : 1u << 31));
    m.time = ev.time;
    m.pt = s.cursor;
    return m;
}

bool isDoubleClick(const ClickRecord& last, Window* target, Msg down, const RawInput& ev) {
    return last.valid && last.hwnd == target && last.message == down &&
           ev.time - last.time <= doubleClickTime() &&
           std::abs(ev.pt.x - last.pt.x) <= systemMetric(sm::CxDoubleClk) &&
           std::abs(ev.pt.y - last.pt.y) <= systemMetric(sm::CyDoubleClk);
}

// The window whose client area holds the point, when it takes input.
Window* clientWindowAt(Point screen) {
    Window* w = windowFromPoint(screen);
    if (!w || !enabledChain(w)) return nullptr;
    const Point origin = clientOriginOnScreen(w);
    // The client rectangle is shifted to the client origin on screen before the point is tested.
    return w->client.offset(origin.x - w->client.left, origin.y - w->client.top).contains(screen) ? w : nullptr;
}

// The window the pointer was over hears that it left, before the next one hears of the pointer.
void trackHover(Window* now) {
    auto& s = userState();
    Window* before = liveWindow(s.hover);
    s.hover = now;
    // MouseLeave is sent only when the hover moves to a different window, and never to a destroyed
    // one.
    if (before && before != now) sendMessage(before, msg::MouseLeave, 0, 0);
}

// The window that still takes input while a modal one has disabled the others: the topmost shown,
// enabled window that can be active.
Window* enabledWindowOnTop() {
    for (Window* t : userState().topLevels)
        if (!(t->style & ws::Disabled) && canActivate(t) && isShownOnScreen(t)) return t;
    return nullptr;
}

std::optional<Message> translateMouse(const RawInput& ev, const Keys& after, bool commit) {
    auto& s = userState();
    if (ev.kind == RawInput::Kind::Left) {
        // The pointer left every window, so the hover ends and no message is made.
        if (commit) trackHover(nullptr);
        return std::nullopt;
    }
    // Wheel events do not change the hover; a peek leaves it alone.
    if (commit && ev.kind != RawInput::Kind::Wheel) trackHover(clientWindowAt(ev.pt));
    Message m;
    m.time = ev.time;
    m.pt = ev.pt;
    if (ev.kind == RawInput::Kind::Wheel) {
        // The wheel goes to the keyboard target, not to the window under the pointer.
        Window* target = s.focus ? s.focus : s.active;
        if (!target || !enabledChain(target)) return std::nullopt;
        m.hwnd = target;
        m.message = msg::MouseWheel;
        // The delta fills the high word as 16 bits, so -120 becomes 0xFF88; the low word holds the
        // key flags.
        m.wParam = (WParam(std::uint16_t(ev.delta)) << 16) | mouseKeyFlags(after);
        m.lParam = makeLParam(ev.pt.x, ev.pt.y);
        return m;
    }

    // The capture window gets every mouse message as client input, enabled or not, without hit
    // testing.
    Window* target = s.capture ? s.capture : windowFromPoint(ev.pt);
    if (!target || (!s.capture && !enabledChain(target))) return std::nullopt;
    LResult hit = hit::Client;
    if (!s.capture) {
        hit = sendMessage(target, msg::NcHitTest, 0, makeLParam(ev.pt.x, ev.pt.y));
        // The hit-test handler may destroy the window.
        if (!liveWindow(target)) return std::nullopt;
    }
    const bool client = hit == hit::Client;
    const ButtonMessages bm = buttonMessages(ev.button);

    Msg kind = client ? msg::MouseMove : msg::NcMouseMove;
    if (ev.kind == RawInput::Kind::Button) {
        kind = ev.down ? (client ? bm.down : bm.ncDown) : (client ? bm.up : bm.ncUp);
        // A button with no message for this part of the window, such as a middle click on the
        // frame, is dropped.
        if (kind == 0) return std::nullopt;
        // Only a real press outside a capture asks a window in an inactive top-level window
        // whether the click activates it.
        if (ev.down && commit && !s.capture) {
            Window* top = topLevel(target);
            if (top != s.active) {
                const LResult answer = sendMessage(top, msg::MouseActivate, WParam(top), makeLParam(int(hit), int(kind)));
                // Activate, ActivateAndEat and 0 activate the window; the eating answers then drop
                // the click.
                if ((answer == ma::Activate || answer == ma::ActivateAndEat || answer == 0) && liveWindow(top))
                    activateByClick(top);
                if (answer == ma::ActivateAndEat || answer == ma::NoActivateAndEat || !liveWindow(target))
                    return std::nullopt;
            }
        }
        const Msg dblClk = client ? bm.dblClk : bm.ncDblClk;
        if (ev.down && dblClk != 0) {
            const bool dbl = isDoubleClick(s.lastClick, target, kind, ev);
            // After a double click the record is cleared, so a third click starts a new pair.
            if (commit) s.lastClick = dbl ? ClickRecord{} : ClickRecord{true, target, kind, ev.time, ev.pt};
            if (dbl) kind = dblClk;
        }
    }
    m.hwnd = target;
    m.message = kind;
    // Client messages carry key flags and client coordinates; non-client ones carry the hit code
    // and screen coordinates.
    if (client) {
        const Point c = screenToClient(target, ev.pt);
        m.wParam = mouseKeyFlags(after);
        m.lParam = makeLParam(c.x, c.y);
    } else {
        m.wParam = WParam(hit);
        m.lParam = makeLParam(ev.pt.x, ev.pt.y);
    }
    return m;
}

void queueInput(RawInput ev) {
    // Each event is stamped when it arrives.
    ev.time = currentTickCount();
    userState().input.push_back(ev);
}

}  // namespace

// Rebuilds the press from its message and puts it at the head of the queue, so it is taken next;
// releases and other messages are ignored.
void redeliverMouseButton(const Message& m) {
    RawInput ev;
    ev.kind = RawInput::Kind::Button;
    switch (m.message) {
        case msg::LButtonDown: case msg::LButtonDblClk: case msg::NcLButtonDown: case msg::NcLButtonDblClk:
            ev.down = true;
            break;
        case msg::RButtonDown: case msg::RButtonDblClk: case msg::NcRButtonDown:
            ev.button = input::Button::Right;
            ev.down = true;
            break;
        case msg::MButtonDown:
            ev.button = input::Button::Middle;
            ev.down = true;
            break;
        default: return;
    }
    // The button stays the left one unless a case above set another.
    ev.pt = m.pt;
    ev.time = m.time;
    // The first delivery went to the capture window; it does not make the next one a double click.
    userState().lastClick = ClickRecord{};
    userState().input.push_front(ev);
}

// With commit false the message is only worked out: key states, Alt tracking, hover and the last
// click stay as they were.
std::optional<Message> translateInput(const RawInput& ev, bool commit) {
    auto& s = userState();
    const Keys before = s.keysProcessed;
    Keys after = before;
    applyToKeys(after, ev);
    if (commit) s.keysProcessed = after;
    if (ev.kind == RawInput::Kind::Key) return translateKey(ev, before, after, commit);
    // Any input other than a key spoils an Alt tap.
    if (commit) s.altAlone = false;
    if (ev.kind == RawInput::Kind::Interrupted) return std::nullopt;
    return translateMouse(ev, after, commit);
}

namespace input {

void mouseMove(Point screen) {
    auto& s = userState();
    s.cursor = screen;
    // Consecutive moves are coalesced: only where the pointer is now matters.
    if (!s.input.empty() && s.input.back().kind == RawInput::Kind::Move) {
        // The queued move takes the newest place and time.
        s.input.back().pt = screen;
        s.input.back().time = currentTickCount();
        return;
    }
    RawInput ev;
    ev.kind = RawInput::Kind::Move;
    ev.pt = screen;
    queueInput(ev);
}

void mouseButton(Button b, bool down, Point screen) {
    auto& s = userState();
    s.cursor = screen;
    // The button state changes as it arrives; the processed state follows when the event is taken.
    s.keysNow[std::size_t(buttonKey(b))] = down;
    RawInput ev;
    ev.kind = RawInput::Kind::Button;
    ev.button = b;
    ev.down = down;
    ev.pt = screen;
    queueInput(ev);
}

void pointerLeft(Point screen) {
    // What reads the pointer's place (a hot part's check) sees that it is no longer over us.
    userState().cursor = screen;
    RawInput ev;
    ev.kind = RawInput::Kind::Left;
    ev.pt = screen;
    queueInput(ev);
}

void interrupted() {
    RawInput ev;
    ev.kind = RawInput::Kind::Interrupted;
    queueInput(ev);
}

void mouseWheel(int delta, Point screen) {
    RawInput ev;
    ev.kind = RawInput::Kind::Wheel;
    ev.delta = delta;
    ev.pt = screen;
    queueInput(ev);
}

void key(int vk, bool down, char ch) {
    // The key state changes as it arrives; the processed state follows when the event is taken.
    userState().keysNow[std::size_t(vk) & 0xFF] = down;
    RawInput ev;
    ev.kind = RawInput::Kind::Key;
    ev.vk = vk;
    ev.down = down;
    ev.ch = ch;
    queueInput(ev);
}

void closeRequested(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    // A window disabled, or with a disabled ancestor, ignores the request.
    if (w && enabledChain(w)) postMessage(hwnd, msg::SysCommand, syscmd::Close, 0);
}

void exposed(HWnd hwnd, const Rect& windowRect) {
    if (Window* w = liveWindow(hwnd)) restoreExposed(w, windowRect);
}

void captureLost() {
    if (userState().capture) releaseCapture();
}

void activatedByDisplay(HWnd hwnd) {
    Window* w = liveWindow(hwnd);
    if (!w || !canActivate(w)) return;
    if (!(w->style & ws::Disabled)) {
        setActiveWindow(w);
        return;
    }
    // A window that a modal window disabled hands the activation on to it, and the display's
    // focus goes there too, so that the keyboard reaches the window that takes it.
    Window* modal = enabledWindowOnTop();
    if (!modal) return;
    // A modal window that is already active only has the back end told again, so the display's
    // focus moves to it.
    if (userState().active == modal) backend().windowActivated(modal);
    else setActiveWindow(modal);
}

void focusLeftProgram() { deactivateAll(); }

void movedByDisplay(HWnd hwnd, const Rect& r) {
    auto& s = userState();
    Window* w = liveWindow(hwnd);
    // Only top-level windows follow the display, and an unchanged rectangle is ignored.
    if (!w || w->parent || w->rect == r) return;
    // A size the user may not give the window (another program sized it regardless) is not taken.
    const SizeLimits limits = userSizeLimits(w);
    // The handle is checked again once the limits are taken; a window gone by then is left alone.
    if (!liveWindow(hwnd)) return;
    // With limits 200 to 800 and a width of 150 from the display, the window gets 200.
    const int cx = std::clamp(r.width(), limits.least.cx, limits.most.cx);
    const int cy = std::clamp(r.height(), limits.least.cy, limits.most.cy);
    // The mark is held only while setWindowPos runs.
    s.placedByDisplay = w;
    setWindowPos(w, nullptr, r.left, r.top, cx, cy, swp::NoZOrder | swp::NoActivate);
    s.placedByDisplay = nullptr;
    // The window's procedure may have held the size within its limits: the display follows that.
    if (liveWindow(hwnd) && w->rect != r) backend().windowMoved(w, w->rect);
}

}  // namespace input

}  // namespace plat
