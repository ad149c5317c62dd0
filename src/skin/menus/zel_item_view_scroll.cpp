// The scrolled levels of TZelItemView: a popup level that shows only some of its items between two
// scroll buttons, from its root item's first visible index, keeping its current item in view.
#include <algorithm>

#include "runtime/Controls.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"

namespace {

// The time between scroll steps, in milliseconds, while the pointer holds a scroll button.
constexpr std::uint32_t kScrollInterval = 100;

}  // namespace

// The indexes come in ascending order, which lets FirstShown use lower_bound on them.
std::vector<int> TZelItemView::VisibleIndexes() const {
    std::vector<int> visible;
    for (int i = 0; i < root_->Count(); ++i)
        if (root_->Items(i)->Visible()) visible.push_back(i);
    return visible;
}

// The root keeps a child index; lower_bound turns it into the place of the first visible item at
// or after that index, so a stored index that is now hidden moves onto the next visible item. The
// clamp keeps a full window: with 10 visible items and a count of 4, the last allowed place is 6,
// so a stored place of 8 gives 6.
int TZelItemView::FirstShown(const std::vector<int>& visible) const {
    const auto from = std::lower_bound(visible.begin(), visible.end(), root_->FirstVisible());
    const int last = std::max(0, int(visible.size()) - scrollCount_);
    return std::clamp(int(from - visible.begin()), 0, last);
}

// Applies the same clamp as FirstShown. It stores the child index, not the place among visible
// items, on the root item.
void TZelItemView::SetFirstShown(const std::vector<int>& visible, int first) {
    if (visible.empty()) return;
    first = std::clamp(first, 0, std::max(0, int(visible.size()) - scrollCount_));
    root_->SetFirstVisible(visible[std::size_t(first)]);
}

// A sliding sum over the heights of the visible measured items. With heights 20, 20, 8, 20 and a
// count of 2, the runs are 20, 40, 28, 28, so the result is 40. With fewer items than count, the
// result is the sum of all of them.
int TZelItemView::TallestRun(int count) const {
    std::vector<int> heights;
    for (const int i : VisibleIndexes())
        if (std::size_t(i) < sizes_.size()) heights.push_back(sizes_[std::size_t(i)].cy);
    int tallest = 0, run = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        run += heights[i];
        if (i >= std::size_t(count)) run -= heights[i - std::size_t(count)];
        tallest = std::max(tallest, run);
    }
    return tallest;
}

// Only a popup taller than height is changed. The count starts at the current window, or at every
// visible item, and shrinks until two buttons plus the tallest run fit, but it never drops below
// 1, so a very small height can still overflow. If no item had to go, scrolling stays off.
void TZelItemView::FitHeight(int height) {
    if (horizontal_ || content_.cy <= height) return;
    const int visible = int(VisibleIndexes().size());
    int count = scrolls_ ? scrollCount_ : visible;
    while (count > 1 && 2 * kZelMenuScrollButton + TallestRun(count) > height) --count;
    scrollCount_ = count;
    scrolls_ = count < visible;
    Place();
}

// Up sits at the top of the content and Down at its bottom; both are as wide as the content.
plat::Rect TZelItemView::ScrollButtonRect(TZelMenuScroll which) const {
    if (!scrolls_ || which == TZelMenuScroll::None) return {};
    const int top = which == TZelMenuScroll::Up ? origin_.y : origin_.y + content_.cy - kZelMenuScrollButton;
    return plat::Rect::fromSize(origin_.x, top, content_.cx, kZelMenuScrollButton);
}

// A level that does not scroll is forced to None. The old timer is killed before a new thread
// timer (null window) starts. The buttons are repainted to show their hot state.
void TZelItemView::SetScrollState(TZelMenuScroll state) {
    if (!scrolls_) state = TZelMenuScroll::None;
    if (state == scrollState_) return;
    scrollState_ = state;
    if (scrollTimer_) plat::killTimer(nullptr, scrollTimer_);
    scrollTimer_ = state == TZelMenuScroll::None ? 0 : plat::setTimer(nullptr, 0, kScrollInterval);
    RepaintScrollButtons();
}

// If the clamp leaves first unchanged, the level is already at that end, so nothing is placed or
// repainted and false is returned.
bool TZelItemView::ScrollBy(TZelMenuScroll way) {
    if (!scrolls_ || way == TZelMenuScroll::None) return false;
    const std::vector<int> visible = VisibleIndexes();
    const int first = FirstShown(visible);
    SetFirstShown(visible, first + (way == TZelMenuScroll::Down ? 1 : -1));
    if (FirstShown(visible) == first) return false;
    Place();
    RepaintAll();
    return true;
}

// Scrolls as little as possible: a current item above the window becomes the first one shown, and
// one below becomes the last. Example: with a count of 4, first at 2 and the current item at place
// 8, first becomes 5, so places 5 to 8 show.
bool TZelItemView::FollowCurrent() {
    if (!scrolls_ || !current_) return false;
    const std::vector<int> visible = VisibleIndexes();
    const auto at = std::find(visible.begin(), visible.end(), root_->IndexOf(current_));
    if (at == visible.end()) return false;
    const int place = int(at - visible.begin()), first = FirstShown(visible);
    if (place >= first && place < first + scrollCount_) return false;
    SetFirstShown(visible, place < first ? place : place - scrollCount_ + 1);
    Place();
    RepaintAll();
    return true;
}

// Only non-empty rectangles are invalidated, and nothing at all happens before the window has a
// handle.
void TZelItemView::RepaintScrollButtons() {
    if (!control_->HandleAllocated()) return;
    for (const TZelMenuScroll way : {TZelMenuScroll::Up, TZelMenuScroll::Down}) {
        const plat::Rect r = ScrollButtonRect(way);
        if (!r.empty()) plat::invalidateRect(control_->WindowHandle(), &r, false);
    }
}
