// Windows and messages: top-level and child windows, replaceable window procedures, the message
// queue, timers, painting, activation, focus, capture, the non-client protocol and message boxes.
// One thread uses all of this; nothing here is thread-safe.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/draw/gdi.h"
#include "platform/window/messages.h"
#include "platform/draw/region.h"
#include "platform/types.h"

namespace plat {

// A window procedure. Identity matters: a hook compares the installed procedure with its own.
class WindowProc {
public:
    virtual ~WindowProc() = default;
    virtual LResult handle(HWnd hwnd, Msg msg, WParam wParam, LParam lParam) = 0;
};

// A window procedure made of a function (handy for tests and small utility windows).
class FunctionWindowProc : public WindowProc {
public:
    using Fn = std::function<LResult(HWnd, Msg, WParam, LParam)>;
    explicit FunctionWindowProc(Fn fn) : fn_(std::move(fn)) {}
    LResult handle(HWnd h, Msg m, WParam w, LParam l) override { return fn_(h, m, w, l); }

private:
    Fn fn_;
};

// Style bits.
namespace ws {
constexpr std::uint32_t Overlapped = 0x00000000, Popup = 0x80000000, Child = 0x40000000,
                        Minimize = 0x20000000, Visible = 0x10000000, Disabled = 0x08000000,
                        ClipSiblings = 0x04000000, ClipChildren = 0x02000000, Maximize = 0x01000000,
                        Caption = 0x00C00000, Border = 0x00800000, DlgFrame = 0x00400000,
                        VScroll = 0x00200000, HScroll = 0x00100000, SysMenu = 0x00080000,
                        ThickFrame = 0x00040000, MinimizeBox = 0x00020000, MaximizeBox = 0x00010000,
                        TabStop = 0x00010000;
constexpr std::uint32_t OverlappedWindow = Caption | SysMenu | ThickFrame | MinimizeBox | MaximizeBox;
}  // namespace ws
// A top-level ws::Popup window created with wsx::TopMost and wsx::ToolWindow (a menu level), or any
// window with wsx::NoActivate, never takes activation; the display shows the former unmanaged.
namespace wsx {
constexpr std::uint32_t DlgModalFrame = 0x00000001, TopMost = 0x00000008, ToolWindow = 0x00000080,
                        WindowEdge = 0x00000100, ClientEdge = 0x00000200, AppWindow = 0x00040000,
                        NoActivate = 0x08000000;
}  // namespace wsx

struct CreateParams {
    std::string text;          // Windows-1251
    std::uint32_t style = ws::OverlappedWindow;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;  // window rectangle in parent coordinates (screen for top-level)
    HWnd parent = nullptr;     // with ws::Child
    HWnd owner = nullptr;      // top-level only
    WindowProc* proc = nullptr;  // nullptr: the default procedure
    void* userData = nullptr;
};

// --- Window life ---
// Sends NcCreate, NcCalcSize, Create (an answer of -1 fails the creation), Size and Move; shown when
// ws::Visible. The default frame comes from the style: ws::Caption (a caption bar, small with
// wsx::ToolWindow), ws::ThickFrame, ws::DlgFrame or ws::Border; without them there is no frame.
HWnd createWindow(const CreateParams& cp);
void destroyWindow(HWnd hwnd);               // children first; sends Destroy then NcDestroy
bool isWindow(HWnd hwnd);
WindowProc* windowProc(HWnd hwnd);
WindowProc* setWindowProc(HWnd hwnd, WindowProc* proc);  // returns the previous procedure
LResult callWindowProc(WindowProc* proc, HWnd hwnd, Msg msg, WParam wParam, LParam lParam);  // nullptr: default
LResult defWindowProc(HWnd hwnd, Msg msg, WParam wParam, LParam lParam);
void* userData(HWnd hwnd);
void setUserData(HWnd hwnd, void* data);
std::uint32_t style(HWnd hwnd);
std::uint32_t exStyle(HWnd hwnd);
void setStyle(HWnd hwnd, std::uint32_t style);     // frame changes take effect with swp::FrameChanged
void setExStyle(HWnd hwnd, std::uint32_t exStyle);
std::string windowText(HWnd hwnd);
void setWindowText(HWnd hwnd, std::string_view text);  // sends msg::SetText

// --- Family ---
HWnd parent(HWnd hwnd);       // the parent of a child window, nullptr for top-level
HWnd owner(HWnd hwnd);        // the owner of a top-level window
HWnd topLevelOf(HWnd hwnd);   // the top-level window that contains hwnd (itself when top-level)
std::vector<HWnd> children(HWnd hwnd);       // top of the z-order first
std::vector<HWnd> topLevelWindows();         // top of the z-order first
bool isChild(HWnd ancestor, HWnd hwnd);

// --- Geometry (screen coordinates unless said otherwise) ---
Rect windowRect(HWnd hwnd);               // whole window, on the screen
Rect clientRect(HWnd hwnd);               // client area, origin 0,0
Rect clientRectInWindow(HWnd hwnd);       // client area relative to the window's top-left corner
Point clientToScreen(HWnd hwnd, Point p);
Point screenToClient(HWnd hwnd, Point p);
bool setWindowPos(HWnd hwnd, HWnd insertAfter, int x, int y, int cx, int cy, unsigned flags);
bool moveWindow(HWnd hwnd, int x, int y, int cx, int cy, bool repaint = true);  // parent coordinates
// The sizes the user may give a top-level window through the display (a window manager): a window
// without a sizing frame keeps its size, else its msg::GetMinMaxInfo answer holds.
struct SizeLimits {
    Size least, most;
};
SizeLimits userSizeLimits(HWnd hwnd);
HWnd windowFromPoint(Point screen);       // deepest visible enabled-or-not window; honours window regions
HWnd childWindowFromPoint(HWnd parent, Point client);

// --- Visibility and state ---
enum class ShowCmd { Hide = 0, ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3, ShowNoActivate = 4,
                     Show = 5, Minimize = 6, ShowMinNoActive = 7, ShowNA = 8, Restore = 9 };
bool showWindow(HWnd hwnd, ShowCmd cmd);  // returns whether it was visible before
bool isVisible(HWnd hwnd);                // the window and all its ancestors carry ws::Visible
bool isIconic(HWnd hwnd);
bool isZoomed(HWnd hwnd);
bool enableWindow(HWnd hwnd, bool enable);  // returns whether it was disabled before
bool isEnabled(HWnd hwnd);

// --- Activation, focus, capture, input state ---
HWnd setActiveWindow(HWnd hwnd);
HWnd activeWindow();
bool setForegroundWindow(HWnd hwnd);
HWnd setFocus(HWnd hwnd);
HWnd focus();
HWnd setCapture(HWnd hwnd);
void releaseCapture();
HWnd capture();
Point cursorPos();
void setCursorPos(Point p);
std::int16_t keyState(int vk);       // high bit: down (as of the message being processed)
std::int16_t asyncKeyState(int vk);  // high bit: down now

// --- Messages ---
LResult sendMessage(HWnd hwnd, Msg msg, WParam wParam = 0, LParam lParam = 0);
bool postMessage(HWnd hwnd, Msg msg, WParam wParam = 0, LParam lParam = 0);  // hwnd nullptr: thread message
void postQuitMessage(int exitCode);
bool getMessage(Message& out);       // false when the quit message is taken; waits otherwise
enum class PeekFlags : unsigned { NoRemove = 0, Remove = 1 };
bool peekMessage(Message& out, PeekFlags flags = PeekFlags::Remove, Msg filterMin = 0, Msg filterMax = 0);
void waitMessage();                  // until something is in the queue (or a timer, paint or input is due)
// Until the next timer is due, delivering input meanwhile; at once when no timer runs. Unlike
// waitMessage, a headless script's next command does not run in the meantime.
void waitForTimer();
// Key messages carry the character the key produced in bits 16..23 of lParam (the scan-code field);
// translateMessage posts it as msg::Char or msg::SysChar.
bool translateMessage(const Message& m);
// Puts a mouse button message that was taken from the queue back in front of the input, to be
// hit-tested, activate and be delivered afresh when next taken (a menu passes on the click that
// closed it to the window under the pointer).
void redeliverMouseButton(const Message& m);
LResult dispatchMessage(const Message& m);
// A quit stays requested once postQuitMessage ran (or the input ended), also after a loop took it.
bool hasQuitMessage();
int quitCode();

// --- Timers ---
// Window timers post msg::Timer to hwnd; thread timers (hwnd nullptr) return a fresh id and either call
// proc or post a thread message. Setting an existing (hwnd, id) restarts it. Intervals below 10 ms
// count as 10 ms.
using TimerProc = std::function<void(HWnd hwnd, std::uintptr_t id, std::uint32_t time)>;
std::uintptr_t setTimer(HWnd hwnd, std::uintptr_t id, std::uint32_t ms, TimerProc proc = nullptr);
bool killTimer(HWnd hwnd, std::uintptr_t id);

// --- Painting ---
struct PaintStruct {
    Dc* dc = nullptr;
    bool erase = false;
    Rect paint;  // client coordinates
};
// Invalidating an area also invalidates the children that lie in it: children are painted after
// their parent, siblings from the bottom of the z-order up.
void invalidateRect(HWnd hwnd, const Rect* client, bool erase);  // nullptr: whole client area
void invalidateRegion(HWnd hwnd, const Region* client, bool erase);
void validateRect(HWnd hwnd, const Rect* client);
Region updateRegion(HWnd hwnd);
void updateWindow(HWnd hwnd);  // paints the window, then its children, now when anything is invalid
namespace rdw {
constexpr unsigned Invalidate = 0x0001, Erase = 0x0004, Frame = 0x0400, AllChildren = 0x0080,
                   UpdateNow = 0x0100, NoChildren = 0x0040;
}  // namespace rdw
void redrawWindow(HWnd hwnd, const Rect* client, unsigned flags);
Dc* beginPaint(HWnd hwnd, PaintStruct& ps);
void endPaint(HWnd hwnd, const PaintStruct& ps);
// A window's context follows its window until released: it moves and clips with it (keeping the
// program's clip in logical coordinates), draws nothing while the window is hidden or after it
// was destroyed.
Dc* getDc(HWnd hwnd);          // client area; nullptr window: the screen
Dc* getWindowDc(HWnd hwnd);    // whole window; nullptr window: the screen
void releaseDc(HWnd hwnd, Dc* dc);

// One paint of a window, ended when the scope ends, also by an exception.
class PaintScope {
public:
    explicit PaintScope(HWnd hwnd) : hwnd_(hwnd) { beginPaint(hwnd, ps_); }
    ~PaintScope() { endPaint(hwnd_, ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    Dc* dc() const { return ps_.dc; }  // nullptr when the window cannot be painted
    bool erase() const { return ps_.erase; }
    const Rect& area() const { return ps_.paint; }

private:
    HWnd hwnd_;
    PaintStruct ps_;
};

// A window's whole-window context, released when the scope ends.
class WindowDcScope {
public:
    explicit WindowDcScope(HWnd hwnd) : hwnd_(hwnd), dc_(getWindowDc(hwnd)) {}
    ~WindowDcScope() {
        if (dc_) releaseDc(hwnd_, dc_);
    }
    WindowDcScope(const WindowDcScope&) = delete;
    WindowDcScope& operator=(const WindowDcScope&) = delete;
    Dc* dc() const { return dc_; }

private:
    HWnd hwnd_;
    Dc* dc_;
};
// Runs every pending paint of every window (used after input and in modal drags).
void paintPending();

// The picture the display shows for a top-level window in its task bar and window switcher; an
// empty image shows none. Child windows have none.
void setWindowIcon(HWnd hwnd, const Surface& icon);

// --- Window regions (window coordinates); nullopt removes the shape ---
void setWindowRegion(HWnd hwnd, std::optional<Region> region, bool redraw);
std::optional<Region> windowRegion(HWnd hwnd);

// --- The application ---
// The title the display shows for the program as a whole (its task bar entry); Windows-1251.
void setApplicationTitle(std::string_view title);
const std::string& applicationTitle();

// --- Screen ---
Size screenSize();
Rect workArea();                          // the one monitor's work area
Rect monitorRect(Point p);                // the monitor nearest p
Rect monitorWorkArea(Point p);

// --- Message box (a plain window drawn by the platform; runs a modal loop) ---
enum class MbIcon { None, Error, Warning, Information, Question };
int messageBox(HWnd owner, std::string_view text, std::string_view caption, MbIcon icon);  // returns 1 (OK)
// The texts of open message boxes (for the script dump): caption and text.
struct OpenMessageBox {
    HWnd hwnd;
    std::string caption, text;
};
std::vector<OpenMessageBox> openMessageBoxes();

// --- Notification-area icons: this platform has no tray; calls are accepted and remembered. ---
struct TrayIcon {
    HWnd hwnd = nullptr;
    std::uintptr_t id = 0;
    Msg callback = 0;
    std::string tip;
};
bool trayIconAdd(const TrayIcon& icon);
bool trayIconModify(const TrayIcon& icon);
bool trayIconDelete(HWnd hwnd, std::uintptr_t id);

}  // namespace plat
