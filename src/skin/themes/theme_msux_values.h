// How values are written in the theme description: colours, margins, points, booleans, numbers,
// fonts and image paths.
#pragma once
#include <string_view>

#include "platform/types.h"
#include "runtime/SysUtils.h"
#include "skin/themes/theme_msuxobjects.h"

namespace msux {

// "r g b": missing components are 0, each clamped to 0..255. Raises EConvertError for a
// non-numeric component.
plat::ColorRef ReadColor(std::string_view value);
// "l, r, t, b": all four 0 when any is not a number.
TmsuxMargins ReadMargins(std::string_view value);
// "x, y": (0, 0) when either is not a number.
plat::Point ReadPoint(std::string_view value);
// True for "true", "1" and "yes" in any case.
bool ReadBoolean(std::string_view value);
// Raises EConvertError for a value that is not a whole number.
int ReadNumber(std::string_view value);

struct TFontValue {
    AnsiString Name;
    int Size = 0;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};
// "name, size[, bold[, italic[, underline[, strikeout]]]]": each further field that is not empty
// switches its style on, whatever it says.
TFontValue ReadFont(std::string_view value);

// The image key of an image path: '\' becomes '_', ".b" before a further character becomes "_b",
// trimmed and upper-cased ("Blue\FRAMECAPTION.bmp" gives "BLUE_FRAMECAPTION_BMP").
AnsiString ImageKey(std::string_view path);

}  // namespace msux
