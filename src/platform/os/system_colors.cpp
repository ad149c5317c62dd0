#include "platform/os/system_colors.h"

namespace plat {

ColorRef sysColor(int index) {
    static constexpr ColorRef kScheme[color::Count] = {
        rgb(212, 208, 200),  // ScrollBar
        rgb(58, 110, 165),   // Background
        rgb(0, 0, 128),      // ActiveCaption
        rgb(128, 128, 128),  // InactiveCaption
        rgb(212, 208, 200),  // Menu
        rgb(255, 255, 255),  // Window
        rgb(0, 0, 0),        // WindowFrame
        rgb(0, 0, 0),        // MenuText
        rgb(0, 0, 0),        // WindowText
        rgb(255, 255, 255),  // CaptionText
        rgb(212, 208, 200),  // ActiveBorder
        rgb(212, 208, 200),  // InactiveBorder
        rgb(128, 128, 128),  // AppWorkspace
        rgb(0, 0, 128),      // Highlight
        rgb(255, 255, 255),  // HighlightText
        rgb(212, 208, 200),  // BtnFace
        rgb(128, 128, 128),  // BtnShadow
        rgb(128, 128, 128),  // GrayText
        rgb(0, 0, 0),        // BtnText
        rgb(212, 208, 200),  // InactiveCaptionText
        rgb(255, 255, 255),  // BtnHighlight
        rgb(64, 64, 64),     // DkShadow3d
        rgb(212, 208, 200),  // Light3d
        rgb(0, 0, 0),        // InfoText
        rgb(255, 255, 225),  // InfoBk
        rgb(181, 181, 181),  // (unnamed slot 25)
        rgb(0, 0, 128),      // HotLight
        rgb(166, 202, 240),  // GradientActiveCaption
        rgb(192, 192, 192),  // GradientInactiveCaption
        rgb(0, 0, 128),      // MenuHilight
        rgb(212, 208, 200),  // MenuBar
    };
    return index >= 0 && index < color::Count ? kScheme[index] : 0;
}

ColorRef colorToRgb(ColorRef c) { return isSystemColor(c) ? sysColor(int(c & 0xFF)) : c; }

}  // namespace plat
