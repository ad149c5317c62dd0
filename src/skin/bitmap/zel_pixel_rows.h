// Row primitives of the skin bitmap: every pixel transfer of the skin runs through these.
// The alpha blend comes in two interchangeable forms, a plain one and a vector one; the form in use
// is chosen once from the processor's features.
#pragma once
#include <cstdint>

namespace zel {

using Pixel = std::uint32_t;  // alpha, red, green, blue from the high byte down

// The RGB value that marks a transparent pixel; only the low 24 bits are ever compared.
constexpr Pixel kKeyColor = 0x7F007F;
constexpr bool isKeyPixel(Pixel p) { return (p & 0x00FFFFFFu) == kKeyColor; }

// Plain rule: source alpha 255 replaces, 0 keeps the destination, otherwise every colour channel
// becomes (s*a + d*(255-a)) >> 8 and the alpha 255.
Pixel blendPixelPlain(Pixel src, Pixel dst);
void blendRowPlain(const Pixel* src, Pixel* dst, int n);
// Vector rule: every channel, alpha included, becomes (a*(s-d) + 256*d) >> 8 in 16-bit lanes.
// The single pixel applies it unconditionally; the row skips alpha 0 and copies alpha 255.
Pixel blendPixelVector(Pixel src, Pixel dst);
void blendRowVector(const Pixel* src, Pixel* dst, int n);
// The same row, eight pixels a step; only for processors with AVX2.
void blendRowVectorAvx2(const Pixel* src, Pixel* dst, int n);

using BlendPixelFn = Pixel (*)(Pixel src, Pixel dst);
using RowFn = void (*)(const Pixel* src, Pixel* dst, int n);

struct BlendForm {
    BlendPixelFn pixel;
    RowFn row;
};
extern const BlendForm kPlainBlend;
extern const BlendForm kVectorBlend;
extern const BlendForm kVectorBlendAvx2;
// The form installed for the process.
const BlendForm& blendForm();
inline Pixel blendPixel(Pixel src, Pixel dst) { return blendForm().pixel(src, dst); }

// A plain move; nothing when source and destination are the same.
void copyRow(const Pixel* src, Pixel* dst, int n);
// Non-key source pixels are written with alpha 255; key pixels leave the destination alone.
void keyCopyRow(const Pixel* src, Pixel* dst, int n);
// The source's colours with the alpha of the alpha row (its top byte), and alpha 0 for key pixels.
void keyedAlphaRow(const Pixel* src, const Pixel* alpha, Pixel* dst, int n);
void fillRow(Pixel* dst, int n, Pixel value);
void setAlphaRow(Pixel* dst, int n, std::uint8_t alpha);
// Pixels whose RGB equals the colour's get alpha 0.
void clearColorAlphaRow(Pixel* dst, int n, Pixel color);

// How a source bitmap's pixels are put onto another surface.
enum class RowMode { Copy, KeyTransparent, AlphaBlend };
RowFn rowFunction(RowMode mode);

}  // namespace zel
