/*
 * Supplies the building blocks of a window's translucent appearance. A snapshot keeps the screen
 * pixels behind the window's rectangle, re-reading from the screen only the strips a new rectangle
 * adds. The rest of the code blends window pixels over those pixels at an opacity, or draws a
 * layered drop shadow through them. It also paints a control or any drawing into a skin bitmap
 * through an ordinary memory context, and builds the window's shape with its shadow. Finally it
 * readies the end image and plays the appearance transition on a canvas bound to the screen's
 * context.
 */
#include "skin/effects/zel_window_appearance.h"

#include <algorithm>
#include <utility>

#include "platform/window/user.h"
#include "runtime/Controls.h"
#include "runtime/Graphics.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_transition.h"

namespace {

// The screen context, released when the scope ends; nullptr when there is none.
class ScreenDcScope {
public:
    // The context of the whole screen; it may be null, and every user checks dc() first.
    ScreenDcScope() : dc_(plat::getDc(nullptr)) {}
    ~ScreenDcScope() {
        if (dc_) plat::releaseDc(nullptr, dc_);
    }
    // Copying is deleted so the context is released exactly once.
    ScreenDcScope(const ScreenDcScope&) = delete;
    ScreenDcScope& operator=(const ScreenDcScope&) = delete;
    plat::Dc* dc() const { return dc_; }

private:
    plat::Dc* dc_;
};

// part is given in the bitmap's coordinates and is read from the same place offset by screenAt on
// the screen.
void ReadScreen(plat::Dc& screen, TZelBitmap& into, const plat::Rect& part, plat::Point screenAt) {
    if (part.empty()) return;
    plat::bitBlt(*into.DC(), part.left, part.top, part.width(), part.height(), &screen, screenAt.x + part.left,
                 screenAt.y + part.top);
}

// Dark grey at the given alpha.
zel::Pixel shadowPixel(int alpha) { return zel::Pixel(alpha) << 24 | 0x3F3F3F; }

enum class OuterCorner { TopRight, BottomLeft, BottomRight };

// Four nested fills, each one pixel in from the band's outer sides and darker than the last, with
// the outer corner of each but the innermost a step lighter, so that the shadow fades out and
// rounds off at its ends.
void shadowRings(TZelBitmap& image, plat::Rect band, OuterCorner corner) {
    static constexpr struct {
        int fill, corner;
    } kRings[] = {{8, 8}, {58, 8}, {108, 58}, {128, -1}};
    bool first = true;
    for (const auto& ring : kRings) {
        if (!first) {
            if (corner != OuterCorner::BottomLeft) --band.right;
            if (corner == OuterCorner::TopRight) ++band.top;
            if (corner == OuterCorner::BottomLeft) ++band.left;
            if (corner != OuterCorner::TopRight) --band.bottom;
        }
        first = false;
        // A band narrower than four pixels runs out of room, and the remaining rings are skipped.
        if (band.empty()) return;
        image.FillRect(band, shadowPixel(ring.fill));
        if (ring.corner < 0) continue;
        const int x = corner == OuterCorner::BottomLeft ? band.left : band.right - 1;
        const int y = corner == OuterCorner::TopRight ? band.top : band.bottom - 1;
        image.SetPixel(x, y, shadowPixel(ring.corner));
    }
}

}  // namespace

TZelBackgroundSnapshot::TZelBackgroundSnapshot() : pixels_(std::make_unique<TZelBitmap>()) {}
TZelBackgroundSnapshot::~TZelBackgroundSnapshot() = default;

