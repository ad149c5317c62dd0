// The frame's own look, for windows whose kind the theme does not define and for no theme at all:
// the platform's frame and caption sizes, a caption bar with a colour run, square caption buttons
// of the caption height less 4, 2 pixels apart and right-aligned in the order close, maximize,
// minimize, help (then roll-up and tray), and the window icon's place at the left.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/draw/gdi.h"
#include "skin/form/zel_form_parts.h"
#include "skin/themes/zel_theme.h"

// Window coordinates throughout; frame is the frame rectangle at 0, 0.
plat::Rect ZelFallbackClientRect(TZelBorderStyle style, const plat::Rect& frame);
plat::Rect ZelFallbackCaptionRect(TZelBorderStyle style, const plat::Rect& frame);
// Empty when the button kind is not present.
plat::Rect ZelFallbackButtonRect(TZelBorderStyle style, const plat::Rect& frame, std::uint16_t buttons, int kind);
// The part under a point; corners reach 20 pixels along each edge.
int ZelFallbackPartAt(TZelBorderStyle style, const plat::Rect& frame, std::uint16_t buttons, TZelWindowState state,
                      plat::Point p);
// Border, caption bar and caption text; the caption buttons are drawn one by one.
void ZelFallbackDrawFrame(plat::Dc& dc, TZelBorderStyle style, const TZelWindowInfo& info);
// state: 0 normal, 1 hot, 2 pressed, 3 inactive.
void ZelFallbackDrawButton(plat::Dc& dc, const plat::Rect& rect, int kind, int state);
