/*
 * Runs the windowing layer without a display. It keeps one screen surface and a mirror per window:
 * its screen rect, shown flag, popup flag, shape, icon size and a pointer to the last presented
 * back buffer. Creating, showing, hiding, moving, reshaping, restacking or presenting a window
 * recomposes the affected part of the screen. Time is virtual: waitInput hands control to an
 * optional driver callback or jumps to the deadline, and idle ticks one millisecond. Each clock
 * advance can save periodic PNG frames of the screen.
 */
#include "headless_backend.h"
#include <algorithm>
#include <cstdio>
#include "platform/draw/png.h"
#include "platform/window/user.h"

namespace plat {

// The screen is at least 1x1 and starts out filled with the desktop colour.
HeadlessBackend::HeadlessBackend(Size screen) : screen_(std::max(1, screen.cx), std::max(1, screen.cy)), screenTarget_(screen_) {
    std::fill_n(screen_.data(), std::size_t(screen_.width()) * std::size_t(screen_.height()), kDesktop);
}

void HeadlessBackend::setDriver(Driver driver) {
    driver_ = std::move(driver);
    // A new driver clears finished_, so waitInput consults it again.
    finished_ = false;
}

// The screen at a moment is what everything due by then drew: the frames up to the new time
// show the screen as it stands before the clock moves on.
void HeadlessBackend::advanceClockTo(std::uint64_t ms) {
    // Frames fall at each period strictly before ms and are named by their offset from the start.
    // Period 40 from 1000, advanced to 1100, saves -00000, -00040 and -00080. A failed save sets
    // filmFailed_, filming continues, and period 0 films nothing.
    for (; film_.period && film_.next < ms; film_.next += film_.period) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "-%05llu.png", static_cast<unsigned long long>(film_.next - film_.start));
        if (!saveScreenshot(film_.prefix + suffix)) filmFailed_ = true;
    }
    // The clock never runs backwards.
    now_ = std::max(now_, ms);
}

void HeadlessBackend::filmScreen(std::uint32_t periodMs, std::string prefix) {
    // The first frame is due at the current time and is saved on the next advance past it.
    film_ = {periodMs, std::move(prefix), now_, now_};
    filmFailed_ = false;
}

bool HeadlessBackend::saveScreenshot(const std::string& path) const { return writePng(path, screen_); }

std::vector<HeadlessBackend::ComposedWindow> HeadlessBackend::windows() const {
    std::vector<ComposedWindow> out;
    // Kept in topLevelWindows order; windows without a mirror are skipped.
    for (HWnd h : topLevelWindows()) {
        auto it = mirrors_.find(h);
        if (it != mirrors_.end()) out.push_back({h, it->second.rect, it->second.shown, it->second.popup});
    }
    return out;
}

Size HeadlessBackend::windowIconSize(HWnd hwnd) const {
    auto it = mirrors_.find(hwnd);
    return it == mirrors_.end() ? Size{} : it->second.icon;
}

void HeadlessBackend::windowIconChanged(HWnd hwnd, const Surface& icon) {
    if (auto it = mirrors_.find(hwnd); it != mirrors_.end()) it->second.icon = {icon.width(), icon.height()};
}

void HeadlessBackend::windowCreated(HWnd hwnd, const Rect& screenRect, bool popup) {
    // A new mirror is hidden and has no pixels, so nothing shows until it is shown and presented;
    // reusing a handle replaces its mirror.
    Mirror m;
    m.rect = screenRect;
    m.popup = popup;
    mirrors_[hwnd] = m;
}

void HeadlessBackend::windowDestroyed(HWnd hwnd) {
    auto it = mirrors_.find(hwnd);
    if (it == mirrors_.end()) return;
    // Copied before erasing, so compose repaints the desktop and the remaining windows without it.
    const Mirror old = it->second;
    mirrors_.erase(it);
    if (old.shown) compose(old.rect, nullptr, true);
}

void HeadlessBackend::windowShown(HWnd hwnd, bool shown) {
    auto it = mirrors_.find(hwnd);
    if (it == mirrors_.end() || it->second.shown == shown) return;
    it->second.shown = shown;
    // Showing draws from this window upward; hiding clears to the desktop and redraws every window
    // there.
    if (shown) {
        compose(it->second.rect, hwnd, false);
    } else {
        compose(it->second.rect, nullptr, true);
    }
}

