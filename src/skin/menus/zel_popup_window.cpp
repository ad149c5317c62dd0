/*
 * Builds, sizes, places, shows and paints one popup level, and runs a level from opening to close.
 * ZelPopupLevel drives the order: it checks and tidies the item, builds a TZelPopupWindow, and
 * copies the item's popup options into its frame. It then sizes the window to the monitor height,
 * places it with ZelPopupPlace, shows it while the owner's frame painting is paused, and links its
 * view to the parent view for as long as Track runs. The window captures the screen behind it
 * before it maps, and that capture feeds both the show effect and see-through painting.
 */
#include "skin/menus/zel_popup_window.h"

#include <algorithm>

#include "runtime/Controls.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_menu_paint.h"
#include "skin/menus/zel_popup_menu_options.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_window_appearance.h"
#include "skin/zel_messages.h"

namespace {

// The margins of a popup without a theme menu.
constexpr int kPlainMargin = 3;
// The frame that the theme's popup client rectangle is asked of.
constexpr int kProbeFrame = 1000;

// Holds the owner's frame painting while a popup appears.
class OwnerFramePause {
public:
    // Sends 1 on construction and 0 on destruction, bracketing one scope; copying is deleted so a
    // copy cannot send the resume a second time.
    explicit OwnerFramePause(plat::HWnd owner) : owner_(owner) {
        if (owner_) plat::sendMessage(owner_, zelmsg::PauseFramePaint, 1, 0);
    }
    ~OwnerFramePause() {
        if (owner_) plat::sendMessage(owner_, zelmsg::PauseFramePaint, 0, 0);
    }
    OwnerFramePause(const OwnerFramePause&) = delete;
    OwnerFramePause& operator=(const OwnerFramePause&) = delete;

private:
    plat::HWnd owner_;
};

// Returns true as soon as one direct child is visible; deeper items are not looked at.
bool HasVisibleChild(const TZelItem& item) {
    for (int i = 0; i < item.Count(); ++i)
        if (item.Items(i)->Visible()) return true;
    return false;
}

}  // namespace

plat::Rect TZelPopupForm::ClientMargins() const {
    const TZelMenuLook look = ZelMenuLook(zelmenu::Popup, themeLink_, themeObject_);
    // Without a theme menu for popups, every side gets kPlainMargin.
    if (!look.Choice) return {kPlainMargin, kPlainMargin, kPlainMargin, kPlainMargin};
    const plat::Rect client = look.Choice.Theme->MenuClientRect(zelmenu::Popup, {0, 0, kProbeFrame, kProbeFrame});
    // Margins are read off the client rectangle of a 1000-pixel square. A client of {4, 3, 996,
    // 995} gives left 4, top 3, right 1000-996 = 4 and bottom 1000-995 = 5.
    return {client.left, client.top, kProbeFrame - client.right, kProbeFrame - client.bottom};
}

TZelPopupWindow::TZelPopupWindow(TZelItem& item, plat::HWnd owner)
    : TCustomForm(nullptr), ownerWindow_(owner), form_(std::make_unique<TZelPopupForm>(nullptr)),
      view_(std::make_unique<TZelPopupView>(item, *this)) {
    SetTag(kTag);
    SetBorderStyle(TBorderStyle::bsNone);
    SetColor(clMenu);
    form_->SetThemeObject(item.PopupThemeObject());
    form_->SetThemeLink(item.ThemeLink());
    view_->SetTheme(item.PopupThemeObject(), item.ThemeLink());
    // A level opens at its top, scrolled when its item asks for it.
    item.SetFirstVisible(0);
    view_->SetScrollCount(item.Scrolled() ? item.ScrollCount() : 0);
}

// The view holds a reference to this window, so it is released first, before the handle is
// destroyed.
TZelPopupWindow::~TZelPopupWindow() {
    view_.reset();
    DestroyHandle();
}

void TZelPopupWindow::CreateParams(plat::CreateParams& params) {
    TCustomForm::CreateParams(params);
    params.exStyle |= plat::wsx::TopMost | plat::wsx::ToolWindow;
    // The owner is the session's owner window, null when the menu had no valid one.
    params.owner = ownerWindow_;
}

