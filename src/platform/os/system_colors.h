// System colours, in the classic desktop numbering.
#pragma once
#include "platform/types.h"

namespace plat {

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

}  // namespace plat