void HeadlessBackend::windowMoved(HWnd hwnd, const Rect& screenRect) {
    auto it = mirrors_.find(hwnd);
    if (it == mirrors_.end()) return;
    const Rect old = it->second.rect;
    it->second.rect = screenRect;
    // A hidden window only records its new rect.
    if (!it->second.shown) return;
    compose(old, nullptr, true);
    compose(screenRect, hwnd, false);
}

// Redraws the whole screen bottom-up without clearing it first.
void HeadlessBackend::windowRestacked() { compose(screen_.bounds(), nullptr, false); }

void HeadlessBackend::windowShapeChanged(HWnd hwnd, const std::optional<Region>& windowCoords) {
    auto it = mirrors_.find(hwnd);
    if (it == mirrors_.end()) return;
    it->second.shape = windowCoords;
    // Recomposes with the desktop, since the new shape may uncover pixels.
    if (it->second.shown) compose(it->second.rect, nullptr, true);
}

void HeadlessBackend::present(HWnd hwnd, const Surface& backBuffer, const Rect& windowRect) {
    auto it = mirrors_.find(hwnd);
    if (it == mirrors_.end()) return;
    // Only a pointer is kept, so the buffer must outlive the mirror or the next present.
    // windowRect is moved to the screen and drawn from hwnd upward, keeping windows above on top.
    it->second.pixels = &backBuffer;
    if (it->second.shown) compose(windowRect.offset(it->second.rect.left, it->second.rect.top), hwnd, false);
}

bool HeadlessBackend::waitInput(std::optional<std::uint64_t> deadlineMs) {
    if (driver_ && !finished_) {
        // Once the driver returns false, every later call returns false too. Without a driver, no
        // deadline also returns false.
        finished_ = !driver_(deadlineMs);
        return !finished_;
    }
    if (finished_ || !deadlineMs) return false;
    advanceClockTo(*deadlineMs);
    return true;
}

// Each empty look at the queue costs a millisecond of virtual time: a loop that only peeks ends
// once its queue is empty, and one that spins until a timer fires gets there.
void HeadlessBackend::idle(std::optional<std::uint64_t> deadlineMs) {
    // now 100: deadline 500 gives 101, deadline 50 keeps 100, and no deadline gives 101.
    const std::uint64_t next = now_ + 1;
    advanceClockTo(deadlineMs ? std::min(next, std::max(now_, *deadlineMs)) : next);
}

std::vector<HWnd> HeadlessBackend::stackingBottomUp() const {
    std::vector<HWnd> order = topLevelWindows();
    // Reversing topLevelWindows' order paints the bottom window first.
    std::reverse(order.begin(), order.end());
    std::erase_if(order, [this](HWnd h) { return !mirrors_.count(h); });
    return order;
}

// Windows are drawn over what the screen shows; the desktop colour is put back only where a
// window went away, so that drawing on the screen stays until a window covers it again.
void HeadlessBackend::compose(const Rect& area, HWnd from, bool desktop) {
    const Rect clipped = area.intersect(screen_.bounds());
    if (clipped.empty()) return;
    if (desktop)
        for (int y = clipped.top; y < clipped.bottom; ++y)
            std::fill(screen_.row(y) + clipped.left, screen_.row(y) + clipped.right, kDesktop);
    // A null from redraws every window. Otherwise painting starts at from, and nothing is drawn if
    // from is not stacked.
    bool started = from == nullptr;
    for (HWnd h : stackingBottomUp()) {
        started = started || h == from;
        if (started) drawWindow(mirrors_.at(h), clipped);
    }
}

void HeadlessBackend::drawWindow(const Mirror& m, const Rect& area) {
    if (!m.shown || !m.pixels) return;
    const Surface& src = *m.pixels;
    // The area is cut to the window, moved to window coordinates, cut to the back buffer and then
    // to the shape, and copied back with the same offsets.
    Region visible(area.intersect(m.rect).offset(-m.rect.left, -m.rect.top).intersect(src.bounds()));
    if (m.shape) visible &= *m.shape;
    for (const Rect& r : visible.rects())
        for (int y = r.top; y < r.bottom; ++y)
            std::copy(src.row(y) + r.left, src.row(y) + r.right, screen_.row(y + m.rect.top) + r.left + m.rect.left);
}

}  // namespace plat
