// Colour conversions and the hue and brightness shifts of pixels.
#include <algorithm>
#include <cmath>

#include "platform/os/system_colors.h"
#include "skin/bitmap/zel_bitmap.h"

using zel::Pixel;

namespace {

using Real = long double;

// nearbyint follows the current rounding mode, round-half-to-even by default, so 127.5 gives 128
// and 126.5 gives 126.
int roundHalfEven(Real v) { return int(std::nearbyint(v)); }

// One channel of the hue-lightness-saturation model back to its 0..1 value.
Real hueChannel(Real m1, Real m2, Real x) {
    // Wraps x into 0..1 first, so hue + 1/3 and hue - 1/3 need no range check.
    x -= std::floor(x);
    if (6 * x < 1) return m1 + (m2 - m1) * 6 * x;
    if (2 * x < 1) return m2;
    if (3 * x < 2) return m1 + (m2 - m1) * (Real(2) / 3 - x) * 6;
    return m1;
}

}  // namespace

Pixel ColorToPixel(plat::ColorRef color, std::uint8_t alpha) {
    const plat::ColorRef rgb = plat::colorToRgb(color);
    return (Pixel(alpha) << 24) | (Pixel(plat::redOf(rgb)) << 16) | (Pixel(plat::greenOf(rgb)) << 8) |
           Pixel(plat::blueOf(rgb));
}

plat::ColorRef PixelToColor(Pixel pixel) { return plat::colorFromPixel(pixel); }

// Colour channels are clamped, alpha is only masked: r 300 gives 255, r -5 gives 0, a 256 gives 0.
Pixel MakePixel(int r, int g, int b, int a) {
    const auto clamp = [](int v) { return Pixel(std::clamp(v, 0, 255)); };
    return (Pixel(a & 0xFF) << 24) | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// The result's alpha is always 255; e.g. 0x80102030 with delta -20 gives 0xFF000C1C.
Pixel BrightnessShift(Pixel pixel, int delta) {
    return MakePixel(int((pixel >> 16) & 0xFF) + delta, int((pixel >> 8) & 0xFF) + delta, int(pixel & 0xFF) + delta,
                     255);
}

Pixel HueShift(Pixel pixel, int delta) {
    const Real r = Real((pixel >> 16) & 0xFF) / 255, g = Real((pixel >> 8) & 0xFF) / 255, b = Real(pixel & 0xFF) / 255;
    const Real maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    const Real l = (maxC + minC) / 2;
    Real h = 0, s = 0;
    if (maxC != minC) {
        const Real d = maxC - minC;
        s = l >= Real(0.5) ? d / (2 - maxC - minC) : d / (maxC + minC);
        // A tie with red takes the red case, and a green-blue tie takes the green case.
        if (maxC == r)
            h = (g - b) / d;
        else if (maxC != g)
            h = (r - g) / d + 4;
        else
            h = (b - r) / d + 2;
        h /= 6;
        if (h < 0) h += 1;
    }
    // Hue in 0..255 steps plus delta, wrapped by 255: 250 + 10 = 260 becomes 5; for delta within
    // -255..255 one step lands in 0..255.
    std::int64_t turned = std::int64_t(roundHalfEven(h * 255)) + delta;
    if (turned >= 256) turned -= 255;
    if (turned < 0) turned += 255;
    const Real hue = Real(turned) / 255;
    // Grey input keeps its lightness whatever the delta; the input alpha is dropped and the
    // result's is 255.
    if (s == 0) {
        const int grey = roundHalfEven(l * 255);
        return MakePixel(grey, grey, grey, 255);
    }
    const Real m2 = l <= Real(0.5) ? l * (1 + s) : l + s - l * s;
    const Real m1 = 2 * l - m2;
    return MakePixel(roundHalfEven(255 * hueChannel(m1, m2, hue + Real(1) / 3)),
                     roundHalfEven(255 * hueChannel(m1, m2, hue)),
                     roundHalfEven(255 * hueChannel(m1, m2, hue - Real(1) / 3)), 255);
}
