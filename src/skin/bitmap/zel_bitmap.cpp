/*
 * Implements the skin bitmap's store: a platform bitmap of top-down 32-bit pixels, selected into
 * its own memory DC, with bits_ pointing at its surface. The store is created only in SetSize,
 * dropped in Release and moved in by TakeStore, and each of these keeps a process-wide registry
 * from memory DC to bitmap in step, so that FromDC can tell a skin bitmap's DC from any other. The
 * pixel operations treat bits_ as width_ * height_ contiguous pixels with a row stride of width_.
 * A stream load builds a separate bitmap and swaps its store in only after the whole record has
 * been read.
 */
#include "skin/bitmap/zel_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>

#include "runtime/Graphics.h"

using zel::Pixel;

namespace {

// Larger requests fail like a refused DIB section instead of exhausting memory (1 GiB of pixels).
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 28;

// Every bitmap that has a store, by its memory DC. Never destroyed, so that bitmaps held by other
// process-wide objects may still leave it at exit.
std::unordered_map<const plat::Dc*, TZelBitmap*>& registry() {
    static auto* bitmaps = new std::unordered_map<const plat::Dc*, TZelBitmap*>();
    return *bitmaps;
}

// Builds the value from unsigned bytes, lowest first, before the signed cast; bytes 10 00 00 00
// give 16.
std::int32_t readInt32(TStream& stream) {
    std::uint8_t b[4];
    stream.ReadBuffer(b, 4);
    return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
}

void writeInt32(TStream& stream, std::int32_t value) {
    const auto v = std::uint32_t(value);
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    stream.WriteBuffer(b, 4);
}

}  // namespace

TZelBitmap::TZelBitmap() = default;

TZelBitmap::~TZelBitmap() { Release(); }

// While the bitmap is empty, the canvas is bound to a null DC. SetSize and TakeStore rebind it
// when a store arrives.
TCanvas& TZelBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetHandle(dc_.get());
    }
    return *canvas_;
}

TZelBitmap* TZelBitmap::FromDC(const plat::Dc* dc) {
    const auto& bitmaps = registry();
    const auto it = bitmaps.find(dc);
    return it == bitmaps.end() ? nullptr : it->second;
}

// The canvas is detached and the registry entry removed while dc_ is still valid. The DC, which
// has the bitmap selected, is destroyed before the bitmap. width_ and height_ are left as they
// were.
void TZelBitmap::Release() {
    if (canvas_) canvas_->SetHandle(nullptr);
    if (dc_) registry().erase(dc_.get());
    dc_.reset();
    bitmap_.reset();
    bits_ = nullptr;
}

void TZelBitmap::SetSize(int width, int height) {
    // Widening to 64 bits lets llabs take INT_MIN. SetSize(-10, 5) makes a 10 by 5 bitmap.
    const std::int64_t w = std::llabs(width);
    const std::int64_t h = std::llabs(height);
    // A bitmap left empty by a failure may be sized again to the size it had.
    if (w == 0 || h == 0 || (!Empty() && w == width_ && h == height_)) return;
    Release();
    // Release has already run, so every throw from here on leaves the bitmap empty. A request of
    // 20000 by 20000 is 400,000,000 pixels, which is above 2^28 = 268,435,456 and so refused.
    if (w > INT32_MAX || h > INT32_MAX || w * h > kMaxPixels) throw Exception("Can't allocate the DIB handle");
    std::unique_ptr<plat::Bitmap> bitmap;
    try {
        bitmap = std::make_unique<plat::Bitmap>(int(w), int(h));
    } catch (const std::bad_alloc&) {
        throw Exception("Can't allocate the DIB handle");
    }
    std::unique_ptr<plat::Dc> dc;
    try {
        dc = std::make_unique<plat::Dc>();
    } catch (const std::bad_alloc&) {
        throw Exception("Can't create compatible DC");
    }
    dc->selectBitmap(bitmap.get());
    if (dc->selectedBitmap() != bitmap.get()) throw Exception("Can't select an object into DC");
    // The surface pointer belongs to the Bitmap object. Moving the unique_ptr does not move that
    // object, so bits_ stays valid.
    bits_ = bitmap->surface().data();
    bitmap_ = std::move(bitmap);
    dc_ = std::move(dc);
    // The bitmap is registered only after every step has succeeded, so a throw never leaves an
    // entry behind.
    registry()[dc_.get()] = this;
    if (canvas_) canvas_->SetHandle(dc_.get());
    width_ = int(w);
    height_ = int(h);
}