void TZelBackgroundSnapshot::Capture(const plat::Rect& r) {
    // The same rectangle or an empty one keeps the current pixels.
    if (r == rect_ || r.empty()) return;
    auto fresh = std::make_unique<TZelBitmap>();
    fresh->SetSize(r.width(), r.height());
    // Only old pixels that exist can be reused; otherwise the whole rectangle is read.
    const plat::Rect kept = rect_.empty() || pixels_->Empty() ? plat::Rect{} : r.intersect(rect_);
    ScreenDcScope screen;
    // Without the screen the old pixels stay, though the rectangle is taken as new.
    if (!screen.dc()) {
        rect_ = r;
        return;
    }
    const plat::Point at{r.left, r.top};
    if (kept.empty()) {
        ReadScreen(*screen.dc(), *fresh, {0, 0, r.width(), r.height()}, at);
    } else {
        const plat::Rect in = kept.offset(-r.left, -r.top);
        // These are the strips of the new rectangle left of, above, right of and below the
        // overlap. Any that are empty are skipped by ReadScreen. For example, an old rectangle
        // 100..300 and a new one 120..320 across give an overlap at 0..180 in the new bitmap, so
        // only columns 180..200 are read.
        ReadScreen(*screen.dc(), *fresh, {0, 0, in.left, r.height()}, at);
        ReadScreen(*screen.dc(), *fresh, {0, 0, r.width(), in.top}, at);
        ReadScreen(*screen.dc(), *fresh, {in.right, 0, r.width(), r.height()}, at);
        ReadScreen(*screen.dc(), *fresh, {0, in.bottom, r.width(), r.height()}, at);
        // The overlap is copied from the old bitmap, at its offset from the old rectangle's
        // corner.
        pixels_->DrawTo(*fresh, in.left, in.top, kept.offset(-rect_.left, -rect_.top));
    }
    pixels_ = std::move(fresh);
    rect_ = r;
}

void TZelBackgroundSnapshot::CopyTo(TZelBitmap& into) const {
    // Before the first capture, into is left as it was.
    if (pixels_->Empty()) return;
    into.SetSize(pixels_->Width(), pixels_->Height());
    // If SetSize could not give pixels, nothing is copied.
    if (into.Empty()) return;
    std::copy_n(pixels_->Bits(), std::size_t(pixels_->Width()) * std::size_t(pixels_->Height()), into.Bits());
}

void ZelBlendOver(TZelBitmap& image, const plat::Rect& area, int opacity, const TZelBitmap& behind,
                  plat::Point behindAt) {
    const plat::Rect inImage = area.intersect({0, 0, image.Width(), image.Height()});
    // The area is clipped both to the image and to the part that behind covers once shifted by
    // behindAt.
    const plat::Rect r =
        inImage.offset(behindAt.x, behindAt.y).intersect({0, 0, behind.Width(), behind.Height()}).offset(-behindAt.x, -behindAt.y);
    if (r.empty() || image.Empty() || behind.Empty()) return;
    // The plain rule, whatever blend the processor would get elsewhere: a translucent window
    // shows exactly (window * opacity + behind * (255 - opacity)) >> 8 per channel.
    const zel::Pixel alpha = zel::Pixel(std::clamp(opacity, 0, 255)) << 24;
    for (int y = r.top; y < r.bottom; ++y) {
        zel::Pixel* out = image.PixelPtr(r.left, y);
        // behind is addressed in its own coordinates: the image point (x, y) lies over behind's (x
        // + behindAt.x, y + behindAt.y).
        const zel::Pixel* under = behind.ScanLine(y + behindAt.y) + r.left + behindAt.x;
        for (int x = 0; x < r.width(); ++x) out[x] = zel::kPlainBlend.pixel((out[x] & 0x00FFFFFF) | alpha, under[x]);
    }
}

