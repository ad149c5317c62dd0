/*
 * Runs a skinned window frame on top of an owning form. It answers the frame's size, hit-test,
 * paint, mouse and system-command messages itself and keeps the window state (normal, maximized,
 * minimized, rolled up, in the tray) in windowState_, with stateBefore_ and normalBounds_ for
 * restoring. While the window is placed, the screen behind it is captured into snapshot_ for
 * translucency and the shadow. Its appearance effect plays before it first shows. A state set
 * while loading is only remembered; Loaded parks the window below the screen and posts
 * ApplyWindowState, and the state is taken once the message arrives.
 */
#include "skin/form/zel_default_form.h"

#include <algorithm>
#include <utility>

#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/Application.h"
#include "runtime/ClassRegistry.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/zel_messages.h"

namespace {

// Tray tips longer than this many characters are cut at this length.
constexpr std::size_t kTrayTipLength = 63;
// The least window width when the constraints give none.
constexpr int kMinTrackWidth = 140;

}  // namespace

// form_ is null when the owner is not a form; the form-specific steps here, and later ones, are
// then skipped.
TZelDefaultForm::TZelDefaultForm(TComponent* owner) : TZelHook(owner), form_(dynamic_cast<TCustomForm*>(owner)) {
    // The owner's own frame only has to let every window-state action through; this hook draws
    // and handles the frame.
    if (form_) {
        form_->SetBorderIcons({TBorderIcon::biMinimize, TBorderIcon::biMaximize});
        form_->SetBorderStyle(TBorderStyle::bsSizeable);
        form_->SetAutoScroll(false);
    }
    // A change of the constraints, the shadow or the blending re-measures the frame, since each
    // can change the frame's size or shape.
    constraints_.OnChange = [this](TObject*) { FrameChanged(); };
    shadow_.OnChange = [this](TObject*) { FrameChanged(); };
    blending_.OnChange = [this](TObject*) { FrameChanged(); };
}

TZelDefaultForm::~TZelDefaultForm() {
    if (plat::HWnd h = Window()) plat::killTimer(h, zelmsg::FrameHoverTimer);
    // The handlers were added on activation and on load; each is removed only when both it and its
    // target still exist.
    if (minimizeHandler_ && Application) Application->RemoveMinimizeHandler(minimizeHandler_);
    if (shortCutHandler_ && form_) form_->RemoveShortCutHandler(shortCutHandler_);
    // The tray icon is identified by this object's address, the same id MinimizeToTray used to add
    // it.
    if (windowState_ == TZelWindowState::wsTray && Window()) plat::trayIconDelete(Window(), std::uintptr_t(this));
    Detach();
}

plat::HWnd TZelDefaultForm::Window() const {
    // Null while there is no control or no window handle yet; callers that pass it to the platform
    // must allow for that.
    return Control() && Control()->HandleAllocated() ? Control()->WindowHandle() : nullptr;
}

// --- Properties ---

void TZelDefaultForm::SetBorderIcons(TZelBorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    FrameChanged();
}

void TZelDefaultForm::SetBorderStyle(TZelBorderStyle style) {
    // A dialog style always turns off edge sizing, even when the style does not change.
    if (style == TZelBorderStyle::bsDialog) dragging_.SetSizeable(false);
    if (style == borderStyle_) return;
    borderStyle_ = style;
    FrameChanged();
}

AnsiString TZelDefaultForm::Caption() const { return Control() ? Control()->Caption() : AnsiString(); }

void TZelDefaultForm::SetCaption(const AnsiString& caption) {
    if (Control()) Control()->SetCaption(caption);
}

void TZelDefaultForm::SetMenuBar(TZelMenuBar* menuBar) {
    if (menuBar_) {
        menuBar_->RemoveFreeNotification(this);
        // The previous bar goes back to taking the form's keys itself.
        menuBar_->SetRoutesFormKeys(true);
    }
    menuBar_ = menuBar;
    if (menuBar_) {
        // The free notification lets Notification clear the pointer when the bar is destroyed.
        menuBar_->FreeNotification(this);
        menuBar_->SetRoutesFormKeys(false);  // its keys come through this frame
    }
}

void TZelDefaultForm::SetWindowMenu(TZelItem* item) {
    if (windowMenu_) windowMenu_->RemoveFreeNotification(this);
    windowMenu_ = item;
    if (windowMenu_) windowMenu_->FreeNotification(this);
}

void TZelDefaultForm::SetSystemMenuLink(TZelPopupMenu* menu) {
    if (systemMenuLink_) systemMenuLink_->RemoveFreeNotification(this);
    systemMenuLink_ = menu;
    if (systemMenuLink_) systemMenuLink_->FreeNotification(this);
}

void TZelDefaultForm::SetTrayMenuLink(TZelPopupMenu* menu) {
    if (trayMenuLink_) trayMenuLink_->RemoveFreeNotification(this);
    trayMenuLink_ = menu;
    if (trayMenuLink_) trayMenuLink_->FreeNotification(this);
}

void TZelDefaultForm::Notification(TComponent* component, TOperation operation) {
    TZelHook::Notification(component, operation);
    if (operation != TOperation::Remove) return;
    // Each link is cleared when the component it names is being removed, so no pointer to a freed
    // component is kept.
    if (component == menuBar_) menuBar_ = nullptr;
    if (component == windowMenu_) windowMenu_ = nullptr;
    if (component == systemMenuLink_) systemMenuLink_ = nullptr;
    if (component == trayMenuLink_) trayMenuLink_ = nullptr;
}

