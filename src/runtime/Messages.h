// Window messages in the runtime: the raw message as a window procedure gets it, the library's own
// message numbers, and the records that a message is decoded into once, where it enters a
// control's WndProc. Handlers take records; only the default window procedure sees raw words.
#pragma once
#include "platform/draw/gdi.h"
#include "platform/window/messages.h"

// A window message as handed to WndProc; Result is what the window procedure returns.
struct TMessage {
    plat::Msg Msg = 0;
    plat::WParam WParam = 0;
    plat::LParam LParam = 0;
    plat::LResult Result = 0;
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
struct TWMKey {
    plat::Msg Msg = 0;
    unsigned short CharCode = 0;
    plat::LParam KeyData = 0;
    static TWMKey From(const TMessage& m) { return {m.Msg, static_cast<unsigned short>(m.WParam), m.LParam}; }
    bool Down() const { return Msg == plat::msg::KeyDown || Msg == plat::msg::SysKeyDown; }
    // The character the key types (0 for none).
    char Character() const { return static_cast<char>((KeyData >> 16) & 0xFF); }
    // The key was already down: a held key's repeat.
    bool Repeat() const { return (KeyData >> 30) & 1; }
};

// A typed character (Windows-1251), which a handler may change or clear, and the key data of the
// key that typed it.
struct TWMChar {
    char CharCode = 0;
    plat::LParam KeyData = 0;
    static TWMChar From(const TMessage& m) { return {static_cast<char>(m.WParam), m.LParam}; }
    bool Repeat() const { return (KeyData >> 30) & 1; }
};

struct TWMSetText {
    const char* Text = "";
    static TWMSetText From(const TMessage& m) {
        return {m.LParam ? reinterpret_cast<const char*>(m.LParam) : ""};
    }
};

// System command (the low four bits are the platform's own).
struct TWMSysCommand {
    plat::WParam CmdType = 0;
    static TWMSysCommand From(const TMessage& m) { return {m.WParam & 0xFFF0}; }
};

struct TWMCaptureChanged {
    plat::HWnd Gainer = nullptr;  // the window that takes the mouse, or none
    static TWMCaptureChanged From(const TMessage& m) { return {reinterpret_cast<plat::HWnd>(m.LParam)}; }
};

struct TWMActivate {
    bool Active = false;
    static TWMActivate From(const TMessage& m) {
        return {plat::loWord(plat::LParam(m.WParam)) != int(plat::ActivateKind::Inactive)};
    }
};
