// Message numbers and their code values. The numbers follow the classic desktop numbering that the
// skin layer's stored private messages (1388, 45278, ...) and mouse codes (515, 517) are built on.
#pragma once
#include "platform/types.h"

namespace plat {

namespace msg {
constexpr Msg Null = 0x0000;
constexpr Msg Create = 0x0001;
constexpr Msg Destroy = 0x0002;
constexpr Msg Move = 0x0003;           // lParam: client origin in parent coordinates
constexpr Msg Size = 0x0005;           // wParam: SizeKind, lParam: client width, height
constexpr Msg Activate = 0x0006;       // wParam: low word ActivateKind, high word minimized flag
constexpr Msg SetFocus = 0x0007;
constexpr Msg KillFocus = 0x0008;
constexpr Msg Enable = 0x000A;
constexpr Msg SetText = 0x000C;        // lParam: const char* (Windows-1251)
constexpr Msg GetText = 0x000D;
constexpr Msg Paint = 0x000F;
constexpr Msg Close = 0x0010;
constexpr Msg Quit = 0x0012;
constexpr Msg EraseBackground = 0x0014;  // wParam: Dc*
constexpr Msg SysColorChange = 0x0015;
constexpr Msg ShowWindow = 0x0018;     // wParam: shown flag
constexpr Msg SettingChange = 0x001A;
constexpr Msg ActivateApp = 0x001C;
constexpr Msg CancelMode = 0x001F;
constexpr Msg SetCursor = 0x0020;
constexpr Msg MouseActivate = 0x0021;
constexpr Msg GetMinMaxInfo = 0x0024;  // lParam: MinMaxInfo*
constexpr Msg WindowPosChanging = 0x0046;  // lParam: WindowPos*
constexpr Msg WindowPosChanged = 0x0047;   // lParam: const WindowPos*
constexpr Msg DisplayChange = 0x007E;
constexpr Msg SetIcon = 0x0080;
constexpr Msg NcCreate = 0x0081;
constexpr Msg NcDestroy = 0x0082;
constexpr Msg NcCalcSize = 0x0083;     // wParam: 1 when valid rectangles are asked; lParam: NcCalcSizeParams*
constexpr Msg NcHitTest = 0x0084;      // lParam: screen point
constexpr Msg NcPaint = 0x0085;
constexpr Msg NcActivate = 0x0086;     // wParam: active flag
constexpr Msg GetDlgCode = 0x0087;    // answer: dlgc flags, the keys the window handles itself
constexpr Msg NcMouseMove = 0x00A0;    // wParam: hit-test code, lParam: screen point
constexpr Msg NcLButtonDown = 0x00A1;
constexpr Msg NcLButtonUp = 0x00A2;
constexpr Msg NcLButtonDblClk = 0x00A3;
constexpr Msg NcRButtonDown = 0x00A4;
constexpr Msg NcRButtonUp = 0x00A5;
constexpr Msg KeyDown = 0x0100;        // wParam: virtual key
constexpr Msg KeyUp = 0x0101;
constexpr Msg Char = 0x0102;           // wParam: Windows-1251 character
constexpr Msg SysKeyDown = 0x0104;
constexpr Msg SysKeyUp = 0x0105;
constexpr Msg SysChar = 0x0106;
constexpr Msg Command = 0x0111;
constexpr Msg SysCommand = 0x0112;     // wParam: SysCmd code, lParam: screen point or character
constexpr Msg Timer = 0x0113;          // wParam: timer id, lParam: TimerProc or 0
constexpr Msg VScroll = 0x0115;
constexpr Msg MouseMove = 0x0200;      // wParam: MouseKey flags, lParam: client point
constexpr Msg LButtonDown = 0x0201;
constexpr Msg LButtonUp = 0x0202;
constexpr Msg LButtonDblClk = 0x0203;
constexpr Msg RButtonDown = 0x0204;
constexpr Msg RButtonUp = 0x0205;
constexpr Msg RButtonDblClk = 0x0206;
constexpr Msg MButtonDown = 0x0207;
constexpr Msg MButtonUp = 0x0208;
constexpr Msg MouseWheel = 0x020A;     // wParam high word: signed delta (120 per notch)
constexpr Msg CaptureChanged = 0x0215; // lParam: window that gains the capture
constexpr Msg EnterSizeMove = 0x0231;
constexpr Msg ExitSizeMove = 0x0232;
constexpr Msg MouseLeave = 0x02A3;
constexpr Msg ThemeChanged = 0x031A;
constexpr Msg User = 0x0400;           // first number free for a program's private messages
}  // namespace msg

// Answers to msg::GetDlgCode: the dialog keys a window wants as plain keys.
namespace dlgc {
constexpr LResult WantArrows = 0x0001, WantTab = 0x0002, WantAllKeys = 0x0004, WantChars = 0x0080,
                  DefPushButton = 0x0010, UndefPushButton = 0x0020, Button = 0x2000;
}  // namespace dlgc

// wParam of msg::SysCommand (the low four bits are free for the platform).
namespace syscmd {
constexpr WParam Size = 0xF000;
constexpr WParam Move = 0xF010;
constexpr WParam Minimize = 0xF020;
constexpr WParam Maximize = 0xF030;
constexpr WParam Close = 0xF060;
constexpr WParam MouseMenu = 0xF090;
constexpr WParam KeyMenu = 0xF100;
constexpr WParam Restore = 0xF120;
constexpr WParam ContextHelp = 0xF180;
}  // namespace syscmd

// Answers to msg::NcHitTest.
namespace hit {
constexpr LResult Error = -2;
constexpr LResult Transparent = -1;
constexpr LResult Nowhere = 0;
constexpr LResult Client = 1;
constexpr LResult Caption = 2;
constexpr LResult SysMenu = 3;
constexpr LResult GrowBox = 4;
constexpr LResult Menu = 5;
constexpr LResult HScroll = 6;
constexpr LResult VScroll = 7;
constexpr LResult MinButton = 8;
constexpr LResult MaxButton = 9;
constexpr LResult Left = 10;
constexpr LResult Right = 11;
constexpr LResult Top = 12;
constexpr LResult TopLeft = 13;
constexpr LResult TopRight = 14;
constexpr LResult Bottom = 15;
constexpr LResult BottomLeft = 16;
constexpr LResult BottomRight = 17;
constexpr LResult Border = 18;
constexpr LResult Close = 20;
constexpr LResult Help = 21;
}  // namespace hit

// wParam flags of mouse messages, and key-state bits.
namespace mk {
constexpr WParam LButton = 0x0001;
constexpr WParam RButton = 0x0002;
constexpr WParam Shift = 0x0004;
constexpr WParam Control = 0x0008;
constexpr WParam MButton = 0x0010;
}  // namespace mk

// Virtual key codes (letters and digits are their upper-case ASCII codes).
namespace vk {
constexpr int LButton = 0x01, RButton = 0x02, MButton = 0x04;
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12;
constexpr int Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E;
constexpr int F1 = 0x70, F4 = 0x73, F10 = 0x79;
}  // namespace vk

// Answers to msg::MouseActivate (sent to an inactive top-level window that is clicked;
// wParam: the window, lParam: low word hit-test code, high word mouse message).
namespace ma {
constexpr LResult Activate = 1, ActivateAndEat = 2, NoActivate = 3, NoActivateAndEat = 4;
}  // namespace ma

enum class ActivateKind : int { Inactive = 0, Active = 1, ClickActive = 2 };
enum class SizeKind : int { Restored = 0, Minimized = 1, Maximized = 2 };

// Flags of a position change (setWindowPos and the WindowPos record).
namespace swp {
constexpr unsigned NoSize = 0x0001;
constexpr unsigned NoMove = 0x0002;
constexpr unsigned NoZOrder = 0x0004;
constexpr unsigned NoRedraw = 0x0008;
constexpr unsigned NoActivate = 0x0010;
constexpr unsigned FrameChanged = 0x0020;
constexpr unsigned ShowWindow = 0x0040;
constexpr unsigned HideWindow = 0x0080;
constexpr unsigned NoCopyBits = 0x0100;
constexpr unsigned NoOwnerZOrder = 0x0200;
}  // namespace swp

struct Window;
using HWnd = Window*;

// Special places in the z-order for setWindowPos.
inline const HWnd kTop = nullptr;
inline const HWnd kBottom = reinterpret_cast<HWnd>(1);
inline const HWnd kTopMost = reinterpret_cast<HWnd>(-1);
inline const HWnd kNoTopMost = reinterpret_cast<HWnd>(-2);

// The record of a position change; the window procedure may change it while it is "changing".
struct WindowPos {
    HWnd hwnd = nullptr;
    HWnd insertAfter = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;  // window rectangle in parent coordinates (screen for top-level)
    unsigned flags = 0;
};

// msg::NcCalcSize: rect[0] enters as the proposed window rectangle and leaves as the client
// rectangle (both in parent coordinates); rect[1], rect[2] are the valid destination and source.
struct NcCalcSizeParams {
    Rect rect[3];
    WindowPos* pos = nullptr;
};

struct MinMaxInfo {
    Point maxSize, maxPosition, minTrackSize, maxTrackSize;
};

// A queued message as returned by getMessage/peekMessage.
struct Message {
    HWnd hwnd = nullptr;
    Msg message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0;  // tick count when queued
    Point pt;                // cursor position (screen) when queued
};

}  // namespace plat
