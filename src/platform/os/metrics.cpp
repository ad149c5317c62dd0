/*
 * Answers system metric queries from the back end's screen and work area where those matter, and
 * with fixed sizes for frames, captions, scroll bars, icons and the rest. Without a back end the
 * screen is taken as 1024 by 768. The other input and display settings are constants.
 */
#include "platform/os/metrics.h"

#include "platform/backend.h"

namespace plat {

namespace {

Size screenSizeNow() { return hasBackend() ? backend().screenSize() : Size{1024, 768}; }
Rect workAreaNow() { return hasBackend() ? backend().workArea() : Rect{0, 0, 1024, 768}; }

}  // namespace

int systemMetric(int index) {
    // Caption height and sizing frame width; several metrics below are derived from them.
    constexpr int kCaption = 19, kFrame = 4;
    switch (index) {
        case sm::CxScreen: return screenSizeNow().cx;
        case sm::CyScreen: return screenSizeNow().cy;
        case sm::CxFullScreen: return workAreaNow().width();
        // Example: a 768-pixel work area gives 768 - 19 = 749.
        case sm::CyFullScreen: return workAreaNow().height() - kCaption;
        // Example: a 1024-pixel work area gives 1024 + 2 * 4 = 1032, and the height is widened the
        // same way.
        case sm::CxMaximized: return workAreaNow().width() + 2 * kFrame;
        case sm::CyMaximized: return workAreaNow().height() + 2 * kFrame;
        // Example: a 1024-pixel screen gives 1024 + 3 * 4 = 1036.
        case sm::CxMaxTrack: return screenSizeNow().cx + 3 * kFrame;
        case sm::CyMaxTrack: return screenSizeNow().cy + 3 * kFrame;
        case sm::CyCaption: return kCaption;
        case sm::CySmCaption: return 17;
        case sm::CxFrame: case sm::CyFrame: return kFrame;
        case sm::CxDlgFrame: case sm::CyDlgFrame: return 3;
        case sm::CxBorder: case sm::CyBorder: return 1;
        case sm::CxEdge: case sm::CyEdge: return 2;
        case sm::CxVScroll: case sm::CyHScroll: case sm::CyVScroll: case sm::CxHScroll: return 16;
        case sm::CyVThumb: case sm::CxHThumb: return 16;
        case sm::CxIcon: case sm::CyIcon: case sm::CxCursor: case sm::CyCursor: return 32;
        case sm::CyMenu: return 19;
        case sm::CxMin: case sm::CxMinTrack: return 112;
        // 19 + 2 * 4 = 27.
        case sm::CyMin: case sm::CyMinTrack: return kCaption + 2 * kFrame;
        case sm::CxSize: case sm::CySize: return 18;
        case sm::CxSmIcon: case sm::CySmIcon: return 16;
        case sm::CxSmSize: return 12;
        case sm::CySmSize: return 15;
        case sm::CxMenuSize: case sm::CyMenuSize: return 18;
        case sm::CxMinimized: return 160;
        case sm::CyMinimized: return 24;
        case sm::CxDoubleClk: case sm::CyDoubleClk: return 4;
        case sm::CxMenuCheck: case sm::CyMenuCheck: return 13;
        // Any index not listed reads as 0.
        default: return 0;
    }
}

bool dragFullWindows() { return true; }
int wheelScrollLines() { return 3; }
int keyboardDelay() { return 1; }
int keyboardSpeed() { return 31; }
std::uint32_t doubleClickTime() { return 500; }

const NonClientFonts& nonClientFonts() {
    // Default-constructed once and shared by every caller.
    static const NonClientFonts fonts;
    return fonts;
}

}  // namespace plat