void TZelDefaultForm::SetStayOnTop(bool v) {
    // The value is always stored. It reaches the window only once loaded and attached, and Loaded
    // applies it then.
    stayOnTop_ = v;
    if (IsLoading() || !Attached()) return;
    plat::setWindowPos(Window(), v ? plat::kTopMost : plat::kNoTopMost, 0, 0, 0, 0,
                       plat::swp::NoMove | plat::swp::NoSize | plat::swp::NoActivate);
}

void TZelDefaultForm::SetWindowState(TZelWindowState state) {
    if (IsLoading()) {
        // The state is taken after loading, through Loaded's posted message.
        pendingState_ = state;
        return;
    }
    if (parkedFrom_) {
        // A parked window leaves its parking place whatever the state, even one equal to the
        // current one.
        LeavePark(state);
        return;
    }
    // Asking for the current state changes nothing.
    if (state == windowState_) return;
    switch (state) {
        case TZelWindowState::wsNormal: Restore(); break;
        case TZelWindowState::wsMaximized: Maximize(); break;
        case TZelWindowState::wsMinimized: Minimize(); break;
        case TZelWindowState::wsRollup: RollUp(); break;
        case TZelWindowState::wsTray: MinimizeToTray(); break;
    }
}

// A maximized window goes straight from below the screen to its full size and comes back home on
// restore; in every other state, or when the maximize is refused, it comes home first.
void TZelDefaultForm::LeavePark(TZelWindowState state) {
    const plat::Rect home = *parkedFrom_;
    // The park is cleared before the state is set, so the SetWindowState calls below take the
    // ordinary path.
    parkedFrom_.reset();
    if (state != TZelWindowState::wsMaximized) {
        TakeBounds(home);
        SetWindowState(state);
        return;
    }
    // The screen at home, which the window never covered, is what shows through it once restored.
    if (ShowsScreenBehind()) {
        snapshot_.Forget();
        // Capture reads from the screen only, so the home rectangle is read completely from the
        // screen, never reused from the parking place.
        snapshot_.Capture(home);
    }
    SetWindowState(state);
    // If the maximize was refused, through OnMaximize or because there is no window, the window
    // goes back to its home rectangle instead.
    if (windowState_ == TZelWindowState::wsMaximized) {
        normalBounds_ = home;
    } else {
        TakeBounds(home);
    }
}

void TZelDefaultForm::FrameChanged() {
    // Ignored while loading or detached; Loaded and Reattached re-measure anyway.
    if (!IsLoading() && Attached()) KeepClientSize();
}

// --- Life ---

void TZelDefaultForm::Loaded() {
    TZelHook::Loaded();
    // The system drag mode is replaced by full-window or outline dragging, following the
    // platform's setting.
    if (dragging_.DragMode() == TZelDragMode::dmSystem)
        dragging_.SetDragMode(plat::dragFullWindows() ? TZelDragMode::dmFullDrag : TZelDragMode::dmOutline);
    if (!Attached()) return;
    // Key shortcuts of the form are offered to the menu bar through this hook.
    if (form_) shortCutHandler_ = form_->AddShortCutHandler([this](const TWMKey& key) { return MenuBarShortCut(key); });
    KeepClientSize();
    if (pendingState_) {
        // The window waits below the screen, at its size, until the state is taken: so it never
        // shows, nor plays its appearance, at a place and size it is about to leave. A rolled-up
        // window keeps its place and width, so it may as well wait there.
        if (*pendingState_ != TZelWindowState::wsRollup) {
            const plat::Rect home = plat::windowRect(Window());
            // The window moves to the top of the area just below the screen, keeping its size, so
            // it cannot be seen until the state is applied.
            plat::setWindowPos(Window(), nullptr, 0, plat::systemMetric(plat::sm::CyScreen), home.width(), home.height(),
                               plat::swp::NoZOrder | plat::swp::NoActivate);
            parkedFrom_ = home;
        }
        // The state is applied once the message queue runs. If Restore or a state command resets
        // pendingState_ first, the message is ignored.
        plat::postMessage(Window(), zelmsg::ApplyWindowState, plat::WParam(*pendingState_), 0);
    }
    if (OnCreate) OnCreate(this);
    if (stayOnTop_) SetStayOnTop(true);
    // The hover timer drives HoverTick while the window is attached.
    plat::setTimer(Window(), zelmsg::FrameHoverTimer, kHoverInterval);
}

void TZelDefaultForm::Detached() {
    if (plat::HWnd h = Window()) plat::killTimer(h, zelmsg::FrameHoverTimer);
    // A press, drag or paused painting does not outlive the attachment.
    leftHeld_ = moving_ = paintSuspended_ = false;
    pressed_ = hot_ = 0;
}

void TZelDefaultForm::Reattached() {
    KeepClientSize();
    plat::setTimer(Window(), zelmsg::FrameHoverTimer, kHoverInterval);
}

// --- Messages ---

