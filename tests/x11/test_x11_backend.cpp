// The x11 back end under the window layer, on a real X server (the test display of scripts/test.sh,
// or $DISPLAY); skipped when there is none.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include <unistd.h>
#include <string>

#include "platform/backend.h"
#include "platform/os/codepage.h"
#include "platform/window/user.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_keys.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using namespace plat;

namespace {

// NARVIL_TEST_DISPLAY wins over DISPLAY. An unset or empty value counts as none, and nullptr makes
// the server tests skip.
const char* testDisplay() {
    const char* d = std::getenv("NARVIL_TEST_DISPLAY");
    if (!d || !*d) d = std::getenv("DISPLAY");
    return d && *d ? d : nullptr;
}

// One turn of the loop: take what the server sent, dispatch every queued message, then run pending
// paints, so the screen is up to date after one call.
void pumpMessages() {
    backend().pollInput();
    Message m;
    while (peekMessage(m)) dispatchMessage(m);
    paintPending();
}

// Puts the x11 back end on the test display. A server that resets after its last client left
// takes new connections again after a moment.
void startX11(const char* display) {
    // makeX11Backend finds the server through DISPLAY, so the variable is overwritten here for the
    // rest of the process.
    setenv("DISPLAY", display, 1);
    std::string error;
    std::unique_ptr<Backend> x11;
    // Up to 40 attempts, 50 ms apart after the first, which is about two seconds for a resetting
    // server; error keeps the last attempt's message.
    for (int attempt = 0; attempt < 40 && !x11; ++attempt) {
        if (attempt) usleep(50'000);
        x11 = makeX11Backend(error);
    }
    // A failed ASSERT returns only from this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_NE(x11, nullptr) << error;
    // The window layer takes ownership; each test ends with setBackend(nullptr) to drop the back
    // end again.
    setBackend(std::move(x11));
}

ColorRef screenPixel(Point p) {
    // The DC of the null window reads the whole screen; it is released again at once.
    Dc* screen = getDc(nullptr);
    const ColorRef c = screen->getPixel(p);
    releaseDc(nullptr, screen);
    return c;
}

}  // namespace

// translateKeySym gets the key's keysym without modifiers and the keysym actually typed: the
// virtual key follows the first, the character the second.
TEST(X11Keys, VirtualKeyFromThePlaceAndCharacterFromTheLayout) {
    struct Case {
        unsigned long unshifted, typed;
        int vk;
        const char* ch;  // UTF-8, "" for none
    };
    // For example, XK_a typed as a Cyrillic ef gives 'A' and ф. The grave key gives 0xC0 whatever
    // it types. A character outside the code page gives no character, and Hyper gives no virtual
    // key.
    for (Case c : {Case{XK_a, XK_a, 'A', "a"},
                   {XK_a, XK_A, 'A', "A"},
                   {XK_a, XK_Cyrillic_ef, 'A', "ф"},
                   {XK_Cyrillic_ef, XK_Cyrillic_EF, 'A', "Ф"},  // a Russian-only layout
                   {XK_grave, XK_Cyrillic_IO, 0xC0, "Ё"},
                   {XK_Cyrillic_io, XK_Cyrillic_io, 0xC0, "ё"},
                   {XK_7, XK_ampersand, '7', "&"},
                   {XK_Return, XK_Return, vk::Return, "\r"},
                   {XK_Escape, XK_Escape, vk::Escape, "\x1b"},
                   {XK_Tab, XK_ISO_Left_Tab, vk::Tab, "\t"},
                   {XK_F1, XK_F1, vk::F1, ""},
                   {XK_F12, XK_F12, vk::F1 + 11, ""},
                   {XK_Down, XK_Down, vk::Down, ""},
                   {XK_Alt_L, XK_Alt_L, vk::Menu, ""},
                   {XK_Control_R, XK_Control_R, vk::Control, ""},
                   {XK_Shift_L, XK_Shift_L, vk::Shift, ""},
                   {XK_a, 0x01004E2D /* a character outside the code page */, 'A', ""},
                   {XK_Hyper_L, XK_Hyper_L, 0, ""}}) {
        const KeyTranslation t = translateKeySym(c.unshifted, c.typed);
        EXPECT_EQ(t.vk, c.vk) << std::hex << c.unshifted << " " << c.typed;
        // A ch of 0 means no character, so it is compared as a 0- or 1-byte string with the code
        // page bytes of the expected UTF-8, and "" expects none.
        EXPECT_EQ(std::string(t.ch ? 1 : 0, t.ch), cp1251(c.ch)) << std::hex << c.unshifted << " " << c.typed;
    }
}

TEST(X11Backend, MissingDisplayIsAClearError) {
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    // Needs no server: the test relies on nothing answering at :9999, and the error must name the
    // display it tried.
    setenv("DISPLAY", ":9999", 1);
    std::string error;
    EXPECT_EQ(makeX11Backend(error), nullptr);
    EXPECT_NE(error.find(":9999"), std::string::npos) << error;
    // DISPLAY is put back as it was, unset if it was unset, because later tests read it.
    if (old) setenv("DISPLAY", saved.c_str(), 1);
    else unsetenv("DISPLAY");
}

TEST(X11Backend, WindowIsShownPresentedAndDestroyed) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));

    // Paints the whole client area red on each paint and leaves every other message to the default
    // procedure.
    FunctionWindowProc paintsRed([](HWnd h, Msg m, WParam w, LParam l) -> LResult {
        if (m != msg::Paint) return defWindowProc(h, m, w, l);
        PaintStruct ps;
        Dc* dc = beginPaint(h, ps);
        dc->fillRect(clientRect(h), rgb(255, 0, 0));
        endPaint(h, ps);
        return 0;
    });
    CreateParams cp;
    cp.text = cp1251("Проверка");
    cp.style = ws::Popup | ws::Visible;
    // The window covers x 40 to 159 and y 50 to 129; the two checked pixels are just inside its
    // top-left and at its bottom-right.
    cp.x = 40, cp.y = 50, cp.width = 120, cp.height = 80;
    cp.proc = &paintsRed;
    HWnd w = createWindow(cp);
    ASSERT_NE(w, nullptr);
    pumpMessages();
    EXPECT_EQ(screenPixel({45, 55}), rgb(255, 0, 0));
    EXPECT_EQ(screenPixel({159, 129}), rgb(255, 0, 0));

    // A shape cuts the window: the cut-off corner shows what lies below again.
    setWindowRegion(w, plat::Region(Rect{0, 0, 60, 40}), true);
    pumpMessages();
    EXPECT_EQ(screenPixel({45, 55}), rgb(255, 0, 0));
    EXPECT_NE(screenPixel({150, 120}), rgb(255, 0, 0));

    destroyWindow(w);
    pumpMessages();
    // Once the window is gone, its former pixel is no longer red.
    EXPECT_NE(screenPixel({45, 55}), rgb(255, 0, 0));
    setBackend(nullptr);
}

