// Putting a skin bitmap onto other surfaces: the pixel path between skin bitmaps (with the stretch
// rule) and the device-context path for everything else.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw/raster.h"
#include "skin/bitmap/zel_bitmap.h"

using plat::Rect;
using zel::Pixel;

namespace {

// The source positions of destination positions [from, to) of one axis: the middle source position
// for a destination shorter than 2, else srcStart + (i - dstStart) * (srcLength - 1) / (dstLength - 1)
// rounded half to even. The quotient is carried in exact integers from one position to the next.
// An extended-precision division gives the same map for every int-sized axis: its error is at most
// 2^-33, and a quotient that is not a half lies more than 2^-33 from one.
std::vector<int> axisMap(std::int64_t dstStart, std::int64_t dstLength, int srcStart, int srcEnd, int from, int to) {
    std::vector<int> map(std::size_t(to - from));
    if (dstLength < 2) {
        std::fill(map.begin(), map.end(), int((std::int64_t(srcStart) + srcEnd - 1) / 2));
        return map;
    }
    const std::int64_t span = std::int64_t(srcEnd) - srcStart - 1, divisor = dstLength - 1;
    const std::int64_t stepQuotient = span / divisor, stepRemainder = span % divisor;
    std::int64_t quotient = (from - dstStart) * span / divisor, remainder = (from - dstStart) * span % divisor;
    for (int& source : map) {
        const bool up = 2 * remainder > divisor || (2 * remainder == divisor && (srcStart + quotient) % 2 != 0);
        source = int(srcStart + quotient + (up ? 1 : 0));
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
    return map;
}

std::int64_t lengthOf(int from, int to) { return std::int64_t(to) - from; }

// A rectangle at x, y of the size of src, held within the drawing range like every coordinate of
// the platform, so that no sum overflows near the integer limits.
Rect placed(std::int64_t x, std::int64_t y, const Rect& src) {
    return plat::raster::clampedRect(x, y, x + lengthOf(src.left, src.right), y + lengthOf(src.top, src.bottom));
}

}  // namespace

zel::RowMode TZelBitmap::Mode() const {
    if (AlphaBlend) return zel::RowMode::AlphaBlend;
    if (Transparent) return zel::RowMode::KeyTransparent;
    return zel::RowMode::Copy;
}

void TZelBitmap::StretchInto(Pixel* target, int targetWidth, int targetHeight, const Rect& dst,
                             const Rect& src) const {
    if (Empty() || !target) return;
    if (src.right <= src.left || src.bottom <= src.top) return;
    if (src.left < 0 || src.top < 0 || src.right > width_ || src.bottom > height_) return;
    const Rect area = dst.intersect({0, 0, targetWidth, targetHeight});
    if (area.empty()) return;
    const zel::RowFn put = zel::rowFunction(Mode());
    const int n = area.width();
    auto targetRow = [&](int y) { return target + std::ptrdiff_t(y) * targetWidth + area.left; };

    const std::int64_t dstWidth = lengthOf(dst.left, dst.right), dstHeight = lengthOf(dst.top, dst.bottom);
    if (dstWidth == src.width() && dstHeight == src.height()) {
        const int sx = int(area.left - dst.left + src.left);
        for (int y = area.top; y < area.bottom; ++y) put(ScanLine(int(y - dst.top + src.top)) + sx, targetRow(y), n);
        return;
    }

    const std::vector<int> columns = axisMap(dst.left, dstWidth, src.left, src.right, area.left, area.right);
    const std::vector<int> rows = axisMap(dst.top, dstHeight, src.top, src.bottom, area.top, area.bottom);
    auto gather = [&](int sourceRow, Pixel* out) {
        const Pixel* in = ScanLine(sourceRow);
        for (int i = 0; i < n; ++i) out[i] = in[columns[std::size_t(i)]];
    };

    int previous = -1;
    if (Mode() == zel::RowMode::Copy) {
        for (int y = area.top; y < area.bottom; ++y) {
            const int sy = rows[std::size_t(y - area.top)];
            if (sy == previous)
                std::memcpy(targetRow(y), targetRow(y - 1), std::size_t(n) * sizeof(Pixel));
            else
                gather(sy, targetRow(y));
            previous = sy;
        }
        return;
    }
    std::vector<Pixel> gathered(std::size_t(n), 0);
    for (int y = area.top; y < area.bottom; ++y) {
        const int sy = rows[std::size_t(y - area.top)];
        if (sy != previous) gather(sy, gathered.data());
        previous = sy;
        put(gathered.data(), targetRow(y), n);
    }
}

void TZelBitmap::StretchTo(TZelBitmap& target, const Rect& dst, const Rect& src) {
    StretchInto(target.bits_, target.width_, target.height_, dst, src);
}

void TZelBitmap::DrawTo(TZelBitmap& target, int x, int y) {
    const Rect whole{0, 0, width_, height_};
    StretchTo(target, placed(x, y, whole), whole);
}

void TZelBitmap::DrawTo(TZelBitmap& target, int x, int y, const Rect& src) { StretchTo(target, placed(x, y, src), src); }

void TZelBitmap::Draw(plat::Dc& dc, int x, int y) {
    const Rect whole{0, 0, width_, height_};
    StretchDraw(dc, placed(x, y, whole), whole);
}

void TZelBitmap::DrawRect(plat::Dc& dc, int x, int y, const Rect& src) { StretchDraw(dc, placed(x, y, src), src); }

void TZelBitmap::StretchDraw(plat::Dc& dc, const Rect& dst) { StretchDraw(dc, dst, {0, 0, width_, height_}); }

void TZelBitmap::StretchDraw(plat::Dc& dc, const Rect& dst, const Rect& src) {
    if (Empty()) return;
    if (TZelBitmap* target = FromDC(&dc)) {
        const plat::Point o = dc.origin();
        StretchTo(*target,
                  plat::raster::clampedRect(std::int64_t(dst.left) + o.x, std::int64_t(dst.top) + o.y,
                                            std::int64_t(dst.right) + o.x, std::int64_t(dst.bottom) + o.y),
                  src);
        return;
    }
    DrawThroughDc(dc, dst, src);
}

void TZelBitmap::DrawThroughDc(plat::Dc& dc, const Rect& dst, const Rect& src) {
    if (dst.empty() || src.empty()) return;
    // The platform always offers the transparent blit and all its surfaces have 32 bits per pixel,
    // so only alpha needs the pixel rule here: the destination is fetched, blended and put back.
    // Only the part the context can show is fetched; the rest would be clipped away anyway.
    if (Mode() == zel::RowMode::AlphaBlend) {
        const Rect visible = dst.intersect(dc.clipBox());
        if (visible.empty()) return;
        TZelBitmap behind;
        behind.SetSize(visible.width(), visible.height());
        plat::bitBlt(*behind.DC(), 0, 0, visible.width(), visible.height(), &dc, visible.left, visible.top);
        StretchTo(behind, dst.offset(-visible.left, -visible.top), src);
        plat::bitBlt(dc, visible.left, visible.top, visible.width(), visible.height(), behind.DC(), 0, 0);
    } else if (Mode() == zel::RowMode::KeyTransparent) {
        plat::transparentBlt(dc, dst.left, dst.top, dst.width(), dst.height(), *dc_, src.left, src.top, src.width(),
                             src.height(), zel::kKeyColor);
    } else {
        plat::stretchBlt(dc, dst.left, dst.top, dst.width(), dst.height(), *dc_, src.left, src.top, src.width(),
                         src.height());
    }
}

void TZelBitmap::TileDraw(plat::Dc& dc, const Rect& dst, const Rect& src) { TileDraw(dc, dst, src, Rect{}); }

void TZelBitmap::TileDraw(plat::Dc& dc, const Rect& dst, const Rect& src, const Rect& clip) {
    // Every bitmap of this platform is top-down, so there is never a bottom-up section to write
    // straight into: tiles that do not land on a skin bitmap go through the device context.
    const std::int64_t tileWidth = lengthOf(src.left, src.right), tileHeight = lengthOf(src.top, src.bottom);
    if (Empty() || tileWidth <= 0 || tileHeight <= 0) return;
    const Rect area = plat::raster::clampedRect(dst.left, dst.top, dst.right, dst.bottom);
    // Only the tiles that can show are visited: those that meet the context's clip and the given one.
    Rect reach = area.intersect(dc.clipBox());
    if (!clip.empty()) reach = reach.intersect(clip);
    if (reach.empty()) return;
    const std::int64_t firstX = area.left + (reach.left - area.left) / tileWidth * tileWidth;
    const std::int64_t firstY = area.top + (reach.top - area.top) / tileHeight * tileHeight;
    for (std::int64_t x = firstX; x < reach.right; x += tileWidth) {
        for (std::int64_t y = firstY; y < reach.bottom; y += tileHeight) {
            const Rect tile = plat::raster::clampedRect(x, y, x + tileWidth, y + tileHeight).intersect(area);
            if (tile.empty()) break;
            if (!clip.empty() && tile.intersect(clip).empty()) continue;
            StretchDraw(dc, tile, placed(src.left, src.top, {0, 0, tile.width(), tile.height()}));
        }
    }
}

void TZelBitmap::DrawBehind(const TZelBitmap& source, int x, int y, const Rect& src) {
    if (Empty() || source.Empty()) return;
    const Rect cut{std::max(src.left, 0), std::max(src.top, 0), std::min(src.right, source.width_),
                   std::min(src.bottom, source.height_)};
    for (int sy = cut.top; sy < cut.bottom; ++sy) {
        const std::int64_t ty = std::int64_t(y) + sy - cut.top;
        if (ty < 0 || ty >= height_) continue;
        const Pixel* in = source.ScanLine(sy);
        Pixel* out = ScanLine(int(ty));
        for (int sx = cut.left; sx < cut.right; ++sx) {
            const std::int64_t tx = std::int64_t(x) + sx - cut.left;
            if (tx < 0 || tx >= width_) continue;
            Pixel& d = out[tx];
            const Pixel alpha = d >> 24;
            if (alpha == 0)
                d = in[sx];
            else if (alpha != 255)
                d = BlendPixel(d, in[sx]);
        }
    }
}