void TZelDefaultForm::DispatchMessage(TMessage& message, bool& handled) {
    using namespace plat;
    // Every case counts as handled unless it breaks out of the switch, which ends with handled =
    // false so the default handling also runs.
    handled = true;
    switch (message.Msg) {
        case msg::NcCalcSize: CalcSize(message); return;
        case msg::NcHitTest: {
            const int part = FramePartAt(WindowPoint(TWMNCHitTest::From(message).ScreenPos));
            message.Result = ZelHitTestAnswer(part, dragging_.Moveable(),
                                              dragging_.Sizeable() && windowState_ != TZelWindowState::wsMaximized);
            return;
        }
        case msg::NcPaint: PaintFrame(); return;
        case msg::NcActivate:
            Activation(TWMNCActivate::From(message).Active);
            message.Result = 1;
            return;
        case msg::NcLButtonDown: ButtonDown(TWMNCMouse::From(message).ScreenPos, false); return;
        case msg::NcLButtonDblClk: ButtonDown(TWMNCMouse::From(message).ScreenPos, true); return;
        case msg::NcMouseMove: PointerMoved(TWMNCMouse::From(message).ScreenPos); return;
        case msg::NcLButtonUp: ButtonUp(TWMNCMouse::From(message).ScreenPos); return;
        case msg::NcRButtonDown:
            // A right press on an inactive frame activates the window.
            if (!activeLook_) setActiveWindow(Window());
            return;
        case msg::NcRButtonUp: {
            const Point screen = TWMNCMouse::From(message).ScreenPos;
            if (FramePartAt(WindowPoint(screen)) == zelpart::Caption) {
                // ShowSystemMenu opens the menu at this point and then forgets it.
                systemMenuAt_ = screen;
                ShowSystemMenu();
            }
            return;
        }
        case msg::MouseMove: {
            const TWMMouse mouse = TWMMouse::From(message);
            if (leftHeld_) {
                // While the left button is held, mouse moves over the client go on driving the
                // frame's press or drag in screen coordinates.
                PointerMoved(clientToScreen(Window(), mouse.Pos));
                return;
            }
            // Once the pointer is over the client with no button down, a highlighted frame part is
            // cleared and repainted.
            if (hot_ != 0 && !(mouse.Keys & mk::LButton)) {
                hot_ = 0;
                PaintFrame();
            }
            break;
        }
        case msg::LButtonUp:
            if (leftHeld_) {
                ButtonUp(clientToScreen(Window(), TWMMouse::From(message).Pos));
                return;
            }
            break;
        case msg::CaptureChanged:
            // Whoever takes the mouse ends a press or a drag without its click.
            if (leftHeld_ && TWMCaptureChanged::From(message).Gainer != Window()) EndFramePress();
            break;
        case msg::Timer:
            if (TWMTimer::From(message).TimerId == zelmsg::FrameHoverTimer) {
                HoverTick();
                return;
            }
            break;
        // The default handling still runs afterwards, with the clamped size and the capture flags
        // set here.
        case msg::WindowPosChanging: PositionChanging(*TWMWindowPosMsg::From(message).WindowPos); break;
        case msg::GetMinMaxInfo:
            // Returning skips the default handling, so only these limits apply.
            if (plat::MinMaxInfo* info = TWMGetMinMaxInfo::From(message).Info) UserSizeLimits(*info);
            return;
        case msg::WindowPosChanged: PositionChanged(*TWMWindowPosMsg::From(message).WindowPos); break;
        case msg::EraseBackground:
            EraseBackground(TWMEraseBkgnd::From(message).DC);
            message.Result = 1;
            return;
        case msg::Paint:
            // OnFormShown fires once, at the first real paint. Paints made while rendering the
            // appearance image do not count.
            if (!formShown_ && !renderingShowImage_) {
                formShown_ = true;
                if (OnFormShown) OnFormShown(this);
            }
            break;
        case msg::Activate:
            // The window is put into the minimized state when it loses activation while minimized
            // and its frame is not showing as active.
            if (const TWMActivate activate = TWMActivate::From(message);
                !activate.Active && activate.Minimized && !activeLook_)
                Minimize();
            break;
        case msg::SysCommand:
            if (SystemCommand(message)) return;
            break;
        case msg::Close: Close(); return;
        case zelmsg::ApplyWindowState:
            // A command that reset pendingState_ in the meantime has cancelled this state.
            if (pendingState_) {
                pendingState_.reset();
                SetWindowState(TZelWindowState(TWMCode::From(message).Code));
            }
            return;
        case zelmsg::PauseFramePaint:
            // A nonzero code pauses frame painting; zero resumes it with a repaint.
            paintSuspended_ = TWMCode::From(message).Code != 0;
            if (!paintSuspended_) PaintFrame();
            return;
        case zelmsg::TrayCallback:
        {
            const plat::Msg mouse = TWMTrayIcon::From(message).MouseMsg;
            if (mouse == msg::LButtonDblClk) Restore();
            if (mouse == msg::RButtonUp) ShowSystemMenu();
            return;
        }
        default: break;
    }
    handled = false;
}

void TZelDefaultForm::AfterMessage(TMessage& message, bool&) {
    // After the default handling has stored a new caption or icon, the frame is painted to show
    // it.
    if (message.Msg == plat::msg::SetText || message.Msg == plat::msg::SetIcon) PaintFrame();
}