// The screen read right after a window above closed shows the window below, not the closed one's
// pixels that the server leaves until the window below is put back.
TEST(X11Backend, TheScreenReadAfterAWindowClosesShowsTheWindowBelow) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    auto fills = [](ColorRef colour) {
        return FunctionWindowProc([colour](HWnd h, Msg m, WParam w, LParam l) -> LResult {
            if (m != msg::Paint) return defWindowProc(h, m, w, l);
            PaintStruct ps;
            Dc* dc = beginPaint(h, ps);
            dc->fillRect(clientRect(h), colour);
            endPaint(h, ps);
            return 0;
        });
    };
    // The blue window, at x 60 to 119 and y 60 to 99, lies on top of the red one; (70, 70) is
    // inside both.
    FunctionWindowProc red = fills(rgb(255, 0, 0)), blue = fills(rgb(0, 0, 255));
    CreateParams cp;
    cp.style = ws::Popup | ws::Visible;
    cp.x = 40, cp.y = 50, cp.width = 120, cp.height = 80;
    cp.proc = &red;
    HWnd below = createWindow(cp);
    cp.x = 60, cp.y = 60, cp.width = 60, cp.height = 40;
    cp.proc = &blue;
    HWnd above = createWindow(cp);
    ASSERT_TRUE(below && above);
    pumpMessages();
    ASSERT_EQ(screenPixel({70, 70}), rgb(0, 0, 255));

    destroyWindow(above);
    // No messages are pumped between the destroy and the read, so the read itself must already
    // show the red window below.
    EXPECT_EQ(screenPixel({70, 70}), rgb(255, 0, 0));
    destroyWindow(below);
    setBackend(nullptr);
}

