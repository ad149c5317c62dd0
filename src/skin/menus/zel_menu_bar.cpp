/*
 * Holds the bar's item tree and the view that lays out, paints and tracks its entries. Loading,
 * resizing, item changes, AutoSize and theme swaps all lead to Relayout, which takes the bar's
 * margins from the theme's client rectangle when a theme defines the bar. A left press on an item
 * and the form's key-menu command both reach StartTracking, which pushes popup settings down the
 * tree and then blocks in the view's tracking loop until the menu closes. The bar hooks its parent
 * form's shortcut and key-menu handlers, chaining the previous key-menu handler, and unhooks them
 * on destruction or when RoutesFormKeys is switched off.
 */
#include "skin/menus/zel_menu_bar.h"

#include "platform/os/metrics.h"
#include "runtime/ClassRegistry.h"
#include "skin/menus/zel_item_view.h"
#include "skin/menus/zel_menu_paint.h"
#include "skin/themes/zel_theme_manager.h"
#include "skin/zel_messages.h"

namespace {

// Without a theme menu the items keep this much room above the bar's lower edge.
constexpr int kPlainBottomMargin = 2;

// The first enabled item of the tree, depth first, whose shortcut is shortCut.
TZelItem* FindShortCut(TZelItem& root, TShortCut shortCut) {
    // Each child is tested before its own subtree and the next sibling, so the search is depth
    // first in item order; a disabled match does not stop the search, and its children are still
    // searched.
    for (int i = 0; i < root.Count(); ++i) {
        TZelItem* item = root.Items(i);
        if (item->ShortCut() == shortCut && item->Enabled()) return item;
        if (TZelItem* found = FindShortCut(*item, shortCut)) return found;
    }
    return nullptr;
}

}  // namespace

// view_ is built from *items_, which works because items_ is declared before view_ and members are
// set up in declaration order. The height is one system menu line.
TZelMenuBar::TZelMenuBar(TComponent* owner)
    : TZelControl(owner), items_(std::make_unique<TZelItem>(nullptr)),
      view_(std::make_unique<TZelMenuBarView>(*items_, *this)) {
    // The root's owner is the bar, so changes in the tree come back through ItemsChanged.
    items_->SetItemOwner(this);
    SetColor(clMenu);
    SetBounds(0, 0, 100, plat::systemMetric(plat::sm::CyMenu));
}

// The form's handlers capture this, so they are removed first; the owner is cleared so the tree
// calls back no more, and with view_ reset, InMenuMode and Relayout find no view for the rest of
// destruction.
TZelMenuBar::~TZelMenuBar() {
    UnhookForm();
    items_->SetItemOwner(nullptr);
    view_.reset();
}

void TZelMenuBar::SetAutoSize(bool v) {
    // An unchanged value skips the relayout.
    if (v == autoSize_) return;
    autoSize_ = v;
    Relayout();
}

void TZelMenuBar::SetShowBevel(bool v) {
    if (v == showBevel_) return;
    showBevel_ = v;
    Invalidate();
}

bool TZelMenuBar::InMenuMode() const { return view_ && view_->Tracking(); }

void TZelMenuBar::ItemsChanged() {
    // While loading, Loaded does the single relayout at the end.
    if (!IsLoading() && !IsDestroying()) Relayout();
}

void TZelMenuBar::Loaded() {
    TZelControl::Loaded();
    Relayout();
}

void TZelMenuBar::Resize() {
    TZelControl::Resize();
    Relayout();
}

void TZelMenuBar::Relayout() {
    // The flag makes a nested call return at once, such as one coming back through Resize from the
    // SetBounds below.
    if (relayouting_ || !view_) return;
    relayouting_ = true;
    view_->SetTheme(ThemeObject(), ThemeLink());
    const TZelMenuLook look = view_->Look();
    const plat::Rect bounds{0, 0, Width(), Height()};
    // The plain look keeps only a bottom margin, and only on a top-aligned bar: {0,0,0,2}.
    plat::Rect margins{0, 0, 0, Align() == TAlign::alTop ? kPlainBottomMargin : 0};
    if (look.Choice) {
        const plat::Rect client = look.Choice.Theme->MenuClientRect(zelmenu::Bar, bounds);
        // Each margin is that side's inset of the theme's client rectangle: bounds 0,0,300,20 with
        // client 4,2,296,18 give 4,2,4,2.
        margins = {client.left - bounds.left, client.top - bounds.top, bounds.right - client.right,
                   bounds.bottom - client.bottom};
    }
    plat::Dc measuring;
    // For the length of this call the canvas draws on a fresh device context, which Layout uses to
    // measure the captions.
    TCanvasBinding binding(Canvas(), measuring);
    view_->Layout(Canvas(), {margins.left, margins.top});
    if (autoSize_) {
        const plat::Size content = view_->ContentSize();
        // Only an unaligned bar takes its width from the content. With content 180x19 and margins
        // 4,2,4,2 it becomes 188 wide, and in every case the height becomes 23.
        const int width = Align() == TAlign::alNone ? content.cx + margins.left + margins.right : Width();
        SetBounds(Left(), Top(), width, content.cy + margins.top + margins.bottom);
    }
    // The flag is cleared before Invalidate, so later size changes lay out again.
    relayouting_ = false;
    Invalidate();
}

