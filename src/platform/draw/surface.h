// A 32-bit pixel surface, rows top first. Pixels are alpha-red-green-blue from the high byte down.
#pragma once
#include <cstddef>
#include <vector>
#include "platform/types.h"

namespace plat {

// Row-major pixels: row y starts y*width pixels in, and the stride equals the width.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height) { resize(width, height); }

    // Negative sizes become 0, and every resize zeroes all pixels.
    void resize(int width, int height) {
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        pixels_.assign(std::size_t(width_) * std::size_t(height_), 0);
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    int stride() const { return width_; }  // in pixels
    // y is not range-checked; it must lie in 0..height-1.
    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace plat
