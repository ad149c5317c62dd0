// The seam between the window layer and a display back end (x11 or headless).
// The window layer owns all window state; a back end only mirrors top-level windows on its display,
// shows their pixels, feeds input and keeps the clock.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "platform/draw/gdi.h"
#include "platform/window/messages.h"
#include "platform/draw/region.h"
#include "platform/draw/surface.h"

namespace plat {

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;

    // Screen.
    virtual Size screenSize() = 0;
    virtual Rect workArea() = 0;
    // The target of the screen device context: reading gives what is on the screen, drawing
    // shows on the screen over the windows until they repaint.
    virtual DcTarget& screenTarget() = 0;

    // Clock: milliseconds since start, and sleeping.
    virtual std::uint64_t nowMs() = 0;
    virtual void sleepMs(std::uint32_t ms) = 0;
    virtual std::int64_t counter() = 0;
    virtual std::int64_t counterFrequency() = 0;

    // Top-level windows. `topmost` popups never take activation and are not managed (override-redirect).
    virtual void windowCreated(HWnd hwnd, const Rect& screenRect, bool popup) = 0;
    virtual void windowDestroyed(HWnd hwnd) = 0;
    virtual void windowShown(HWnd hwnd, bool shown) = 0;
    virtual void windowMoved(HWnd hwnd, const Rect& screenRect) = 0;
    virtual void windowRestacked() = 0;  // the z-order of top-level windows changed (see topLevelWindows())
    virtual void windowShapeChanged(HWnd hwnd, const std::optional<Region>& windowCoords) = 0;
    virtual void windowTitleChanged(HWnd hwnd, const std::string& utf8) = 0;
    virtual void windowActivated(HWnd hwnd) = 0;  // the window layer activated hwnd (may be nullptr)
    // The picture of a top-level window in the display's task bar and switcher (empty: none).
    virtual void windowIconChanged(HWnd hwnd, const Surface& icon) = 0;
    // The window layer's mouse capture moved to hwnd (nullptr: released). A display with other
    // programs grabs the pointer meanwhile, so that clicks outside the program's windows still come
    // in; when it cannot, or loses the grab, it reports input::captureLost.
    virtual void captureChanged(HWnd hwnd) { (void)hwnd; }
    // The program puts UTF-8 text on the clipboard, to be served while the program runs.
    virtual void offerClipboardText(const std::string& utf8) = 0;
    // Pixels of the window's back buffer changed in `windowRect` (window coordinates).
    virtual void present(HWnd hwnd, const Surface& backBuffer, const Rect& windowRect) = 0;

    // Waits for input until the deadline (absolute nowMs value; nullopt: no timer is due) and
    // delivers what arrived through the input functions. Returns false when nothing can ever arrive
    // (the headless script has ended), so the caller must not wait again.
    virtual bool waitInput(std::optional<std::uint64_t> deadlineMs) = 0;
    // Delivers input that is already waiting, without blocking.
    virtual void pollInput() = 0;
    // Called when a look at the queue that must not block (peekMessage) found nothing; deadlineMs
    // is the next timer's. A back end with a virtual clock lets a little time pass here (never past
    // the deadline), so that loops which only peek (a blocking transition) see their timers come due.
    virtual void idle(std::optional<std::uint64_t> deadlineMs) {
        (void)deadlineMs;
        pollInput();
    }
    // Lets time pass until the deadline for a loop that waits only on its timers (a blocking
    // transition), delivering input meanwhile. A virtual clock jumps there without asking its driver.
    virtual void waitTimer(std::uint64_t deadlineMs) { waitInput(deadlineMs); }
};

// The back end in use; set once at start-up.
Backend& backend();
bool hasBackend();
void setBackend(std::unique_ptr<Backend> b);  // also resets the window layer's state

// Input entry points for back ends: the window layer turns these into messages.
namespace input {
enum class Button { Left, Right, Middle };
void mouseMove(Point screen);
void mouseButton(Button b, bool down, Point screen);
void mouseWheel(int delta, Point screen);
void pointerLeft(Point screen);  // the pointer went off every window of the program, to that point
// The window manager or another program took the pointer or the keyboard for a while, or a button
// the program has no use for was pressed: whatever happened, a held Alt was not tapped alone.
void interrupted();
// vk: virtual key; ch: the Windows-1251 character the key produced (0 for none).
void key(int vk, bool down, char ch);
void closeRequested(HWnd hwnd);          // the display asked to close a window (a disabled one stays)
void exposed(HWnd hwnd, const Rect& windowRect);  // the display lost pixels of the window
void activatedByDisplay(HWnd hwnd);      // the window manager focused a window
void focusLeftProgram();                 // the focus went to another program: nothing is active
// The display placed a top-level window elsewhere (a window manager or another program moved or
// sized it); the window layer takes the rectangle without asking the display to move it again.
void movedByDisplay(HWnd hwnd, const Rect& screenRect);
void captureLost();                      // the display took the pointer away from the capture
}  // namespace input

}  // namespace plat