void TZelDefaultForm::CalcSize(TMessage& message) {
    plat::NcCalcSizeParams* params = TWMNCCalcSize::From(message).Params;
    message.Result = 0;
    if (!params) return;
    const plat::Rect proposed = params->rect[0];
    // The client is worked out in window coordinates and then moved back to where the proposed
    // rectangle lies.
    const plat::Rect frame{0, 0, proposed.width(), proposed.height()};
    // With DisabledNCArea the whole window is client.
    const plat::Rect client = disabledNCArea_ ? frame : ClientRectOf(FrameRectOf(frame.width(), frame.height()));
    params->rect[0] = client.offset(proposed.left, proposed.top);
    params->rect[1] = params->rect[0];
}

bool TZelDefaultForm::SystemCommand(TMessage& message) {
    using namespace plat;
    const TWMSysCommand command = TWMSysCommand::From(message);
    switch (command.CmdType) {
        case syscmd::KeyMenu: {
            const char ch = command.Key;
            // With a menu bar and no mouse capture, the key goes to the bar unless it is space or
            // a hyphen. The result tells whether the bar took it.
            if (menuBar_ && !capture() && ch != ' ' && ch != '-') {
                message.Result = MenuBarKeyMenu(ch) ? 1 : 0;
            } else if (ch == 0 || ch == ' ') {
                // A bare menu key (code 0) or space opens the system menu from the keyboard.
                ShowSystemMenu(true);
            }
            return true;
        }
        case syscmd::MouseMenu: ShowSystemMenu(); return true;
        case syscmd::Restore: Restore(); return true;
        case syscmd::Minimize: Minimize(); return true;
        case syscmd::Maximize: Maximize(); return true;
        case syscmd::Close: Close(); return true;
        // The frame repaints, and returning false lets the default help handling run as well.
        case syscmd::ContextHelp: PaintFrame(); return false;
        default: return false;
    }
}

void TZelDefaultForm::Activation(bool active) {
    activeLook_ = active;
    // The handler is added once, on the first activation with MinimizeApplication set.
    if (minimizeApplication_ && !minimizeHandler_ && Application) {
        // The application minimizes and restores every window itself; this only keeps the state.
        minimizeHandler_ = Application->AddMinimizeHandler([this](bool minimized) {
            if (minimized && windowState_ != TZelWindowState::wsMinimized) {
                // The previous state is kept so that restoring the application brings back, for
                // example, a maximized window.
                stateBefore_ = windowState_;
                windowState_ = TZelWindowState::wsMinimized;
            } else if (!minimized && windowState_ == TZelWindowState::wsMinimized) {
                windowState_ = stateBefore_;
            }
        });
    }
    PaintFrame();
}

// --- Size limits and the window's place ---

void TZelDefaultForm::PositionChanging(plat::WindowPos& pos) {
    if (!(pos.flags & plat::swp::NoSize)) {
        const plat::Size most = MaxTrackSize(), least = MinTrackSize();
        // The largest size always applies.
        pos.cx = std::min(pos.cx, most.cx);
        pos.cy = std::min(pos.cy, most.cy);
        // The least size is skipped when minimized or rolled up, since a rolled-up window is only
        // as tall as its frame.
        if (windowState_ != TZelWindowState::wsMinimized && windowState_ != TZelWindowState::wsRollup) {
            pos.cx = std::max(pos.cx, least.cx);
            pos.cy = std::max(pos.cy, least.cy);
        }
    }
    // Capture happens before the appearance starts, so the appearance reads a fresh screen.
    CaptureBackground(pos);
    // The appearance plays while the window is still hidden, so that the screen behind it is
    // read before the window covers it.
    if ((pos.flags & plat::swp::ShowWindow) && !pendingState_ && !plat::isVisible(Window()))
        StartShowEffect({pos.x, pos.y});
}

void TZelDefaultForm::PositionChanged(const plat::WindowPos& pos) {
    // Only a real change of size updates the stored size, the window's shape and OnResize; a plain
    // move does none of these.
    if (!(pos.flags & plat::swp::NoSize) && (pos.cx != windowSize_.cx || pos.cy != windowSize_.cy)) {
        windowSize_ = {pos.cx, pos.cy};
        UpdateRegion();
        if (OnResize) OnResize(this);
    }
}

// What the display may let the user do: a frame that does not size by its edges keeps its size.
void TZelDefaultForm::UserSizeLimits(plat::MinMaxInfo& info) {
    // Outside the normal state, or with edge sizing off, the least and the largest size are both
    // the current size, so the user cannot size the window.
    if (!dragging_.Sizeable() || windowState_ != TZelWindowState::wsNormal) {
        const plat::Rect r = plat::windowRect(Window());
        info.minTrackSize = info.maxTrackSize = {r.width(), r.height()};
        return;
    }
    const plat::Size least = MinTrackSize(), most = MaxTrackSize();
    info.minTrackSize = {least.cx, least.cy};
    // The largest size is never below the least, even when the constraints cross.
    info.maxTrackSize = {std::max(most.cx, least.cx), std::max(most.cy, least.cy)};
}

plat::Size TZelDefaultForm::MaxTrackSize() {
    const plat::Rect max = MaximizedRect();
    // A constraint of 0 means none, so the maximized rectangle's size is used instead.
    return {constraints_.MaxWidth() ? constraints_.MaxWidth() : max.width(),
            constraints_.MaxHeight() ? constraints_.MaxHeight() : max.height()};
}

