/*
 * Keeps menu items as a tree of raw child pointers with parent back-links, plus a process-wide
 * table that maps each live item's nonzero id to the item, so a deferred click can find its item
 * or learn it is gone. Setters that change what is drawn call Changed, which walks up to the root
 * and tells the root's owner to lay the menu out again. An item's images come from the nearest
 * item up the chain that has a list. The file also turns shortcuts into text and key messages into
 * shortcuts, and registers the properties that descriptions can set.
 */
#include "skin/menus/zel_item.h"

#include <algorithm>
#include <unordered_map>

#include "platform/window/user.h"
#include "runtime/ClassRegistry.h"

namespace {

// A function-local static, so the table exists before the first item is built, whatever order
// static objects are initialized in.
std::unordered_map<std::uint32_t, TZelItem*>& LiveItems() {
    static std::unordered_map<std::uint32_t, TZelItem*> items;
    return items;
}

// Skips 0 and any id still in the table, so even after the counter wraps around, no two live items
// share an id, and 0 never names an item.
std::uint32_t NextItemId() {
    static std::uint32_t next = 0;
    do {
        ++next;
    } while (next == 0 || LiveItems().count(next));
    return next;
}

// Only digits, letters, F1 to F24 and the keys listed below have a name; any other key gives empty
// text.
AnsiString KeyName(int key) {
    using namespace plat::vk;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return AnsiString(1, char(key));
    // The number is counted from F1, so the key F1+4 gives "F5".
    if (key >= F1 && key < F1 + 24) return std::string(1, 'F').append(std::to_string(key - F1 + 1));
    switch (key) {
        case Back: return "BkSp";
        case Tab: return "Tab";
        case Return: return "Enter";
        case Escape: return "Esc";
        case Space: return "Space";
        case Prior: return "PgUp";
        case Next: return "PgDn";
        case End: return "End";
        case Home: return "Home";
        case Left: return "Left";
        case Up: return "Up";
        case Right: return "Right";
        case Down: return "Down";
        case Insert: return "Ins";
        case Delete: return "Del";
        default: return {};
    }
}

}  // namespace

// Modifiers are written in the order Shift, Ctrl, Alt, so Ctrl|Shift|'A' gives "Shift+Ctrl+A". A
// key without a name empties the whole text, so 0, or a lone modifier, gives "".
AnsiString ShortCutToText(TShortCut shortCut) {
    const AnsiString name = KeyName(shortCut & 0xFF);
    if (name.empty()) return {};
    AnsiString text;
    if (shortCut & zelshortcut::Shift) text += "Shift+";
    if (shortCut & zelshortcut::Ctrl) text += "Ctrl+";
    if (shortCut & zelshortcut::Alt) text += "Alt+";
    return text + name;
}

TShortCut ShortCutOfKey(const TWMKey& key) {
    // Only the low byte of CharCode is kept, which is the virtual-key byte of TShortCut.
    TShortCut shortCut = TShortCut(key.CharCode & 0xFF);
    // keyState is negative while the key is held down.
    if (plat::keyState(plat::vk::Shift) < 0) shortCut |= zelshortcut::Shift;
    if (plat::keyState(plat::vk::Control) < 0) shortCut |= zelshortcut::Ctrl;
    // Bit 29 of the key data is the context code, which is set when Alt is held during a system
    // key message; a pressed Menu key also counts as Alt.
    if ((key.KeyData & (1 << 29)) || plat::keyState(plat::vk::Menu) < 0) shortCut |= zelshortcut::Alt;
    return shortCut;
}

// The item registers itself under a fresh id as it is built, so FromId finds it at once.
TZelItem::TZelItem(TComponent* owner) : TComponent(owner), id_(NextItemId()) { LiveItems()[id_] = this; }

// Children are only detached here, not freed: clearing their parent_ keeps them from calling
// Remove on this item later. Removing this item from its parent runs the parent's Changed, so the
// owner lays the menu out again.
TZelItem::~TZelItem() {
    LiveItems().erase(id_);
    for (TZelItem* child : items_) child->parent_ = nullptr;
    items_.clear();
    if (parent_) parent_->Remove(this);
}

// Gives null for the id of an item that has been destroyed, because the destructor erased that id.
TZelItem* TZelItem::FromId(std::uint32_t id) {
    auto it = LiveItems().find(id);
    return it == LiveItems().end() ? nullptr : it->second;
}

// Each of these setters returns early on an unchanged value, so assigning the same value causes no
// new layout.
void TZelItem::SetCaption(const WideString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Changed();
}

void TZelItem::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    Changed();
}

void TZelItem::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Changed();
}

void TZelItem::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Changed();
}

void TZelItem::SetImageIndex(int v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    Changed();
}

// The old list's free notification is dropped before the new one is registered. Notification then
// clears images_ if the new list is destroyed.
void TZelItem::SetImages(TZelImageList* v) {
    if (v == images_) return;
    if (images_) RemoveFreeNotification(images_);
    images_ = v;
    if (images_) FreeNotification(images_);
    Changed();
}

// Walks from this item up through its parents; the first list found is used.
TZelImageList* TZelItem::ImageList() const {
    for (const TZelItem* item = this; item; item = item->parent_)
        if (item->images_) return item->images_;
    return nullptr;
}

TZelBitmap* TZelItem::Image() const {
    const TZelImageList* list = ImageList();
    return list ? list->Image(imageIndex_) : nullptr;
}

