// Activation of top-level windows, keyboard focus, mouse capture, the cursor and key states.
#include "platform/window/internal.h"

namespace plat {

namespace {

bool canTakeActivation(const Window* w) {
    // A candidate must be able to be active, be shown with all its ancestors, and not be disabled.
    return canActivate(w) && isShownOnScreen(w) && !(w->style & ws::Disabled);
}

}  // namespace

void activateAnotherWindow(Window* leaving) {
    auto& s = userState();
    Window* next = nullptr;
    // The owner is preferred, unless the window owns itself or the owner cannot take over.
    if (leaving->owner && leaving->owner != leaving && canTakeActivation(leaving->owner)) next = leaving->owner;
    // The list runs from the top of the z-order, so the first eligible window is the topmost one.
    for (Window* w : s.topLevels) {
        if (next) break;
        if (w != leaving && canTakeActivation(w)) next = w;
    }
    if (next) {
        setActiveWindow(next);
        return;
    }
    // Nothing can take over: the window only loses its active look.
    s.active = nullptr;
    sendMessage(leaving, msg::NcActivate, 0);
    sendMessage(leaving, msg::Activate, WParam(ActivateKind::Inactive), 0);
    // The focus is dropped only when it lies inside the leaving window.
    if (s.focus && topLevel(s.focus) == leaving) setFocus(nullptr);
    backend().windowActivated(nullptr);
}

void deactivateAll() {
    auto& s = userState();
    // Capture is released first, so no window keeps the mouse while nothing is active.
    if (s.capture) releaseCapture();
    Window* old = s.active;
    if (!old) return;
    s.active = nullptr;
    sendMessage(old, msg::NcActivate, 0);
    // The NcActivate handler may have destroyed the window, so Activate is sent only if it still
    // exists.
    if (liveWindow(old)) sendMessage(old, msg::Activate, WParam(ActivateKind::Inactive), 0);
    // A handler may have activated another window during these sends; the focus is then left
    // alone.
    if (s.focus && !s.active) setFocus(nullptr);
}

namespace {

HWnd activate(HWnd hwnd, ActivateKind how) {
    auto& s = userState();
    Window* w = topLevel(liveWindow(hwnd));
    Window* old = s.active;
    // When the target is already active, cannot be found or cannot be activated, nothing changes
    // and the current active window is returned.
    if (!w || w == old || !canActivate(w)) return old;
    if (old) {
        sendMessage(old, msg::NcActivate, 0, LParam(w));
        sendMessage(old, msg::Activate, WParam(ActivateKind::Inactive), LParam(w));
    }
    // The old window's handlers may have destroyed the new one; it then never becomes active.
    if (!w->alive) return old;
    s.active = w;
    // Focus in another top-level window is dropped before w hears it is active, so the default
    // Activate handling moves the focus into w.
    if (s.focus && topLevel(s.focus) != w) setFocus(nullptr);
    // Raises w to the top of the z-order; NoActivate keeps the raise from starting a second
    // activation.
    setWindowPos(w, kTop, 0, 0, 0, 0, swp::NoMove | swp::NoSize | swp::NoActivate);
    sendMessage(w, msg::NcActivate, 1, LParam(old));
    sendMessage(w, msg::Activate, WParam(how), LParam(old));
    // The back end hears of w only if the Activate handlers left it alive and active.
    if (w->alive && s.active == w) backend().windowActivated(w);
    return old;
}

}  // namespace

HWnd setActiveWindow(HWnd hwnd) { return activate(hwnd, ActivateKind::Active); }

// Used by the input translation for a click on an inactive window.
HWnd activateByClick(HWnd hwnd) { return activate(hwnd, ActivateKind::ClickActive); }

HWnd activeWindow() { return userState().active; }

bool setForegroundWindow(HWnd hwnd) {
    setActiveWindow(hwnd);
    // True only when the window's top-level window ended up active.
    return liveWindow(hwnd) && userState().active == topLevel(hwnd);
}

HWnd setFocus(HWnd hwnd) {
    auto& s = userState();
    Window* old = s.focus;
    Window* w = liveWindow(hwnd);
    // A dead handle changes nothing, while a null handle clears the focus.
    if (hwnd && !w) return old;
    if (w == old) return old;
    if (w) {
        Window* top = topLevel(w);
        // Focusing a window in an inactive top-level window activates that window first.
        if (top != s.active && canActivate(top)) {
            setActiveWindow(top);
            if (!w->alive) return old;
            // The activation handlers may already have focused w, or may have moved the focus
            // elsewhere; old is then read again.
            if (s.focus == w) return old;
            old = s.focus;
        }
    }
    // The focus is stored before any message, so the KillFocus handler already sees the new owner.
    s.focus = w;
    if (old && old->alive) sendMessage(old, msg::KillFocus, WParam(w));
    // SetFocus is skipped if the KillFocus handler moved the focus away from w.
    if (w && w->alive && s.focus == w) sendMessage(w, msg::SetFocus, WParam(old));
    return old;
}

HWnd focus() { return userState().focus; }

HWnd setCapture(HWnd hwnd) {
    auto& s = userState();
    Window* old = s.capture;
    Window* w = liveWindow(hwnd);
    // A null or dead handle does nothing, so capture can only be dropped with releaseCapture.
    if (!w || w == old) return old;
    s.capture = w;
    // The back end hears of the change before the old window gets CaptureChanged.
    backend().captureChanged(w);
    if (old) sendMessage(old, msg::CaptureChanged, 0, LParam(w));
    return old;
}

void releaseCapture() {
    auto& s = userState();
    Window* old = s.capture;
    if (!old) return;
    s.capture = nullptr;
    backend().captureChanged(nullptr);
    sendMessage(old, msg::CaptureChanged, 0, 0);
}

HWnd capture() { return userState().capture; }

Point cursorPos() { return userState().cursor; }

void setCursorPos(Point p) { input::mouseMove(p); }

std::int16_t keyState(int vk) {
    // The key code is masked to one byte, so 0x141 reads the entry for 0x41; a pressed key gives
    // the top bit set, read as a negative value.
    return userState().keysProcessed[std::size_t(vk) & 0xFF] ? std::int16_t(-0x8000) : std::int16_t(0);
}

std::int16_t asyncKeyState(int vk) {
    // Reads the state as input arrived, while keyState reads it as of the message being processed.
    return userState().keysNow[std::size_t(vk) & 0xFF] ? std::int16_t(-0x8000) : std::int16_t(0);
}

}  // namespace plat