plat::Size TZelDefaultForm::MinTrackSize() {
    const plat::Rect frame = FrameRect();
    const plat::Rect client = ClientRectOf(frame);
    int minWidth = constraints_.MinWidth(), minHeight = constraints_.MinHeight();
    // A fixed size would stop the frame from being measured again.
    if (keepingClientSize_ && minWidth == constraints_.MaxWidth()) minWidth = 10;
    if (keepingClientSize_ && minHeight == constraints_.MaxHeight()) minHeight = 10;
    // The default least height is the frame without its client plus the shadow, the same height
    // RollUp gives the window.
    return {minWidth ? minWidth : kMinTrackWidth,
            minHeight ? minHeight : frame.height() - client.height() + ShadowSize()};
}

plat::Rect TZelDefaultForm::WorkArea() const {
    const plat::Rect r = plat::windowRect(Window());
    const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // A stay-on-top window may cover the whole monitor, taskbar included; other windows get the
    // monitor's work area. The monitor is the one under the window's centre.
    return stayOnTop_ ? plat::monitorRect(centre) : plat::monitorWorkArea(centre);
}

plat::Point TZelDefaultForm::WindowPoint(plat::Point screen) const {
    const plat::Rect r = plat::windowRect(Window());
    return {screen.x - r.left, screen.y - r.top};
}

void TZelDefaultForm::TakeBounds(const plat::Rect& r) {
    plat::setWindowPos(Window(), nullptr, r.left, r.top, r.width(), r.height(),
                       plat::swp::NoZOrder | plat::swp::NoActivate);
}

void TZelDefaultForm::UpdateRegion() { plat::setWindowRegion(Window(), WindowShape(), true); }

bool TZelDefaultForm::ShowsScreenBehind() const {
    return blending_.Enabled() || (shadow_.Enabled() && shadow_.Size() > 0);
}

void TZelDefaultForm::CaptureBackground(plat::WindowPos& pos) {
    // Nothing is captured without translucency or a shadow, while the frame is being re-measured,
    // or while loading.
    if (!ShowsScreenBehind() || !Attached() || keepingClientSize_ || IsLoading()) return;
    // The platform repaints the window at its new place instead of moving its old, see-through pixels.
    pos.flags |= plat::swp::NoCopyBits;
    // The window is placed when it moves or changes size.
    const bool placed = !(pos.flags & plat::swp::NoMove) || !(pos.flags & plat::swp::NoSize);
    // A window that is neither placed nor being shown needs no new pixels.
    if (!placed && !(pos.flags & plat::swp::ShowWindow)) return;
    // A maximized window has no shadow, and where it has just been the screen shows the window
    // itself: the shadow keeps the pixels taken before it was maximized, which are those of the
    // place it is restored to.
    const bool maximized = windowState_ == TZelWindowState::wsMaximized;
    const bool maximizedBefore = std::exchange(placedMaximized_, maximized);
    // Without blending, only the shadow reads the snapshot, so moves into or out of the maximized
    // state keep the old pixels.
    if (!blending_.Enabled() && (maximized || maximizedBefore)) return;
    // A hidden window covers nothing: the whole screen under it is read afresh.
    if (!plat::isVisible(Window())) snapshot_.Forget();
    snapshot_.Capture(plat::Rect::fromSize(pos.x, pos.y, pos.cx, pos.cy));
}

void TZelDefaultForm::StartShowEffect(plat::Point at) {
    const plat::HWnd h = Window();
    // The appearance plays only when it is enabled and the window is attached, has a handle,
    // belongs to a form and is not loading.
    if (!animation_.Enabled() || !h || !Attached() || !form_ || IsLoading()) return;
    // Windows uncovered before reach the screen first: they are what the appearance starts from.
    plat::paintPending();
    const plat::Rect window = plat::windowRect(h);
    const plat::Rect screenRect = plat::Rect::fromSize(at.x, at.y, window.width(), window.height());
    snapshot_.Forget();
    // The appearance starts from the screen as it is now, read whole at the place the window is
    // about to show.
    snapshot_.Capture(screenRect);
    // Empty when the screen could not be read; the window then shows without an appearance.
    if (snapshot_.Pixels().Empty()) return;
    TZelBitmap start, image;
    snapshot_.CopyTo(start);
    RenderShowImage(image);
    ZelPlayOnScreen(start, image, at, animation_.Rec());
}

void TZelDefaultForm::RenderShowImage(TZelBitmap& image) {
    const plat::Rect window = plat::windowRect(Window());
    image.SetSize(window.width(), window.height());
    RenderWindow(image);
    ZelFinishShowImage(image, WindowShape());
}

void TZelDefaultForm::RenderWindow(TZelBitmap& image) {
    // The frame is composed as active, so the appearance ends on the active look. The real look
    // returns before the client paints.
    const bool active = activeLook_;
    // The flag keeps the paints made while rendering from being taken as the form's first paint.
    renderingShowImage_ = true;
    activeLook_ = true;
    try {
        ComposeFrame(image);
        activeLook_ = active;
        const plat::Rect client = plat::clientRectInWindow(Window());
        ZelPaintControlInto(*form_, image, {client.left, client.top});
    } catch (...) {
        // On an exception both flags are put back before it propagates.
        activeLook_ = active;
        renderingShowImage_ = false;
        throw;
    }
    renderingShowImage_ = false;
}

