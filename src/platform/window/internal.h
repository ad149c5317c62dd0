// Internals of the window layer shared by its source files (user_*.cpp, messagebox.cpp).
// Nothing outside src/platform includes this header.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>
#include "platform/backend.h"
#include "platform/window/user.h"

namespace plat {

// Draws into the back buffer of a top-level window and remembers what changed until it is presented.
class WindowBufferTarget final : public DcTarget {
public:
    explicit WindowBufferTarget(Window& w) : window_(w) {}
    Surface& surface() override;
    void damaged(const Rect& deviceRect) override;

private:
    Window& window_;
};

class WindowDc;  // a window or client context that follows its window (user_paint.cpp)

struct Window {
    Window() : target(*this) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool alive = true;
    bool destroying = false;
    Window* parent = nullptr;
    Window* owner = nullptr;
    std::vector<Window*> children;  // top of the z-order first
    Rect rect;                      // whole window, parent client coordinates (screen for top-level)
    Rect client;                    // client area, same coordinates
    Rect normalRect;                // bounds to restore after maximizing
    WindowProc* proc = nullptr;     // nullptr: the default procedure
    std::uint32_t style = 0, exStyle = 0;
    std::string text;
    void* userData = nullptr;

    Region update;                  // client coordinates
    bool erasePending = false;
    bool framePending = false;
    bool paintHandled = false;      // beginPaint or a validation ran since the last Paint was dispatched
    bool frameActive = false;       // the default frame shows the active caption
    LResult pressedButton = 0;      // caption button held down in the default frame (hit code)
    std::optional<Region> shape;    // window coordinates

    // Top-level windows only: the pixels of the whole window and what is not yet presented.
    Surface buffer;
    WindowBufferTarget target;
    Rect dirty;                     // window coordinates
};

// Input as the back end delivered it; it becomes a message only when it is taken from the queue,
// so that capture, activation and hit testing apply as of that moment.
struct RawInput {
    // Left: off every window; Interrupted: see input::interrupted().
    enum class Kind { Move, Button, Wheel, Key, Left, Interrupted } kind = Kind::Move;
    input::Button button = input::Button::Left;
    bool down = false;
    Point pt;
    int delta = 0;
    int vk = 0;
    char ch = 0;
    std::uint32_t time = 0;
};

struct TimerRecord {
    Window* hwnd = nullptr;  // nullptr: a thread timer
    std::uintptr_t id = 0;
    std::uint32_t interval = 0;
    std::uint64_t due = 0;
    TimerProc proc;
};

struct ClickRecord {
    bool valid = false;
    Window* hwnd = nullptr;
    Msg message = 0;
    std::uint64_t time = 0;
    Point pt;
};

struct UserState {
    // Every window created since the last reset. Destroyed windows stay allocated (their pixels and
    // texts released) so that a stale handle never names a newer window.
    std::vector<std::unique_ptr<Window>> windows;
    std::unordered_set<const Window*> live;
    std::vector<Window*> topLevels;  // top of the z-order first

    Window* active = nullptr;
    Window* focus = nullptr;
    Window* capture = nullptr;
    Window* hover = nullptr;  // the window whose client area the pointer is in; told when it leaves
    Window* placedByDisplay = nullptr;  // its move comes from the display: not sent back to it

    std::deque<Message> posted;  // quit requests are queued here too, in order
    std::deque<RawInput> input;
    std::vector<TimerRecord> timers;
    std::uintptr_t nextThreadTimerId = 1;
    bool quitPosted = false;
    int quitCode = 0;
    bool inputEnded = false;

    Point cursor;
    std::array<bool, 256> keysNow{};        // as the input arrived
    std::array<bool, 256> keysProcessed{};  // as of the message being processed
    bool altAlone = false;                  // Alt is down and no other key was pressed with it
    bool altTapped = false;                 // the last Alt release had no other key with it
    ClickRecord lastClick;

    std::vector<TrayIcon> trayIcons;
    std::vector<OpenMessageBox> messageBoxes;
    std::vector<WindowDc*> windowDcs;  // outstanding window contexts
};

UserState& userState();
void resetUserState();  // forgets everything without sending messages

// Handles.
Window* liveWindow(HWnd hwnd);  // nullptr unless hwnd is a window that exists
Window* topLevel(Window* w);
bool isAncestorOrSelf(const Window* ancestor, const Window* w);

// Geometry.
Rect windowRectOnScreen(const Window* w);
Point clientOriginOnScreen(const Window* w);
Rect windowRectInTop(const Window* w);  // relative to the top-level window's top-left corner
Rect clientRectInTop(const Window* w);
bool shapeContains(const Window* w, Point screen);

// State.
bool isShownOnScreen(const Window* w);  // visible, not minimized, and so are its ancestors
// Override popups (ws::Popup with wsx::TopMost and wsx::ToolWindow) and wsx::NoActivate windows
// never take activation.
bool isOverridePopup(std::uint32_t style, std::uint32_t exStyle);
bool canActivate(const Window* w);
bool enabledChain(const Window* w);  // the window and its ancestors are enabled
void activateAnotherWindow(Window* leaving);  // after the active window was hidden or destroyed
void deactivateAll();  // no window of the program is active any more
HWnd activateByClick(HWnd hwnd);

// Painting.
void invalidateWindowArea(Window* w, const Region& windowCoords, bool erase, bool withChildren = true);
bool needsPaint(const Window* w);
Window* nextWindowToPaint();  // parents before their children
void finishPaintDispatch(Window* w);  // validates a window whose procedure ignored its Paint
void resizeBackBuffer(Window* w);
void presentWindow(Window* top);
void presentAll();
// The display lost pixels of the window (window coordinates).
void restoreExposed(Window* w, const Rect& windowRect);
// After w moved, changed size, frame, visibility, z-order, shape or children, or was destroyed:
// outstanding contexts on its back buffer take their new place and visible area.
void windowAreasChanged(Window* w);
void forgetWindowDcs();  // before the window layer is reset: outstanding contexts draw nothing

// Queue.
std::uint32_t currentTickCount();
void forgetWindowInQueue(Window* w);  // drops posted messages, timers and clicks of a dying window
std::optional<Message> translateInput(const RawInput& ev, bool commit);

// The default frame.
Rect defaultClientRect(const Rect& windowRect, std::uint32_t style, std::uint32_t exStyle);
LResult defaultHitTest(Window* w, Point screen);
void paintDefaultFrame(Window* w);
void defaultFrameButtonDown(Window* w, LResult hit, Point screen);

}  // namespace plat
