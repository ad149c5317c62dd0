// Block transfers between device contexts: plain copies with raster operations, nearest-pixel
// stretching with mirroring, and copies that leave out a key colour. Whole frames of the skin go
// through here, so the copies work on row spans.
#include <cstdint>
#include <cstring>

#include "platform/draw/gdi.h"
#include "platform/draw/raster.h"

namespace plat {
namespace {

bool needsSource(Rop rop) {
    switch (rop) {
        case Rop::SrcCopy:
        case Rop::SrcPaint:
        case Rop::SrcAnd:
        case Rop::SrcInvert:
        case Rop::NotSrcCopy: return true;
        default: return false;
    }
}

Pixel applyRop(Pixel d, Pixel s, Rop rop) {
    switch (rop) {
        case Rop::SrcCopy: return s;
        case Rop::SrcPaint: return d | s;
        case Rop::SrcAnd: return d & s;
        case Rop::SrcInvert: return d ^ s;
        case Rop::NotSrcCopy: return ~s;
        default: return d;
    }
}

void combineRow(Pixel* d, const Pixel* s, int n, Rop rop) {
    if (rop == Rop::SrcCopy) {
        std::memmove(d, s, std::size_t(n) * sizeof(Pixel));
        return;
    }
    for (int i = 0; i < n; ++i) d[i] = applyRop(d[i], s[i], rop);
}

// The operations that need no source paint the destination alone.
void paintWithoutSource(Dc& dst, const Rect& device, Rop rop) {
    switch (rop) {
        case Rop::Blackness: raster::fill(dst, device, 0); break;
        case Rop::Whiteness: raster::fill(dst, device, 0x00FFFFFFu); break;
        case Rop::DstInvert: raster::invert(dst, device); break;
        case Rop::PatCopy:
            if (dst.brush().style != BrushStyle::Null) raster::fill(dst, device, resolvePixel(dst.brush().color));
            break;
        default: break;
    }
}

// Pixels of a source area, read either in place or from a private copy when the source and the
// destination share a surface (so that overlapping copies read the original pixels).
class SourcePixels {
public:
    SourcePixels(const Surface& src, const Surface* dst, const Rect& area) {
        if (&src != dst) {
            base_ = src.data();
            stride_ = src.stride();
            originX_ = originY_ = 0;
            return;
        }
        copy_.resize(std::size_t(area.width()) * std::size_t(area.height()));
        for (int y = area.top; y < area.bottom; ++y)
            std::memcpy(copy_.data() + std::size_t(y - area.top) * std::size_t(area.width()), src.row(y) + area.left,
                        std::size_t(area.width()) * sizeof(Pixel));
        base_ = copy_.data();
        stride_ = area.width();
        originX_ = area.left;
        originY_ = area.top;
    }
    const Pixel* at(int x, int y) const {
        return base_ + std::ptrdiff_t(y - originY_) * stride_ + (x - originX_);
    }

private:
    std::vector<Pixel> copy_;
    const Pixel* base_ = nullptr;
    int stride_ = 0, originX_ = 0, originY_ = 0;
};

// Source positions for the destination positions [first, first + count) of a nearest-pixel
// scaling of `destCount` positions onto `srcCount` ones starting at `srcStart`.
std::vector<int> nearestMap(int first, int count, int destCount, int srcStart, int srcCount, bool mirror) {
    std::vector<int> map(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t j = first + i;
        int k = int((2 * j + 1) * srcCount / (std::int64_t(2) * destCount));
        if (mirror) k = srcCount - 1 - k;
        map[std::size_t(i)] = srcStart + k;
    }
    return map;
}

// The indexes [first, last) whose source positions lie in [lo, hi); the map is monotonic, so they
// form one run.
std::pair<int, int> validRun(const std::vector<int>& map, int lo, int hi) {
    int first = 0, last = int(map.size());
    while (first < last && (map[std::size_t(first)] < lo || map[std::size_t(first)] >= hi)) ++first;
    while (last > first && (map[std::size_t(last - 1)] < lo || map[std::size_t(last - 1)] >= hi)) --last;
    return {first, last};
}

struct Normalized {
    Rect rect;      // device coordinates
    bool flipX, flipY;
};

Normalized normalize(const Dc& dc, int x, int y, int w, int h) {
    const std::int64_t x2 = std::int64_t(x) + w, y2 = std::int64_t(y) + h;
    return {dc.toDevice(raster::clampedRect(std::min<std::int64_t>(x, x2), std::min<std::int64_t>(y, y2),
                                            std::max<std::int64_t>(x, x2), std::max<std::int64_t>(y, y2))),
            w < 0, h < 0};
}

// Scales the source rectangle onto the destination one (both normalized) pixel by pixel;
// put(destination pixel, source pixel) decides what lands. `rowsRepeat`: a destination row whose
// source row equals the previous one's may be copied from it.
template <class Put>
void stretchPixels(Dc& dst, const Normalized& d, Dc& src, const Normalized& s, bool rowsRepeat, Put put) {
    Surface* ds = dst.surface();
    Surface* ss = src.surface();
    const Rect readable = s.rect.intersect(ss->bounds());
    if (readable.empty()) return;
    // Only the part that can change is mapped: the rectangles may be far larger than the surfaces.
    const Rect reach = d.rect.intersect(ds->bounds()).intersect(dst.deviceClip().box());
    if (reach.empty()) return;
    const std::vector<int> cols = nearestMap(reach.left - d.rect.left, reach.width(), d.rect.width(), s.rect.left,
                                             s.rect.width(), d.flipX != s.flipX);
    const std::vector<int> rows = nearestMap(reach.top - d.rect.top, reach.height(), d.rect.height(), s.rect.top,
                                             s.rect.height(), d.flipY != s.flipY);
    // Destination pixels whose source lies outside the source surface stay as they are.
    const auto [firstCol, lastCol] = validRun(cols, readable.left, readable.right);
    const auto [firstRow, lastRow] = validRun(rows, readable.top, readable.bottom);
    const Rect target{reach.left + firstCol, reach.top + firstRow, reach.left + lastCol, reach.top + lastRow};
    if (target.empty()) return;
    const int c0 = cols[std::size_t(firstCol)], c1 = cols[std::size_t(lastCol - 1)];
    const int r0 = rows[std::size_t(firstRow)], r1 = rows[std::size_t(lastRow - 1)];
    const Rect needed{std::min(c0, c1), std::min(r0, r1), std::max(c0, c1) + 1, std::max(r0, r1) + 1};
    src.prepareRead(needed);
    const SourcePixels pixels(*ss, ds, needed);

    const Rect touched = raster::forEachVisible(dst, target, [&](const Rect& part) {
        const int* colMap = cols.data() + (part.left - reach.left);
        for (int y = part.top; y < part.bottom; ++y) {
            const int sy = rows[std::size_t(y - reach.top)];
            Pixel* out = ds->row(y) + part.left;
            if (rowsRepeat && y > part.top && sy == rows[std::size_t(y - 1 - reach.top)]) {
                std::memcpy(out, ds->row(y - 1) + part.left, std::size_t(part.width()) * sizeof(Pixel));
                continue;
            }
            const Pixel* in = pixels.at(needed.left, sy);
            for (int i = 0; i < part.width(); ++i) put(out[i], in[colMap[i] - needed.left]);
        }
    });
    dst.damage(touched);
}

}  // namespace

bool bitBlt(Dc& dst, int x, int y, int w, int h, Dc* src, int sx, int sy, Rop rop) {
    Surface* ds = dst.surface();
    if (!ds) return false;
    const bool withSource = needsSource(rop);
    if (withSource && (!src || !src->surface())) return false;
    if (w <= 0 || h <= 0) return true;
    Rect device = dst.toDevice(raster::clampedRect(x, y, std::int64_t(x) + w, std::int64_t(y) + h));
    if (!withSource) {
        paintWithoutSource(dst, device, rop);
        return true;
    }
    const Surface* ss = src->surface();
    // Offset from destination device coordinates to source device coordinates.
    const int offX = raster::clamped(std::int64_t(sx) + src->origin().x - device.left);
    const int offY = raster::clamped(std::int64_t(sy) + src->origin().y - device.top);
    device = device.intersect(ss->bounds().offset(-offX, -offY));
    if (device.empty()) return true;
    const Rect sourceArea = device.offset(offX, offY);
    src->prepareRead(sourceArea);
    const SourcePixels pixels(*ss, ds, sourceArea);
    const Rect touched = raster::forEachVisible(dst, device, [&](const Rect& part) {
        for (int row = part.top; row < part.bottom; ++row)
            combineRow(ds->row(row) + part.left, pixels.at(part.left + offX, row + offY), part.width(), rop);
    });
    dst.damage(touched);
    return true;
}

bool stretchBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh, Rop rop) {
    if (!dst.surface()) return false;
    const Normalized d = normalize(dst, x, y, w, h);
    if (!needsSource(rop)) {
        paintWithoutSource(dst, d.rect, rop);
        return true;
    }
    if (!src.surface()) return false;
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return true;
    const Normalized s = normalize(src, sx, sy, sw, sh);
    if (d.rect.width() == s.rect.width() && d.rect.height() == s.rect.height() && d.flipX == s.flipX &&
        d.flipY == s.flipY)
        return bitBlt(dst, d.rect.left - dst.origin().x, d.rect.top - dst.origin().y, d.rect.width(), d.rect.height(),
                      &src, s.rect.left - src.origin().x, s.rect.top - src.origin().y, rop);
    if (rop == Rop::SrcCopy)
        stretchPixels(dst, d, src, s, true, [](Pixel& out, Pixel in) { out = in; });
    else
        stretchPixels(dst, d, src, s, false, [rop](Pixel& out, Pixel in) { out = applyRop(out, in, rop); });
    return true;
}

bool transparentBlt(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy, int sw, int sh,
                    ColorRef transparent) {
    if (!dst.surface() || !src.surface()) return false;
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return true;
    const Pixel key = resolvePixel(transparent) & 0x00FFFFFFu;
    const Normalized d = normalize(dst, x, y, w, h), s = normalize(src, sx, sy, sw, sh);
    stretchPixels(dst, d, src, s, false, [key](Pixel& out, Pixel in) {
        if ((in & 0x00FFFFFFu) != key) out = in;
    });
    return true;
}

}  // namespace plat
