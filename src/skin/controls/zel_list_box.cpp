/*
 * Implements a skinned, scrollable list box whose rows carry text, an object, a selected flag, a
 * check state and an enabled flag, all stored together in TZelListBoxStrings so edits and sorting
 * move them as a unit. Any change to those rows calls back into ItemsChanged, which resizes the
 * vertical scroll bar, re-tests the hot item under the pointer and repaints. Mouse, wheel and key
 * handlers move itemIndex_ through SetItemIndex, which clamps it, scrolls it into view and
 * rebuilds the selection from anchor_ and itemIndex_. Painting lays out the visible rows from the
 * bar's position (TopIndex), then draws each one through the theme's list box look if a theme
 * defines one, otherwise in system colours. A static registration at the end names the enums, the
 * strings class and the list's stored properties for descriptions.
 */
#include "skin/controls/zel_list_box.h"

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>

#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dump.h"

namespace {

// The column that holds an item's check box, left of the item.
constexpr int kCheckColumn = 15;
// The drawn box is centred in the 15-pixel column: (15 - 13) / 2 = 1 pixel in from the column's
// left.
constexpr int kCheckBoxSize = 13;
// Where the pointer is while it is not over the list: nothing lies there.
constexpr plat::Point kNowhere{INT_MIN / 2, INT_MIN / 2};

}  // namespace

// The rows with their flags, so that inserting, deleting and sorting carry each row's flags along.
class TZelListBoxStrings : public TStrings {
public:
    // A row built from text alone, as InsertRow does, starts unselected, unchecked, enabled and
    // with no object.
    struct Row {
        AnsiString text;
        TObject* object = nullptr;
        bool selected = false;
        TZelCheckState check = TZelCheckState::cbUnchecked;
        bool enabled = true;
    };

    explicit TZelListBoxStrings(TZelListBox& box) : box_(box) {}

    int Count() const override { return int(rows_.size()); }
    // Reading out of range gives an empty string rather than throwing, unlike Put, which goes
    // through At.
    AnsiString Get(int index) const override { return Valid(index) ? rows_[std::size_t(index)].text : AnsiString(); }
    TObject* GetObject(int index) const override { return Valid(index) ? rows_[std::size_t(index)].object : nullptr; }
    // Attaching an object does not call Changed, so it causes no relayout or repaint.
    void PutObject(int index, TObject* object) override { At(index).object = object; }
    void Put(int index, const AnsiString& s) override {
        At(index).text = s;
        Changed();
    }
    int Add(const AnsiString& s) override {
        // In a sorted list Add places the text at its collation position and returns that index.
        // Insert below keeps the caller's index even when sorted_ is set.
        const int index = box_.sorted_ ? SortedInsertIndex(rows_, s, TextOf) : Count();
        InsertRow(index, s);
        return index;
    }
    void Insert(int index, const AnsiString& s) override {
        if (index < 0 || index > Count()) throw EStringListError(ListIndexErrorText(index));
        InsertRow(index, s);
    }
    void Delete(int index) override {
        // Called only for its range check, so a bad index throws before erase is reached.
        At(index);
        rows_.erase(rows_.begin() + index);
        Changed();
    }
    void Clear() override {
        rows_.clear();
        Changed();
    }
    void Exchange(int index1, int index2) override {
        // Swaps whole rows, so both rows' flags travel with their text.
        std::swap(At(index1), At(index2));
        Changed();
    }
    void Sort() {
        SortByCollation(rows_, TextOf);
        Changed();
    }

