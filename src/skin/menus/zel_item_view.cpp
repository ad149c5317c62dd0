/*
 * Lays out, hit-tests, paints and steps through the children of one menu level's root item. Layout
 * measures each child with the theme's font into sizes_. Place then turns those sizes into item
 * rectangles: a row for a bar, or a column for a popup where every item is as wide as the widest.
 * ItemAt, Paint and the repaint calls all work from the rectangles stored on the items. Changing
 * the current item repaints only the old and new items, unless FollowCurrent scrolled the level
 * and repainted it whole. The bar subclass invalidates its whole control instead of single
 * rectangles.
 */
#include "skin/menus/zel_item_view.h"

#include <algorithm>

#include "platform/os/codepage.h"
#include "runtime/Controls.h"
#include "skin/controls/zel_control_text.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_menu_paint.h"

// The view has no component owner; links to the levels above and below are set later through
// SetParentView and SetChildView.
TZelItemView::TZelItemView(TZelItem& root, TWinControl& control, bool horizontal)
    : TComponent(nullptr), root_(&root), control_(&control), horizontal_(horizontal) {}

// The scroll timer from SetScrollState is killed, and the neighbours' links back to this view are
// cleared, so neither is left pointing at a destroyed level.
TZelItemView::~TZelItemView() {
    if (scrollTimer_) plat::killTimer(nullptr, scrollTimer_);
    if (parent_ && parent_->child_ == this) parent_->child_ = nullptr;
    if (child_ && child_->parent_ == this) child_->parent_ = nullptr;
}

