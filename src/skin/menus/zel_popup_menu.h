// A popup menu component: its items open as a popup level at a screen point (a context menu, or
// the system menu of a skinned frame), tracked until a choice is made or the menu is left.
#pragma once
#include "platform/types.h"
#include "runtime/Classes.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_popup_menu_options.h"

class TZelCustomThemeLink;

class TZelPopupMenu : public TComponent, public TZelItemOwner {
public:
    explicit TZelPopupMenu(TComponent* owner);
    ~TZelPopupMenu() override;

    TZelItem& Items() { return *items_; }
    TZelPopupMenuOptions& PopupMenuOptions() { return popupOptions_; }
    // The list of the root item, which every item without a list of its own shows from.
    TZelImageList* Images() const { return items_->Images(); }
    void SetImages(TZelImageList* v) { items_->SetImages(v); }
    const AnsiString& ThemeObject() const { return themeObject_; }
    void SetThemeObject(const AnsiString& v) { themeObject_ = v; }
    TZelCustomThemeLink* ThemeLink() const { return themeLink_; }
    void SetThemeLink(TZelCustomThemeLink* v);
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* v) { popupComponent_ = v; }
    TNotifyEvent OnPopup;
    void SetOnPopup(TNotifyEvent e) { OnPopup = std::move(e); }

    // Opens the items at a screen point (the level's top-left corner, moved to stay on the monitor)
    // and returns once the menu has closed; the chosen item's click runs after that, from the
    // message queue. The popup belongs to the owning form's window, else to the active window.
    void Popup(int x, int y);
    // The same for a window given by the caller (a frame's system menu); opened from the keyboard,
    // the level starts with its first item current.
    void PopupFor(plat::HWnd owner, int x, int y, bool byKeyboard = false);

    // The item tree's owner: the popup lays its items out each time it opens.
    TZelItem& RootItem() override { return *items_; }
    void ItemsChanged() override {}

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:

    std::unique_ptr<TZelItem> items_;
    TZelPopupMenuOptions popupOptions_;
    AnsiString themeObject_ = "default";
    TZelCustomThemeLink* themeLink_ = nullptr;
    TComponent* popupComponent_ = nullptr;
};
