// A menu item: one entry of a menu bar, a popup menu or the system menu, holding its children in
// order. A caption of "-" makes a separator. Changes are told to the root item's owner, which lays
// the menu out again.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw/gdi.h"
#include "runtime/Classes.h"
#include "runtime/Messages.h"
#include "skin/bitmap/zel_image_list.h"
#include "skin/menus/zel_popup_menu_options.h"

class TZelCustomThemeLink;

// A key with Shift, Ctrl and Alt, as items store it: the virtual key in the low byte.
using TShortCut = std::uint16_t;
namespace zelshortcut {
constexpr TShortCut Shift = 0x2000, Ctrl = 0x4000, Alt = 0x8000;
}  // namespace zelshortcut
// The text of a shortcut as menus show it ("Alt+F4", "Ctrl+Shift+A"); empty for 0.
AnsiString ShortCutToText(TShortCut shortCut);
// The shortcut of a key-down message with the keys held while it was made.
TShortCut ShortCutOfKey(const TWMKey& key);

class TZelItem;
using TZelItemEvent = TNotifyEvent;

// The menu bar or popup menu that owns a root item: items nested in it in a description join its
// root, and it is told when the tree changes.
class TZelItemOwner {
public:
    virtual ~TZelItemOwner() = default;
    virtual TZelItem& RootItem() = 0;
    virtual void ItemsChanged() = 0;
};

class TZelItem : public TComponent {
public:
    explicit TZelItem(TComponent* owner);
    ~TZelItem() override;

    const WideString& Caption() const { return caption_; }
    void SetCaption(const WideString& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int v) { helpContext_ = v; }
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& v) { hint_ = v; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v);
    // The item's own image list; the images it shows come from ImageList().
    TZelImageList* Images() const { return images_; }
    void SetImages(TZelImageList* v);
    // The item's list, else the nearest ancestor's (a menu's list is its root item's), or null.
    TZelImageList* ImageList() const;
    // The image at ImageIndex in ImageList(), or null.
    TZelBitmap* Image() const;
    // Kept for the descriptions: no action list exists in this system.
    TComponent* Action() const { return action_; }
    void SetAction(TComponent* v);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut v) { shortCut_ = v; }
    bool Scrolled() const { return scrolled_; }
    void SetScrolled(bool v) { scrolled_ = v; }
    int ScrollCount() const { return scrollCount_; }
    void SetScrollCount(int v) { scrollCount_ = v; }
    const AnsiString& ThemeObject() const { return themeObject_; }
    void SetThemeObject(const AnsiString& v) { themeObject_ = v; }

    TZelItemEvent OnClick;
    TZelItemEvent OnBeforeDropDown;
    void SetOnClick(TZelItemEvent e) { OnClick = std::move(e); }
    void SetOnBeforeDropDown(TZelItemEvent e) { OnBeforeDropDown = std::move(e); }

    bool IsSeparator() const;
    int Count() const { return int(items_.size()); }
    TZelItem* Items(int index) const;
    // Appends item; an item that already has a parent raises "Toolbar item already inserted".
    void Add(TZelItem* item);
    void Insert(int index, TZelItem* item);
    void Remove(TZelItem* item);
    int IndexOf(const TZelItem* item) const;
    int MenuIndex() const;
    TZelItem* Parent() const { return parent_; }
    TZelItem* Root();

    // The menu bar or popup menu that owns this root item.
    void SetItemOwner(TZelItemOwner* owner) { itemOwner_ = owner; }

    // Runs the click now: OnClick. Nothing for separators, disabled items and items with children.
    void Click();
    // Whether the item can be chosen: visible, enabled, no separator.
    bool Selectable() const;
    // The place of the item in its level (client coordinates of the level's window).
    const plat::Rect& ItemRect() const { return rect_; }
    void SetItemRect(const plat::Rect& r) { rect_ = r; }

    // Run-time settings given by the owner before a level opens.
    const AnsiString& PopupThemeObject() const { return popupThemeObject_; }
    void SetPopupThemeObject(const AnsiString& v) { popupThemeObject_ = v; }
    TZelPopupMenuOptions* PopupOptions() const { return popupOptions_; }
    void SetPopupOptions(TZelPopupMenuOptions* v) { popupOptions_ = v; }
    TZelCustomThemeLink* ThemeLink() const { return themeLink_; }
    void SetThemeLink(TZelCustomThemeLink* v) { themeLink_ = v; }
    int FirstVisible() const { return firstVisible_; }
    void SetFirstVisible(int v) { firstVisible_ = v; }
    bool AnimateNextPopup() const { return animateNextPopup_; }
    void SetAnimateNextPopup(bool v) { animateNextPopup_ = v; }
    bool FromMenuBar() const { return fromMenuBar_; }
    void SetFromMenuBar(bool v) { fromMenuBar_ = v; }
    void SetAnimateNextPopupTree(bool v);
    // Gives the run-time settings to the whole subtree.
    void ApplyToTree(const AnsiString& popupThemeObject, TZelPopupMenuOptions* options, TZelCustomThemeLink* link,
                     bool fromMenuBar, bool animate);

    // Makes separators visible or hidden so that none is first, last or doubled.
    void TidySeparators();

    // A number that names the item while it lives; the deferred click carries it instead of a pointer.
    std::uint32_t Id() const { return id_; }
    // The live item of that number, or null.
    static TZelItem* FromId(std::uint32_t id);

    void SetParentComponent(TComponent* parent) override;
    bool HasParent() const override { return true; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Changed();

    WideString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    int helpContext_ = 0;
    AnsiString hint_;
    int imageIndex_ = -1;
    TZelImageList* images_ = nullptr;
    TComponent* action_ = nullptr;
    TShortCut shortCut_ = 0;
    bool scrolled_ = false;
    int scrollCount_ = 0;
    AnsiString themeObject_ = "default";

    TZelItem* parent_ = nullptr;
    std::vector<TZelItem*> items_;
    TZelItemOwner* itemOwner_ = nullptr;

    plat::Rect rect_;
    AnsiString popupThemeObject_ = "default";
    TZelPopupMenuOptions* popupOptions_ = nullptr;
    TZelCustomThemeLink* themeLink_ = nullptr;
    int firstVisible_ = 0;
    bool animateNextPopup_ = false;
    bool fromMenuBar_ = false;
    std::uint32_t id_;
};