// Mouse capture holds the pointer grab, so that a click anywhere on the screen comes to the
// capture; a grab that cannot be had (another program holds one) counts as a lost capture.
TEST(X11Backend, CaptureGrabsThePointerAndAFailedGrabLosesTheCapture) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    // A second connection acts as another program that competes for the pointer grab.
    Display* other = XOpenDisplay(display);
    ASSERT_NE(other, nullptr);
    // Tries to grab the pointer on the root window and syncs, so the result is the server's
    // answer: AlreadyGrabbed while the program holds its grab.
    auto otherGrabs = [other] {
        const int result = XGrabPointer(other, DefaultRootWindow(other), False, ButtonPressMask, GrabModeAsync,
                                        GrabModeAsync, None, None, CurrentTime);
        XSync(other, False);
        return result;
    };

    CreateParams cp;
    cp.style = ws::Popup | ws::Visible;
    cp.exStyle = wsx::TopMost | wsx::ToolWindow;
    cp.x = 10, cp.y = 10, cp.width = 50, cp.height = 50;
    HWnd w = createWindow(cp);
    pumpMessages();
    setCapture(w);
    pumpMessages();
    EXPECT_EQ(capture(), w);
    // While the capture is held, the other client is refused.
    EXPECT_EQ(otherGrabs(), AlreadyGrabbed);
    releaseCapture();
    // The server may take a moment to see the release when the machine is loaded.
    int grabbed = AlreadyGrabbed;
    // Up to 100 tries, 10 ms apart, which is about a second, for the release to take effect.
    for (int tries = 0; tries < 100 && grabbed != GrabSuccess; ++tries) {
        pumpMessages();
        grabbed = otherGrabs();
        if (grabbed != GrabSuccess) usleep(10000);
    }
    EXPECT_EQ(grabbed, GrabSuccess);

    // The other client now holds the grab, so the program's grab fails and capture() must fall
    // back to nullptr within the same second.
    setCapture(w);
    for (int tries = 0; tries < 100 && capture() != nullptr; ++tries) {
        pumpMessages();
        if (capture() != nullptr) usleep(10000);
    }
    EXPECT_EQ(capture(), nullptr);
    // The other client lets go before closing, so the display is free for the tests that follow.
    XUngrabPointer(other, CurrentTime);
    XCloseDisplay(other);
    destroyWindow(w);
    setBackend(nullptr);
}

namespace {

// A second client on the test display that finds the program's windows by their title and sends
// them events as the server would.
class OtherClient {
public:
    // display_ is null when the server refused the connection; the destructor closes only a
    // connection that is open.
    explicit OtherClient(const char* display) : display_(XOpenDisplay(display)) {}
    ~OtherClient() {
        if (display_) XCloseDisplay(display_);
    }
    Display* display() const { return display_; }

    ::Window Named(const char* title) const {
        ::Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr, found = 0;
        unsigned count = 0;
        XQueryTree(display_, root, &root, &parent, &children, &count);
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            // Each name that XFetchName allocates is freed, whether or not it matched.
            if (XFetchName(display_, children[i], &name) && name && std::string(name) == title) found = children[i];
            if (name) XFree(name);
        }
        if (children) XFree(children);
        return found;
    }

