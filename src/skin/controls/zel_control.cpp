/*
 * Holds the shared base of the skinned controls. TZelSkinned, instantiated for graphic and
 * windowed controls, registers each control with the theme manager for its lifetime. It tracks the
 * hot flag from mouse enter and leave messages and repaints on the theme changes that
 * ZelRepaintsOnThemeChange selects. TZelGraphicControl paints through ZelPaintBuffered.
 * TZelControl paints its bevels outside the client rectangle, then its content and children in the
 * same buffer, and its bevel setters realign and repaint.
 */
#include "skin/controls/zel_control.h"

#include "runtime/ClassRegistry.h"
#include "skin/themes/zel_theme_manager.h"
#include "skin/zel_messages.h"

bool ZelRepaintsOnThemeChange(int code) {
    return code == zelchange::Replaced || code == zelchange::Installed || code == zelchange::Removed ||
           code == zelchange::ColorsChanged;
}

// A transparent control copies the parent's background, a themed opaque one leaves the background
// to the theme, and only a plain opaque one is filled with its Color.
void ZelPaintBackground(TControl& control, plat::Dc& dc, bool themed, bool transparent) {
    if (transparent) {
        ThemeManager().DrawParentBackground(control, dc);
    } else if (!themed) {
        dc.fillRect({0, 0, control.Width(), control.Height()}, control.Color());
    }
}

// --- TZelThemeUse ---

void TZelThemeUse::SetLink(TZelCustomThemeLink* link) {
    if (link == link_) return;
    // The free notification moves with the link, so Forget can clear it when the link component is
    // destroyed.
    if (link_) owner_.RemoveFreeNotification(link_);
    link_ = link;
    if (link_) owner_.FreeNotification(link_);
}

void TZelThemeUse::Forget(TComponent* component) {
    if (component && component == link_) link_ = nullptr;
}

// --- TZelSkinned ---

template <class Base>
TZelSkinned<Base>::TZelSkinned(TComponent* owner) : Base(owner) {
    ThemeManager().RegisterClient(this);
}

template <class Base>
TZelSkinned<Base>::~TZelSkinned() {
    ThemeManager().UnregisterClient(this);
}

template <class Base>
void TZelSkinned<Base>::SetThemeObject(const AnsiString& object) {
    if (object == theme_.Object()) return;
    theme_.SetObject(object);
    this->Invalidate();
}

template <class Base>
void TZelSkinned<Base>::SetThemeLink(TZelCustomThemeLink* link) {
    theme_.SetLink(link);
    this->Invalidate();
}

template <class Base>
void TZelSkinned<Base>::Notification(TComponent* component, TOperation operation) {
    Base::Notification(component, operation);
    if (operation == TOperation::Remove) theme_.Forget(component);
}

template <class Base>
void TZelSkinned<Base>::WndProc(TMessage& message) {
    switch (message.Msg) {
        // Theme change messages stop here and never reach the base handler; mouse enter and leave
        // go on to it after the hot flag is set.
        case zelmsg::ThemeChange: ThemeChanged(TWMCode::From(message).Code); return;
        case cm::MouseEnter: MouseEnter(); break;
        case cm::MouseLeave: MouseLeave(); break;
        default: break;
    }
    Base::WndProc(message);
}

template <class Base>
void TZelSkinned<Base>::MouseEnter() {
    hot_ = true;
    if (OnMouseEnter) OnMouseEnter(this);
}

template <class Base>
void TZelSkinned<Base>::MouseLeave() {
    hot_ = false;
    if (OnMouseLeave) OnMouseLeave(this);
}

template <class Base>
void TZelSkinned<Base>::ThemeChanged(int code) {
    if (ZelRepaintsOnThemeChange(code)) this->Invalidate();
}

// The template members are defined in this file, so these two bases are the only ones that link.
template class TZelSkinned<TGraphicControl>;
template class TZelSkinned<TCustomControl>;

// --- TZelGraphicControl ---

TZelGraphicControl::TZelGraphicControl(TComponent* owner) : TZelSkinned(owner) { SetColor(clBtnFace); }