    const Row* Find(int index) const { return Valid(index) ? &rows_[std::size_t(index)] : nullptr; }
    Row* Find(int index) { return Valid(index) ? &rows_[std::size_t(index)] : nullptr; }
    std::vector<Row>& Rows() { return rows_; }
    const std::vector<Row>& Rows() const { return rows_; }

protected:
    void SetUpdateState(bool updating) override {
        // Leaving an update reports once, subject to Changed's own UpdateCount check.
        if (!updating) Changed();
    }

private:
    static const AnsiString& TextOf(const Row& row) { return row.text; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    Row& At(int index) {
        if (!Valid(index)) throw EStringListError(ListIndexErrorText(index));
        return rows_[std::size_t(index)];
    }
    void InsertRow(int index, const AnsiString& s) {
        // Allocation failures and vector length limits both surface as the strings' own
        // out-of-resources error, with the insert-line message.
        try {
            rows_.insert(rows_.begin() + index, Row{s});
        } catch (const std::bad_alloc&) {
            throw EOutOfResources(InsertLineErrorText());
        } catch (const std::length_error&) {
            throw EOutOfResources(InsertLineErrorText());
        }
        Changed();
    }
    // A bulk update tells the list once, at its end.
    void Changed() {
        if (UpdateCount() == 0) box_.ItemsChanged();
    }

    TZelListBox& box_;
    std::vector<Row> rows_;
};

// The strings hold a reference back to this list and call ItemsChanged on each reported change.
TZelListBox::TZelListBox(TComponent* owner) : TZelControl(owner), items_(std::make_unique<TZelListBoxStrings>(*this)) {
    pointer_ = kNowhere;
    // The bar comes first: every change of bounds below lays it out.
    scrollBar_ = new TZelScrollBar(this);
    scrollBar_->SetName("ScrollBar");
    scrollBar_->SetOrientation(TZelScrollOrientation::sbVertical);
    scrollBar_->SetVisible(false);
    scrollBar_->SetAlign(TAlign::alRight);
    scrollBar_->SetParent(this);
    scrollBar_->OnScroll = scrollBar_->LastPageLimit();
    scrollBar_->OnChange = [this](TObject*) {
        RetestHot();
        Invalidate();
    };
    // Double buffering, window colour, a one-pixel single bevel and a tab stop are the defaults.
    // SetBounds runs here before a handle exists, so CutsHeight is false and the height is not
    // cut.
    SetPerformance(TZelPerformance::pfDoubleBuffer);
    SetColor(clWindow);
    SetBevelKind(TZelBevelKind::bkSingle);
    SetBevelWidth(1);
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
    UpdateScrollRange();
}

TZelListBox::~TZelListBox() {
    // The bar outlives the list's own parts: its owner frees it later.
    scrollBar_->OnScroll = nullptr;
    scrollBar_->OnChange = nullptr;
}

TStrings& TZelListBox::Items() { return *items_; }

int TZelListBox::Count() const { return items_->Count(); }

// An emptied list has no current item and no selection anchor, so later keys and clicks start
// afresh.
void TZelListBox::ItemsChanged() {
    if (Count() == 0) {
        itemIndex_ = -1;
        anchor_ = -1;
    }
    UpdateScrollRange();
    RetestHot();
    Invalidate();
}

void TZelListBox::LayoutChanged() {
    UpdateScrollRange();
    Invalidate();
}

void TZelListBox::DumpFields(DumpWriter& writer) const {
    writer.Number("count", Count());
    writer.Number("index", itemIndex_);
    writer.Items("items", items_->ToVector());
}

void TZelListBox::SetItemHeight(int height) {
    // Heights below one pixel are ignored, as is setting the same height, which would only force a
    // needless relayout.
    if (height < 1 || height == itemHeight_) return;
    itemHeight_ = height;
    LayoutChanged();
}

void TZelListBox::SetFlat(bool flat) {
    flat_ = flat;
    Invalidate();
}

void TZelListBox::SetAlwaysShowScrlBar(bool always) {
    alwaysShowScrlBar_ = always;
    LayoutChanged();
}

void TZelListBox::SetShowCheckBoxes(bool show) {
    showCheckBoxes_ = show;
    LayoutChanged();
}

void TZelListBox::SetMultiSelect(bool multi) {
    multiSelect_ = multi;
    // Turning multi-select off narrows the selection to the current item, provided an anchor
    // exists.
    RebuildSelection();
    Invalidate();
}

void TZelListBox::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    LayoutChanged();
}

void TZelListBox::SetSorted(bool sorted) {
    // Turning sorting off keeps the present order. Turning it on sorts once, and later Adds keep
    // that order.
    if (sorted == sorted_) return;
    sorted_ = sorted;
    if (sorted) items_->Sort();
}

void TZelListBox::SetListStyle(TZelListStyle style) {
    listStyle_ = style;
    LayoutChanged();
}

void TZelListBox::SetDefaultDrawing(bool draw) {
    defaultDrawing_ = draw;
    Invalidate();
}

void TZelListBox::EnabledChanged() {
    UpdateScrollRange();
    TZelControl::EnabledChanged();
}

void TZelListBox::SetThemeLink(TZelCustomThemeLink* link) {
    TZelControl::SetThemeLink(link);
    // The bar is a child control with its own theme link, so it must be told about the change
    // separately.
    scrollBar_->SetThemeLink(link);
}

bool TZelListBox::Selected(int index) const {
    const TZelListBoxStrings::Row* row = items_->Find(index);
    return row && row->selected;
}

void TZelListBox::SetSelected(int index, bool selected) {
    // Out-of-range indices are ignored silently, as in SetState and SetItemEnabled.
    if (TZelListBoxStrings::Row* row = items_->Find(index)) {
        row->selected = selected;
        Invalidate();
    }
}

TZelCheckState TZelListBox::State(int index) const {
    const TZelListBoxStrings::Row* row = items_->Find(index);
    return row ? row->check : TZelCheckState::cbUnchecked;
}

void TZelListBox::SetState(int index, TZelCheckState state) {
    if (TZelListBoxStrings::Row* row = items_->Find(index)) {
        row->check = state;
        Invalidate();
    }
}

