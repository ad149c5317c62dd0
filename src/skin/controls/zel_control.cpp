#include "skin/controls/zel_control.h"

#include "runtime/ClassRegistry.h"
#include "skin/themes/zel_theme_manager.h"

bool ZelRepaintsOnThemeChange(int code) {
    return code == zelchange::Replaced || code == zelchange::Installed || code == zelchange::Removed ||
           code == zelchange::ColorsChanged;
}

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
    if (link_) owner_.RemoveFreeNotification(link_);
    link_ = link;
    if (link_) owner_.FreeNotification(link_);
}

void TZelThemeUse::Forget(TComponent* component) {
    if (component && component == link_) link_ = nullptr;
}

// --- TZelGraphicControl ---

TZelGraphicControl::TZelGraphicControl(TComponent* owner) : TGraphicControl(owner) {
    SetColor(clBtnFace);
    ThemeManager().RegisterClient(this);
}

TZelGraphicControl::~TZelGraphicControl() { ThemeManager().UnregisterClient(this); }

void TZelGraphicControl::SetThemeObject(const AnsiString& object) {
    if (object == theme_.Object()) return;
    theme_.SetObject(object);
    Invalidate();
}

void TZelGraphicControl::SetThemeLink(TZelCustomThemeLink* link) {
    theme_.SetLink(link);
    Invalidate();
}

void TZelGraphicControl::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == TOperation::Remove) theme_.Forget(component);
}

void TZelGraphicControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case kZelThemeChangeMessage: ThemeChanged(int(message.WParam)); return;
        case cm::MouseEnter: MouseEnter(); break;
        case cm::MouseLeave: MouseLeave(); break;
        default: break;
    }
    TGraphicControl::WndProc(message);
}

void TZelGraphicControl::MouseEnter() {
    hot_ = true;
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZelGraphicControl::MouseLeave() {
    hot_ = false;
    if (OnMouseLeave) OnMouseLeave(this);
}

void TZelGraphicControl::ThemeChanged(int code) {
    if (ZelRepaintsOnThemeChange(code)) Invalidate();
}

void TZelGraphicControl::Paint() {
    // The parent's paint that makes the background under the control would paint the control too;
    // it is drawn once, on top of that background.
    if (ThemeManager().CopyingBackgroundOf(*this)) return;
    ZelPaintBuffered(Canvas(), {Width(), Height()}, performance_, [this] { PaintControl(); });
}

void TZelGraphicControl::PaintControl() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect({0, 0, Width(), Height()});
}

// --- TZelControl ---

TZelControl::TZelControl(TComponent* owner) : TCustomControl(owner) { ThemeManager().RegisterClient(this); }

TZelControl::~TZelControl() { ThemeManager().UnregisterClient(this); }

void TZelControl::SetThemeObject(const AnsiString& object) {
    if (object == theme_.Object()) return;
    theme_.SetObject(object);
    Invalidate();
}

void TZelControl::SetThemeLink(TZelCustomThemeLink* link) {
    theme_.SetLink(link);
    Invalidate();
}

void TZelControl::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == TOperation::Remove) theme_.Forget(component);
}

void TZelControl::SetBevelSides(TZelBevelEdges sides) {
    bevels_.Sides = sides;
    BordersChanged();
}

void TZelControl::SetBevelInner(TZelBevelCut cut) {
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

void TZelControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case kZelThemeChangeMessage: ThemeChanged(int(message.WParam)); return;
        case cm::MouseEnter: MouseEnter(); break;
        case cm::MouseLeave: MouseLeave(); break;
        default: break;
    }
    TCustomControl::WndProc(message);
}

void TZelControl::MouseEnter() {
    hot_ = true;
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZelControl::MouseLeave() {
    hot_ = false;
    if (OnMouseLeave) OnMouseLeave(this);
}

void TZelControl::DoEnter() {
    focused_ = true;
    Invalidate();
    TCustomControl::DoEnter();
}

void TZelControl::DoExit() {
    focused_ = false;
    Invalidate();
    TCustomControl::DoExit();
}

void TZelControl::ThemeChanged(int code) {
    if (ZelRepaintsOnThemeChange(code)) Invalidate();
}

void TZelControl::EraseBackground(plat::Dc& dc) { (void)dc; }

void TZelControl::PaintContent(plat::Dc& dc, const plat::Rect& area) {
    TCanvasBinding binding(Canvas(), dc, Font(), Color());
    ZelPaintBuffered(Canvas(), {Width(), Height()}, performance_, [&] {
        plat::Dc& target = *Canvas().Handle();
        {
            plat::DcStateSaver saved(target);
            target.excludeClipRect(ClientRect());
            PaintBorder();
        }
        PaintControl();
        PaintControls(target, area);
    });
}

void TZelControl::PaintBorder() { bevels_.Draw(*Canvas().Handle(), {0, 0, Width(), Height()}, Color()); }

void TZelControl::PaintControl() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
}

static const bool registered =
    RegisterClass<TZelGraphicControl>("TZelGraphicControl", "TGraphicControl")
        .Property("Performance", &TZelGraphicControl::SetPerformance)
        .Property("ThemeObject", &TZelGraphicControl::SetThemeObject)
        .Property("ThemeLink", &TZelGraphicControl::SetThemeLink)
        .Property("OnMouseEnter", &TZelGraphicControl::SetOnMouseEnter)
        .Property("OnMouseLeave", &TZelGraphicControl::SetOnMouseLeave)
        .Done() &&
    RegisterClass<TZelControl>("TZelControl", "TCustomControl")
        .Property("Performance", &TZelControl::SetPerformance)
        .Property("ThemeObject", &TZelControl::SetThemeObject)
        .Property("ThemeLink", &TZelControl::SetThemeLink)
        .Property("BevelSides", &TZelControl::SetBevelSides)
        .Property("BevelInner", &TZelControl::SetBevelInner)
        .Property("BevelOuter", &TZelControl::SetBevelOuter)
        .Property("BevelKind", &TZelControl::SetBevelKind)
        .Property("BevelWidth", &TZelControl::SetBevelWidth)
        .Property("BorderWidth", &TZelControl::SetBorderWidth)
        .Property("OnMouseEnter", &TZelControl::SetOnMouseEnter)
        .Property("OnMouseLeave", &TZelControl::SetOnMouseLeave)
        .Done();