    // The event is a copy, so its window can be set for each target. With an empty event mask,
    // XSendEvent delivers the event to the client that created the window, that is, to the
    // program.
    void Send(::Window to, XEvent e) const {
        e.xany.window = to;
        XSendEvent(display_, to, False, 0, &e);
    }
    // Everything sent has reached the program's connection.
    void Sync() const {
        // XSync only ensures that the server has handled the requests; the 20 ms pause gives the
        // program's connection time to receive them.
        XSync(display_, False);
        usleep(20'000);
    }

private:
    Display* display_;
};

XEvent pointerEvent(int type, int x, int y, unsigned button = 0) {
    // Only root coordinates are set, and window-relative x and y stay 0, so the back end must work
    // from x_root and y_root.
    XEvent e{};
    e.type = type;
    if (type == MotionNotify) {
        e.xmotion.x_root = x, e.xmotion.y_root = y;
    } else if (type == ButtonPress || type == ButtonRelease) {
        e.xbutton.x_root = x, e.xbutton.y_root = y, e.xbutton.button = button;
    } else {
        e.xcrossing.x_root = x, e.xcrossing.y_root = y;
        // Any other type is treated as a crossing: an ordinary, nonlinear leave or enter unless
        // the caller changes it.
        e.xcrossing.mode = NotifyNormal;
        e.xcrossing.detail = NotifyNonlinear;
    }
    return e;
}

// A shown window titled `title` at 40, 50, 200 × 100 whose procedure writes down what it gets.
HWnd shownWindow(const char* title, WindowProc* proc, std::uint32_t style = ws::Popup | ws::Visible) {
    CreateParams cp;
    cp.text = title;
    cp.style = style;
    cp.x = 40, cp.y = 50, cp.width = 200, cp.height = 100;
    cp.proc = proc;
    HWnd w = createWindow(cp);
    // Activates the window, then pumps 20 times, 5 ms apart, so that it is shown and its startup
    // messages are handled before a test looks for it.
    setActiveWindow(w);
    for (int i = 0; i < 20; ++i) {
        pumpMessages();
        usleep(5'000);
    }
    return w;
}

struct Recorded {
    Msg msg;
    Point at;
};

}  // namespace

// A move that came after a press is handled after it, however the events arrive together.
TEST(X11Backend, MovesAreMergedOnlyWhenTheyFollowOneAnother) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    std::vector<Recorded> seen;
    FunctionWindowProc records([&](HWnd h, Msg m, WParam w, LParam l) -> LResult {
        // Only mouse moves and left-button messages are recorded, with the client point taken from
        // lParam.
        if (m == msg::MouseMove || m == msg::LButtonDown || m == msg::LButtonUp) seen.push_back({m, pointFromLParam(l)});
        return defWindowProc(h, m, w, l);
    });
    HWnd w = shownWindow("narvil-moves", &records);
    OtherClient other(display);
    const ::Window xw = other.Named("narvil-moves");
    ASSERT_NE(xw, 0u);
    // Cleared so that messages from showing the window do not count.
    seen.clear();
    // Two moves, a press, two moves and a release are all sent before a single pump, so they
    // arrive together.
    for (XEvent e : {pointerEvent(MotionNotify, 50, 60), pointerEvent(MotionNotify, 60, 60),
                     pointerEvent(ButtonPress, 60, 60, Button1), pointerEvent(MotionNotify, 70, 60),
                     pointerEvent(MotionNotify, 90, 70), pointerEvent(ButtonRelease, 90, 70, Button1)})
        other.Send(xw, e);
    other.Sync();
    pumpMessages();
    // The first two moves merge into one at x 20 (root 60 minus window left 40), then the press at
    // 20, then the two later moves as one at 50 (90 − 40), then the release: moves are never
    // merged across the press.
    const std::vector<std::pair<Msg, int>> expected{
        {msg::MouseMove, 20}, {msg::LButtonDown, 20}, {msg::MouseMove, 50}, {msg::LButtonUp, 50}};
    std::vector<std::pair<Msg, int>> got;
    for (const Recorded& r : seen) got.push_back({r.msg, r.at.x});
    EXPECT_EQ(got, expected);
    destroyWindow(w);
    setBackend(nullptr);
}

// The pointer left for the desktop: whoever reads its place afterwards finds it there.
TEST(X11Backend, ThePointerLeavingTellsWhereItWent) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    HWnd w = shownWindow("narvil-leave", nullptr);
    OtherClient other(display);
    const ::Window xw = other.Named("narvil-leave");
    ASSERT_NE(xw, 0u);
    // A move inside the window, then a leave whose root point 700, 500 lies outside it; cursorPos
    // must report the leave's point.
    other.Send(xw, pointerEvent(MotionNotify, 100, 100));
    other.Send(xw, pointerEvent(LeaveNotify, 700, 500));
    other.Sync();
    pumpMessages();
    EXPECT_EQ(cursorPos(), (Point{700, 500}));
    destroyWindow(w);
    setBackend(nullptr);
}