bool TZelListBox::ItemEnabled(int index) const {
    const TZelListBoxStrings::Row* row = items_->Find(index);
    return row && row->enabled;
}

void TZelListBox::SetItemEnabled(int index, bool enabled) {
    if (TZelListBoxStrings::Row* row = items_->Find(index)) {
        row->enabled = enabled;
        Invalidate();
    }
}

int TZelListBox::SelCount() const {
    const auto& rows = items_->Rows();
    return int(std::count_if(rows.begin(), rows.end(), [](const TZelListBoxStrings::Row& row) { return row.selected; }));
}

int TZelListBox::ItemWidth() const {
    int width = ClientRect().width();
    // The bar's width is reserved when it is shown or when AlwaysShowScrlBar is set, so text does
    // not run under it.
    if (scrollBar_->Visible() || alwaysShowScrlBar_) width -= scrollBar_->Width();
    if (showCheckBoxes_) width -= kCheckColumn;
    return width;
}

int TZelListBox::ItemHeightOf(int index) const {
    int height = itemHeight_;
    // With word wrap the height is measured by drawing the text in calc-rect mode into a memory
    // DC, 2 pixels narrower than the item, and at least 1 wide.
    if (wordWrap_) {
        plat::Dc measure;
        measure.selectFont(Font().Handle());
        plat::Rect r{0, 0, std::max(1, ItemWidth() - 2), 0};
        height = measure.drawTextW(plat::cp1251ToUtf16(items_->Get(index)), r,
                                   plat::dt::CalcRect | plat::dt::WordBreak | plat::dt::NoPrefix);
    }
    // Measuring changes nothing of the list; the handler gets it as every sender, not const.
    if (OnMeasureItem) OnMeasureItem(const_cast<TZelListBox*>(this), index, height);
    // Every item takes at least a row of pixels, so that laying items out always moves on.
    return std::max(1, height);
}

std::vector<TZelListBox::VisibleItem> TZelListBox::VisibleItems() const {
    std::vector<VisibleItem> items;
    const plat::Rect client = ClientRect();
    const int left = client.left + (showCheckBoxes_ ? kCheckColumn : 0), width = ItemWidth();
    // Starts at TopIndex and stops at the first item whose top is at or past the client bottom, so
    // a partly shown last item is included.
    for (int i = std::max(0, TopIndex()), y = client.top; i < Count() && y < client.bottom; ++i) {
        const int height = ItemHeightOf(i);
        items.emplace_back(i, plat::Rect{left, y, left + width, y + height});
        y += height;
    }
    return items;
}

int TZelListBox::LastFullyVisible() const {
    // Stays at TopIndex - 1 when not even the top item fits wholly inside the client area.
    int last = TopIndex() - 1;
    const int bottom = ClientRect().bottom;
    for (const auto& [index, rect] : VisibleItems())
        if (rect.bottom <= bottom) last = index;
    return last;
}

int TZelListBox::ItemAtPos(plat::Point p) const {
    for (const auto& [index, rect] : VisibleItems())
        if (rect.contains(p)) return index;
    return -1;
}

plat::Rect TZelListBox::ItemRect(int index) const {
    for (const auto& [i, rect] : VisibleItems())
        if (i == index) return rect;
    // An item out of view gives an empty rect.
    return {};
}

int TZelListBox::CheckAtPos(plat::Point p) const {
    if (!showCheckBoxes_) return -1;
    for (const auto& [index, rect] : VisibleItems())
        if (plat::Rect{rect.left - kCheckColumn, rect.top, rect.left, rect.bottom}.contains(p)) return index;
    return -1;
}

void TZelListBox::UpdateScrollRange() {
    TZelScrollBar& bar = *scrollBar_;
    const int count = Count();
    bar.SetMin(0);
    // The bar's range is item indices. Its page is how many rows of the first item's height fit,
    // for example a 95-pixel client with 13-pixel rows gives 95 / 13 = 7.
    bar.SetMax(std::max(count - 1, 0));
    const int first = count > 0 ? ItemHeightOf(0) : 0;
    bar.SetPageSize(first > 0 ? std::max(0, ClientRect().height()) / first : 0);
    const bool scrolls = bar.PageSmallerThanRange();
    // The bar is disabled whenever everything fits, and whenever the list itself is disabled.
    bar.SetEnabled(scrolls && Enabled());
    bar.SetVisible(alwaysShowScrlBar_ || scrolls);
    // A list that shrank still ends its view on its last item.
    if (bar.Position() > bar.LastPagePosition()) SetTopIndex(bar.LastPagePosition());
}

// Positions past the last full page are pulled back to it, so the view never scrolls beyond the
// last item.
void TZelListBox::SetTopIndex(int index) { scrollBar_->SetPosition(std::min(index, scrollBar_->LastPagePosition())); }