void ZelDrawShadow(TZelBitmap& image, const plat::Rect& client, int size, const TZelBitmap& behind) {
    const int width = image.Width(), height = image.Height(), frameWidth = width - size;
    const plat::Rect& c = client;
    // Plain writes: the shadow's alpha is blended over what is behind only at the end of each part.
    const bool blends = std::exchange(image.AlphaBlend, false);
    // The key-coloured square above the right band is the transparent outer corner beside the
    // frame's top-right.
    image.FillRect({c.right, 0, width, size}, zel::kKeyColor);
    shadowRings(image, {c.right, size, width, c.bottom}, OuterCorner::TopRight);
    image.DrawBehind(behind, c.right, 0, {c.right, 0, width, height});
    // The square left of the bottom band is the same kind of transparent corner, beside the
    // frame's bottom-left.
    image.FillRect({0, c.bottom, size, height}, zel::kKeyColor);
    shadowRings(image, {size, c.bottom, frameWidth, height}, OuterCorner::BottomLeft);
    image.DrawBehind(behind, 0, c.bottom, {0, c.bottom, c.right, height});
    // The corner square's rings shrink toward the bottom-right, rounding off the shadow where the
    // two bands meet.
    shadowRings(image, {c.right, c.bottom, width, height}, OuterCorner::BottomRight);
    image.DrawBehind(behind, c.right, c.bottom, {c.right, c.bottom, width, height});
    image.AlphaBlend = blends;
}

void ZelPaintControlInto(TWinControl& control, TZelBitmap& image, plat::Point at) {
    ZelPaintThroughPlainDc(image, at, {0, 0, control.ClientWidth(), control.ClientHeight()},
                           [&control](plat::Dc& dc) { control.PaintTo(dc); });
}

void ZelPaintThroughPlainDc(TZelBitmap& image, plat::Point at, const plat::Rect& area,
                            const std::function<void(plat::Dc&)>& paint) {
    // Only the part of the area that lands inside the image is copied; the rest of the painting is
    // dropped.
    const plat::Rect r = plat::Rect::fromSize(at.x, at.y, area.width(), area.height())
                             .intersect({0, 0, image.Width(), image.Height()});
    if (r.empty() || image.Empty()) return;
    plat::Bitmap pixels(area.width(), area.height());
    plat::Dc dc;
    dc.selectBitmap(&pixels);
    // The shifted origin puts the painting's point (area.left, area.top) at pixel (0, 0) of the
    // bitmap.
    dc.setOrigin({-area.left, -area.top});
    paint(dc);
    // The bitmap is deselected before its surface is read.
    dc.selectBitmap(nullptr);
    for (int y = r.top; y < r.bottom; ++y)
        std::copy_n(pixels.surface().row(y - at.y) + (r.left - at.x), r.width(), image.PixelPtr(r.left, y));
}

plat::Region ZelShapeWithShadow(plat::Region frameShape, int size) {
    plat::Region band = frameShape;
    // The copy is moved right and down by the shadow's size; the union is the frame plus the
    // shadow.
    band.offset(size, size);
    frameShape |= band;
    return frameShape;
}

void ZelFinishShowImage(TZelBitmap& image, const std::optional<plat::Region>& shape) {
    image.SetAlpha(255);
    image.SetTransparentColor(zel::kKeyColor);
    if (!shape) return;
    // Whatever lies in the image's rectangle but outside the shape becomes key colour.
    plat::Region outside(plat::Rect{0, 0, image.Width(), image.Height()});
    outside -= *shape;
    for (const plat::Rect& r : outside.rects()) image.FillRect(r, zel::kKeyColor);
}

void ZelPlayOnScreen(TZelBitmap& start, TZelBitmap& image, plat::Point at, TZelAnimationRec& animation,
                     TZelInputWhilePlaying input) {
    ScreenDcScope screen;
    // Without a screen context nothing plays, and the caller returns at once.
    if (!screen.dc()) return;
    TCanvas canvas;
    // The binding points the canvas at the screen for as long as the transition runs; both calls
    // return only after the last frame.
    TCanvasBinding binding(canvas, *screen.dc());
    if (input == TZelInputWhilePlaying::Hold)
        RunTransitionHoldingInput(&canvas, at.x, at.y, &start, &image, &animation);
    else
        RunTransition(&canvas, at.x, at.y, &start, &image, &animation);
}