TZelItemView& TZelItemView::TopView() {
    TZelItemView* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void TZelItemView::SetTheme(const AnsiString& object, const TZelCustomThemeLink* link) {
    themeObject_ = object;
    themeLink_ = link;
}

TZelMenuLook TZelItemView::Look() const { return ZelMenuLook(MenuKind(), themeLink_, themeObject_); }

// A hidden item gets an empty size, so sizes_ stays indexed like the root's children. Scrolling is
// on only for a popup whose scroll count is positive and below its number of visible items: a
// count of 5 with 12 visible items scrolls, but a count of 5 with 4 visible items does not.
void TZelItemView::Layout(TCanvas& canvas, plat::Point origin) {
    const TZelMenuLook look = Look();
    ZelSelectMenuFont(canvas, look, zelmenu::Normal);
    sizes_.clear();
    widest_ = 0;
    for (int i = 0; i < root_->Count(); ++i) {
        const TZelItem& item = *root_->Items(i);
        sizes_.push_back(item.Visible() ? ZelMeasureMenuItem(canvas, item, look) : plat::Size{});
        widest_ = std::max(widest_, sizes_.back().cx);
    }
    origin_ = origin;
    const int visible = int(VisibleIndexes().size());
    scrolls_ = !horizontal_ && scrollCount_ > 0 && scrollCount_ < visible;
    Place();
}

// Place reads sizes_, so it must run after Layout; a child beyond sizes_, added since the last
// layout, is treated as hidden. place counts visible items only, so the shown window from first to
// first+scrollCount_ skips hidden ones.
void TZelItemView::Place() {
    const std::vector<int> visible = VisibleIndexes();
    const int first = scrolls_ ? FirstShown(visible) : 0;
    plat::Point at = origin_;
    if (scrolls_) at.y += kZelMenuScrollButton;
    content_ = {};
    int place = 0;  // among the visible items
    for (int i = 0; i < root_->Count(); ++i) {
        TZelItem& item = *root_->Items(i);
        const bool visibleItem = item.Visible() && std::size_t(i) < sizes_.size();
        const bool shown = visibleItem && (!scrolls_ || (place >= first && place < first + scrollCount_));
        if (visibleItem) ++place;
        // An item that is not shown gets an empty rectangle, so hit tests and painting pass over
        // it.
        if (!shown) {
            item.SetItemRect({});
            continue;
        }
        const plat::Size size = sizes_[std::size_t(i)];
        // In a row, the content height is the tallest item; in a column, every item is stretched
        // to widest_.
        if (horizontal_) {
            item.SetItemRect(plat::Rect::fromSize(at.x, at.y, size.cx, size.cy));
            at.x += size.cx;
            content_ = {at.x - origin_.x, std::max(content_.cy, size.cy)};
        } else {
            item.SetItemRect(plat::Rect::fromSize(at.x, at.y, widest_, size.cy));
            at.y += size.cy;
            content_ = {widest_, at.y - origin_.y};
        }
    }
    // A scrolled level keeps one height while it scrolls, that of its tallest run of items.
    if (scrolls_) content_ = {widest_, 2 * kZelMenuScrollButton + TallestRun(scrollCount_)};
}

// Items are checked in order and the first visible one whose rectangle holds the point wins.
TZelItem* TZelItemView::ItemAt(plat::Point client) const {
    for (int i = 0; i < root_->Count(); ++i) {
        TZelItem* item = root_->Items(i);
        if (item->Visible() && item->ItemRect().contains(client)) return item;
    }
    return nullptr;
}

// Item rectangles are in the control's client coordinates; they are shifted by the client origin's
// screen position.
plat::Rect TZelItemView::ScreenRect(const TZelItem& item) const {
    const plat::Point origin = control_->ClientToScreen({0, 0});
    return item.ItemRect().offset(origin.x, origin.y);
}

plat::Rect TZelItemView::ControlScreenRect() const {
    const plat::Point origin = control_->ClientToScreen({0, 0});
    return plat::Rect::fromSize(origin.x, origin.y, control_->ClientWidth(), control_->ClientHeight());
}

void TZelItemView::RepaintAll() {
    if (control_->HandleAllocated()) plat::invalidateRect(control_->WindowHandle(), nullptr, false);
}

void TZelItemView::RepaintItem(TZelItem* item) {
    if (!item || !control_->HandleAllocated()) return;
    const plat::Rect r = item->ItemRect();
    plat::invalidateRect(control_->WindowHandle(), &r, false);
}

// Disabled wins over current. The current item is drawn as Selected while the level tracks and as
// Hot otherwise.
std::uint8_t TZelItemView::ItemState(const TZelItem& item) const {
    if (!item.Enabled()) return zelmenu::Disabled;
    if (&item != current_) return zelmenu::Normal;
    return tracking_ ? zelmenu::Selected : zelmenu::Hot;
}

// more is indexed by a bool: more[0] says items lie above the shown window and more[1] says items
// lie below it. Example: with 10 visible items, a count of 4 and first at 6, more is {true,
// false}, so the Down button is drawn disabled.
void TZelItemView::Paint(TCanvas& canvas, const plat::Rect& area) {
    const TZelMenuLook look = Look();
    for (int i = 0; i < root_->Count(); ++i) {
        const TZelItem& item = *root_->Items(i);
        if (!item.Visible() || item.ItemRect().intersect(area).empty()) continue;
        ZelPaintMenuItem(canvas, item, look, ItemState(item));
    }
    if (!scrolls_) return;
    const std::vector<int> visible = VisibleIndexes();
    const int first = FirstShown(visible);
    const bool more[] = {first > 0, first + scrollCount_ < int(visible.size())};
    for (const TZelMenuScroll way : {TZelMenuScroll::Up, TZelMenuScroll::Down}) {
        const bool down = way == TZelMenuScroll::Down;
        const std::uint8_t state = !more[down]             ? zelmenu::Disabled
                                   : scrollState_ == way ? zelmenu::Hot
                                                         : zelmenu::Normal;
        ZelPaintMenuScrollButton(canvas, look, ScrollButtonRect(way), down ? zelmenu::ScrollDown : zelmenu::ScrollUp,
                                 state);
    }
}

// The old item's rectangle is repainted before current_ changes. When FollowCurrent scrolls, it
// has already repainted the whole level, so the new item is not repainted again.
void TZelItemView::SetCurrent(TZelItem* item) {
    if (item == current_) return;
    RepaintItem(current_);
    current_ = item;
    if (!FollowCurrent()) RepaintItem(current_);
}

// With a null from, or a from that is not a child (IndexOf gives -1), the search starts at the
// first item going forward or the last going backward. Otherwise it steps modulo count: with 5
// items, start 4 forward gives index 0, and start 0 backward gives (0-1+5)%5 = 4. Each child is
// visited once, from itself last. Disabled items can be returned.
TZelItem* TZelItemView::Step(TZelItem* from, bool forward) const {
    const int count = root_->Count();
    if (count == 0) return nullptr;
    const int start = from ? root_->IndexOf(from) : -1;
    for (int n = 1; n <= count; ++n) {
        int i = start < 0 ? (forward ? n - 1 : count - n) : (start + (forward ? n : -n) + count) % count;
        TZelItem* item = root_->Items(i);
        if (item->Visible() && !item->IsSeparator()) return item;
    }
    return nullptr;
}

// The caption is converted to code page 1251 before ZelIsAccel compares ch against it.
TZelItem* TZelItemView::AccelItem(char ch) const {
    for (int i = 0; i < root_->Count(); ++i) {
        TZelItem* item = root_->Items(i);
        if (item->Visible() && ZelIsAccel(ch, plat::utf16ToCp1251(item->Caption()))) return item;
    }
    return nullptr;
}

// The bar repaints its whole control for any change, rather than just the item's rectangle.
void TZelMenuBarView::RepaintAll() { Control().Invalidate(); }

void TZelMenuBarView::RepaintItem(TZelItem* item) {
    if (item) Control().Invalidate();
}