// Scrolls until the item lies between the first visible and the last fully visible item; in a view
// too short for a whole item, the item comes to its top. Fixed-height rows get there in one move.
void TZelListBox::ScrollIntoView(int index) {
    if (index < 0) return;
    if (!wordWrap_ && !OnMeasureItem) {
        // Example with 13-pixel rows and a 95-pixel client: wholeRows = 7. Index 10 from top 0
        // sets the top to 10 - 7 + 1 = 4, showing rows 4 to 10.
        const int wholeRows = std::max(0, ClientRect().height()) / itemHeight_;
        if (index < TopIndex())
            SetTopIndex(index);
        else if (index >= TopIndex() + wholeRows)
            SetTopIndex(index - std::max(wholeRows, 1) + 1);
        return;
    }
    // With variable heights it moves one row per step, at most Count steps, re-checking after each
    // step against the measured layout.
    for (int step = 0; step < Count(); ++step) {
        const int top = TopIndex();
        if (index < top) {
            SetTopIndex(top - 1);
        } else if (index > top && index > LastFullyVisible()) {
            SetTopIndex(top + 1);
        } else {
            return;
        }
        if (TopIndex() == top) return;  // no page to scroll by
    }
}

void TZelListBox::WheelScroll(int amount) {
    const int lines = std::clamp(plat::wheelScrollLines(), 1, 120);
    // Lines per notch are clamped to 1..120 so the divisor is at least 1. With 3 lines, one notch
    // of +120 is 120 / (120 / 3) = 3 rows up.
    SetTopIndex(TopIndex() - amount / (120 / lines));
}

void TZelListBox::StartAutoScroll(bool down) {
    // A running timer in the same direction is left alone. A change of direction restarts it.
    if (autoScroll_.Running() && autoScrollDown_ == down) return;
    autoScrollDown_ = down;
    autoScroll_.Start();
}

void TZelListBox::AutoScrollStep() {
    scrollBar_->Scroll(autoScrollDown_ ? TZelScrollCode::scLineDown : TZelScrollCode::scLineUp);
    // The current item follows the scroll to the edge row, so a drag past the edge keeps extending
    // the selection.
    SetItemIndex(autoScrollDown_ ? LastFullyVisible() : TopIndex());
}

void TZelListBox::SetItemIndex(int index) {
    if (index == itemIndex_) {
        // Re-setting the same index still fixes a missing anchor and refreshes the selection, for
        // example after items were cleared and re-added.
        if (anchor_ < 0) anchor_ = index;
        RebuildSelection();
        Invalidate();
        return;
    }
    // Any index below -1 becomes 0, then anything past the end becomes Count - 1, which is -1 for
    // an empty list.
    if (index < -1) index = 0;
    index = std::min(index, Count() - 1);
    itemIndex_ = index;
    ScrollIntoView(index);
    RebuildSelection();
    UpdateScrollRange();
    Invalidate();
}

void TZelListBox::RebuildSelection() {
    // Without an anchor the stored selected flags are left as they are, including any set through
    // SetSelected.
    if (anchor_ < 0) return;
    auto& rows = items_->Rows();
    for (TZelListBoxStrings::Row& row : rows) row.selected = false;
    if (!multiSelect_) {
        SetSelected(itemIndex_, true);
        return;
    }
    // Multi-select selects the closed range between anchor and current item. Anchor 2 and current
    // 5 select rows 2, 3, 4 and 5, in either order of the two.
    const int from = std::max(0, std::min(anchor_, itemIndex_));
    const int to = std::min(Count() - 1, std::max(anchor_, itemIndex_));
    for (int i = from; i <= to; ++i) rows[std::size_t(i)].selected = true;
}

void TZelListBox::ToggleCheck(int index) {
    const TZelCheckState state = State(index);
    // Unchecked goes to checked. Checked goes to grayed only with AllowGrayed, otherwise to
    // unchecked. Grayed always returns to unchecked.
    SetState(index, state == TZelCheckState::cbUnchecked
                        ? TZelCheckState::cbChecked
                        : state == TZelCheckState::cbChecked && allowGrayed_ ? TZelCheckState::cbGrayed
                                                                              : TZelCheckState::cbUnchecked);
    if (OnClickCheck) OnClickCheck(this);
}

bool TZelListBox::RetestHot() {
    const int item = ItemAtPos(pointer_), check = CheckAtPos(pointer_);
    // Reports whether either hot index moved, so MouseMove repaints only when the highlight
    // actually changes.
    const bool changed = item != hotItem_ || check != hotCheck_;
    hotItem_ = item;
    hotCheck_ = check;
    return changed;
}

