// Basic value types shared by every layer: geometry, colours, pixels and message parameters.
#pragma once
#include <cstdint>
#include <algorithm>

namespace plat {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using Msg = std::uint32_t;

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0, cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left, Top, Right, Bottom; Right and Bottom are exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.empty() ? Rect{} : r;
    }
    // Bounding union; an empty operand does not count.
    constexpr Rect unite(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    static constexpr Rect fromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour value of the windowing library: red in the low byte, then green, then blue.
// A value with the high byte 0xFF names a system colour (low byte = index), 0x1FFFFFFF means no colour.
using ColorRef = std::uint32_t;
constexpr ColorRef kNoColor = 0x1FFFFFFF;
constexpr ColorRef rgb(int r, int g, int b) {
    return ColorRef(r & 0xFF) | (ColorRef(g & 0xFF) << 8) | (ColorRef(b & 0xFF) << 16);
}
constexpr int redOf(ColorRef c) { return int(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(ColorRef c) { return int((c >> 16) & 0xFF); }
constexpr bool isSystemColor(ColorRef c) { return (c & 0xFF000000u) == 0xFF000000u; }
constexpr ColorRef systemColor(int index) { return 0xFF000000u | ColorRef(index); }

// A pixel of a 32-bit surface: alpha, red, green, blue from the high byte down.
using Pixel = std::uint32_t;
constexpr Pixel argb(int a, int r, int g, int b) {
    return (Pixel(a & 0xFF) << 24) | (Pixel(r & 0xFF) << 16) | (Pixel(g & 0xFF) << 8) | Pixel(b & 0xFF);
}
constexpr Pixel pixelFromColor(ColorRef c) { return argb(0, redOf(c), greenOf(c), blueOf(c)); }
constexpr ColorRef colorFromPixel(Pixel p) { return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

constexpr std::int16_t loWord(LParam v) { return std::int16_t(v & 0xFFFF); }
constexpr std::int16_t hiWord(LParam v) { return std::int16_t((v >> 16) & 0xFFFF); }
constexpr LParam makeLParam(int lo, int hi) { return LParam(std::uint32_t(std::uint16_t(lo)) | (std::uint32_t(std::uint16_t(hi)) << 16)); }
constexpr Point pointFromLParam(LParam v) { return {loWord(v), hiWord(v)}; }

}  // namespace plat