void TZelBitmap::TakeStore(TZelBitmap& other) {
    Release();
    // The other bitmap's entry must be erased by its DC pointer before the move below empties
    // other.dc_.
    registry().erase(other.dc_.get());
    bits_ = std::exchange(other.bits_, nullptr);
    bitmap_ = std::move(other.bitmap_);
    dc_ = std::move(other.dc_);
    registry()[dc_.get()] = this;
    if (canvas_) canvas_->SetHandle(dc_.get());
    width_ = other.width_;
    height_ = other.height_;
}

void TZelBitmap::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelBitmap*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this) return;
    if (other->Empty()) {
        Release();
    } else {
        // SetSize keeps the store when the size already matches; otherwise it reallocates. If it
        // throws, the name and flags are not copied.
        SetSize(other->width_, other->height_);
        std::memcpy(bits_, other->bits_, std::size_t(width_) * std::size_t(height_) * sizeof(Pixel));
    }
    Name = other->Name;
    Transparent = other->Transparent;
    AlphaBlend = other->AlphaBlend;
}

Pixel TZelBitmap::GetPixel(int x, int y) const {
    if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return ScanLine(y)[x];
}

void TZelBitmap::SetPixel(int x, int y, Pixel value) {
    if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ScanLine(y)[x] = value;
}

void TZelBitmap::Fill(Pixel value) {
    // Rows have no padding, so the whole surface is filled as a single row.
    if (!Empty()) zel::fillRow(bits_, width_ * height_, value);
}

void TZelBitmap::FillRect(const plat::Rect& rect, Pixel value) {
    if (Empty()) return;
    const plat::Rect r = rect.intersect({0, 0, width_, height_});
    if (r.empty()) return;
    // Without AlphaBlend the value overwrites the pixels. With it, a row of the value is blended
    // over each target row.
    if (!AlphaBlend) {
        for (int y = r.top; y < r.bottom; ++y) zel::fillRow(ScanLine(y) + r.left, r.width(), value);
        return;
    }
    const std::vector<Pixel> row(std::size_t(r.width()), value);
    for (int y = r.top; y < r.bottom; ++y) zel::blendForm().row(row.data(), ScanLine(y) + r.left, r.width());
}

void TZelBitmap::SetAlpha(std::uint8_t alpha) {
    if (!Empty()) zel::setAlphaRow(bits_, width_ * height_, alpha);
}

void TZelBitmap::SetAlphaRect(std::uint8_t alpha, const plat::Rect& rect) {
    if (Empty()) return;
    const plat::Rect r = rect.intersect({0, 0, width_, height_});
    for (int y = r.top; y < r.bottom; ++y) zel::setAlphaRow(ScanLine(y) + r.left, r.width(), alpha);
}

void TZelBitmap::CheckAlphaBlend() {
    // The flag is set only if some pixel has an alpha strictly between 0 and 255. Pixels that are
    // all 0 or 255 leave it false.
    AlphaBlend = false;
    if (Empty()) return;
    const Pixel* begin = bits_;
    AlphaBlend = std::any_of(begin, begin + std::ptrdiff_t(width_) * height_, [](Pixel p) {
        const Pixel a = p >> 24;
        return a != 0 && a != 255;
    });
}

void TZelBitmap::SetTransparentColor(Pixel color) {
    bool replaced = false;
    if (!Empty()) {
        // A channel matches when it differs by less than 6: 100 and 105 match, 100 and 106 do not.
        // Alpha is ignored, and a match replaces the whole pixel.
        const auto near = [](Pixel a, Pixel b, int shift) {
            return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) < 6;
        };
        Pixel* end = bits_ + std::ptrdiff_t(width_) * height_;
        for (Pixel* p = bits_; p != end; ++p) {
            if (near(*p, color, 16) && near(*p, color, 8) && near(*p, color, 0)) {
                *p = zel::kKeyColor;
                replaced = true;
            }
        }
    }
    // A call that replaces nothing clears Transparent.
    Transparent = replaced;
}

