// Helpers shared by the drawing tests.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/draw/gdi.h"

namespace gdi_test {

// A window-like target that records what the context reports.
class RecordingTarget : public plat::DcTarget {
public:
    RecordingTarget(int w, int h, plat::Pixel fill = 0) : surface_(w, h) {
        std::fill(surface_.data(), surface_.data() + std::size_t(w) * std::size_t(h), fill);
    }
    plat::Surface& surface() override { return surface_; }
    void prepareRead(const plat::Rect& r) override { reads.push_back(r); }
    void damaged(const plat::Rect& r) override { damage.push_back(r); }
    plat::Pixel at(int x, int y) const { return surface_.row(y)[x]; }

    std::vector<plat::Rect> reads, damage;

private:
    plat::Surface surface_;
};

inline void fillBitmap(plat::Bitmap& b, plat::Pixel p) {
    std::fill(b.surface().data(), b.surface().data() + std::size_t(b.width()) * std::size_t(b.height()), p);
}

inline plat::Pixel at(const plat::Bitmap& b, int x, int y) { return b.surface().row(y)[x]; }

// Bounding box of the pixels that differ from `background`.
inline plat::Rect inkBox(const plat::Bitmap& b, plat::Pixel background) {
    plat::Rect box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (at(b, x, y) != background) box = box.unite(plat::Rect::fromSize(x, y, 1, 1));
    return box;
}

}  // namespace gdi_test