void TZelMenuBar::ThemeChanged(int code) {
    // A swapped, installed or removed theme can change margins and fonts, so it needs a full
    // relayout; a colour change needs only a repaint.
    if (code == zelchange::Replaced || code == zelchange::Installed || code == zelchange::Removed) {
        Relayout();
    } else if (code == zelchange::ColorsChanged) {
        Invalidate();
    }
}

void TZelMenuBar::SetThemeLink(TZelCustomThemeLink* link) {
    TZelControl::SetThemeLink(link);  // repaints
    TZelTheme* theme = ThemeUse().Theme();
    // A theme that fixes no bounds for the object gives the null rectangle, and then the bar keeps
    // its size.
    const plat::Rect bounds = theme ? theme->ObjectBounds(ThemeObject()) : kZelNullRect;
    if (bounds != kZelNullRect) SetBoundsRect(bounds);
}

void TZelMenuBar::PaintControl() {
    // The theme is resolved again here so that painting follows the current link even without a
    // relayout.
    view_->SetTheme(ThemeObject(), ThemeLink());
    const TZelMenuLook look = view_->Look();
    const plat::Rect all{0, 0, Width(), Height()};
    if (look.Choice) {
        ZelPaintMenuBackground(Canvas(), look, all);
    } else {
        plat::Dc& dc = *Canvas().Handle();
        dc.fillRect(all, Color());
        if (showBevel_) {
            // The bevel is a two-pixel line, shadow over highlight, at the top of a bottom-aligned
            // bar and otherwise in the last two rows: rows 18 and 19 of a bar 20 high.
            const int y = Align() == TAlign::alBottom ? 0 : all.bottom - 2;
            dc.fillRect({0, y, all.right, y + 1}, clBtnShadow);
            dc.fillRect({0, y + 1, all.right, y + 2}, clBtnHighlight);
        }
    }
    view_->Paint(Canvas(), all);
}

void TZelMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TZelControl::MouseDown(button, shift, x, y);
    // The press is ignored while a loop already runs; otherwise the item under the point becomes
    // current and the mouse-started loop begins.
    if (button != TMouseButton::mbLeft || InMenuMode()) return;
    if (TZelItem* item = view_->ItemAt({x, y})) StartTracking(false, item);
}

void TZelMenuBar::MouseMove(TShiftState shift, int x, int y) {
    TZelControl::MouseMove(shift, x, y);
    // Outside menu mode the item under the pointer is shown hot; inside, the tracking loop sets
    // the current item.
    if (!InMenuMode()) view_->SetCurrent(view_->ItemAt({x, y}));
}

void TZelMenuBar::MouseEnter() {
    TZelControl::MouseEnter();
    if (!InMenuMode()) items_->SetAnimateNextPopupTree(true);
}

void TZelMenuBar::MouseLeave() {
    TZelControl::MouseLeave();
    if (!InMenuMode()) view_->SetCurrent(nullptr);
}

void TZelMenuBar::WndProc(TMessage& message) {
    // Requests that outlived their menu.
    if ((message.Msg == zelmsg::OpenSubmenu || message.Msg == zelmsg::MenuEnter) && !InMenuMode()) return;
    TZelControl::WndProc(message);
}

