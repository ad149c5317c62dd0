// The colours of "Sentinel X": a steel-blue frame with a soft gloss around a light, cool face.
// The description's colours (theme.ini) are these same values.
#pragma once
#include "paint.h"

namespace palette {
using themepaint::Rgb;

inline constexpr Rgb kFace{236, 239, 244};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kText{28, 36, 48};
inline constexpr Rgb kGrayText{150, 156, 166};

// Active frame and caption. White caption text must read at 4.5 : 1 over every caption colour,
// the gloss included: none of them is lighter than a relative luminance of 0.18.
inline constexpr Rgb kSteelOutline{34, 58, 92};
inline constexpr Rgb kSteelInner{46, 78, 122};
inline constexpr Rgb kSteelGlossTop{80, 118, 166};
inline constexpr Rgb kSteelGlossEnd{68, 106, 154};
inline constexpr Rgb kSteelBody{56, 92, 140};
inline constexpr Rgb kSteelBottom{48, 82, 128};
inline constexpr Rgb kSteelFrame{70, 108, 158};

// Inactive frame and caption: the same shapes, greyed and lighter; the description's inactive
// caption text (64 72 86) reads at 4.5 : 1 over all of them.
inline constexpr Rgb kDimOutline{124, 134, 150};
inline constexpr Rgb kDimInner{142, 152, 168};
inline constexpr Rgb kDimGlossTop{222, 227, 234};
inline constexpr Rgb kDimGlossEnd{204, 210, 219};
inline constexpr Rgb kDimBody{190, 197, 208};
inline constexpr Rgb kDimBottom{182, 190, 202};
inline constexpr Rgb kDimFrame{186, 194, 206};
inline constexpr Rgb kDimGlyph{104, 114, 130};

// Controls.
inline constexpr Rgb kBorder{128, 144, 168};
inline constexpr Rgb kBorderHot{72, 126, 190};
inline constexpr Rgb kBorderDisabled{184, 190, 200};
inline constexpr Rgb kFocus{56, 108, 172};
inline constexpr Rgb kAccent{64, 116, 178};
inline constexpr Rgb kAccentLight{126, 172, 222};
inline constexpr Rgb kTrack{222, 227, 235};
inline constexpr Rgb kClose{196, 64, 52};
inline constexpr Rgb kClosePressed{150, 40, 32};
}  // namespace palette
