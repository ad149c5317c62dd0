/*
 * TZelForm lays a theme over the default form: each override of geometry, hit testing and drawing
 * asks Themed() for a theme that defines this window kind, and falls back to TZelDefaultForm when
 * none does. The form registers with the theme manager for its whole lifetime, and Dispatch
 * handles the ThemeChange messages by re-fitting or repainting the frame. Setting the theme object
 * or link calls FrameChanged. The class is registered by name, with ThemeLink and ThemeObject as
 * its properties.
 */
#include "skin/form/zel_form.h"

#include "runtime/ClassRegistry.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/zel_messages.h"

TZelForm::TZelForm(TComponent* owner) : TZelDefaultForm(owner) { ThemeManager().RegisterClient(this); }

TZelForm::~TZelForm() { ThemeManager().UnregisterClient(this); }

void TZelForm::SetThemeObject(const AnsiString& object) {
    theme_.SetObject(object);
    FrameChanged();
}

void TZelForm::SetThemeLink(TZelCustomThemeLink* link) {
    theme_.SetLink(link);
    FrameChanged();
}

void TZelForm::Notification(TComponent* component, TOperation operation) {
    TZelDefaultForm::Notification(component, operation);
    // A component being removed is dropped from the theme sources, so no link to it is kept.
    if (operation == TOperation::Remove) theme_.Forget(component);
}

// A false choice means no source defines this window kind, and every caller then uses the default
// form's behaviour.
TZelThemeChoice TZelForm::Themed() const {
    const int kind = WindowKind();
    return theme_.Choose([kind](TZelTheme& theme, const AnsiString& object) { return theme.IsWindowDefined(kind, object); });
}

std::optional<plat::Region> TZelForm::CreateWindowRegion() {
    const TZelThemeChoice choice = Themed();
    if (!choice) return TZelDefaultForm::CreateWindowRegion();
    return choice.Theme->WindowRegion(WindowKind(), FrameRect(), choice.Object);
}

plat::Rect TZelForm::CaptionButtonRect(int buttonKind) {
    const TZelThemeChoice choice = Themed();
    if (!choice) return TZelDefaultForm::CaptionButtonRect(buttonKind);
    return choice.Theme->WindowButtonRect(WindowKind(), WindowInfo(), choice.Object, buttonKind);
}

plat::Rect TZelForm::ClientRectOf(const plat::Rect& frame) {
    const TZelThemeChoice choice = Themed();
    if (!choice) return TZelDefaultForm::ClientRectOf(frame);
    return choice.Theme->WindowClientRect(WindowKind(), frame, choice.Object);
}

plat::Rect TZelForm::MaximizedRect() {
    if (!Themed()) return TZelDefaultForm::MaximizedRect();
    // A themed frame maximizes to exactly the work area, while the default frame pushes its border
    // just past it.
    return WorkArea();
}

int TZelForm::FramePartAt(plat::Point p) {
    const TZelThemeChoice choice = Themed();
    if (!choice) return TZelDefaultForm::FramePartAt(p);
    const TZelWindowInfo info = WindowInfo();
    // WindowHitTest takes y before x; its part is passed through ZelPresentPart with the shown
    // buttons before the size-grip check.
    return SizeGripPart(ZelPresentPart(choice.Theme->WindowHitTest(WindowKind(), info, choice.Object, p.y, p.x), info.Buttons),
                        p);
}

void TZelForm::DrawSizeGrip(TCanvas& canvas, const plat::Rect& rect) {
    const TZelThemeChoice choice = Themed();
    if (!choice) {
        TZelDefaultForm::DrawSizeGrip(canvas, rect);
        return;
    }
    TZelSizeGripInfo info;
    info.Rect = rect;
    info.Sizeable = Dragging().Sizeable();
    choice.Theme->DrawWindowSizeGrip(WindowKind(), canvas, choice.Object, info);
}

