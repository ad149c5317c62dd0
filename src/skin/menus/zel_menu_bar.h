// The skinned menu bar: a row of items along the top of a form, each opening a popup level of its
// children. Pressing an item (or the key-menu command of the form) starts a tracking loop that
// runs until a choice is made or the menu is left.
#pragma once
#include <memory>

#include "runtime/Forms.h"
#include "skin/controls/zel_control.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_popup_menu_options.h"

class TZelMenuBarView;

enum class TZelLineReduction { maAutomatic, maManual };

class TZelMenuBar : public TZelControl, public TZelItemOwner {
public:
    explicit TZelMenuBar(TComponent* owner);
    ~TZelMenuBar() override;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    TZelLineReduction AutoLineReduction() const { return autoLineReduction_; }
    void SetAutoLineReduction(TZelLineReduction v) { autoLineReduction_ = v; }
    // The list of the root item, which every item without a list of its own shows from.
    TZelImageList* Images() const { return items_->Images(); }
    void SetImages(TZelImageList* v) { items_->SetImages(v); }
    // The root item: its children are the bar's entries.
    TZelItem& Items() { return *items_; }
    TZelPopupMenuOptions& PopupMenuOptions() { return popupOptions_; }
    bool ShowBevel() const { return showBevel_; }
    void SetShowBevel(bool v);
    const AnsiString& PopupThemeObject() const { return popupThemeObject_; }
    void SetPopupThemeObject(const AnsiString& v) { popupThemeObject_ = v; }

    // Keyboard activation, the entry point of the form's key-menu command: ch is the accelerator
    // character typed with Alt, or 0 for Alt alone and F10. Enters menu mode and runs the tracking
    // loop; false when the bar is not in a state to take the keyboard (hidden, disabled, no items,
    // already tracking, or ch matches no item).
    bool KeyMenu(char ch);
    // The window's key shortcuts: the first enabled item whose ShortCut matches is clicked and the
    // key is consumed (true).
    bool IsShortCut(const TWMKey& key);
    // Until a skinned frame routes the form's key-menu command and shortcuts to the bar, the bar
    // takes them from its form itself; a frame that routes them switches this off.
    bool RoutesFormKeys() const { return routesFormKeys_; }
    void SetRoutesFormKeys(bool v);

    // The level that shows the bar, for painting, tests and the script dump.
    TZelMenuBarView& View() { return *view_; }
    // Whether a tracking loop of this bar runs.
    bool InMenuMode() const;

    // The item tree's owner: its changes lay the bar out again.
    TZelItem& RootItem() override { return *items_; }
    void ItemsChanged() override;

    // A new link takes the bounds its theme fixes for the bar's object, when it fixes any.
    void SetThemeLink(TZelCustomThemeLink* link) override;
    void SetParent(TWinControl* parent) override;
    void Loaded() override;
    void WndProc(TMessage& message) override;

protected:
    void PaintControl() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void ThemeChanged(int code) override;
    void Resize() override;

private:
    // Lays out the items and, with AutoSize, sizes the bar to them.
    void Relayout();
    // Gives every item the settings its popups need, then runs the bar's loop.
    void StartTracking(bool byKeyboard, TZelItem* current);
    void HookForm();
    void UnhookForm();

    std::unique_ptr<TZelItem> items_;
    std::unique_ptr<TZelMenuBarView> view_;
    TZelPopupMenuOptions popupOptions_;
    bool autoSize_ = true;
    TZelLineReduction autoLineReduction_ = TZelLineReduction::maAutomatic;
    bool showBevel_ = false;
    AnsiString popupThemeObject_ = "default";
    bool routesFormKeys_ = true;
    TCustomForm* hookedForm_ = nullptr;
    int shortCutHandler_ = 0;  // the id of the bar's handler among its form's
    TKeyMenuHandler previousKeyMenu_;
    bool relayouting_ = false;
    int endedByKey_ = 0;  // the Alt or F10 whose press ended the last menu, until its release
};