void TZelBitmap::FlipVertical() {
    if (Empty()) return;
    // Swaps row i with row height-1-i; the middle row of an odd height stays in place.
    for (int i = 0; i < height_ / 2; ++i) std::swap_ranges(ScanLine(i), ScanLine(i) + width_, ScanLine(height_ - 1 - i));
}

void TZelBitmap::ChangeHue(int delta) {
    if (delta == 0 || Empty()) return;
    Pixel* end = bits_ + std::ptrdiff_t(width_) * height_;
    for (Pixel* p = bits_; p != end; ++p)
        if (*p >> 24) *p = (HueShift(*p, delta) & 0x00FFFFFFu) | (*p & 0xFF000000u);
}

void TZelBitmap::ChangeBrightness(int delta) {
    if (delta == 0 || Empty()) return;
    Pixel* end = bits_ + std::ptrdiff_t(width_) * height_;
    for (Pixel* p = bits_; p != end; ++p)
        if (*p >> 24) *p = (BrightnessShift(*p, delta) & 0x00FFFFFFu) | (*p & 0xFF000000u);
}

// Each row is split into alternating key and non-key runs. Key pixels at x = 0..1 followed by
// non-key pixels at 2..4 give {2+dx, y+dy, 5+dx, y+dy+1}. An all-key bitmap passes an empty list
// to fromRects.
std::optional<plat::Region> TZelBitmap::CreateRegion(int dx, int dy) const {
    if (Empty()) return std::nullopt;
    std::vector<plat::Rect> runs;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = ScanLine(y);
        int x = 0;
        while (x < width_) {
            while (x < width_ && zel::isKeyPixel(row[x])) ++x;
            const int start = x;
            while (x < width_ && !zel::isKeyPixel(row[x])) ++x;
            if (x > start) runs.push_back(plat::Rect{start + dx, y + dy, x + dx, y + dy + 1});
        }
    }
    return plat::Region::fromRects(runs);
}

void TZelBitmap::LoadFromStream(TStream& stream) {
    // The whole record is read and checked before the bitmap changes: a failed load leaves it as it was.
    const std::int32_t nameLength = readInt32(stream);
    // The name length is checked against the bytes still in the stream before anything is
    // allocated.
    if (nameLength < 0 || nameLength > stream.Size() - stream.Position()) throw EReadError(StreamReadErrorText());
    AnsiString name(std::size_t(nameLength), '\0');
    stream.ReadBuffer(name.data(), nameLength);
    const std::int32_t w = readInt32(stream);
    const std::int32_t h = readInt32(stream);
    // The pixels must be in the stream before anything is sized for them.
    const std::int64_t pixels = std::llabs(w) * std::llabs(h);
    // A 100 by 100 record needs at least 40000 bytes left, so a huge header fails here rather than
    // in SetSize.
    if (pixels > (stream.Size() - stream.Position()) / std::int64_t(sizeof(Pixel)))
        throw EReadError(StreamReadErrorText());
    if (pixels > 0) {
        // If SetSize or ReadBuffer throws, only the temporary is lost; its destructor releases its
        // store and registry entry.
        TZelBitmap loaded;
        loaded.SetSize(w, h);
        stream.ReadBuffer(loaded.bits_, pixels * std::int64_t(sizeof(Pixel)));
        // A negative height marks rows stored bottom row first; flipping makes them top-down like
        // the rest of the store.
        if (h < 0) loaded.FlipVertical();
        TakeStore(loaded);
    }
    Name = std::move(name);
}

void TZelBitmap::SaveToStream(TStream& stream) const {
    // The height is always written as positive and the rows top-down. An empty bitmap writes 0 by
    // 0, which a later load reads as a change of name only.
    writeInt32(stream, std::int32_t(Name.size()));
    stream.WriteBuffer(Name.data(), std::int64_t(Name.size()));
    writeInt32(stream, Empty() ? 0 : width_);
    writeInt32(stream, Empty() ? 0 : height_);
    if (!Empty()) stream.WriteBuffer(bits_, std::int64_t(width_) * height_ * std::int64_t(sizeof(Pixel)));
}

void TZelBitmap::LoadFromModule(const AnsiString& fileName, const AnsiString& resourceName) {
    // This platform has no resource modules, so there is never a bitmap resource to load.
    (void)fileName;
    (void)resourceName;
}
