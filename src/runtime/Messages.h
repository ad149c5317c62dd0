// Window messages in the runtime: the raw message as a window procedure gets it, the library's own
// message numbers, and the records that a message is decoded into once, where it enters a
// control's WndProc. Handlers take records; only the default window procedure sees raw words.
#pragma once
#include <cstdint>

#include "platform/draw/gdi.h"
#include "platform/window/messages.h"

class TWinControl;

// A window message as handed to WndProc; Result is what the window procedure returns.
struct TMessage {
    plat::Msg Msg = 0;
    plat::WParam WParam = 0;
    plat::LParam LParam = 0;
    plat::LResult Result = 0;

    // A message taken off the queue, as a window procedure would get it.
    static TMessage FromQueued(const plat::Message& m) { return {m.message, m.wParam, m.lParam, 0}; }
};

// Messages of the library among its controls (above the platform's numbers, below the program's).
namespace cm {
constexpr plat::Msg Base = 0xB000;
constexpr plat::Msg MouseEnter = Base + 19;  // the pointer entered the control (lParam: the control)
constexpr plat::Msg MouseLeave = Base + 20;  // the pointer left it
constexpr plat::Msg EnabledChanged = Base + 12;
constexpr plat::Msg FontChanged = Base + 17;
constexpr plat::Msg ColorChanged = Base + 18;
constexpr plat::Msg TextChanged = Base + 26;
constexpr plat::Msg VisibleChanged = Base + 22;
// Sent by a form to each of its controls in turn until one answers 1: a dialog key (wParam: the
// virtual key: Enter or Escape) or an accelerator character (wParam: the Windows-1251 character).
constexpr plat::Msg DialogKey = Base + 6;
constexpr plat::Msg DialogChar = Base + 7;
// Sent to a window and all its controls when the focus moved inside it (lParam: the control that
// has it).
constexpr plat::Msg FocusChanged = Base + 8;
}  // namespace cm

// A button or move message of the mouse (not the wheel).
struct TWMMouse {
    plat::Msg Msg = 0;
    plat::WParam Keys = 0;  // plat::mk flags
    plat::Point Pos;        // in the client area of the control that handles the record

    static TWMMouse From(const TMessage& m) { return {m.Msg, m.WParam, plat::pointFromLParam(m.LParam)}; }
    // The same message as a child at offset sees it.
    TWMMouse ForChildAt(plat::Point offset) const { return {Msg, Keys, {Pos.x - offset.x, Pos.y - offset.y}}; }
};

// Erase-background and paint messages: the context to draw into. A paint without one is the
// window's own paint, which takes its context from the platform.
struct TWMEraseBkgnd {
    plat::Dc* DC = nullptr;
    static TWMEraseBkgnd From(const TMessage& m) { return {reinterpret_cast<plat::Dc*>(m.WParam)}; }
};
struct TWMPaint {
    plat::Dc* DC = nullptr;
    static TWMPaint From(const TMessage& m) { return {reinterpret_cast<plat::Dc*>(m.WParam)}; }
};

// Key down and up (plain and system): the virtual key, which a handler may change or clear.
// Also the dialog key that a form offers its controls (cm::DialogKey).
struct TWMKey {
    plat::Msg Msg = 0;
    unsigned short CharCode = 0;
    plat::LParam KeyData = 0;
    static TWMKey From(const TMessage& m) { return {m.Msg, static_cast<unsigned short>(m.WParam), m.LParam}; }
    bool Down() const { return Msg == plat::msg::KeyDown || Msg == plat::msg::SysKeyDown; }
    // The character the key types (0 for none).
    char Character() const { return static_cast<char>((KeyData >> 16) & 0xFF); }
    // The key was already down: a held key's repeat.
    bool Repeated() const { return (KeyData >> 30) & 1; }
};

// A typed character (Windows-1251), which a handler may change or clear, and the key data of the
// key that typed it; also the accelerator character that a form offers its controls (cm::DialogChar).
struct TWMChar {
    char CharCode = 0;
    plat::LParam KeyData = 0;
    static TWMChar From(const TMessage& m) { return {static_cast<char>(m.WParam), m.LParam}; }
    bool Repeated() const { return (KeyData >> 30) & 1; }
};

struct TWMSetText {
    const char* Text = "";
    static TWMSetText From(const TMessage& m) {
        return {m.LParam ? reinterpret_cast<const char*>(m.LParam) : ""};
    }
};

