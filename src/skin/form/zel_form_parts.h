// What a skinned frame is made of: its kinds and states, the parts that lie under a point (and the
// platform's hit-test answer for each), the caption buttons a frame shows, and edge snapping.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "skin/controls/zel_window_options.h"

enum class TZelBorderStyle { bsNone, bsBorder, bsStandard, bsDialog, bsToolWindow };
enum class TZelWindowState { wsNormal, wsMaximized, wsMinimized, wsRollup, wsTray };

// Frame parts under a point of the window.
namespace zelpart {
constexpr int Client = 0, Caption = 1, Left = 2, Top = 3, Right = 4, Bottom = 5, Border = 6, TopLeft = 7,
              TopRight = 8, BottomLeft = 9, BottomRight = 10, Close = 11, Help = 12, Minimize = 13, Maximize = 14,
              RollUp = 15, Tray = 16, SysMenu = 17, Nothing = 18;
}  // namespace zelpart

// The window kind a theme knows a frame by.
int ZelWindowKind(TZelBorderStyle style);
// The caption buttons present (bit n: button kind n).
std::uint16_t ZelCaptionButtons(TZelBorderStyle style, TZelBorderIcons icons, TZelWindowState state);
// The frame part a caption button kind is pressed in (state pairs share one); Nothing for others.
int ZelPartOfButton(int kind);
// A caption button part counts only when one of its buttons is present; elsewhere it is caption.
int ZelPresentPart(int part, std::uint16_t buttons);
bool ZelIsCaptionButton(int part);
bool ZelIsSizingPart(int part);
// The hit-test answer for a part; edges and corners size only when the frame may be sized now.
plat::LResult ZelHitTestAnswer(int part, bool moveable, bool sizeableNow);
// The rectangle moved to an edge of the area when that edge is less than size pixels away: left
// before right, top before bottom.
plat::Rect ZelGravitate(const plat::Rect& rect, const plat::Rect& area, int size);
