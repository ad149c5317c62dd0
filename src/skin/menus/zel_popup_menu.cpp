/*
 * Owns the root of a popup menu's item tree and opens it as a tracked popup level. Popup picks the
 * owning window, then hands over to PopupFor. PopupFor refuses while any level is open, runs
 * OnPopup, pushes the theme and options down the tree, and runs ZelPopupLevel with a fresh
 * session. The theme link and popup component are held without ownership and cleared through free
 * notifications.
 */
#include "skin/menus/zel_popup_menu.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Forms.h"
#include "skin/menus/zel_item_view.h"
#include "skin/menus/zel_popup_window.h"

// The root item gets no component owner; the menu makes itself the tree's item owner instead.
TZelPopupMenu::TZelPopupMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TZelItem>(nullptr)) {
    items_->SetItemOwner(this);
}

// The owner is cleared in the body, before items_ is destroyed with the members, so the tree stops
// referring to a menu that is being torn down.
TZelPopupMenu::~TZelPopupMenu() { items_->SetItemOwner(nullptr); }

void TZelPopupMenu::SetThemeLink(TZelCustomThemeLink* v) {
    // Assigning the link already held returns here, leaving its free notification as it is.
    if (v == themeLink_) return;
    if (themeLink_) RemoveFreeNotification(themeLink_);
    themeLink_ = v;
    if (themeLink_) FreeNotification(themeLink_);
}

void TZelPopupMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::Remove) return;
    // Both pointers are weak, so a removed link or component is forgotten here rather than used
    // after it is freed.
    if (component == themeLink_) themeLink_ = nullptr;
    if (component == popupComponent_) popupComponent_ = nullptr;
}

void TZelPopupMenu::Popup(int x, int y) {
    plat::HWnd owner = plat::activeWindow();
    // Walks from the direct owner upward, and the first form whose handle already exists wins. A
    // form without a window is passed over for an outer one, and with no such form the active
    // window stays.
    for (TComponent* c = Owner(); c; c = c->Owner()) {
        auto* form = dynamic_cast<TCustomForm*>(c);
        if (form && form->HandleAllocated()) {
            owner = form->WindowHandle();
            break;
        }
    }
    PopupFor(owner, x, y);
}

void TZelPopupMenu::PopupFor(plat::HWnd owner, int x, int y, bool byKeyboard) {
    if (!TZelItemView::OpenLevels().empty()) return;  // one menu at a time
    // The handler runs before the tree is themed, so items it changes are laid out with the
    // current theme and options.
    if (OnPopup) OnPopup(this);
    items_->ApplyToTree(themeObject_, &popupOptions_, themeLink_, false, true);
    TZelMenuSession session;
    // A handle that is no longer a window is ignored, and the session then has no owner window or
    // owner rectangle.
    if (owner && plat::isWindow(owner)) {
        session.ownerWindow = owner;
        session.ownerRect = plat::windowRect(owner);
    }
    // This blocks until the level closes. The root has no parent view and no item rectangle, so it
    // opens at the point.
    ZelPopupLevel(*items_, nullptr, session, {x, y}, std::nullopt, byKeyboard);
}

static const bool registered = RegisterClass<TZelPopupMenu>("TZelPopupMenu", "TComponent")
                                   .Property("Images", &TZelPopupMenu::SetImages)
                                   .Object("PopupMenuOptions", &TZelPopupMenu::PopupMenuOptions)
                                   .Property("ThemeObject", &TZelPopupMenu::SetThemeObject)
                                   .Property("ThemeLink", &TZelPopupMenu::SetThemeLink)
                                   .Property("OnPopup", &TZelPopupMenu::SetOnPopup)
                                   .Done();
