// Text of the skinned controls where no theme draws it: placement by the platform's text flags,
// the embossed look of disabled text, measuring, and accelerator keys of captions.
#pragma once
#include <string_view>

#include "platform/draw/gdi.h"
#include "runtime/SysUtils.h"

class TFont;

// The dc draws text in font and the font's colour.
void ZelSelectFont(plat::Dc& dc, const TFont& font);
// Draws text in box with the dc's font and text colour, placed as flags say. The platform's text call
// places only a single line vertically; here a block of several lines is centred or bottomed too.
void ZelDrawText(plat::Dc& dc, const WideString& text, const plat::Rect& box, unsigned flags);
// Text where no theme draws it: as ZelDrawText when enabled; disabled, embossed (once one pixel right
// and down in the highlight colour, then in place in the shadow colour).
void ZelDrawPlainText(plat::Dc& dc, const WideString& text, const plat::Rect& box, unsigned flags, bool enabled);
// The size of text laid out with flags in a box of the given width.
plat::Size ZelMeasureText(plat::Dc& dc, const WideString& text, int width, unsigned flags);
// Whether ch (Windows-1251, any letter case) is the accelerator of caption: the character after a
// single "&".
bool ZelIsAccel(char ch, std::string_view caption);