void TZelDefaultForm::KeepClientSize() {
    using namespace plat;
    const HWnd h = Window();
    if (!h) return;
    const Rect before = clientRect(h);
    keepingClientSize_ = true;
    // The frame-changed flag makes the platform ask the frame's size again through NcCalcSize.
    setWindowPos(h, nullptr, 0, 0, 0, 0, swp::NoMove | swp::NoSize | swp::NoZOrder | swp::NoActivate | swp::FrameChanged);
    const Rect after = clientRect(h);
    // The window grows or shrinks by however much the client changed. A client of 400×300 that
    // becomes 390×280 adds 10 to the window's width and 20 to its height. A window with no client
    // width yet is left alone.
    if (before.width() != 0 && (after.width() != before.width() || after.height() != before.height())) {
        const Rect r = windowRect(h);
        setWindowPos(h, nullptr, 0, 0, r.width() + before.width() - after.width(),
                     r.height() + before.height() - after.height(), swp::NoMove | swp::NoZOrder | swp::NoActivate);
    }
    keepingClientSize_ = false;
    // The stored size follows the window, so the next PositionChanged sees only real changes.
    windowSize_ = {windowRect(h).width(), windowRect(h).height()};
    UpdateRegion();
    // A maximized window is put back on its maximized rectangle, which the new frame may have
    // changed.
    if (windowState_ == TZelWindowState::wsMaximized) TakeBounds(MaximizedRect());
    redrawWindow(h, nullptr, rdw::Invalidate | rdw::Erase | rdw::Frame | rdw::AllChildren);
}

// --- Client background ---

plat::ColorRef TZelDefaultForm::WindowColor() const {
    // The button-face system colour is used when there is no control.
    return Control() ? plat::colorToRgb(Control()->Color()) : plat::sysColor(plat::color::BtnFace);
}

void TZelDefaultForm::EraseBackground(plat::Dc* dc) {
    if (!dc || !Control()) return;
    PaintClientBackground(*dc);
    if (const plat::Rect grip = SizeGripRect(); !grip.empty()) {
        const plat::Rect client = plat::clientRectInWindow(Window());
        TCanvasBinding binding(canvas_, *dc);
        // The grip rectangle is in window coordinates; the context draws in client coordinates.
        DrawSizeGrip(canvas_, grip.offset(-client.left, -client.top));
    }
}

void TZelDefaultForm::PaintClientBackground(plat::Dc& dc) {
    const plat::Rect client = plat::clientRect(Window());
    // An OnPaint handler, once loaded, replaces the whole background and draws on the form's own
    // canvas.
    if (OnPaint && !IsLoading() && form_) {
        TCanvasBinding binding(form_->Canvas(), dc);
        OnPaint(this);
        return;
    }
    if (Translucent()) {
        // Only the part being painted is composed: a transparent control asks for the background
        // under itself alone, and many of them do so on every repaint.
        const plat::Rect area = dc.clipBox().intersect(client);
        if (area.empty()) return;
        TZelBitmap back;
        back.SetSize(area.width(), area.height());
        if (back.Empty()) return;
        ZelPaintThroughPlainDc(back, {0, 0}, area, [&](plat::Dc& drawn) {
            TCanvasBinding binding(canvas_, drawn);
            DrawClientBackground(canvas_, client);
        });
        const plat::Rect inWindow = plat::clientRectInWindow(Window());
        ZelBlendOver(back, {0, 0, area.width(), area.height()}, blending_.Value(), snapshot_.Pixels(),
                     {inWindow.left + area.left, inWindow.top + area.top});
        back.Draw(dc, area.left, area.top);
        return;
    }
    TCanvasBinding binding(canvas_, dc);
    DrawClientBackground(canvas_, client);
}

// --- Close and window states ---

bool TZelDefaultForm::Allowed(const TZelActionEvent& event) {
    bool allow = true;
    // With no handler the action is allowed; a handler may set allow to false.
    if (event) event(this, allow);
    return allow;
}

void TZelDefaultForm::Close() {
    if (!Allowed(OnClose) || !form_) return;
    form_->Close();
}

// SystemCommand repaints the frame and passes the command on for the default help handling.
void TZelDefaultForm::Help() { plat::sendMessage(Window(), plat::msg::SysCommand, plat::syscmd::ContextHelp, 0); }

// A state command given in its own state (or maximize while minimized) toggles back to normal.
bool TZelDefaultForm::RestoredFrom(TZelWindowState state) {
    hot_ = zelpart::Nothing;
    // Any state command also cancels a state still waiting from loading.
    pendingState_.reset();
    if (windowState_ != state) return false;
    Restore();
    return true;
}

void TZelDefaultForm::Maximize() {
    // Maximizing while maximized, or while minimized, restores the window.
    if (RestoredFrom(TZelWindowState::wsMaximized) || RestoredFrom(TZelWindowState::wsMinimized)) return;
    if (!Allowed(OnMaximize) || !Window()) return;
    // Bounds are saved only from the normal state, so maximizing a rolled-up window keeps the
    // bounds it had before rolling up.
    if (windowState_ == TZelWindowState::wsNormal) normalBounds_ = plat::windowRect(Window());
    stateBefore_ = windowState_;
    windowState_ = TZelWindowState::wsMaximized;
    TakeBounds(MaximizedRect());
    PaintFrame();
}