// Alt held while the window manager grabs the pointer or the keyboard (its own Alt-drag), or while
// a button the program does not use is pressed, is no tap of Alt that opens the menu.
TEST(X11Backend, AGrabOrAnyButtonWhileAltIsDownIsNoAltTap) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    int keyMenus = 0;
    FunctionWindowProc counts([&](HWnd h, Msg m, WParam w, LParam l) -> LResult {
        // The command is compared with its low four bits cleared.
        if (m == msg::SysCommand && (w & 0xFFF0) == syscmd::KeyMenu) ++keyMenus;
        return defWindowProc(h, m, w, l);
    });
    HWnd w = shownWindow("narvil-alt", &counts);
    OtherClient other(display);
    const ::Window xw = other.Named("narvil-alt");
    ASSERT_NE(xw, 0u);
    auto key = [&](int type) {
        XEvent e{};
        e.type = type;
        // The left Alt key code on that display. A release carries Mod1Mask, because Alt is down
        // at the moment it is released.
        e.xkey.keycode = XKeysymToKeycode(other.display(), XK_Alt_L);
        e.xkey.state = type == KeyRelease ? Mod1Mask : 0;
        return e;
    };
    // The window manager's grab shows as a leave and an enter whose mode is the grab or ungrab,
    // with detail NotifyAncestor.
    auto crossing = [](int type, int mode) {
        XEvent e = pointerEvent(type, 100, 100);
        e.xcrossing.mode = mode;
        e.xcrossing.detail = NotifyAncestor;
        return e;
    };
    auto focus = [](int type, int mode) {
        XEvent e{};
        e.type = type;
        e.xfocus.mode = mode;
        e.xfocus.detail = NotifyNonlinear;
        return e;
    };
    const struct {
        const char* what;
        std::vector<XEvent> between;
        int keyMenus;
    } cases[] = {
        {"nothing", {}, 1},
        {"a pointer grab", {crossing(LeaveNotify, NotifyGrab), crossing(EnterNotify, NotifyUngrab)}, 0},
        {"a keyboard grab", {focus(FocusOut, NotifyGrab), focus(FocusIn, NotifyUngrab)}, 0},
        {"a side button", {pointerEvent(ButtonPress, 100, 100, 8), pointerEvent(ButtonRelease, 100, 100, 8)}, 0},
    };
    for (const auto& c : cases) {
        // Reset for each case; the case's events are sent in order, synced, then handled in one
        // pump.
        keyMenus = 0;
        other.Send(xw, key(KeyPress));
        for (const XEvent& e : c.between) other.Send(xw, e);
        other.Send(xw, key(KeyRelease));
        other.Sync();
        pumpMessages();
        EXPECT_EQ(keyMenus, c.keyMenus) << c.what;
    }
    destroyWindow(w);
    setBackend(nullptr);
}