void TZelMenuBar::StartTracking(bool byKeyboard, TZelItem* current) {
    // The bar's popup theme object, options and link go to every item before any popup opens.
    items_->ApplyToTree(popupThemeObject_, &popupOptions_, ThemeLink(), true, true);
    TZelMenuSession session;
    if (TCustomForm* form = GetParentForm(this); form && form->HandleAllocated()) {
        session.ownerWindow = form->WindowHandle();
        // The owner form's window and rectangle are recorded so that the loop ends if the form
        // moves or resizes.
        session.ownerRect = plat::windowRect(session.ownerWindow);
    }
    session.tidySeparators = autoLineReduction_ == TZelLineReduction::maAutomatic;
    // The key is cleared before the loop, and session.endedByKey is read back after Track returns,
    // since Track blocks until the menu closes.
    endedByKey_ = 0;
    view_->SetCurrent(current);
    view_->Track(session, byKeyboard);
    endedByKey_ = session.endedByKey;
}

bool TZelMenuBar::KeyMenu(char ch) {
    if (ch == 0 && endedByKey_) {
        // The release of the Alt or F10 that ended the menu.
        endedByKey_ = 0;
        return true;
    }
    // A null Step from no item means no item can take the keyboard, so the command is left to
    // others.
    if (!Showing() || !Enabled() || InMenuMode() || !view_->Step(nullptr, true)) return false;
    if (ch != 0) {
        if (!view_->AccelItem(ch)) return false;
        // The character is posted back to the bar's window, so the loop started below receives it
        // as a Char and enters the matching item.
        plat::postMessage(Handle(), plat::msg::Char, plat::WParam(static_cast<unsigned char>(ch)), 0);
    }
    StartTracking(true, nullptr);
    return true;
}

bool TZelMenuBar::IsShortCut(const TWMKey& key) {
    // Only key presses are matched; releases pass on.
    if (!key.Down()) return false;
    const TShortCut shortCut = ShortCutOfKey(key);
    // A shortcut whose low byte is zero is not searched for.
    TZelItem* item = (shortCut & 0xFF) ? FindShortCut(*items_, shortCut) : nullptr;
    if (!item) return false;
    try {
        // A failing click is reported the way the program's loop reports it, and the key still
        // counts as consumed.
        item->Click();
    } catch (...) {
        HandleMessageException();
    }
    return true;
}

void TZelMenuBar::SetRoutesFormKeys(bool v) {
    routesFormKeys_ = v;
    if (v) {
        // HookForm returns early when the form is unchanged, so setting the same value twice hooks
        // once.
        HookForm();
    } else {
        UnhookForm();
    }
}

void TZelMenuBar::SetParent(TWinControl* parent) {
    TZelControl::SetParent(parent);
    // A new parent can mean a new form, so the hook is moved to it.
    HookForm();
}

// The bar's own route for its form's keys, used while no skinned frame routes them.
void TZelMenuBar::HookForm() {
    // A null form here, with routing off or no parent form, ends in a plain unhook.
    TCustomForm* form = routesFormKeys_ ? GetParentForm(this) : nullptr;
    if (form == hookedForm_) return;
    UnhookForm();
    if (!form) return;
    hookedForm_ = form;
    shortCutHandler_ = form->AddShortCutHandler([this](const TWMKey& key) { return IsShortCut(key); });
    previousKeyMenu_ =
        form->SetKeyMenuHandler([this](char ch) { return KeyMenu(ch) || (previousKeyMenu_ && previousKeyMenu_(ch)); });
}

void TZelMenuBar::UnhookForm() {
    if (!hookedForm_) return;
    hookedForm_->RemoveShortCutHandler(shortCutHandler_);
    // The saved handler is given back to the form as its key-menu handler.
    hookedForm_->SetKeyMenuHandler(std::move(previousKeyMenu_));
    shortCutHandler_ = 0;
    previousKeyMenu_ = nullptr;
    hookedForm_ = nullptr;
}

// Registration runs at static initialisation; with && the class is registered only when the enum
// registration returns true.
static const bool registered =
    RegisterEnum<TZelLineReduction>({{"maAutomatic", TZelLineReduction::maAutomatic},
                                     {"maManual", TZelLineReduction::maManual}}) &&
    RegisterClass<TZelMenuBar>("TZelMenuBar", "TZelControl")
        .Property("AutoSize", &TZelMenuBar::SetAutoSize)
        .Property("AutoLineReduction", &TZelMenuBar::SetAutoLineReduction)
        .Property("Images", &TZelMenuBar::SetImages)
        .Object("PopupMenuOptions", &TZelMenuBar::PopupMenuOptions)
        .Property("ShowBevel", &TZelMenuBar::SetShowBevel)
        .Property("PopupThemeObject", &TZelMenuBar::SetPopupThemeObject)
        .Done();