void TZelDefaultForm::Minimize() {
    if (RestoredFrom(TZelWindowState::wsMinimized)) return;
    // A modal form does not minimize on its own; it minimizes only when the whole application
    // does.
    if (form_ && form_->Modal() && !minimizeApplication_) return;
    if (!Allowed(OnMinimize) || !Window()) return;
    stateBefore_ = windowState_;
    windowState_ = TZelWindowState::wsMinimized;
    if (minimizeApplication_ && Application) {
        Application->Minimize();
    } else {
        plat::showWindow(Window(), plat::ShowCmd::Minimize);
    }
}

void TZelDefaultForm::RollUp() {
    if (RestoredFrom(TZelWindowState::wsRollup)) return;
    if (!Allowed(OnRollup) || !Window()) return;
    const plat::Rect r = plat::windowRect(Window());
    if (windowState_ == TZelWindowState::wsNormal) normalBounds_ = r;
    stateBefore_ = windowState_;
    windowState_ = TZelWindowState::wsRollup;
    const plat::Rect frame = FrameRect();
    // The window keeps its place and width and becomes as tall as its frame without the client,
    // plus the shadow.
    TakeBounds(plat::Rect::fromSize(r.left, r.top, r.width(), frame.height() - ClientRectOf(frame).height() + ShadowSize()));
    PaintFrame();
}

void TZelDefaultForm::MinimizeToTray() {
    if (RestoredFrom(TZelWindowState::wsTray)) return;
    // A window that answers 1 to the tray query, or whose OnMinToTray refuses, does not go to the
    // tray.
    if (!Window() || plat::sendMessage(Window(), zelmsg::TrayQuery) == 1 || !Allowed(OnMinToTray)) return;
    stateBefore_ = windowState_;
    windowState_ = TZelWindowState::wsTray;
    if (minimizeApplication_ && Application) {
        // With MinimizeApplication set, every form with a handle is hidden; otherwise only this
        // window is.
        for (TCustomForm* f : Application->Forms())
            if (f->HandleAllocated()) plat::showWindow(f->WindowHandle(), plat::ShowCmd::Hide);
    } else {
        plat::showWindow(Window(), plat::ShowCmd::Hide);
    }
    AnsiString tip = minimizeApplication_ && Application ? Application->Title() : Caption();
    if (tip.size() > kTrayTipLength) tip.resize(kTrayTipLength);
    // The icon's id is this object's address, and tray mouse events come back as TrayCallback
    // messages.
    plat::trayIconAdd({Window(), std::uintptr_t(this), zelmsg::TrayCallback, tip});
}

void TZelDefaultForm::Restore() {
    using S = TZelWindowState;
    hot_ = zelpart::Nothing;
    pendingState_.reset();
    const plat::HWnd h = Window();
    if (!h) return;
    switch (windowState_) {
        case S::wsNormal: return;
        case S::wsMaximized:
            windowState_ = S::wsNormal;
            TakeBounds(normalBounds_);
            break;
        case S::wsMinimized:
            // The state before minimizing comes back, or normal if that was minimized too.
            windowState_ = stateBefore_ == S::wsMinimized ? S::wsNormal : stateBefore_;
            // A minimized application is restored as a whole; otherwise the window alone is.
            if (Application && Application->Minimized()) {
                Application->Restore();
            } else {
                plat::showWindow(h, plat::ShowCmd::Restore);
            }
            break;
        case S::wsRollup: {
            const plat::Rect r = plat::windowRect(h);
            // A roll-up from the maximized state returns to the maximized rectangle. Otherwise the
            // window keeps its place and width and takes back its normal height.
            windowState_ = stateBefore_ == S::wsMaximized ? S::wsMaximized : S::wsNormal;
            TakeBounds(windowState_ == S::wsMaximized ? MaximizedRect()
                                                       : plat::Rect::fromSize(r.left, r.top, r.width(), normalBounds_.height()));
            break;
        }
        case S::wsTray:
            windowState_ = stateBefore_ == S::wsTray ? S::wsNormal : stateBefore_;
            plat::trayIconDelete(h, std::uintptr_t(this));
            if (minimizeApplication_ && Application) {
                for (TCustomForm* f : Application->Forms())
                    if (f->Visible() && f->HandleAllocated()) plat::showWindow(f->WindowHandle(), plat::ShowCmd::ShowNA);
            }
            plat::showWindow(h, plat::ShowCmd::Show);
            plat::setForegroundWindow(h);
            break;
    }
    PaintFrame();
}

// --- System menu ---

void TZelDefaultForm::ShowSystemMenu(bool byKeyboard) {
    const plat::HWnd h = Window();
    if (!h) return;
    // The menu opens at the cursor when in the tray, at the right-clicked point when there is one,
    // and otherwise at the client's top-left.
    const plat::Point at = windowState_ == TZelWindowState::wsTray ? plat::cursorPos()
                           : systemMenuAt_                         ? *systemMenuAt_
                                                                   : plat::clientToScreen(h, {0, 0});
    systemMenuAt_.reset();
    const std::vector<TZelSystemMenuEntry> entries = ZelSystemMenuEntries(windowState_, borderIcons_);
    // Nothing opens when there are no entries and no linked menu.
    if (!entries.empty() || systemMenuLink_) OpenSystemMenu(entries, at, byKeyboard);
}

