// The x11 back end under the window layer, on a real X server (the test display of scripts/test.sh,
// or $DISPLAY); skipped when there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <string>

#include "platform/backend.h"
#include "platform/os/codepage.h"
#include "platform/window/user.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_keys.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace plat;

namespace {

const char* testDisplay() {
    const char* d = std::getenv("NARVIL_TEST_DISPLAY");
    if (!d || !*d) d = std::getenv("DISPLAY");
    return d && *d ? d : nullptr;
}

void pumpMessages() {
    backend().pollInput();
    Message m;
    while (peekMessage(m)) dispatchMessage(m);
    paintPending();
}

// Puts the x11 back end on the test display. A server that resets after its last client left
// takes new connections again after a moment.
void startX11(const char* display) {
    setenv("DISPLAY", display, 1);
    std::string error;
    std::unique_ptr<Backend> x11;
    for (int attempt = 0; attempt < 40 && !x11; ++attempt) {
        if (attempt) usleep(50'000);
        x11 = makeX11Backend(error);
    }
    ASSERT_NE(x11, nullptr) << error;
    setBackend(std::move(x11));
}

ColorRef screenPixel(Point p) {
    Dc* screen = getDc(nullptr);
    const ColorRef c = screen->getPixel(p);
    releaseDc(nullptr, screen);
    return c;
}

}  // namespace

TEST(X11Keys, VirtualKeyFromThePlaceAndCharacterFromTheLayout) {
    struct Case {
        unsigned long unshifted, typed;
        int vk;
        const char* ch;  // UTF-8, "" for none
    };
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
        EXPECT_EQ(std::string(t.ch ? 1 : 0, t.ch), cp1251(c.ch)) << std::hex << c.unshifted << " " << c.typed;
    }
}

TEST(X11Backend, MissingDisplayIsAClearError) {
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    setenv("DISPLAY", ":9999", 1);
    std::string error;
    EXPECT_EQ(makeX11Backend(error), nullptr);
    EXPECT_NE(error.find(":9999"), std::string::npos) << error;
    if (old) setenv("DISPLAY", saved.c_str(), 1);
    else unsetenv("DISPLAY");
}

TEST(X11Backend, WindowIsShownPresentedAndDestroyed) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));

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
    cp.x = 40, cp.y = 50, cp.width = 120, cp.height = 80;
    cp.proc = &paintsRed;
    HWnd w = createWindow(cp);
    ASSERT_NE(w, nullptr);
    pumpMessages();
    EXPECT_EQ(screenPixel({45, 55}), rgb(255, 0, 0));
    EXPECT_EQ(screenPixel({159, 129}), rgb(255, 0, 0));

    // A shape cuts the window: the cut-off corner shows what lies below again.
    setWindowRegion(w, Region(Rect{0, 0, 60, 40}), true);
    pumpMessages();
    EXPECT_EQ(screenPixel({45, 55}), rgb(255, 0, 0));
    EXPECT_NE(screenPixel({150, 120}), rgb(255, 0, 0));

    destroyWindow(w);
    pumpMessages();
    EXPECT_NE(screenPixel({45, 55}), rgb(255, 0, 0));
    setBackend(nullptr);
}

// Mouse capture holds the pointer grab, so that a click anywhere on the screen comes to the
// capture; a grab that cannot be had (another program holds one) counts as a lost capture.
TEST(X11Backend, CaptureGrabsThePointerAndAFailedGrabLosesTheCapture) {
    const char* display = testDisplay();
    if (!display) GTEST_SKIP() << "no X display";
    ASSERT_NO_FATAL_FAILURE(startX11(display));
    Display* other = XOpenDisplay(display);
    ASSERT_NE(other, nullptr);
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
    EXPECT_EQ(otherGrabs(), AlreadyGrabbed);
    releaseCapture();
    // The server may take a moment to see the release when the machine is loaded.
    int grabbed = AlreadyGrabbed;
    for (int tries = 0; tries < 100 && grabbed != GrabSuccess; ++tries) {
        pumpMessages();
        grabbed = otherGrabs();
        if (grabbed != GrabSuccess) usleep(10000);
    }
    EXPECT_EQ(grabbed, GrabSuccess);

    setCapture(w);
    for (int tries = 0; tries < 100 && capture() != nullptr; ++tries) {
        pumpMessages();
        if (capture() != nullptr) usleep(10000);
    }
    EXPECT_EQ(capture(), nullptr);
    XUngrabPointer(other, CurrentTime);
    XCloseDisplay(other);
    destroyWindow(w);
    setBackend(nullptr);
}