bool TZelListBox::MouseMessage(const TWMMouse& mouse) {
    const bool press = mouse.Msg == plat::msg::LButtonDown || mouse.Msg == plat::msg::LButtonDblClk;
    // A shown but disabled bar lets presses through to the list; they are still not on the list.
    if (press && scrollBar_->Visible() && !scrollBar_->Enabled() && scrollBar_->BoundsRect().contains(mouse.Pos))
        return true;
    // Read before EndPress clears pressed_, so the button-up that ends the list's own press still
    // goes the captured route.
    const bool ownPress = pressed_;
    if (mouse.Msg == plat::msg::LButtonUp) EndPress(true);
    // While the list holds the pointer for its own press, the pointer is the list's, also over its bar.
    if (ownPress) return TControl::MouseMessage(mouse);
    return TZelControl::MouseMessage(mouse);
}

void TZelListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        // A double-click does not re-focus. The press captures the pointer so drags beyond the
        // control keep arriving here.
        if (!shift.Contains(TShiftStateFlag::ssDouble) && CanFocus()) SetFocus();
        pressed_ = true;
        plat::setCapture(Handle());
        pointer_ = {x, y};
        RetestHot();
        if (hotItem_ >= 0) SetItemIndex(hotItem_);
        if (hotCheck_ >= 0) {
            SetItemIndex(hotCheck_);
            ToggleCheck(hotCheck_);
        }
        // Ctrl in multi-select toggles only the current row. Otherwise Shift keeps the old anchor
        // to extend a range, and any other press resets the anchor to the clicked row.
        if (shift.Contains(TShiftStateFlag::ssCtrl) && multiSelect_) {
            SetSelected(itemIndex_, !Selected(itemIndex_));
        } else {
            if (!shift.Contains(TShiftStateFlag::ssShift)) anchor_ = itemIndex_;
            RebuildSelection();
        }
        Invalidate();
    }
    TZelControl::MouseDown(button, shift, x, y);
}

void TZelListBox::MouseMove(TShiftState shift, int x, int y) {
    pointer_ = {x, y};
    if (RetestHot()) Repaint();
    if (pressed_) {
        // Dragging above the control scrolls up and dragging below scrolls down. Coming back
        // inside stops the timer.
        if (y < 0) {
            StartAutoScroll(false);
        } else if (y >= Height()) {
            StartAutoScroll(true);
        } else {
            autoScroll_.Stop();
            // Without Ctrl the current item follows the pointer, re-ranging the selection. With
            // Ctrl the hovered row is only added to the selection.
            if (hotItem_ >= 0 && !shift.Contains(TShiftStateFlag::ssCtrl)) {
                SetItemIndex(hotItem_);
            } else if (hotItem_ >= 0 && hotItem_ != itemIndex_) {
                SetSelected(hotItem_, true);
            }
        }
    }
    TZelControl::MouseMove(shift, x, y);
}

void TZelListBox::MouseLeave() {
    pointer_ = kNowhere;
    hotItem_ = hotCheck_ = -1;
    Invalidate();
    TZelControl::MouseLeave();
}

void TZelListBox::EndPress(bool clickStands) {
    if (pressed_) {
        pressed_ = false;
        // A press cut short by losing capture or focus cancels any pending click. The LButtonUp
        // path passes true and keeps it.
        if (!clickStands) clicked_ = false;
        autoScroll_.Stop();
    }
    // Also a capture held for a press on the scroll bar.
    if (HandleAllocated() && plat::capture() == WindowHandle()) plat::releaseCapture();
}

void TZelListBox::Click() {
    // An empty list raises no click.
    if (Count() > 0) TZelControl::Click();
}

bool TZelListBox::IsRepeatFollowedBySame(const TMessage& message) const {
    const bool typed = message.Msg == plat::msg::Char;
    const bool repeat = typed ? TWMChar::From(message).Repeated() : TWMKey::From(message).Repeated();
    plat::Message next;
    // Peeks the next KeyDown without removing it. Only a repeat followed by another repeat of the
    // same key, for this window, counts.
    if (!repeat || !plat::peekMessage(next, plat::PeekFlags::NoRemove, plat::msg::KeyDown, plat::msg::KeyDown) ||
        next.hwnd != WindowHandle())
        return false;
    const TWMKey queued = TWMKey::From(TMessage::FromQueued(next));
    // A typed character is the same when the queued key types it again.
    const bool same = typed ? queued.Character() == TWMChar::From(message).CharCode
                            : queued.CharCode == TWMKey::From(message).CharCode;
    return queued.Repeated() && same;
}

