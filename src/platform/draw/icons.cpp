#include "platform/draw/icons.h"

#include <algorithm>

namespace plat {

Surface defaultApplicationIcon(int size) {
    Surface icon(size, size);
    // Drawn on a grid of 16 units, so that every size has the same shape.
    const auto fill = [&](int left, int top, int right, int bottom, Pixel pixel) {
        const auto at = [size](int unit) { return std::clamp(unit * size / 16, 0, size); };
        for (int y = at(top); y < at(bottom); ++y) std::fill(icon.row(y) + at(left), icon.row(y) + at(right), pixel);
    };
    fill(1, 2, 15, 14, argb(255, 40, 40, 40));     // the outline
    fill(2, 3, 14, 6, argb(255, 10, 90, 190));     // the caption bar
    fill(11, 4, 13, 5, argb(255, 255, 255, 255));  // its close box
    fill(2, 6, 14, 13, argb(255, 255, 255, 255));  // the client area
    fill(3, 7, 9, 8, argb(255, 160, 160, 160));    // two lines of content
    fill(3, 9, 11, 10, argb(255, 160, 160, 160));
    return icon;
}

}  // namespace plat