// The body is drawn first, then the caption when the theme gives it a non-empty rect, then the
// buttons in a fixed order; a button's kind follows the state, so Maximize becomes RestoreFromMax
// while maximized.
void TZelForm::DrawFrame(TCanvas& canvas) {
    const TZelThemeChoice choice = Themed();
    if (!choice) {
        TZelDefaultForm::DrawFrame(canvas);
        return;
    }
    TZelTheme& theme = *choice.Theme;
    const int kind = WindowKind();
    const TZelWindowInfo info = WindowInfo();
    theme.DrawWindow(kind, canvas, choice.Object, info);
    const plat::Rect caption = theme.WindowCaptionRect(kind, info, choice.Object);
    if (!caption.empty()) theme.DrawWindowCaption(kind, canvas, choice.Object, caption, info);
    const TZelWindowState state = WindowState();
    auto button = [&](TZelBorderIcon icon, int buttonKind, int part) {
        // A button whose border icon is off is not drawn at all, and the system menu slot shows
        // the window icon instead of a theme button.
        if (!BorderIcons().Contains(icon)) return;
        TZelCaptionButtonInfo b;
        b.Rect = theme.WindowButtonRect(kind, info, choice.Object, buttonKind);
        if (buttonKind == zelbutton::SysMenu) {
            DrawWindowIcon(canvas, b.Rect);
            return;
        }
        b.Kind = std::uint8_t(buttonKind);
        b.State = std::uint8_t(ButtonState(part));
        theme.DrawWindowButton(kind, canvas, choice.Object, b);
    };
    using S = TZelWindowState;
    button(TZelBorderIcon::biClose, zelbutton::Close, zelpart::Close);
    button(TZelBorderIcon::biSystemMenu, zelbutton::SysMenu, zelpart::SysMenu);
    button(TZelBorderIcon::biMinimize, state == S::wsMinimized ? zelbutton::RestoreFromMin : zelbutton::Minimize,
           zelpart::Minimize);
    button(TZelBorderIcon::biMaximize, state == S::wsMaximized ? zelbutton::RestoreFromMax : zelbutton::Maximize,
           zelpart::Maximize);
    button(TZelBorderIcon::biHelp, zelbutton::Help, zelpart::Help);
    button(TZelBorderIcon::biRollUp, state == S::wsRollup ? zelbutton::RollDown : zelbutton::RollUp, zelpart::RollUp);
    button(TZelBorderIcon::biTray, zelbutton::Tray, zelpart::Tray);
}

void TZelForm::DrawClientBackground(TCanvas& canvas, const plat::Rect& rect) {
    const TZelThemeChoice choice = Themed();
    if (!choice) {
        TZelDefaultForm::DrawClientBackground(canvas, rect);
        return;
    }
    choice.Theme->DrawWindowClient(WindowKind(), canvas, choice.Object, rect);
}

void TZelForm::Dispatch(TMessage& message) {
    // Only ThemeChange is handled, and not while loading or detached; replacing, installing or
    // removing a theme changes the frame's size, so the client size is kept, while a colour change
    // repaints the frame and every child.
    if (message.Msg != zelmsg::ThemeChange || IsLoading() || !Attached()) return;
    switch (TWMCode::From(message).Code) {
        case zelchange::Replaced:
        case zelchange::Installed:
        case zelchange::Removed: KeepClientSize(); break;
        case zelchange::ColorsChanged:
            PaintFrame();
            plat::redrawWindow(Control()->WindowHandle(), nullptr, plat::rdw::Invalidate | plat::rdw::Erase | plat::rdw::AllChildren);
            break;
        default: break;
    }
}

static const bool registered = RegisterClass<TZelForm>("TZelForm", "TZelDefaultForm")
                                   .Property("ThemeLink", &TZelForm::SetThemeLink)
                                   .Property("ThemeObject", &TZelForm::SetThemeObject)
                                   .Done();