void TZelListBox::WndProc(TMessage& message) {
    switch (message.Msg) {
        case plat::msg::MouseWheel:
            WheelScroll(TWMMouseWheel::From(message).WheelDelta);
            return;
        case plat::msg::KeyDown:
            // A held key's repeats that queued up while a move was being handled make one move, so
            // the list stops as soon as the key is let go.
            if (IsRepeatFollowedBySame(message)) return;
            [[fallthrough]];
        case plat::msg::SysKeyDown:
            // Only a plain key types (an Alt chord is the menu's).
            keyTypesAhead_ = typeAhead_ && message.Msg == plat::msg::KeyDown &&
                             typed_.Takes(TWMKey::From(message).Character(), plat::tickCount64());
            break;
        case plat::msg::Char:
            if (typeAhead_ && IsRepeatFollowedBySame(message)) return;
            break;
        case plat::msg::CaptureChanged:
            // Taken away (by another window, or released by someone else): the press is over.
            if (TWMCaptureChanged::From(message).Gainer != WindowHandle()) EndPress(false);
            break;
        default: break;
    }
    TZelControl::WndProc(message);
}

void TZelListBox::KeyDown(unsigned short& key, TShiftState shift) {
    TZelControl::KeyDown(key, shift);
    // A key zeroed by the base handler or an event handler has been consumed and is not acted on.
    if (key == 0) return;
    const int before = itemIndex_;
    // Paging moves by the bar's page size less one, so one row stays in view. With a page of 7,
    // index 10 goes up to 4.
    const int page = scrollBar_->PageSize();
    switch (key) {
        case plat::vk::Return:
        case plat::vk::Space:
            // Return and Space cycle the check state of the current item whenever it is enabled,
            // even when check boxes are hidden.
            if (ItemEnabled(itemIndex_)) ToggleCheck(itemIndex_);
            break;
        case plat::vk::Prior: SetItemIndex(itemIndex_ - page + 1); break;
        case plat::vk::Next: SetItemIndex(itemIndex_ + page - 1); break;
        case plat::vk::End: SetItemIndex(Count() - 1); break;
        case plat::vk::Home: SetItemIndex(0); break;
        case plat::vk::Left:
        case plat::vk::Up:
            if (itemIndex_ > 0) SetItemIndex(itemIndex_ - 1);
            break;
        case plat::vk::Right:
        // Moving down from the last item asks for Count, which SetItemIndex clamps back to the
        // last item.
        case plat::vk::Down: SetItemIndex(itemIndex_ + 1); break;
        default: break;
    }
    // A key that types into the prefix leaves the choice to its character.
    if (itemIndex_ == -1 && !keyTypesAhead_) SetItemIndex(0);
    // Keys in the range Prior..Down reset the anchor unless Shift is held, which extends the range
    // instead. Return and Space leave the selection alone.
    if (key >= plat::vk::Prior && key <= plat::vk::Down) {
        if (!shift.Contains(TShiftStateFlag::ssShift)) anchor_ = itemIndex_;
        RebuildSelection();
        Invalidate();
    }
    // After the selection follows, so that the handler sees the list as it will be drawn.
    if (itemIndex_ != before) Click();
}

void TZelListBox::KeyPress(char& key) {
    TZelControl::KeyPress(key);
    if (!typeAhead_ || key == 0) return;
    const auto& rows = items_->Rows();
    // typed_ matches the typed key against the rows' texts, given the count and the current item,
    // and returns a matching index or a negative value.
    const int found = typed_.Type(key, plat::tickCount64(), Count(),
                                  [&rows](int index) { return std::string_view(rows[std::size_t(index)].text); },
                                  itemIndex_);
    if (found < 0 || found == itemIndex_) return;
    // As a key that moves the current item: the selection follows, then the click.
    anchor_ = found;
    SetItemIndex(found);
    Click();
}

void TZelListBox::DoEnter() {
    TZelControl::DoEnter();
    // Selection is rebuilt on gaining and losing focus, since ItemState and ShowsFocusRect depend
    // on focus.
    RebuildSelection();
}

void TZelListBox::DoExit() {
    // Losing focus mid-drag ends the press and drops its pending click.
    EndPress(false);
    TZelControl::DoExit();
    RebuildSelection();
}

bool TZelListBox::CutsHeight() const {
    const TAlign align = Align();
    // Heights are cut to whole rows only for a created, loaded, fixed-height list that is free or
    // aligned top or bottom. Aligned left, right or client, the parent decides the height.
    return HandleAllocated() && !IsLoading() && !wordWrap_ && listStyle_ != TZelListStyle::lsOwnerDrawVariable &&
           itemHeight_ > 0 && (align == TAlign::alNone || align == TAlign::alTop || align == TAlign::alBottom);
}

int TZelListBox::WholeItemsHeight(int height) const {
    const int margins = height - Bevels().ClientRect({0, 0, Width(), height}).height();
    // Example: height 100, bevel margins 2, rows 13: (98 / 13) * 13 + 2 = 93.
    return (height - margins) / itemHeight_ * itemHeight_ + margins;
}

void TZelListBox::SetBounds(int left, int top, int width, int height) {
    TZelControl::SetBounds(left, top, width, CutsHeight() ? WholeItemsHeight(height) : height);
}

