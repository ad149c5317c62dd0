// Device contexts: what they draw into, origin, clipping, saved states and selected objects.
#include "platform/draw/gdi.h"

#include <utility>

#include "platform/draw/raster.h"
#include "platform/os/system_colors.h"

namespace plat {

// Everything save() snapshots and restore() puts back. The target, the visible region and the
// selected bitmap are not part of it, so a restore keeps the current surface and window area.
struct Dc::State {
    Point origin;
    std::optional<Region> userClip;
    std::shared_ptr<Font> font;
    Pen pen;
    Brush brush;
    ColorRef textColor, bkColor;
    BkMode bkMode;
    Point penPos;
};

// System colour codes are looked up to their RGB value at each call; other values are converted as
// they are.
Pixel resolvePixel(ColorRef c) {
    return pixelFromColor(isSystemColor(c) ? colorToRgb(c) : c);
}

namespace {
// Contexts are made on every paint; the default font is looked up once.
const std::shared_ptr<Font>& defaultFont() {
    static const std::shared_ptr<Font> font = createFont(LogFont{});
    return font;
}
}  // namespace

// A memory context starts without a bitmap, so surface() gives null until selectBitmap supplies
// one.
Dc::Dc() : memory_(true), font_(defaultFont()) {}

Dc::Dc(DcTarget* target, Point origin, const Region& visible) : target_(target), font_(defaultFont()) {
    setOrigin(origin);
    setVisible(visible);
}

Dc::~Dc() = default;

// Only memory contexts take bitmaps; a window context returns null and keeps its target. The whole
// selected bitmap becomes visible, or nothing when the bitmap is null, and the user clip still
// narrows it.
Bitmap* Dc::selectBitmap(Bitmap* bmp) {
    if (!memory_) return nullptr;
    Bitmap* previous = bitmap_;
    bitmap_ = bmp;
    visible_ = bmp ? Region(bmp->surface().bounds()) : Region();
    updateClip();
    return previous;
}

Surface* Dc::surface() const {
    if (memory_) return bitmap_ ? &bitmap_->surface() : nullptr;
    return target_ ? &target_->surface() : nullptr;
}

// Crops the device-coordinate region to the target surface's bounds; without a target nothing is
// visible.
void Dc::setVisible(const Region& visible) {
    visible_ = target_ ? Region::combine(visible, Region(target_->surface().bounds()), RegionOp::And) : Region();
    updateClip();
}

// Shifts the current origin and every saved origin and user clip by the same amount, so a later
// restore() lands in the moved coordinates too. For example, origin (10,5) with shift (-3,2)
// becomes (7,7), clamped through a 64-bit sum.
void Dc::relocate(DcTarget* target, Point shift, const Region& visible) {
    const auto move = [shift](Point& origin, std::optional<Region>& userClip) {
        origin = {raster::clamped(std::int64_t(origin.x) + shift.x), raster::clamped(std::int64_t(origin.y) + shift.y)};
        if (userClip) userClip->offset(shift.x, shift.y);
    };
    move(origin_, userClip_);
    for (State& s : saved_) move(s.origin, s.userClip);
    target_ = target;
    setVisible(visible);
}

// Recomputed after any change to the user clip or the visible region; every drawing check reads
// clip_.
void Dc::updateClip() {
    clip_ = userClip_ ? Region::combine(*userClip_, visible_, RegionOp::And) : visible_;
}

void Dc::setOrigin(Point p) { origin_ = {raster::clamped(p.x), raster::clamped(p.y)}; }

Point Dc::toDevice(Point logical) const {
    return {raster::clamped(std::int64_t(logical.x) + origin_.x), raster::clamped(std::int64_t(logical.y) + origin_.y)};
}

Rect Dc::toDevice(const Rect& logical) const {
    return raster::clampedRect(std::int64_t(logical.left) + origin_.x, std::int64_t(logical.top) + origin_.y,
                               std::int64_t(logical.right) + origin_.x, std::int64_t(logical.bottom) + origin_.y);
}

// The user clip is offset by the origin at the time of the call, so a later setOrigin does not
// move it.
void Dc::setClip(const Region* logical) {
    if (!logical) {
        userClip_.reset();
    } else {
        Region device = *logical;
        device.offset(origin_.x, origin_.y);
        userClip_ = std::move(device);
    }
    updateClip();
}

// Starts from the effective clip rather than the user clip, so the visible region at this moment
// is folded into the new user clip.
void Dc::intersectClipRect(const Rect& logical) {
    userClip_ = Region::combine(clip_, Region(toDevice(logical)), RegionOp::And);
    updateClip();
}

void Dc::excludeClipRect(const Rect& logical) {
    userClip_ = Region::combine(clip_, Region(toDevice(logical)), RegionOp::Diff);
    updateClip();
}

Region Dc::clip() const {
    Region logical = clip_;
    logical.offset(-origin_.x, -origin_.y);
    return logical;
}

// An empty clip reports an all-zero rectangle instead of an offset empty one.
Rect Dc::clipBox() const {
    const Rect box = clip_.box();
    return box.empty() ? Rect{} : box.offset(-origin_.x, -origin_.y);
}

bool Dc::ptVisible(Point logical) const { return clip_.contains(toDevice(logical)); }

// Returns the new depth, counting from 1, which restore() accepts as a level.
int Dc::save() {
    saved_.push_back({origin_, userClip_, font_, pen_, brush_, textColor_, bkColor_, bkMode_, penPos_});
    return int(saved_.size());
}

// Restores the state saved at that level and drops it along with every later save. With 3 saves,
// level -1 gives target 3 and leaves 2 saves; level 1 empties the stack. Levels out of range do
// nothing.
void Dc::restore(int level) {
    // Negative levels count back from the latest save.
    const int target = level < 0 ? int(saved_.size()) + level + 1 : level;
    if (target < 1 || target > int(saved_.size())) return;
    State& s = saved_[std::size_t(target - 1)];
    origin_ = s.origin;
    // Moving out of the entry is enough, because the resize below removes it.
    userClip_ = std::move(s.userClip);
    font_ = std::move(s.font);
    pen_ = s.pen;
    brush_ = s.brush;
    textColor_ = s.textColor;
    bkColor_ = s.bkColor;
    bkMode_ = s.bkMode;
    penPos_ = s.penPos;
    saved_.resize(std::size_t(target - 1));
    updateClip();
}

// A null font leaves the current one selected; the previous font is returned either way.
std::shared_ptr<Font> Dc::selectFont(std::shared_ptr<Font> f) {
    std::shared_ptr<Font> previous = font_;
    if (f) font_ = std::move(f);
    return previous;
}

// Each setter returns the value it replaced.
Pen Dc::setPen(const Pen& p) { return std::exchange(pen_, p); }
Brush Dc::setBrush(const Brush& b) { return std::exchange(brush_, b); }
ColorRef Dc::setTextColor(ColorRef c) { return std::exchange(textColor_, c); }
ColorRef Dc::setBkColor(ColorRef c) { return std::exchange(bkColor_, c); }
BkMode Dc::setBkMode(BkMode m) { return std::exchange(bkMode_, m); }

// A context without a target, such as a memory context, reports nothing.
void Dc::damage(const Rect& deviceRect) {
    if (target_ && !deviceRect.empty()) target_->damaged(deviceRect);
}

// Lets the target bring the area up to date before its pixels are read.
void Dc::prepareRead(const Rect& deviceRect) const {
    if (target_ && !deviceRect.empty()) target_->prepareRead(deviceRect);
}

// Points outside the clip or the surface read as kNoColor.
ColorRef Dc::getPixel(Point p) const {
    const Point device = toDevice(p);
    Surface* s = surface();
    if (!s || !clip_.contains(device) || !s->bounds().contains(device)) return kNoColor;
    prepareRead(Rect::fromSize(device.x, device.y, 1, 1));
    return colorFromPixel(s->row(device.y)[device.x]);
}

// Writes straight into the surface, without a raster operation, and marks that single pixel
// damaged.
void Dc::setPixel(Point p, ColorRef c) {
    const Point device = toDevice(p);
    Surface* s = surface();
    if (!s || !clip_.contains(device) || !s->bounds().contains(device)) return;
    s->row(device.y)[device.x] = resolvePixel(c);
    damage(Rect::fromSize(device.x, device.y, 1, 1));
}

}  // namespace plat