void TZelPopupWindow::SizeToItems(int maxHeight) {
    const plat::Rect margins = form_->ClientMargins();
    // A plain device context is bound to the canvas for the layout, so text is measured without
    // relying on the window's own context.
    plat::Dc measuring;
    TCanvasBinding binding(Canvas(), measuring);
    view_->Layout(Canvas(), {margins.left, margins.top});
    const int shadow = form_->ShadowSize();
    // Layout must come before fitting, and fitting before measuring. Example: maxHeight 768,
    // margins 3 top and 3 bottom, shadow 4 leaves 758 pixels for the items.
    view_->FitHeight(maxHeight - margins.top - margins.bottom - shadow);
    const plat::Size content = view_->ContentSize();
    // Margins count on both sides, but the shadow band counts once, as it lies only on the right
    // and bottom.
    SetBounds(Left(), Top(), content.cx + margins.left + margins.right + shadow,
              content.cy + margins.top + margins.bottom + shadow);
}

std::optional<plat::Region> TZelPopupWindow::Shape() const {
    const int shadow = form_->ShadowSize();
    // Without a shadow the window keeps its plain rectangular shape.
    if (shadow == 0) return std::nullopt;
    // The shape is the menu rectangle less the shadow band, extended by ZelShapeWithShadow to
    // cover the shadow.
    return ZelShapeWithShadow(plat::Region(plat::Rect{0, 0, Width() - shadow, Height() - shadow}), shadow);
}

void TZelPopupWindow::ShowAt(plat::Point topLeft) {
    // Only the position changes here; the size must already have been set by SizeToItems.
    SetBounds(topLeft.x, topLeft.y, Width(), Height());
    // The handle has to exist before a region can be set on it.
    HandleNeeded();
    plat::setWindowRegion(Handle(), Shape(), false);
    const bool animate = form_->Animate() && form_->Animation().Enabled();
    // Read while the window is still hidden: the screen there is what shows through it.
    if (animate || form_->SeesThrough()) {
        // Any earlier capture is dropped, so only the screen at the current place is kept.
        behind_.Forget();
        behind_.Capture(plat::Rect::fromSize(topLeft.x, topLeft.y, Width(), Height()));
    }
    if (animate) PlayAppearance(topLeft);
    SetVisible(true);
}

// Played before the window maps: its last frame is the window's own picture, so nothing pops in.
void TZelPopupWindow::PlayAppearance(plat::Point topLeft) {
    TZelBitmap image, start;
    image.SetSize(Width(), Height());
    // A window with no area gives an empty bitmap; then no effect plays and the window just
    // appears.
    if (image.Empty()) return;
    ZelPaintControlInto(*this, image, {0, 0});
    ZelFinishShowImage(image, Shape());
    // The start frame is the captured screen, so the effect runs from the background to the
    // painted menu, with input held while it plays.
    behind_.CopyTo(start);
    ZelPlayOnScreen(start, image, topLeft, form_->Animation().Rec(), TZelInputWhilePlaying::Hold);
}

void TZelPopupWindow::PaintWindow(plat::Dc& dc) {
    // The captured screen is used only when one exists; with an empty capture the menu is painted
    // opaque.
    if (form_->SeesThrough() && !behind_.Pixels().Empty()) {
        PaintSeeThrough(dc);
        return;
    }
    PaintMenu(dc);
}

void TZelPopupWindow::PaintMenu(plat::Dc& dc) {
    TCanvasBinding binding(Canvas(), dc, Font(), Color());
    const int shadow = form_->ShadowSize();
    // Background and items stay inside the window less its shadow band, which only PaintSeeThrough
    // fills.
    ZelPaintMenuBackground(Canvas(), view_->Look(), {0, 0, Width() - shadow, Height() - shadow});
    view_->Paint(Canvas(), dc.clipBox());
}

void TZelPopupWindow::PaintSeeThrough(plat::Dc& dc) {
    const int shadow = form_->ShadowSize();
    const plat::Rect menu{0, 0, Width() - shadow, Height() - shadow};
    TZelBitmap composed;
    composed.SetSize(Width(), Height());
    // Nothing is drawn for an empty bitmap or for a window no larger than its shadow.
    if (composed.Empty() || menu.empty()) return;
    // Layers go in this order: the shadow over the screen behind, then the menu painted through a
    // plain context, then, with blending on, the menu mixed with the screen behind. The result
    // reaches the window in one draw.
    if (shadow) ZelDrawShadow(composed, menu, shadow, behind_.Pixels());
    ZelPaintThroughPlainDc(composed, {0, 0}, menu, [this](plat::Dc& drawn) { PaintMenu(drawn); });
    if (form_->Blending().Enabled())
        ZelBlendOver(composed, menu, form_->Blending().Value(), behind_.Pixels(), {0, 0});
    composed.Draw(dc, 0, 0);
}

// The paint covers the whole window; erasing first would only flicker.
void TZelPopupWindow::EraseBackground(plat::Dc&) {}

void TZelPopupWindow::WndProc(TMessage& message) {
    switch (message.Msg) {
        // A popup never takes activation: its owner keeps the active frame.
        case plat::msg::MouseActivate: message.Result = plat::ma::NoActivate; return;
        default: break;
    }
    TCustomForm::WndProc(message);
}