void TZelListBox::ApplyHeightCut() {
    // Re-applies the current bounds once cutting becomes possible, after loading and after the
    // handle exists, since SetBounds could not cut earlier.
    if (CutsHeight()) SetBounds(Left(), Top(), Width(), Height());
}

void TZelListBox::Loaded() {
    TZelControl::Loaded();
    ApplyHeightCut();
    UpdateScrollRange();
}

void TZelListBox::CreateWnd() {
    TZelControl::CreateWnd();
    ApplyHeightCut();
}

void TZelListBox::Resize() {
    TZelControl::Resize();
    UpdateScrollRange();
}

TZelThemeChoice TZelListBox::ListTheme() const {
    return ThemeUse().Choose([](TZelTheme& t, const AnsiString& object) { return t.IsListBoxDefined(0, object); });
}

const TFont& TZelListBox::ItemFont(std::uint8_t state) const {
    const TZelThemeChoice theme = ListTheme();
    // Item fonts are theme fonts indexed from ListItemTextNormal by the item's state code.
    return theme ? theme.Theme->Fonts().ObjectFont(zelfont::ListItemTextNormal + state, theme.Object) : Font();
}

void TZelListBox::PaintBorder() {
    // A theme draws the whole list, its border included.
    if (!ListTheme()) TZelControl::PaintBorder();
}

void TZelListBox::PaintControl() {
    TCanvas& canvas = Canvas();
    plat::Dc& dc = *canvas.Handle();
    const TZelThemeChoice theme = ListTheme();
    const plat::Rect client = ClientRect();
    if (theme) {
        // A theme paints the whole control bounds, border included. The plain look fills only the
        // client area and leaves the border to PaintBorder.
        theme.Theme->DrawListBox(0, canvas, theme.Object, {0, 0, Width(), Height()});
    } else {
        dc.fillRect(client, Color());
    }
    plat::DcStateSaver saved(dc);
    // Items are clipped to the client area so a partly visible last row does not draw over the
    // border.
    dc.intersectClipRect(client);
    for (const auto& [index, rect] : VisibleItems()) DrawItem(index, rect, theme);
}

std::uint8_t TZelListBox::ItemState(int index) const {
    // Precedence: disabled, then selected, then the focused current item in single-select, then
    // hot, then normal.
    if (!Enabled()) return zelitem::Disabled;
    if (Selected(index)) return zelitem::Selected;
    if (HasFocus() && index == itemIndex_ && !multiSelect_) return zelitem::Focused;
    return index == hotItem_ ? zelitem::Hot : zelitem::Normal;
}

bool TZelListBox::ShowsFocusRect(int index, bool themed) const {
    if (!HasFocus() || multiSelect_) return false;
    // Without a current item the first row in view carries the cue: a focused list always shows it.
    if (itemIndex_ < 0) return index == TopIndex();
    const bool selected = Selected(index);
    // A themed current item that is selected already shows through its selected look, so only an
    // unselected current item gets the frame.
    if (themed) return index == itemIndex_ && !selected;
    // The plain look frames the selected item as well.
    return index == itemIndex_ || selected;
}

void TZelListBox::DrawItem(int index, const plat::Rect& rect, const TZelThemeChoice& theme) {
    TCanvas& canvas = Canvas();
    plat::Dc& dc = *canvas.Handle();
    const std::uint8_t state = ItemState(index);
    if (showCheckBoxes_) DrawCheckBox(index, rect, state, theme);
    if (defaultDrawing_) {
        const AnsiString text = items_->Get(index);
        // A lone "-" draws as a one-pixel line across the middle of the row, inset 5 pixels left
        // and 3 right, in the font colour.
        if (text == "-") {
            const int y = rect.top + rect.height() / 2;
            dc.fillRect({rect.left + 5, y, rect.right - 3, y + 1}, Font().Color());
        } else if (theme) {
            const TFont& font = ItemFont(state);
            canvas.Font().Assign(font);
            theme.Theme->DrawListBoxItem(0, canvas, theme.Object, {rect, state});
            DrawItemText(text, rect, font.Color());
        } else {
            canvas.Font().Assign(Font());
            TColor color = Font().Color();
            if (!Enabled()) {
                color = clGrayText;
            } else if (Selected(index)) {
                dc.fillRect(rect, clHighlight);
                color = clHighlightText;
            } else if (index == hotItem_) {
                color = clHighlight;
            }
            DrawItemText(text, rect, color);
        }
        if (ShowsFocusRect(index, bool(theme))) dc.drawFocusRect(rect);
    }
    // The handler runs after any default drawing, and alone when DefaultDrawing is off.
    if (OnDrawItem) OnDrawItem(this, index, rect, state);
}

