// System services: clocks, processor features, the Windows-1251 code page, collation,
// system colours, metrics and settings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "types.h"

namespace plat {

// --- Clocks (virtual on the headless back end) ---
std::uint32_t tickCount();            // milliseconds, wraps
std::uint64_t tickCount64();
std::int64_t performanceCounter();
std::int64_t performanceFrequency();
void sleepMs(std::uint32_t ms);        // advances the virtual clock on the headless back end

// --- Processor features ---
struct CpuFeatures {
    bool mmx = false, sse2 = false, ssse3 = false, sse41 = false, avx2 = false;
};
const CpuFeatures& cpuFeatures();

// --- Windows-1251 ---
char16_t cp1251ToUtf16(unsigned char c);
char utf16ToCp1251(char16_t c, char fallback = '?');  // unmappable characters become fallback
std::u16string cp1251ToUtf16(std::string_view s);
std::string utf16ToCp1251(std::u16string_view s);
std::string cp1251ToUtf8(std::string_view s);
std::string utf8ToCp1251(std::string_view s);   // invalid or unmappable sequences become '?'
std::string utf16ToUtf8(std::u16string_view s);
std::u16string utf8ToUtf16(std::string_view s);
// A Windows-1251 literal from UTF-8 source text, e.g. cp1251("Нарвиль 1.0").
inline std::string cp1251(std::string_view utf8) { return utf8ToCp1251(utf8); }
// Upper and lower case of one Windows-1251 character (Cyrillic included).
char upperCp1251(char c);
char lowerCp1251(char c);

// --- Collation: case-insensitive, by the user's locale (LC_ALL, LC_COLLATE, LANG; Russian when
// unset or C/POSIX). Compares Windows-1251 texts; <0, 0, >0.
int collateNoCase(std::string_view a, std::string_view b);
std::string collationLocale();  // the locale chosen, e.g. "ru_RU"
// The choice behind collationLocale(): the first set one of LC_ALL, LC_COLLATE, LANG without its
// code set ("ru_RU.UTF-8" -> "ru_RU"); "ru_RU" when none is set or it is C or POSIX.
std::string collationLocaleFrom(const char* lcAll, const char* lcCollate, const char* lang);

// --- System colours (indexes of the classic desktop numbering) ---
namespace color {
constexpr int ScrollBar = 0, Background = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
              WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10,
              InactiveBorder = 11, AppWorkspace = 12, Highlight = 13, HighlightText = 14, BtnFace = 15,
              BtnShadow = 16, GrayText = 17, BtnText = 18, InactiveCaptionText = 19, BtnHighlight = 20,
              DkShadow3d = 21, Light3d = 22, InfoText = 23, InfoBk = 24, HotLight = 26,
              GradientActiveCaption = 27, GradientInactiveCaption = 28, MenuHilight = 29, MenuBar = 30;
constexpr int Count = 31;
}  // namespace color
ColorRef sysColor(int index);
// Resolves a colour value naming a system colour to its RGB value; other values pass unchanged.
ColorRef colorToRgb(ColorRef c);

// --- Metrics ---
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

// --- Settings ---
bool dragFullWindows();
int wheelScrollLines();
std::uint32_t doubleClickTime();
// The non-client metrics' fonts (caption, small caption, menu, status, message) as LogFont faces.
struct NonClientFonts {
    std::string caption = "Tahoma", smallCaption = "Tahoma", menu = "Tahoma", status = "Tahoma",
                message = "Tahoma";
    int height = -11;
};
const NonClientFonts& nonClientFonts();

}  // namespace plat
