// One popup level on the screen: a top-most tool window that is shown without activation and
// never takes the focus, with the frame settings of its level and the view of its items.
#pragma once
#include <memory>
#include <optional>

#include "runtime/Forms.h"
#include "skin/menus/zel_item_view.h"
#include "skin/controls/zel_window_options.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_window_appearance.h"

class TZelCustomThemeLink;
class TZelItem;
class TZelPopupMenuOptions;

// The frame of a popup window: no caption buttons, no border, neither moved nor sized, drawn
// without buffer, in the item's popup theme object, translucent and shadowed as the options say.
class TZelPopupForm : public TComponent {
public:
    explicit TZelPopupForm(TComponent* owner) : TComponent(owner) {}
    const AnsiString& ThemeObject() const { return themeObject_; }
    void SetThemeObject(const AnsiString& v) { themeObject_ = v; }
    TZelCustomThemeLink* ThemeLink() const { return themeLink_; }
    void SetThemeLink(TZelCustomThemeLink* v) { themeLink_ = v; }
    TZelBlending& Blending() { return blending_; }
    TZelShadow& Shadow() { return shadow_; }
    TZelAnimation& Animation() { return animation_; }
    // The width of the shadow band on the right and bottom, 0 without a shadow.
    int ShadowSize() const { return shadow_.Enabled() ? shadow_.Size() : 0; }
    // Whether the window shows the screen behind it: translucent or shadowed.
    bool SeesThrough() const { return blending_.Enabled() || ShadowSize() > 0; }
    // Whether the window's show effect plays (set for the first popup of a menu).
    bool Animate() const { return animate_; }
    void SetAnimate(bool v) { animate_ = v; }
    // The theme's margins around a popup's items (3 pixels each without a theme menu).
    plat::Rect ClientMargins() const;

private:
    AnsiString themeObject_ = "default";
    TZelCustomThemeLink* themeLink_ = nullptr;
    TZelBlending blending_;
    TZelShadow shadow_;
    TZelAnimation animation_;
    bool animate_ = false;
};

class TZelPopupWindow : public TCustomForm {
public:
    static constexpr int kTag = 99;
    TZelPopupWindow(TZelItem& item, plat::HWnd owner);
    ~TZelPopupWindow() override;

    TZelPopupView& View() { return *view_; }
    TZelPopupForm& PopupForm() { return *form_; }
    // Lays the items out and sizes the window to them and the frame's margins (and shadow); a
    // level taller than maxHeight shows as many items as fit, with scroll buttons.
    void SizeToItems(int maxHeight);
    // Shows the window at its place without activating it or changing the stacking order, first
    // playing its appearance over the screen when the frame says so.
    void ShowAt(plat::Point topLeft);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(plat::CreateParams& params) override;
    void PaintWindow(plat::Dc& dc) override;
    void EraseBackground(plat::Dc& dc) override;

private:
    void PlayAppearance(plat::Point topLeft);
    // The menu's own pixels, within the window less its shadow.
    void PaintMenu(plat::Dc& dc);
    // The menu over its shadow, both over the screen behind where the options make it see-through.
    void PaintSeeThrough(plat::Dc& dc);
    std::optional<plat::Region> Shape() const;

    plat::HWnd ownerWindow_;
    std::unique_ptr<TZelPopupForm> form_;
    std::unique_ptr<TZelPopupView> view_;
    // The screen behind the window as it was when the window was shown.
    TZelBackgroundSnapshot behind_;
};

// Where a popup of the given size opens on a monitor: at the point when no item rectangle is
// given; below a bar item (belowItem) or to the right of a popup item otherwise; kept on the
// monitor as a menu does.
plat::Point ZelPopupPlace(const plat::Rect& monitor, plat::Size size, plat::Point point,
                          const std::optional<plat::Rect>& item, bool belowItem);

// Opens the children of item as a popup level below parent (null for a menu of its own) and
// tracks it until it closes. itemRect is the item's rectangle on the screen (none for a popup
// menu or system menu, which open at point).
void ZelPopupLevel(TZelItem& item, TZelItemView* parent, TZelMenuSession& session, plat::Point point,
                   const std::optional<plat::Rect>& itemRect, bool byKeyboard);