plat::Point ZelPopupPlace(const plat::Rect& monitor, plat::Size size, plat::Point point,
                          const std::optional<plat::Rect>& item, bool belowItem) {
    plat::Point at = point;
    if (!item) {
        // At a bare point, a level crossing the right or bottom edge flips to end at the point. A
        // 200-wide level at x 1800 on a monitor ending at 1920 moves to x 1600.
        if (at.x + size.cx > monitor.right) at.x = point.x - size.cx;
        if (at.y + size.cy > monitor.bottom) at.y = point.y - size.cy;
    } else if (belowItem) {
        // Below a bar item the level is left-aligned to the item. Past the right edge it is
        // right-aligned to the item; past the bottom it goes above the item, kept below the
        // monitor's top.
        at = {item->left, item->bottom};
        if (at.x + size.cx > monitor.right) at.x = item->right - size.cx;
        if (at.y + size.cy > monitor.bottom) {
            at.y = item->top - size.cy;
            if (at.y < monitor.top) at.y = monitor.top;
        }
    } else {
        // Beside a popup item the level is top-aligned and opens to the right. Past the right edge
        // it opens to the item's left; past the bottom it ends level with the item's bottom.
        at = {item->right, item->top};
        if (at.x + size.cx > monitor.right) at.x = item->left - size.cx;
        if (at.y + size.cy > monitor.bottom) at.y = item->bottom - size.cy;
    }
    // Item-anchored levels are then pushed back inside the right and bottom edges; levels opened
    // at a point only get the left and top clamp below.
    if (item) {
        if (at.x + size.cx > monitor.right) at.x = monitor.right - size.cx;
        if (at.y + size.cy > monitor.bottom) at.y = monitor.bottom - size.cy;
    }
    // A level larger than the monitor, or opened left of it, starts at its edge.
    at.x = std::max(at.x, monitor.left);
    at.y = std::max(at.y, monitor.top);
    return at;
}

void ZelPopupLevel(TZelItem& item, TZelItemView* parent, TZelMenuSession& session, plat::Point point,
                   const std::optional<plat::Rect>& itemRect, bool byKeyboard) {
    // Nothing opens for an item with no children, or one that is hidden or disabled.
    if (item.Count() == 0 || !item.Visible() || !item.Enabled()) return;
    // Tidying comes before the visibility check, so the check sees the tidied children.
    if (session.tidySeparators) item.TidySeparators();
    if (!HasVisibleChild(item)) return;
    // An exception from the handler is reported through HandleMessageException, and the level
    // still opens.
    if (item.OnBeforeDropDown) {
        try {
            item.OnBeforeDropDown(&item);
        } catch (...) {
            HandleMessageException();
        }
    }
    // Only paints are run here: input now would act behind the menu's back.
    plat::paintPending();

    // The window lives on the stack and is destroyed, with its handle, when this function returns
    // after Track.
    TZelPopupWindow window(item, session.ownerWindow);
    // Without options the frame keeps its defaults, and animate_ stays false.
    if (TZelPopupMenuOptions* options = item.PopupOptions()) {
        window.PopupForm().Blending().Assign(options->Blending());
        window.PopupForm().Shadow().Assign(options->Shadow());
        window.PopupForm().Animation().Assign(options->Animation());
        // Only the first popup since the menu was activated appears with the effect, unless the
        // level belongs to a menu of its own.
        window.PopupForm().SetAnimate(options->Animation().Enabled() &&
                                      (item.AnimateNextPopup() || !item.FromMenuBar()));
        // The flag is cleared over the whole tree from the root, so later levels of the same
        // activation open without the effect.
        item.Root()->SetAnimateNextPopupTree(false);
    }
    // The monitor holding the point is used, and its full height caps the level's height.
    const plat::Rect monitor = plat::monitorRect(point);
    window.SizeToItems(monitor.height());
    const plat::Point at =
        ZelPopupPlace(monitor, {window.Width(), window.Height()}, point, itemRect, parent && parent->Horizontal());
    {
        // The pause covers showing only; the owner's frame paints again before tracking starts.
        OwnerFramePause pause(session.ownerWindow);
        window.ShowAt(at);
    }
    TZelPopupView& view = window.View();
    // Parent and child views are linked only while Track runs, and are unlinked in reverse before
    // the window goes.
    view.SetParentView(parent);
    if (parent) parent->SetChildView(&view);
    view.Track(session, byKeyboard);
    if (parent) parent->SetChildView(nullptr);
    view.SetParentView(nullptr);
}