void TZelDefaultForm::SystemMenuAction(TZelSystemMenuAction action) {
    switch (action) {
        case TZelSystemMenuAction::Restore: Restore(); break;
        case TZelSystemMenuAction::Minimize: Minimize(); break;
        case TZelSystemMenuAction::Maximize: Maximize(); break;
        case TZelSystemMenuAction::RollUp: RollUp(); break;
        case TZelSystemMenuAction::Tray: MinimizeToTray(); break;
        case TZelSystemMenuAction::Close: Close(); break;
        case TZelSystemMenuAction::None: break;
    }
}

// Runs at static initialisation, registering the enum names and each published property's setter
// by name. The && chain evaluates the registrations in order and stops at the first that returns
// false.
static const bool registered =
    RegisterEnum<TZelBorderStyle>({{"bsNone", TZelBorderStyle::bsNone},
                                   {"bsBorder", TZelBorderStyle::bsBorder},
                                   {"bsStandard", TZelBorderStyle::bsStandard},
                                   {"bsDialog", TZelBorderStyle::bsDialog},
                                   {"bsToolWindow", TZelBorderStyle::bsToolWindow}}) &&
    RegisterEnum<TZelWindowState>({{"wsNormal", TZelWindowState::wsNormal},
                                   {"wsMaximized", TZelWindowState::wsMaximized},
                                   {"wsMinimized", TZelWindowState::wsMinimized},
                                   {"wsRollup", TZelWindowState::wsRollup},
                                   {"wsTray", TZelWindowState::wsTray}}) &&
    RegisterEnum<TZelFormPerformance>({{"pfNoBuffer", TZelFormPerformance::pfNoBuffer},
                                       {"pfSharedBuffer", TZelFormPerformance::pfSharedBuffer},
                                       {"pfPersistentBuffer", TZelFormPerformance::pfPersistentBuffer},
                                       {"pfDoubleBuffer", TZelFormPerformance::pfDoubleBuffer}}) &&
    RegisterClass<TZelHook>("TZelHook", "TComponent").Property("Active", &TZelHook::SetActive).Done() &&
    RegisterClass<TZelDefaultForm>("TZelDefaultForm", "TZelHook")
        .Object("Animation", &TZelDefaultForm::Animation)
        .Object("Blending", &TZelDefaultForm::Blending)
        .Property("BorderIcons", &TZelDefaultForm::SetBorderIcons)
        .Property("BorderStyle", &TZelDefaultForm::SetBorderStyle)
        .Property("Caption", &TZelDefaultForm::SetCaption)
        .Object("Constraints", &TZelDefaultForm::Constraints)
        .Property("DisabledNCArea", &TZelDefaultForm::SetDisabledNCArea)
        .Object("Dragging", &TZelDefaultForm::Dragging)
        .Object("Gravitation", &TZelDefaultForm::Gravitation)
        .Property("MenuBar", &TZelDefaultForm::SetMenuBar)
        .Property("MinimizeApplication", &TZelDefaultForm::SetMinimizeApplication)
        .Property("Performance", &TZelDefaultForm::SetPerformance)
        .Object("Shadow", &TZelDefaultForm::Shadow)
        .Property("StayOnTop", &TZelDefaultForm::SetStayOnTop)
        .Property("StretchBackground", &TZelDefaultForm::SetStretchBackground)
        .Property("SystemMenuLink", &TZelDefaultForm::SetSystemMenuLink)
        .Property("SystemMenuLinkMerge", &TZelDefaultForm::SetSystemMenuLinkMerge)
        .Property("SystemMenuLinkMergeAtFirst", &TZelDefaultForm::SetSystemMenuLinkMergeAtFirst)
        .Object("SystemMenuOptions", &TZelDefaultForm::SystemMenuOptions)
        .Property("TrayMenuLink", &TZelDefaultForm::SetTrayMenuLink)
        .Object("TrayMenuOptions", &TZelDefaultForm::TrayMenuOptions)
        .Property("WindowMenu", &TZelDefaultForm::SetWindowMenu)
        .Property("WindowState", &TZelDefaultForm::SetWindowState)
        .Property("OnClose", &TZelDefaultForm::SetOnClose)
        .Property("OnCreate", &TZelDefaultForm::SetOnCreate)
        .Property("OnFormShown", &TZelDefaultForm::SetOnFormShown)
        .Property("OnMaximize", &TZelDefaultForm::SetOnMaximize)
        .Property("OnMinimize", &TZelDefaultForm::SetOnMinimize)
        .Property("OnMinToTray", &TZelDefaultForm::SetOnMinToTray)
        .Property("OnPaint", &TZelDefaultForm::SetOnPaint)
        .Property("OnPaintBackground", &TZelDefaultForm::SetOnPaintBackground)
        .Property("OnResize", &TZelDefaultForm::SetOnResize)
        .Property("OnRollup", &TZelDefaultForm::SetOnRollup)
        .Done();
