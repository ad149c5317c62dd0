// Top-level windows mirrored as real X windows. The window layer keeps every bit of window state;
// this file only creates, moves, stacks and shapes the X windows, copies pixels to them, reads and
// draws the screen, and turns X events into the window layer's input. Under a window manager the
// windows stay undecorated, report where the manager put them, lose their active look when the
// focus goes to another program, and only the first window shown goes into the task bar (with the
// application's title as its icon name); the others are transient for it.
#include "x11_backend.h"

// The platform's headers come before Xlib's, whose macros (None, Success, ...) would break them.
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/window/user.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <sys/ipc.h>
#include <sys/select.h>
#include <sys/shm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <cstring>
#include <ctime>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {

// Xlib reports protocol errors through one process-wide function; a window that vanished or a
// request a window manager refused must not end the program, so errors are only remembered.
int lastXError = 0;
int rememberXError(Display*, XErrorEvent* e) {
    lastXError = e->error_code;
    return 0;
}

// How many bits a pixel of this depth takes in the server's images.
int bitsPerPixel(Display* display, int depth) {
    int count = 0, bits = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

class X11Backend;

// The screen as a drawing target: reads fetch the root window's pixels, drawings go straight onto
// the root window over everything (until the windows repaint).
class X11ScreenTarget final : public DcTarget {
public:
    X11ScreenTarget(X11Backend& owner, Size size) : owner_(owner), surface_(size.cx, size.cy) {}
    Surface& surface() override { return surface_; }
    void prepareRead(const Rect& deviceRect) override;
    void damaged(const Rect& deviceRect) override;

private:
    X11Backend& owner_;
    Surface surface_;
};

class X11Backend final : public Backend {
public:
    X11Backend(Display* display) : display_(display), screen_(DefaultScreen(display)), root_(RootWindow(display, screen_)) {
        previousHandler_ = XSetErrorHandler(rememberXError);
        visual_ = DefaultVisual(display_, screen_);
        depth_ = DefaultDepth(display_, screen_);
        directPixels_ = visual_->c_class == TrueColor && visual_->red_mask == 0xFF0000 &&
                        visual_->green_mask == 0xFF00 && visual_->blue_mask == 0xFF &&
                        bitsPerPixel(display_, depth_) == 32;
        int event, error;
        shape_ = XShapeQueryExtension(display_, &event, &error);
        shm_ = XShmQueryExtension(display_);
        wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        motifHints_ = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
        netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        netWmIconName_ = XInternAtom(display_, "_NET_WM_ICON_NAME", False);
        netWmIcon_ = XInternAtom(display_, "_NET_WM_ICON", False);
        utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
        netWorkArea_ = XInternAtom(display_, "_NET_WORKAREA", False);
        netActiveWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        netSupportingWmCheck_ = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        netWmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
        netWmStateSkipTaskbar_ = XInternAtom(display_, "_NET_WM_STATE_SKIP_TASKBAR", False);
        netWmStateSkipPager_ = XInternAtom(display_, "_NET_WM_STATE_SKIP_PAGER", False);
        XkbSetDetectableAutoRepeat(display_, True, nullptr);  // held keys repeat presses, not releases

        XGCValues values{};
        values.subwindow_mode = IncludeInferiors;
        screenGc_ = XCreateGC(display_, root_, GCSubwindowMode, &values);
        windowGc_ = XCreateGC(display_, root_, 0, nullptr);
        startNs_ = monotonicNs();
        screenTarget_ = std::make_unique<X11ScreenTarget>(*this, screenSize());
        clipboard_ = std::make_unique<X11Clipboard>(display_);
    }

    ~X11Backend() override {
        for (auto& [hwnd, w] : windows_) XDestroyWindow(display_, w.xwindow);
        clipboard_.reset();
        releaseShmImage();
        XFreeGC(display_, screenGc_);
        XFreeGC(display_, windowGc_);
        XSync(display_, False);
        XSetErrorHandler(previousHandler_);
        XCloseDisplay(display_);
    }

    const char* name() const override { return "x11"; }

    Size screenSize() override { return {DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)}; }

    // The window manager's work area when it publishes one, else the whole screen.
    Rect workArea() override {
        const Rect screen{0, 0, DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        Rect area = screen;
        if (XGetWindowProperty(display_, root_, netWorkArea_, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 32 && count >= 4) {
            const long* v = reinterpret_cast<const long*>(data);
            Rect r = Rect::fromSize(int(v[0]), int(v[1]), int(v[2]), int(v[3])).intersect(screen);
            if (!r.empty()) area = r;
        }
        if (data) XFree(data);
        return area;
    }

    DcTarget& screenTarget() override { return *screenTarget_; }

    std::uint64_t nowMs() override { return std::uint64_t((monotonicNs() - startNs_) / 1'000'000); }
    void sleepMs(std::uint32_t ms) override {
        XFlush(display_);
        timespec left{time_t(ms / 1000), long(ms % 1000) * 1'000'000};
        while (nanosleep(&left, &left) == -1 && errno == EINTR) {
        }
    }
    std::int64_t counter() override { return monotonicNs() - startNs_; }
    std::int64_t counterFrequency() override { return 1'000'000'000; }

    void windowCreated(HWnd hwnd, const Rect& screenRect, bool popup) override {
        XSetWindowAttributes attrs{};
        attrs.override_redirect = popup ? True : False;
        attrs.background_pixmap = None;  // the back buffer paints everything; no flash of a fill
        attrs.bit_gravity = NorthWestGravity;
        attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                           KeyReleaseMask | FocusChangeMask | EnterWindowMask | LeaveWindowMask |
                           StructureNotifyMask;
        const Rect r = sane(screenRect);
        ::Window xw = XCreateWindow(display_, root_, r.left, r.top, unsigned(r.width()), unsigned(r.height()), 0,
                                    depth_, InputOutput, visual_,
                                    CWOverrideRedirect | CWBackPixmap | CWBitGravity | CWEventMask, &attrs);

        XSetWMProtocols(display_, xw, &wmDeleteWindow_, 1);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = popup ? False : True;
        XSetWMHints(display_, xw, &hints);
        XClassHint cls{const_cast<char*>("narvil"), const_cast<char*>("Narvil")};
        XSetClassHint(display_, xw, &cls);

        XWindow w;
        w.xwindow = xw;
        w.popup = popup;
        windows_[hwnd] = std::move(w);
        byXWindow_[xw] = hwnd;
    }

    void windowDestroyed(HWnd hwnd) override {
        auto it = windows_.find(hwnd);
        if (it == windows_.end()) return;
        XDestroyWindow(display_, it->second.xwindow);
        byXWindow_.erase(it->second.xwindow);
        if (focusRequested_ == it->second.xwindow) focusRequested_ = None;
        if (activeWindow_ == hwnd) activeWindow_ = nullptr;
        windows_.erase(it);
        XFlush(display_);
    }

    void windowShown(HWnd hwnd, bool shown) override {
        if (XWindow* w = find(hwnd)) {
            w->shown = shown;
            if (shown) {
                if (!w->popup) assignRole(hwnd, *w);
                publishPlacement(hwnd, *w, sane(windowRect(hwnd)));
                XMapWindow(display_, w->xwindow);
            } else {
                XUnmapWindow(display_, w->xwindow);
                w->viewable = false;
                w->main = false;
            }
            XFlush(display_);
        }
    }

    void windowMoved(HWnd hwnd, const Rect& screenRect) override {
        if (XWindow* w = find(hwnd)) {
            const Rect r = sane(screenRect);
            // Remembered so that the configure events answering these requests are known as ours.
            if (w->requested.empty() || w->requested.back() != r) w->requested.push_back(r);
            if (w->requested.size() > kMaxRequests) w->requested.pop_front();
            XMoveResizeWindow(display_, w->xwindow, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
            publishPlacement(hwnd, *w, r);
        }
    }

    void windowRestacked() override {
        std::vector<::Window> order;  // top first
        for (HWnd hwnd : topLevelWindows())
            if (XWindow* w = find(hwnd)) order.push_back(w->xwindow);
        if (order.size() > 1) XRestackWindows(display_, order.data(), int(order.size()));
        if (!order.empty()) XRaiseWindow(display_, order.front());
        XFlush(display_);
    }

    void windowShapeChanged(HWnd hwnd, const std::optional<Region>& windowCoords) override {
        XWindow* w = find(hwnd);
        if (!w || !shape_) return;
        if (!windowCoords) {
            XShapeCombineMask(display_, w->xwindow, ShapeBounding, 0, 0, None, ShapeSet);
            return;
        }
        std::vector<XRectangle> rects;
        for (const Rect& r : windowCoords->rects()) {
            const Rect c = r.intersect(Rect{-32768, -32768, 32767, 32767});
            if (c.empty()) continue;
            rects.push_back(XRectangle{short(c.left), short(c.top), (unsigned short)(c.width()),
                                       (unsigned short)(c.height())});
        }
        XShapeCombineRectangles(display_, w->xwindow, ShapeBounding, 0, 0, rects.data(), int(rects.size()), ShapeSet,
                                YXBanded);
    }

    void windowTitleChanged(HWnd hwnd, const std::string& utf8) override {
        XWindow* w = find(hwnd);
        if (!w) return;
        w->caption = utf8;
        showTitle(*w);
    }

    // Width, height and the pixels as ARGB, each in a long: the 32-bit format of a property is
    // handed over in longs, whatever their size.
    void windowIconChanged(HWnd hwnd, const Surface& icon) override {
        XWindow* w = find(hwnd);
        if (!w) return;
        if (icon.width() == 0 || icon.height() == 0) {
            XDeleteProperty(display_, w->xwindow, netWmIcon_);
        } else {
            std::vector<unsigned long> data{static_cast<unsigned long>(icon.width()),
                                            static_cast<unsigned long>(icon.height())};
            data.reserve(2 + std::size_t(icon.width()) * std::size_t(icon.height()));
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) data.push_back(icon.row(y)[x]);
            XChangeProperty(display_, w->xwindow, netWmIcon_, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
        }
        XFlush(display_);
    }

    // The keyboard focus follows the window layer's active window; a window not yet on the screen
    // takes it once the server reports it mapped (only a viewable window can have the focus).
    void windowActivated(HWnd hwnd) override {
        activeWindow_ = hwnd;
        if (XWindow* w = find(hwnd); w && w->viewable) focus(*w);
    }

    // The pointer is grabbed while the window layer holds a capture, so that a click on the desktop
    // or another program still reaches the capture (a menu closes on it). Events over the program's
    // own windows keep going to them.
    void captureChanged(HWnd hwnd) override {
        XWindow* w = hwnd ? find(topLevelOf(hwnd)) : nullptr;
        if (!w) {
            if (grabWindow_ != None) XUngrabPointer(display_, CurrentTime);
            grabWindow_ = None;
            captureLostPending_ = false;
            XFlush(display_);
            return;
        }
        grabSerial_ = NextRequest(display_);
        const int result = XGrabPointer(display_, w->xwindow, True,
                                        ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask |
                                            LeaveWindowMask,
                                        GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        grabWindow_ = result == GrabSuccess ? w->xwindow : None;
        // Told from the next look at the input, not from inside the capture call.
        captureLostPending_ = result != GrabSuccess;
    }

    void present(HWnd hwnd, const Surface& backBuffer, const Rect& windowRect) override {
        if (XWindow* w = find(hwnd)) putPixels(w->xwindow, windowGc_, backBuffer, windowRect.intersect(backBuffer.bounds()));
    }

    bool waitInput(std::optional<std::uint64_t> deadlineMs) override {
        XFlush(display_);
        if (XPending(display_) == 0) {
            const int fd = ConnectionNumber(display_);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval timeout{};
            if (deadlineMs) {
                const std::uint64_t now = nowMs();
                const std::uint64_t left = *deadlineMs > now ? *deadlineMs - now : 0;
                timeout.tv_sec = time_t(left / 1000);
                timeout.tv_usec = suseconds_t(left % 1000) * 1000;
            }
            select(fd + 1, &readable, nullptr, nullptr, deadlineMs ? &timeout : nullptr);
        }
        pollInput();
        return true;
    }

    void pollInput() override {
        if (captureLostPending_) {
            captureLostPending_ = false;
            input::captureLost();
        }
        while (XPending(display_) > 0) {
            XEvent e;
            XNextEvent(display_, &e);
            dispatch(e);
        }
    }

    void offerClipboardText(const std::string& utf8) override {
        clipboard_->own(utf8, lastInputTime_);
        XFlush(display_);
    }

    // Pixels of the screen: the root window's contents, windows included.
    void readScreen(Surface& into, const Rect& rect) {
        const Rect r = rect.intersect(into.bounds());
        if (r.empty()) return;
        // A window just closed above one of ours leaves its pixels until ours are put back: take
        // the exposures the server has made so far, so that they are put back before the read.
        XSync(display_, False);
        for (XEvent e; XCheckTypedEvent(display_, Expose, &e);) dispatch(e);
        XImage* image = XGetImage(display_, root_, r.left, r.top, unsigned(r.width()), unsigned(r.height()), AllPlanes,
                                  ZPixmap);
        if (!image) return;
        const bool rawRows = directPixels_ && image->bits_per_pixel == 32 && image->byte_order == nativeByteOrder();
        for (int y = 0; y < r.height(); ++y) {
            Pixel* row = into.row(r.top + y) + r.left;
            if (rawRows) {
                std::memcpy(row, image->data + std::size_t(y) * std::size_t(image->bytes_per_line),
                            std::size_t(r.width()) * 4);
                for (int x = 0; x < r.width(); ++x) row[x] &= 0x00FFFFFF;
            } else {
                for (int x = 0; x < r.width(); ++x) row[x] = pixelOf(XGetPixel(image, x, y), image) & 0x00FFFFFF;
            }
        }
        XDestroyImage(image);
    }

    void drawOnScreen(const Surface& from, const Rect& rect) {
        putPixels(root_, screenGc_, from, rect.intersect(from.bounds()));
        XFlush(display_);
    }

private:
    static constexpr std::size_t kMaxRequests = 32;

    struct XWindow {
        ::Window xwindow = None;
        bool popup = false;
        bool viewable = false;  // the server reported it mapped
        bool shown = false;     // the window layer shows it
        bool main = false;      // the task bar's window of the program
        std::string caption;    // UTF-8
        std::deque<Rect> requested;  // places asked of the server, not yet reported back
    };

    // The window manager is told where the window is, which sizes the user may give it, and, for a
    // window of one size, that it can be neither resized nor maximized. The window stays undecorated:
    // the skin draws every frame.
    void publishPlacement(HWnd hwnd, const XWindow& w, const Rect& r) {
        const SizeLimits limits = userSizeLimits(hwnd);
        XSizeHints size{};
        size.flags = USPosition | USSize | PMinSize | PMaxSize;  // the window layer chose the place
        size.x = r.left, size.y = r.top, size.width = r.width(), size.height = r.height();
        size.min_width = std::min(limits.least.cx, 32767), size.min_height = std::min(limits.least.cy, 32767);
        size.max_width = std::min(limits.most.cx, 32767), size.max_height = std::min(limits.most.cy, 32767);
        XSetWMNormalHints(display_, w.xwindow, &size);
        constexpr long kFunctions = 1, kDecorations = 2;                  // the fields that count
        constexpr long kMove = 4, kMinimize = 8, kClose = 32;             // functions without resize, maximize
        const bool fixed = limits.least.cx == limits.most.cx && limits.least.cy == limits.most.cy;
        const long motif[5] = {fixed ? kFunctions | kDecorations : kDecorations, fixed ? kMove | kMinimize | kClose : 0,
                               0 /* no decorations */, 0, 0};
        XChangeProperty(display_, w.xwindow, motifHints_, motifHints_, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motif), 5);
    }

    // Every window is titled with its caption; the task bar's window also carries the application's
    // title as its icon name, the name a task bar shows for the program.
    void showTitle(const XWindow& w) {
        setTextProperty(w.xwindow, netWmName_, XA_WM_NAME, w.caption);
        const std::string& application = applicationTitle();
        if (w.main && !application.empty()) {
            setTextProperty(w.xwindow, netWmIconName_, XA_WM_ICON_NAME, cp1251ToUtf8(application));
        } else {
            XDeleteProperty(display_, w.xwindow, netWmIconName_);
            XDeleteProperty(display_, w.xwindow, XA_WM_ICON_NAME);
        }
        XFlush(display_);
    }

    // A UTF-8 text property, with its classic twin for tools that read only that one (Latin-1 or
    // compound text).
    void setTextProperty(::Window xw, Atom utf8Name, Atom classicName, const std::string& utf8) {
        XChangeProperty(display_, xw, utf8Name, utf8String_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
        char* list[] = {const_cast<char*>(utf8.c_str())};
        XTextProperty text{};
        if (Xutf8TextListToTextProperty(display_, list, 1, XStdICCTextStyle, &text) >= Success) {
            XSetTextProperty(display_, xw, &text, classicName);
            XFree(text.value);
        }
    }

    // Decided as the window is mapped: the first shown window goes into the task bar, the others
    // are transient for it and stay out of the task bar.
    void assignRole(HWnd hwnd, XWindow& w) {
        const XWindow* main = nullptr;
        for (const auto& [other, o] : windows_)
            if (other != hwnd && o.shown && o.main) main = &o;
        w.main = main == nullptr;
        if (main) {
            XSetTransientForHint(display_, w.xwindow, main->xwindow);
            const Atom states[] = {netWmStateSkipTaskbar_, netWmStateSkipPager_};
            XChangeProperty(display_, w.xwindow, netWmState_, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(states), 2);
        } else {
            XDeleteProperty(display_, w.xwindow, XA_WM_TRANSIENT_FOR);
            XDeleteProperty(display_, w.xwindow, netWmState_);
        }
        showTitle(w);
    }

    bool windowManagerRunning() {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        const bool found = XGetWindowProperty(display_, root_, netSupportingWmCheck_, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &after, &data) == Success &&
                           data && count == 1;
        if (data) XFree(data);
        return found;
    }

    // A window manager is asked to activate the window (it may refuse, as it sees fit); without
    // one the focus is simply set.
    void focus(const XWindow& w) {
        if (w.popup || focusRequested_ == w.xwindow) return;
        focusRequested_ = w.xwindow;
        if (windowManagerRunning()) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = w.xwindow;
            ev.xclient.message_type = netActiveWindow_;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = 1;  // from an application
            ev.xclient.data.l[1] = long(lastInputTime_);
            XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        } else {
            XSetInputFocus(display_, w.xwindow, RevertToParent, CurrentTime);
        }
        XFlush(display_);
    }

    bool focusIsOurs() {
        ::Window focused = None;
        int revert = 0;
        XGetInputFocus(display_, &focused, &revert);
        return windowOf(focused) != nullptr;
    }

    // Where the window really is: a window manager's frame makes the event's own coordinates
    // relative to the frame, so the root position is asked for unless the manager sent it.
    void configured(HWnd hwnd, const XConfigureEvent& e) {
        XWindow& w = *find(hwnd);
        int x = e.x, y = e.y;
        if (!e.send_event) {
            ::Window child;
            XTranslateCoordinates(display_, w.xwindow, root_, 0, 0, &x, &y, &child);
        }
        const Rect r = Rect::fromSize(x, y, e.width, e.height);
        if (r == sane(windowRect(hwnd))) return;  // nothing moved (a restack, or our own size floor)
        auto it = std::find(w.requested.begin(), w.requested.end(), r);
        if (it != w.requested.end()) {
            const bool latest = it + 1 == w.requested.end();
            w.requested.erase(w.requested.begin(), it + 1);
            if (!latest) return;  // a later request of ours is on its way
        }
        input::movedByDisplay(hwnd, r);
        if (XWindow* moved = find(hwnd)) publishPlacement(hwnd, *moved, sane(windowRect(hwnd)));
    }

    // A crossing caused by a grab that is not ours, or by the end of our grab that we did not ask
    // for (its window went away). Ours come with the serial of the grab request or a later one.
    bool grabTakenAway(const XCrossingEvent& e) const {
        if (e.serial < grabSerial_) return false;
        if (e.mode == NotifyGrab) return grabWindow_ == None;
        return e.mode == NotifyUngrab && grabWindow_ != None;
    }

    XWindow* find(HWnd hwnd) {
        auto it = windows_.find(hwnd);
        return it == windows_.end() ? nullptr : &it->second;
    }

    HWnd windowOf(::Window xw) const {
        auto it = byXWindow_.find(xw);
        return it == byXWindow_.end() ? nullptr : it->second;
    }

    // X windows need a size of at least one pixel and coordinates that fit 16 bits.
    static Rect sane(const Rect& r) {
        const int x = std::clamp(r.left, -32768, 32767), y = std::clamp(r.top, -32768, 32767);
        return Rect::fromSize(x, y, std::clamp(r.width(), 1, 32767), std::clamp(r.height(), 1, 32767));
    }

    // Converts an X pixel value of the visual to a surface pixel.
    Pixel pixelOf(unsigned long value, const XImage* image) const {
        if (directPixels_) return Pixel(value);
        auto channel = [&](unsigned long mask) {
            if (!mask) return 0;
            int shift = 0;
            while (!((mask >> shift) & 1)) ++shift;
            const unsigned long max = mask >> shift;
            return int(((value & mask) >> shift) * 255 / max);
        };
        return argb(0, channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask));
    }

    unsigned long valueOf(Pixel p) const {
        if (directPixels_) return p & 0x00FFFFFF;
        auto channel = [&](int v, unsigned long mask) {
            if (!mask) return 0UL;
            int shift = 0;
            while (!((mask >> shift) & 1)) ++shift;
            const unsigned long max = mask >> shift;
            return ((unsigned long)(v) * max / 255) << shift;
        };
        return channel((p >> 16) & 0xFF, visual_->red_mask) | channel((p >> 8) & 0xFF, visual_->green_mask) |
               channel(p & 0xFF, visual_->blue_mask);
    }

    // Copies a block of a surface to a drawable at the same coordinates.
    void putPixels(Drawable to, GC gc, const Surface& from, const Rect& r) {
        if (r.empty()) return;
        const unsigned w = unsigned(r.width()), h = unsigned(r.height());
        if (XImage* image = shmImageFor(w, h)) {
            fillImage(image, from, r);
            lastXError = 0;
            XShmPutImage(display_, to, gc, image, 0, 0, r.left, r.top, w, h, False);
            XSync(display_, False);  // the server has read the segment before it is written again
            return;
        }
        if (directPixels_) {
            // The surface's own memory serves as the image; Xlib copies it into the request.
            XImage* image = XCreateImage(display_, visual_, unsigned(depth_), ZPixmap, 0,
                                         reinterpret_cast<char*>(const_cast<Pixel*>(from.data())),
                                         unsigned(from.width()), unsigned(from.height()), 32, from.stride() * 4);
            if (!image) return;
            image->byte_order = nativeByteOrder();
            XPutImage(display_, to, gc, image, r.left, r.top, r.left, r.top, w, h);
            image->data = nullptr;  // not ours to free
            XDestroyImage(image);
            return;
        }
        XImage* image = XCreateImage(display_, visual_, unsigned(depth_), ZPixmap, 0, nullptr, w, h, 32, 0);
        if (!image) return;
        image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * h));
        if (image->data) {
            fillImage(image, from, r);
            XPutImage(display_, to, gc, image, 0, 0, r.left, r.top, w, h);
        }
        XDestroyImage(image);
    }

    void fillImage(XImage* image, const Surface& from, const Rect& r) {
        for (int y = 0; y < r.height(); ++y) {
            const Pixel* src = from.row(r.top + y) + r.left;
            if (directPixels_ && image->bits_per_pixel == 32 && image->byte_order == nativeByteOrder()) {
                std::memcpy(image->data + std::size_t(y) * std::size_t(image->bytes_per_line), src,
                            std::size_t(r.width()) * 4);
            } else {
                for (int x = 0; x < r.width(); ++x) XPutPixel(image, x, y, valueOf(src[x]));
            }
        }
    }

    static int nativeByteOrder() {
        const std::uint32_t probe = 1;
        return *reinterpret_cast<const unsigned char*>(&probe) == 1 ? LSBFirst : MSBFirst;
    }

    // A shared-memory image at least w×h, grown when needed; nullptr when shared memory is not usable
    // (a remote display, or the extension is missing).
    XImage* shmImageFor(unsigned w, unsigned h) {
        if (!shm_) return nullptr;
        if (shmImage_ && unsigned(shmImage_->width) >= w && unsigned(shmImage_->height) >= h) return shmImage_;
        const unsigned newW = std::max(w, shmImage_ ? unsigned(shmImage_->width) : 0u);
        const unsigned newH = std::max(h, shmImage_ ? unsigned(shmImage_->height) : 0u);
        releaseShmImage();
        XImage* image = XShmCreateImage(display_, visual_, unsigned(depth_), ZPixmap, nullptr, &shmInfo_, newW, newH);
        if (!image) return disableShm();
        shmInfo_.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * newH, IPC_CREAT | 0600);
        if (shmInfo_.shmid < 0) {
            XDestroyImage(image);
            return disableShm();
        }
        void* address = shmat(shmInfo_.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(shmInfo_.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            return disableShm();
        }
        shmInfo_.shmaddr = image->data = static_cast<char*>(address);
        shmInfo_.readOnly = False;
        lastXError = 0;
        const bool attached = XShmAttach(display_, &shmInfo_);
        XSync(display_, False);
        shmctl(shmInfo_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
        if (!attached || lastXError) {
            shmdt(shmInfo_.shmaddr);
            image->data = nullptr;
            XDestroyImage(image);
            return disableShm();
        }
        shmImage_ = image;
        return shmImage_;
    }

    XImage* disableShm() {
        shm_ = false;
        return nullptr;
    }

    void releaseShmImage() {
        if (!shmImage_) return;
        XShmDetach(display_, &shmInfo_);
        XSync(display_, False);
        shmdt(shmInfo_.shmaddr);
        shmImage_->data = nullptr;
        XDestroyImage(shmImage_);
        shmImage_ = nullptr;
    }

    void dispatch(XEvent& e) {
        switch (e.type) {
            case Expose:
                if (HWnd hwnd = windowOf(e.xexpose.window))
                    input::exposed(hwnd, Rect::fromSize(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height));
                break;
            case MotionNotify: {
                // Only the latest position of a run of moves matters; a move after a press or a
                // release stays after it.
                XEvent next;
                while (XEventsQueued(display_, QueuedAlready) > 0) {
                    XPeekEvent(display_, &next);
                    if (next.type != MotionNotify || next.xmotion.window != e.xmotion.window) break;
                    XNextEvent(display_, &e);
                }
                input::mouseMove({e.xmotion.x_root, e.xmotion.y_root});
                break;
            }
            case EnterNotify:
                if (grabTakenAway(e.xcrossing)) input::captureLost();
                if (e.xcrossing.mode != NotifyNormal) input::interrupted();
                if (e.xcrossing.mode == NotifyNormal) input::mouseMove({e.xcrossing.x_root, e.xcrossing.y_root});
                break;
            case LeaveNotify:
                if (grabTakenAway(e.xcrossing)) input::captureLost();
                // A window manager's own drag (Alt with a button) starts with a grab.
                if (e.xcrossing.mode != NotifyNormal) input::interrupted();
                // Leaving for a window of ours brings an EnterNotify of its own; leaving for anything
                // else (the desktop, another program) leaves every window of the program.
                if (e.xcrossing.mode == NotifyNormal && e.xcrossing.detail != NotifyInferior)
                    input::pointerLeft({e.xcrossing.x_root, e.xcrossing.y_root});
                break;
            case ButtonPress:
            case ButtonRelease: {
                const bool down = e.type == ButtonPress;
                lastInputTime_ = e.xbutton.time;
                const Point at{e.xbutton.x_root, e.xbutton.y_root};
                switch (e.xbutton.button) {
                    case Button1: input::mouseButton(input::Button::Left, down, at); break;
                    case Button2: input::mouseButton(input::Button::Middle, down, at); break;
                    case Button3: input::mouseButton(input::Button::Right, down, at); break;
                    case Button4: if (down) input::mouseWheel(120, at); break;
                    case Button5: if (down) input::mouseWheel(-120, at); break;
                    default: if (down) input::interrupted(); break;
                }
                break;
            }
            case KeyPress:
            case KeyRelease: {
                lastInputTime_ = e.xkey.time;
                const KeySym unshifted = XkbKeycodeToKeysym(display_, KeyCode(e.xkey.keycode), 0, 0);
                KeySym typed = NoSymbol;
                char text[8];
                const int length = XLookupString(&e.xkey, text, sizeof text, &typed, nullptr);
                KeyTranslation t = translateKeySym(unshifted, typed);
                // Ctrl with a letter types its control code.
                if (length == 1 && (static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7F)) t.ch = text[0];
                if (t.vk) input::key(t.vk, e.type == KeyPress, e.type == KeyPress ? t.ch : 0);
                break;
            }
            case FocusIn:
                if (e.xfocus.mode != NotifyNormal) input::interrupted();
                if (e.xfocus.detail == NotifyPointer || e.xfocus.detail == NotifyInferior ||
                    e.xfocus.detail == NotifyVirtual || e.xfocus.detail == NotifyNonlinearVirtual)
                    break;
                if (HWnd hwnd = windowOf(e.xfocus.window)) {
                    // The echo of our own request changes nothing, unless the focus went elsewhere
                    // in between (a window of ours unmapped before the manager focused this one).
                    const bool echo = e.xfocus.window == focusRequested_ && activeWindow() == hwnd;
                    focusRequested_ = e.xfocus.window;
                    if (!echo) input::activatedByDisplay(hwnd);
                }
                break;
            case FocusOut:
                // Another program grabbed the keyboard (a window switcher, a screen lock).
                if (e.xfocus.mode == NotifyGrab) input::captureLost();
                if (e.xfocus.mode != NotifyNormal) input::interrupted();
                if (e.xfocus.detail == NotifyPointer || e.xfocus.detail == NotifyInferior) break;
                if (e.xfocus.window == focusRequested_) focusRequested_ = None;
                // A grab only borrows the keyboard; the focus has gone once another program has it.
                if (e.xfocus.mode == NotifyGrab || e.xfocus.mode == NotifyUngrab) break;
                if (!focusIsOurs()) input::focusLeftProgram();
                break;
            case ConfigureNotify:
                if (HWnd hwnd = windowOf(e.xconfigure.window)) configured(hwnd, e.xconfigure);
                break;
            case MapNotify:
                if (HWnd hwnd = windowOf(e.xmap.window)) {
                    XWindow& w = *find(hwnd);
                    w.viewable = true;
                    if (hwnd == activeWindow_) focus(w);
                }
                break;
            case UnmapNotify:
                if (HWnd hwnd = windowOf(e.xunmap.window)) find(hwnd)->viewable = false;
                break;
            case ClientMessage:
                if (e.xclient.message_type == wmProtocols_ && Atom(e.xclient.data.l[0]) == wmDeleteWindow_)
                    if (HWnd hwnd = windowOf(e.xclient.window)) input::closeRequested(hwnd);
                break;
            case SelectionRequest:
            case SelectionClear:
                clipboard_->handle(e);
                break;
            case MappingNotify:
                XRefreshKeyboardMapping(&e.xmapping);
                break;
            default:
                break;
        }
    }

    Display* display_;
    int screen_;
    ::Window root_;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    bool directPixels_ = false;
    bool shape_ = false;
    bool shm_ = false;
    XShmSegmentInfo shmInfo_{};
    XImage* shmImage_ = nullptr;
    Atom wmProtocols_, wmDeleteWindow_, motifHints_, netWmName_, netWmIconName_, netWmIcon_, utf8String_, netWorkArea_, netActiveWindow_,
        netSupportingWmCheck_, netWmState_, netWmStateSkipTaskbar_, netWmStateSkipPager_;
    Time lastInputTime_ = CurrentTime;
    GC screenGc_, windowGc_;
    std::int64_t startNs_ = 0;
    ::Window focusRequested_ = None;  // the window that has, or was just asked to take, the focus
    HWnd activeWindow_ = nullptr;     // the window layer's active window
    ::Window grabWindow_ = None;      // the window that holds our pointer grab
    unsigned long grabSerial_ = 0;    // the request that made the last grab
    bool captureLostPending_ = false;
    int (*previousHandler_)(Display*, XErrorEvent*) = nullptr;
    std::unique_ptr<X11ScreenTarget> screenTarget_;
    std::unique_ptr<X11Clipboard> clipboard_;
    std::unordered_map<HWnd, XWindow> windows_;
    std::unordered_map<::Window, HWnd> byXWindow_;
};

void X11ScreenTarget::prepareRead(const Rect& deviceRect) { owner_.readScreen(surface_, deviceRect); }
void X11ScreenTarget::damaged(const Rect& deviceRect) { owner_.drawOnScreen(surface_, deviceRect); }

}  // namespace

std::unique_ptr<Backend> makeX11Backend(std::string& error) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        error = "no X display: DISPLAY is not set (use --headless to run without one)";
        return nullptr;
    }
    Display* display = XOpenDisplay(name);
    if (!display) {
        error = std::string("cannot open the X display \"") + name + "\"";
        return nullptr;
    }
    return std::make_unique<X11Backend>(display);
}

}  // namespace plat
