// System metrics and user interface settings.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

namespace sm {
constexpr int CxScreen = 0, CyScreen = 1, CxVScroll = 2, CyHScroll = 3, CyCaption = 4, CxBorder = 5,
              CyBorder = 6, CxDlgFrame = 7, CyDlgFrame = 8, CyVThumb = 9, CxHThumb = 10, CxIcon = 11,
              CyIcon = 12, CxCursor = 13, CyCursor = 14, CyMenu = 15, CxFullScreen = 16, CyFullScreen = 17,
              CyVScroll = 20, CxHScroll = 21, CxMin = 28, CyMin = 29, CxSize = 30, CySize = 31,
              CxFrame = 32, CyFrame = 33, CxMinTrack = 34, CyMinTrack = 35, CxDoubleClk = 36,
              CyDoubleClk = 37, CxEdge = 45, CyEdge = 46, CxSmIcon = 49, CySmIcon = 50, CySmCaption = 51,
              CxSmSize = 52, CySmSize = 53, CxMenuSize = 54, CyMenuSize = 55, CxMinimized = 57,
              CyMinimized = 58, CxMaxTrack = 59, CyMaxTrack = 60, CxMaximized = 61, CyMaximized = 62,
              CxMenuCheck = 71, CyMenuCheck = 72;
}  // namespace sm
int systemMetric(int index);

bool dragFullWindows();
int wheelScrollLines();
// Keyboard repeat: the delay before the first repeat (0..3, steps of 250 ms) and the speed
// (0..31, slow to fast), as the classic desktop's settings; held buttons repeat by them too.
int keyboardDelay();
int keyboardSpeed();
std::uint32_t doubleClickTime();
// The non-client metrics' fonts (caption, small caption, menu, status, message) as LogFont faces.
struct NonClientFonts {
    std::string caption = "Tahoma", smallCaption = "Tahoma", menu = "Tahoma", status = "Tahoma",
                message = "Tahoma";
    int height = -11;
};
const NonClientFonts& nonClientFonts();

}  // namespace plat