// A window of one size says so to the window manager, and the hints follow every move and resize.
TEST(X11Backend, SizeHintsFollowTheWindowAndHoldAFixedSize) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    FunctionWindowProc limited([](HWnd h, Msg m, WParam w, LParam l) -> LResult {
        if (m != msg::GetMinMaxInfo) return defWindowProc(h, m, w, l);
        // The sizeable window asks for a minimum size of 80 × 60.
        reinterpret_cast<MinMaxInfo*>(l)->minTrackSize = {80, 60};
        return 0;
    });
    // The default style has no ThickFrame, which makes this the fixed-size window.
    HWnd fixed = shownWindow("narvil-fixed", nullptr);
    HWnd sizeable = shownWindow("narvil-sizeable", &limited, ws::Popup | ws::ThickFrame | ws::Visible);
    OtherClient other(display);
    // The Motif hints are read as up to five longs, of which the test checks the flags, the
    // functions and the decorations.
    const Atom motifAtom = XInternAtom(other.display(), "_MOTIF_WM_HINTS", False);
    auto hints = [&](const char* title) {
        XSizeHints h{};
        long supplied = 0;
        // Reads the normal hints that the program last set on the window found by its title.
        XGetWMNormalHints(other.display(), other.Named(title), &h, &supplied);
        return h;
    };
    auto motif = [&](const char* title) {
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        std::vector<long> out;
        // Any type is accepted; a missing property yields an empty vector.
        if (XGetWindowProperty(other.display(), other.Named(title), motifAtom, 0, 5, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success && data)
            out.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        if (data) XFree(data);
        return out;
    };

    // Moves and resizes without touching stacking or activation, then pumps and syncs so that the
    // new hints reach the server.
    setWindowPos(fixed, nullptr, 300, 200, 150, 90, swp::NoZOrder | swp::NoActivate);
    pumpMessages();
    other.Sync();
    XSizeHints h = hints("narvil-fixed");
    // Position and size in the hints follow the move.
    EXPECT_EQ((std::vector<int>{h.x, h.y, h.width, h.height}), (std::vector<int>{300, 200, 150, 90}));
    EXPECT_TRUE((h.flags & PMinSize) && (h.flags & PMaxSize));
    // A minimum equal to the maximum holds the size fixed at 150 × 90.
    EXPECT_EQ((std::vector<int>{h.min_width, h.min_height, h.max_width, h.max_height}),
              (std::vector<int>{150, 90, 150, 90}));
    const std::vector<long> fixedMotif = motif("narvil-fixed");
    ASSERT_EQ(fixedMotif.size(), 5u);
    EXPECT_EQ(fixedMotif[0] & 3, 3) << "functions and decorations given";
    EXPECT_EQ(fixedMotif[1] & (2 | 16), 0) << "neither resize nor maximize";
    EXPECT_EQ(fixedMotif[2], 0) << "undecorated";

    h = hints("narvil-sizeable");
    // The minimum comes from GetMinMaxInfo; the maximum is left large.
    EXPECT_EQ((std::vector<int>{h.min_width, h.min_height}), (std::vector<int>{80, 60}));
    EXPECT_GT(h.max_width, 1000);
    const std::vector<long> sizeableMotif = motif("narvil-sizeable");
    ASSERT_EQ(sizeableMotif.size(), 5u);
    EXPECT_EQ(sizeableMotif[0] & 1, 0) << "every function";
    destroyWindow(fixed);
    destroyWindow(sizeable);
    setBackend(nullptr);
}

// The icon goes to the window manager as _NET_WM_ICON: width, height, then ARGB pixels.
TEST(X11Backend, AWindowsIconIsPublishedForTheWindowManager) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    CreateParams cp;
    cp.text = "narvil-icon";
    // Not visible: the icon is published without the window being shown.
    cp.style = ws::Popup;
    cp.width = 40, cp.height = 30;
    HWnd w = createWindow(cp);
    ASSERT_NE(w, nullptr);
    // A 3 × 2 icon with two pixels set. The property holds width, height, then six pixels row by
    // row, so pixel (2, 1) lands at index 2 + 1 × 3 + 2 = 7.
    Surface icon(3, 2);
    icon.row(0)[0] = argb(255, 10, 20, 30);
    icon.row(1)[2] = argb(128, 1, 2, 3);
    setWindowIcon(w, icon);

    OtherClient other(display);
    ASSERT_NE(other.display(), nullptr);
    // The pause after the sync gives the program's property change time to reach the server.
    other.Sync();
    Display* x = other.display();
    const ::Window xw = other.Named("narvil-icon");
    ASSERT_NE(xw, 0u);
    auto read = [&] {
        std::vector<unsigned long> values;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // Reads up to 1024 CARDINAL values from the start of the property.
        if (XGetWindowProperty(x, xw, XInternAtom(x, "_NET_WM_ICON", False), 0, 1024, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data) == Success && data) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
            XFree(data);
        }
        return values;
    };
    const std::vector<unsigned long> published = read();
    ASSERT_EQ(published.size(), 8u);
    EXPECT_EQ(published[0], 3u);
    EXPECT_EQ(published[1], 2u);
    // Xlib hands 32-bit values back in signed longs: only the low 32 bits are the value.
    EXPECT_EQ(std::uint32_t(published[2]), 0xFF0A141Eu);
    EXPECT_EQ(std::uint32_t(published[7]), 0x80010203u);

    // An empty surface removes the property, so a read afterwards finds nothing.
    setWindowIcon(w, Surface());
    other.Sync();
    EXPECT_TRUE(read().empty());
    destroyWindow(w);
    setBackend(nullptr);
}