// System command (the low four bits are the platform's own). Key is the character typed with Alt
// for the keyboard menu command (0 for Alt alone).
struct TWMSysCommand {
    plat::WParam CmdType = 0;
    char Key = 0;
    static TWMSysCommand From(const TMessage& m) { return {m.WParam & 0xFFF0, static_cast<char>(m.LParam)}; }
};

struct TWMCaptureChanged {
    plat::HWnd Gainer = nullptr;  // the window that takes the mouse, or none
    static TWMCaptureChanged From(const TMessage& m) { return {reinterpret_cast<plat::HWnd>(m.LParam)}; }
};

struct TWMActivate {
    bool Active = false;
    bool Minimized = false;  // the window is minimized
    static TWMActivate From(const TMessage& m) {
        return {plat::loWord(plat::LParam(m.WParam)) != int(plat::ActivateKind::Inactive),
                plat::hiWord(plat::LParam(m.WParam)) != 0};
    }
};

// The frame's active look is to change.
struct TWMNCActivate {
    bool Active = false;
    static TWMNCActivate From(const TMessage& m) { return {m.WParam != 0}; }
};

// Which part of the window is at a point of the screen.
struct TWMNCHitTest {
    plat::Point ScreenPos;
    static TWMNCHitTest From(const TMessage& m) { return {plat::pointFromLParam(m.LParam)}; }
};

// A button or move message of the mouse over the frame: the hit-test code of the part under the
// pointer and the pointer on the screen.
struct TWMNCMouse {
    plat::Msg Msg = 0;
    int HitTest = 0;
    plat::Point ScreenPos;
    static TWMNCMouse From(const TMessage& m) { return {m.Msg, int(m.WParam), plat::pointFromLParam(m.LParam)}; }
};

// The sizes the user may give the window, which the handler fills in.
struct TWMGetMinMaxInfo {
    plat::MinMaxInfo* Info = nullptr;
    static TWMGetMinMaxInfo From(const TMessage& m) { return {reinterpret_cast<plat::MinMaxInfo*>(m.LParam)}; }
};

// The frame's size: the proposed window rectangle in, the client rectangle out.
struct TWMNCCalcSize {
    bool CalcValidRects = false;
    plat::NcCalcSizeParams* Params = nullptr;
    static TWMNCCalcSize From(const TMessage& m) {
        return {m.WParam != 0, reinterpret_cast<plat::NcCalcSizeParams*>(m.LParam)};
    }
};

// A position change that is coming (the record may be changed) or that happened.
struct TWMWindowPosMsg {
    plat::WindowPos* WindowPos = nullptr;
    static TWMWindowPosMsg From(const TMessage& m) { return {reinterpret_cast<plat::WindowPos*>(m.LParam)}; }
};

struct TWMTimer {
    std::uintptr_t TimerId = 0;
    static TWMTimer From(const TMessage& m) { return {std::uintptr_t(m.WParam)}; }
};

struct TWMMouseWheel {
    int WheelDelta = 0;  // in multiples of 120 per notch, away from the user positive
    static TWMMouseWheel From(const TMessage& m) { return {plat::hiWord(plat::LParam(m.WParam))}; }
};

// The focus moved inside a form (cm::FocusChanged) to Focused.
struct TCMFocusChanged {
    TWinControl* Focused = nullptr;
    static TCMFocusChanged From(const TMessage& m) { return {reinterpret_cast<TWinControl*>(m.LParam)}; }
};

// A thread message that names an object by its address in lParam (cm::Release: the form to free).
// Compared with candidates, never dereferenced: the object may be gone already.
struct TCMObjectRef {
    plat::LParam Address = 0;
    static TCMObjectRef From(const TMessage& m) { return {m.LParam}; }
    bool Names(const void* object) const { return Address == plat::LParam(object); }
};

// A private message whose wParam carries a small code (a theme change, a window state to apply).
struct TWMCode {
    int Code = 0;
    static TWMCode From(const TMessage& m) { return {int(m.WParam)}; }
};

// A notification from a tray icon: the mouse message that happened over it.
struct TWMTrayIcon {
    plat::Msg MouseMsg = 0;
    static TWMTrayIcon From(const TMessage& m) { return {plat::Msg(m.LParam)}; }
};