// Unlike the other watched setters, this one does not call Changed, so a change of action does not
// lay the menu out again.
void TZelItem::SetAction(TComponent* v) {
    if (v == action_) return;
    if (action_) RemoveFreeNotification(action_);
    action_ = v;
    if (action_) FreeNotification(action_);
}

// Only a Remove for the watched list or action matters: it clears that pointer so it never
// dangles. No Changed follows.
void TZelItem::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::Remove) return;
    if (component == images_) images_ = nullptr;
    if (component == action_) action_ = nullptr;
}

// The caption must be exactly "-"; a caption such as " -" is an ordinary item.
bool TZelItem::IsSeparator() const { return caption_ == u"-"; }

bool TZelItem::Selectable() const { return visible_ && enabled_ && !IsSeparator(); }

// Throws EListError for any index outside 0 to Count()-1.
TZelItem* TZelItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[std::size_t(index)];
}

void TZelItem::Add(TZelItem* item) { Insert(Count(), item); }

// A null item is ignored. Both an item that already has a parent and an item that is this one or
// one of its ancestors are refused, because the latter would make a cycle. The index is clamped,
// so -5 inserts first and 99 appends.
void TZelItem::Insert(int index, TZelItem* item) {
    if (!item) return;
    if (item->parent_) throw EInvalidOperation("Toolbar item already inserted");
    for (TZelItem* up = this; up; up = up->parent_)
        if (up == item) throw EInvalidOperation("Toolbar item already inserted");
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Changed();
}

// If the item is not a child, nothing happens and Changed is not called.
void TZelItem::Remove(TZelItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    Changed();
}

int TZelItem::IndexOf(const TZelItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

// A root item gives -1.
int TZelItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

TZelItem* TZelItem::Root() {
    TZelItem* root = this;
    while (root->parent_) root = root->parent_;
    return root;
}

// Only the root's owner is told, so a subtree not attached to an owner changes without any new
// layout.
void TZelItem::Changed() {
    TZelItem* root = Root();
    if (root->itemOwner_) root->itemOwner_->ItemsChanged();
}

// Only leaf items fire; visibility is not checked here.
void TZelItem::Click() {
    if (IsSeparator() || !items_.empty() || !enabled_) return;
    if (OnClick) OnClick(this);
}

// Recurses through the whole subtree, overwriting every descendant's settings with the same
// values.
void TZelItem::ApplyToTree(const AnsiString& popupThemeObject, TZelPopupMenuOptions* options,
                           TZelCustomThemeLink* link, bool fromMenuBar, bool animate) {
    popupThemeObject_ = popupThemeObject;
    popupOptions_ = options;
    themeLink_ = link;
    fromMenuBar_ = fromMenuBar;
    animateNextPopup_ = animate;
    for (TZelItem* child : items_) child->ApplyToTree(popupThemeObject, options, link, fromMenuBar, animate);
}

void TZelItem::SetAnimateNextPopupTree(bool v) {
    animateNextPopup_ = v;
    for (TZelItem* child : items_) child->SetAnimateNextPopupTree(v);
}

// The first pass shows a separator only when the nearest visible item before it is not a
// separator, so leading and doubled separators hide. Hidden ordinary items never become previous.
// It writes visible_ directly, so Changed is not called. Example: sep, A, sep, sep, B, sep gives
// hidden, A, shown, hidden, B, shown; the second pass then hides the last separator.
void TZelItem::TidySeparators() {
    const TZelItem* previous = nullptr;  // the nearest visible item so far
    for (TZelItem* item : items_) {
        if (item->IsSeparator()) item->visible_ = previous && !previous->IsSeparator();
        if (item->visible_) previous = item;
    }
    // Finds the last visible item and hides it only if it is a separator. One step is enough,
    // because the first pass left no two visible separators in a row.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!(*it)->visible_) continue;
        if ((*it)->IsSeparator()) (*it)->visible_ = false;
        break;
    }
}

// A parent from a description decides where the item joins: under an item it becomes that item's
// last child, under an item owner it joins the owner's root. Any other parent leaves the item
// unattached.
void TZelItem::SetParentComponent(TComponent* parent) {
    if (auto* item = dynamic_cast<TZelItem*>(parent)) {
        item->Add(this);
    } else if (auto* owner = dynamic_cast<TZelItemOwner*>(parent)) {
        owner->RootItem().Add(this);
    }
}

// Runs at static initialization and maps each property name in descriptions to its setter, with
// TZelItem registered as a kind of TComponent.
static const bool registered = RegisterClass<TZelItem>("TZelItem", "TComponent")
                                   .Property("Action", &TZelItem::SetAction)
                                   .Property("Caption", &TZelItem::SetCaption)
                                   .Property("Checked", &TZelItem::SetChecked)
                                   .Property("Enabled", &TZelItem::SetEnabled)
                                   .Property("Visible", &TZelItem::SetVisible)
                                   .Property("HelpContext", &TZelItem::SetHelpContext)
                                   .Property("Hint", &TZelItem::SetHint)
                                   .Property("ImageIndex", &TZelItem::SetImageIndex)
                                   .Property("Images", &TZelItem::SetImages)
                                   .Property("ShortCut", &TZelItem::SetShortCut)
                                   .Property("Scrolled", &TZelItem::SetScrolled)
                                   .Property("ScrollCount", &TZelItem::SetScrollCount)
                                   .Property("ThemeObject", &TZelItem::SetThemeObject)
                                   .Property("OnClick", &TZelItem::SetOnClick)
                                   .Property("OnBeforeDropDown", &TZelItem::SetOnBeforeDropDown)
                                   .Done();