void TZelListBox::DrawItemText(const AnsiString& text, const plat::Rect& rect, TColor color) {
    plat::Dc& dc = *Canvas().Handle();
    plat::DcStateSaver saved(dc);
    dc.selectFont(Canvas().Font().Handle());
    dc.setTextColor(color);
    dc.setBkMode(plat::BkMode::Transparent);
    plat::Rect r{rect.left + kTextInset, rect.top, rect.right, rect.bottom};
    // NoPrefix shows ampersands literally. Without word wrap the text is one line, vertically
    // centred in the row.
    const unsigned flags = wordWrap_ ? plat::dt::WordBreak | plat::dt::NoPrefix
                                     : plat::dt::SingleLine | plat::dt::VCenter | plat::dt::NoPrefix;
    dc.drawTextW(plat::cp1251ToUtf16(text), r, flags);
}

void TZelListBox::DrawCheckBox(int index, const plat::Rect& item, std::uint8_t state, const TZelThemeChoice& theme) {
    const plat::Rect box = plat::Rect::fromSize(item.left - kCheckColumn + (kCheckColumn - kCheckBoxSize) / 2,
                                                item.top + (item.height() - kCheckBoxSize) / 2, kCheckBoxSize,
                                                kCheckBoxSize);
    const TZelCheckState check = State(index);
    if (theme) {
        // The theme numbers the states checked 0, unchecked 1, grayed 2.
        const std::uint8_t code = check == TZelCheckState::cbChecked ? 0 : check == TZelCheckState::cbUnchecked ? 1 : 2;
        theme.Theme->DrawListBoxItemCheck(0, Canvas(), theme.Object, {box, nullptr, code}, {box, state});
        return;
    }
    unsigned look = plat::dfcs::ButtonCheck;
    if (check != TZelCheckState::cbUnchecked) look |= plat::dfcs::Checked;
    if (check == TZelCheckState::cbGrayed) look |= plat::dfcs::Inactive;
    if (flat_) look |= plat::dfcs::Flat;
    Canvas().Handle()->drawFrameControl(box, plat::FrameControl::Button, look);
}

// Runs at static initialisation. The && chain stops at the first registration that yields false,
// leaving later ones unregistered.
static const bool registered =
    RegisterEnum<TZelListStyle>({{"lsStandard", TZelListStyle::lsStandard},
                                 {"lsOwnerDrawFixed", TZelListStyle::lsOwnerDrawFixed},
                                 {"lsOwnerDrawVariable", TZelListStyle::lsOwnerDrawVariable},
                                 {"lsFonts", TZelListStyle::lsFonts},
                                 {"lsFontSamples", TZelListStyle::lsFontSamples},
                                 {"lsColors", TZelListStyle::lsColors},
                                 {"lsColorNames", TZelListStyle::lsColorNames}}) &&
    RegisterEnum<TZelFontDevice>({{"fdScreen", TZelFontDevice::fdScreen},
                                  {"fdPrinter", TZelFontDevice::fdPrinter},
                                  {"fdBoth", TZelFontDevice::fdBoth}}) &&
    RegisterEnum<TZelFontType>({{"ftRaster", TZelFontType::ftRaster},
                                {"ftDevice", TZelFontType::ftDevice},
                                {"ftTrueType", TZelFontType::ftTrueType}}) &&
    // Named, so that a description's "Items.Strings" finds the strings' stored property.
    RegisterClass<TZelListBoxStrings>("TZelListBoxStrings", "TStrings").Done() &&
    RegisterClass<TZelListBox>("TZelListBox", "TZelControl")
        .Object("Items", &TZelListBox::Items)
        .Property("ItemHeight", &TZelListBox::SetItemHeight)
        .Property("Flat", &TZelListBox::SetFlat)
        .Property("AlwaysShowScrlBar", &TZelListBox::SetAlwaysShowScrlBar)
        .Property("ShowCheckBoxes", &TZelListBox::SetShowCheckBoxes)
        .Property("AllowGrayed", &TZelListBox::SetAllowGrayed)
        .Property("MultiSelect", &TZelListBox::SetMultiSelect)
        .Property("Columns", &TZelListBox::SetColumns)
        .Property("WordWrap", &TZelListBox::SetWordWrap)
        .Property("Sorted", &TZelListBox::SetSorted)
        .Property("ListStyle", &TZelListBox::SetListStyle)
        .Property("FontDevice", &TZelListBox::SetFontDevice)
        .Property("FontType", &TZelListBox::SetFontType)
        .Property("DefaultDrawing", &TZelListBox::SetDefaultDrawing)
        .Property("TypeAhead", &TZelListBox::SetTypeAhead)
        .Property("OnDrawItem", &TZelListBox::SetOnDrawItem)
        .Property("OnMeasureItem", &TZelListBox::SetOnMeasureItem)
        .Property("OnClickCheck", &TZelListBox::SetOnClickCheck)
        .Done();