void TZelGraphicControl::Paint() {
    // The parent's paint that makes the background under the control would paint the control too;
    // it is drawn once, on top of that background.
    if (ThemeManager().CopyingBackgroundOf(*this)) return;
    ZelPaintBuffered(Canvas(), {Width(), Height()}, Performance(), [this] { PaintControl(); });
}

void TZelGraphicControl::PaintControl() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect({0, 0, Width(), Height()});
}

// --- TZelControl ---

void TZelControl::SetBevelSides(TZelBevelEdges sides) {
    bevels_.Sides = sides;
    BordersChanged();
}

void TZelControl::SetBevelInner(TZelBevelCut cut) {
    // Setting one cut puts the kind back to none, so a kind stays set only while both cuts come
    // from it.
    bevelKind_ = TZelBevelKind::bkNone;
    bevels_.Inner = cut;
    BordersChanged();
}

void TZelControl::SetBevelOuter(TZelBevelCut cut) {
    bevelKind_ = TZelBevelKind::bkNone;
    bevels_.Outer = cut;
    BordersChanged();
}

void TZelControl::SetBevelKind(TZelBevelKind kind) {
    bevelKind_ = kind;
    // The none kind keeps the current cuts.
    if (kind != TZelBevelKind::bkNone) bevels_.Inner = bevels_.Outer = TZelBevels::CutOfKind(kind);
    BordersChanged();
}

void TZelControl::SetBevelWidth(int width) {
    bevels_.Width = width;
    BordersChanged();
}

void TZelControl::SetBorderWidth(int width) {
    bevels_.BorderWidth = width;
    BordersChanged();
}

// The client rectangle moved: aligned children follow, and everything repaints.
void TZelControl::BordersChanged() {
    Realign();
    Invalidate();
}

plat::Rect TZelControl::ClientRect() const { return bevels_.ClientRect({0, 0, Width(), Height()}); }

void TZelControl::DoEnter() {
    Invalidate();
    TCustomControl::DoEnter();
}

void TZelControl::DoExit() {
    Invalidate();
    TCustomControl::DoExit();
}

// Nothing is erased here; PaintContent draws the border and the client area.
void TZelControl::EraseBackground(plat::Dc& dc) { (void)dc; }

void TZelControl::PaintContent(plat::Dc& dc, const plat::Rect& area) {
    // Binds the canvas to the incoming dc, with the control's font and colour, for the length of
    // the paint.
    TCanvasBinding binding(Canvas(), dc, Font(), Color());
    ZelPaintBuffered(Canvas(), {Width(), Height()}, Performance(), [&] {
        plat::Dc& target = *Canvas().Handle();
        {
            plat::DcStateSaver saved(target);
            // The client rectangle is clipped out so the bevels cannot draw over it; the saver
            // lifts that clip before the content paints.
            target.excludeClipRect(ClientRect());
            PaintBorder();
        }
        PaintControl();
        // Children paint onto the same target, so inside a buffer they land in it before the copy;
        // a child that asks for the shared buffer then takes a bitmap of its own.
        PaintControls(target, area);
    });
}

void TZelControl::PaintBorder() { bevels_.Draw(*Canvas().Handle(), {0, 0, Width(), Height()}, Color()); }

void TZelControl::PaintControl() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
}

static const bool registered =
    RegisterZelSkinnedClass<TZelGraphicControl>("TZelGraphicControl", "TGraphicControl").Done() &&
    RegisterZelSkinnedClass<TZelControl>("TZelControl", "TCustomControl")
        .Property("BevelSides", &TZelControl::SetBevelSides)
        .Property("BevelInner", &TZelControl::SetBevelInner)
        .Property("BevelOuter", &TZelControl::SetBevelOuter)
        .Property("BevelKind", &TZelControl::SetBevelKind)
        .Property("BevelWidth", &TZelControl::SetBevelWidth)
        .Property("BorderWidth", &TZelControl::SetBorderWidth)
        .Done();
