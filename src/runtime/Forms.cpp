/*
 * TCustomForm is a top-level window whose nested components come from a stored description, after
 * which OnCreate runs. While the description is being read, a stored Visible is only recorded in
 * showPending_, and Loaded applies it later. ShowModal runs a nested message loop that ends once
 * modalResult_ is non-zero. Close on a modal form only sets mrCancel, and the loop then calls
 * CloseModal, which can veto that result by resetting it to mrNone. The registration at the end
 * maps the property names of the descriptions to these setters and the enum identifiers to their
 * values.
 */
#include "runtime/Forms.h"
#include "runtime/Application.h"
#include <algorithm>
#include "runtime/ClassRegistry.h"
#include "runtime/FormReader.h"

// --- TCustomForm ---

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    // The qualified call sets only the base flag and skips the form's override, so no OnHide runs
    // and no pending show is recorded during construction.
    TControl::SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    // Every change to the icon reaches IconChanged. Before a window exists that does nothing, and
    // CreateWnd gives the icon to the window once it is created.
    icon_.OnChange = [this](TObject*) { IconChanged(); };
}

const TIcon& TCustomForm::ShownIcon() const {
    // Falls back to the application's icon only when the form's own icon is empty and an
    // application object exists. Otherwise it returns the form's icon, even if that is empty.
    return icon_.Empty() && Application ? Application->Icon() : icon_;
}

void TCustomForm::IconChanged() {
    // Without a handle there is nothing to update; CreateWnd sets the icon when the window is
    // made.
    if (!HandleAllocated()) return;
    plat::setWindowIcon(WindowHandle(), ShownIcon().Image());
    plat::sendMessage(WindowHandle(), plat::msg::SetIcon, 0, 0);
}

TCustomForm::~TCustomForm() {
    // OnDestroy runs first, while the owned components still exist. Its exceptions are reported
    // rather than allowed to leave the destructor.
    if (OnDestroy) {
        try {
            OnDestroy(this);
        } catch (...) {
            HandleMessageException();
        }
    }
    Destroying();
    // Owned components are freed before the window handle, so their windows go before the form's
    // own.
    DestroyComponents();
    DestroyHandle();
}

// FormSource raises EReadError for a unit without a description, so neither reading nor OnCreate
// happens in that case.
void TCustomForm::InitializeForm(std::string_view unit) { InitializeFormFrom(FormSource(unit)); }

void TCustomForm::InitializeFormFrom(std::string_view description) {
    // ReadRootComponent finishes with Loaded on the form, which handles a Visible stored in the
    // description before OnCreate runs.
    ReadRootComponent(*this, description);
    DoCreate();
}

void TCustomForm::DoCreate() {
    if (!OnCreate) return;
    // An exception from OnCreate is reported and swallowed, so a failing handler does not abort
    // the window class's constructor.
    try {
        OnCreate(this);
    } catch (...) {
        HandleMessageException();
    }
}

void TCustomForm::Loaded() {
    // The base class finishes loading first. The deferred show is applied afterwards, and its flag
    // is cleared before SetVisible so it is used only once.
    TWinControl::Loaded();
    if (showPending_) {
        showPending_ = false;
        SetVisible(true);
    }
}

void TCustomForm::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    // The border style is read only by CreateParams, so the window is rebuilt to take the new
    // style.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    // The border icons also become window styles in CreateParams, so a change needs a rebuilt
    // window.
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_) return;
    formStyle_ = style;
    // Stay-on-top can be changed on a live window through its z-order. Without a handle,
    // CreateParams adds TopMost when the window is created.
    if (HandleAllocated()) {
        plat::setWindowPos(WindowHandle(), style == TFormStyle::fsStayOnTop ? plat::kTopMost : plat::kNoTopMost, 0, 0,
                           0, 0, plat::swp::NoMove | plat::swp::NoSize | plat::swp::NoActivate);
    }
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    // While loading or hidden the state is only stored; SetVisible(true) applies it after showing
    // the window.
    if (!IsLoading() && Visible()) ApplyWindowState();
}

void TCustomForm::ApplyWindowState() {
    plat::ShowCmd cmd = windowState_ == TWindowState::wsMinimized   ? plat::ShowCmd::ShowMinimized
                        : windowState_ == TWindowState::wsMaximized ? plat::ShowCmd::ShowMaximized
                                                                    : plat::ShowCmd::ShowNormal;
    plat::showWindow(Handle(), cmd);
}

// True only when a handle exists and it is the platform's active window.
bool TCustomForm::Active() const { return HandleAllocated() && plat::activeWindow() == WindowHandle(); }

void TCustomForm::CreateParams(plat::CreateParams& params) {
    using namespace plat;
    params.text = Text();
    std::uint32_t style = 0, exStyle = 0;
    bool icons = true;
    // bsNone gives a popup with no system menu. bsDialog and the two tool-window styles add
    // extended styles to the caption style.
    switch (borderStyle_) {
        case TBorderStyle::bsNone:
            style = ws::Popup;
            icons = false;
            break;
        case TBorderStyle::bsSingle:
            style = ws::Caption;
            break;
        case TBorderStyle::bsSizeable:
            style = ws::Caption | ws::ThickFrame;
            break;
        case TBorderStyle::bsDialog:
            style = ws::Caption | ws::DlgFrame;
            exStyle = wsx::DlgModalFrame | wsx::WindowEdge;
            break;
        case TBorderStyle::bsToolWindow:
            style = ws::Caption;
            exStyle = wsx::ToolWindow;
            break;
        case TBorderStyle::bsSizeToolWin:
            style = ws::Caption | ws::ThickFrame;
            exStyle = wsx::ToolWindow;
            break;
    }
    // The minimize and maximize boxes appear only with a system menu and only on bsSingle or
    // bsSizeable. For example, bsDialog with the default icons gets Caption, DlgFrame and SysMenu,
    // but no boxes.
    if (icons && borderIcons_.Contains(TBorderIcon::biSystemMenu)) {
        style |= ws::SysMenu;
        bool boxes = borderStyle_ == TBorderStyle::bsSingle || borderStyle_ == TBorderStyle::bsSizeable;
        if (boxes && borderIcons_.Contains(TBorderIcon::biMinimize)) style |= ws::MinimizeBox;
        if (boxes && borderIcons_.Contains(TBorderIcon::biMaximize)) style |= ws::MaximizeBox;
    }
    style |= ws::ClipChildren;
    if (!Enabled()) style |= ws::Disabled;
    if (formStyle_ == TFormStyle::fsStayOnTop) exStyle |= wsx::TopMost;
    params.style = style;
    params.exStyle = exStyle;
    params.x = Left();
    params.y = Top();
    params.width = Width();
    params.height = Height();
    // Forms are always top-level. A form other than the main form is owned by the main form's
    // window once that window exists.
    params.parent = nullptr;
    TCustomForm* mainForm = Application->MainForm();
    params.owner = mainForm && mainForm != this && mainForm->HandleAllocated() ? mainForm->WindowHandle() : nullptr;
    params.proc = ControlWindowProc();
    // userData carries the form pointer for the control window procedure.
    params.userData = this;
}

void TCustomForm::CreateWnd() {
    TWinControl::CreateWnd();
    // The frame can only be measured on a real window, so a stored client size is applied here,
    // right after creation.
    plat::setWindowIcon(WindowHandle(), ShownIcon().Image());
    if (hasClientSize_) ApplyClientSize();
}

void TCustomForm::SetClientSize(int width, int height) {
    hasClientSize_ = true;
    clientWidth_ = width;
    clientHeight_ = height;
    // Without a handle the frame is unknown, so the outer size is set to the client size for now.
    // ClientRect reports the stored size, and CreateWnd corrects the outer size later.
    if (HandleAllocated()) {
        ApplyClientSize();
    } else {
        TControl::SetBounds(Left(), Top(), width, height);
    }
}

// The window's size is the wanted client size plus the frame that its procedure answers. A window
// smaller than its frame shows a clipped client area, so the frame is measured again after a resize.
void TCustomForm::ApplyClientSize() {
    // At most three tries. Example: wanting a client area of 400x300, with a 300x200 window whose
    // client is 292x173, the frame is 8x27, so the bounds become 408x327. The next pass confirms
    // the result or measures again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        plat::Rect window = plat::windowRect(WindowHandle());
        plat::Rect client = plat::clientRect(WindowHandle());
        if (client.width() == clientWidth_ && client.height() == clientHeight_) return;
        SetBounds(Left(), Top(), clientWidth_ + window.width() - client.width(),
                  clientHeight_ + window.height() - client.height());
    }
}

plat::Rect TCustomForm::ClientRect() const {
    // Before a window exists, the stored client size is the only answer available.
    if (!HandleAllocated() && hasClientSize_) return {0, 0, clientWidth_, clientHeight_};
    return TWinControl::ClientRect();
}

void TCustomForm::CenterOnScreen() {
    plat::Size screen = plat::screenSize();
    // Example: on a 1024x768 screen a 400x300 form goes to 312,234. A form larger than the screen
    // gets negative coordinates.
    SetBounds((screen.cx - Width()) / 2, (screen.cy - Height()) / 2, Width(), Height());
}

void TCustomForm::SetVisible(bool visible) {
    if (IsLoading()) {
        // During loading the request is only recorded; Loaded applies it.
        showPending_ = visible;
        return;
    }
    if (visible == Visible()) return;
    if (visible) {
        // The handle is made before OnShow, so the handler can use the window.
        HandleNeeded();
        try {
            DoShow();
        } catch (...) {
            HandleMessageException();
        }
        // poScreenCenter and poDesktopCenter are both centred on the screen. The other positions
        // leave the bounds as they are.
        if (position_ == TPosition::poScreenCenter || position_ == TPosition::poDesktopCenter) CenterOnScreen();
        TControl::SetVisible(true);
        // The window is shown through the stored window state, so a form set to wsMaximized
        // appears maximized.
        ApplyWindowState();
    } else {
        try {
            // OnHide runs before the window disappears. Its exceptions are reported, and hiding
            // still goes on.
            DoHide();
        } catch (...) {
            HandleMessageException();
        }
        TControl::SetVisible(false);
        if (HandleAllocated()) plat::showWindow(WindowHandle(), plat::ShowCmd::Hide);
    }
}

void TCustomForm::Show() {
    SetVisible(true);
    // Also raises the window to the top of the z-order without moving or resizing it.
    plat::setWindowPos(Handle(), plat::kTop, 0, 0, 0, 0, plat::swp::NoMove | plat::swp::NoSize);
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    // Closing is allowed unless OnCloseQuery clears the flag.
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    // A modal form only ends its loop here. ShowModal then calls CloseModal, which runs
    // OnCloseQuery and OnClose.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    DoClose(action);
    if (action == TCloseAction::caNone) return;
    // Any action except caNone on the main form ends the application, whatever OnClose chose.
    if (Application->MainForm() == this) {
        Application->Terminate();
    } else if (action == TCloseAction::caHide) {
        Hide();
    } else if (action == TCloseAction::caMinimize) {
        SetWindowState(TWindowState::wsMinimized);
    } else {
        // caFree: the form is freed later through the posted release message, not during this
        // call.
        Release();
    }
}

void TCustomForm::CloseModal() {
    try {
        TCloseAction action = TCloseAction::caNone;
        // A refused query leaves the action at caNone.
        if (CloseQuery()) {
            action = TCloseAction::caHide;
            DoClose(action);
        }
        if (action == TCloseAction::caNone) {
            // caNone clears the result, so the modal loop keeps running. caHide and caMinimize
            // leave the result as it is, and the loop ends.
            modalResult_ = mrNone;
        } else if (action == TCloseAction::caFree) {
            Release();
        }
    } catch (...) {
        // A throwing handler also keeps the modal loop running; the exception is reported.
        modalResult_ = mrNone;
        HandleMessageException();
    }
}

// Posted as a thread message (no window) carrying the form in lParam, so the form outlives the
// message currently being handled.
void TCustomForm::Release() { plat::postMessage(nullptr, cm::Release, 0, plat::LParam(this)); }

int TCustomForm::ShowModal() {
    // Modal showing requires a hidden, enabled form that is not already modal.
    if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    if (plat::capture()) plat::releaseCapture();
    modal_ = true;
    plat::HWnd previousActive = plat::activeWindow();
    std::vector<plat::HWnd> disabled;
    // The form's handle is obtained before the enumeration, so its own window is never disabled.
    plat::HWnd own = Handle();
    for (plat::HWnd h : plat::topLevelWindows()) {
        // Only windows that were visible and enabled are disabled and remembered, so restore
        // re-enables just those, and only if they still exist.
        if (h != own && plat::isVisible(h) && plat::isEnabled(h)) {
            plat::enableWindow(h, false);
            disabled.push_back(h);
        }
    }
    auto restore = [&] {
        for (plat::HWnd h : disabled) {
            if (plat::isWindow(h)) plat::enableWindow(h, true);
        }
        if (previousActive && plat::isWindow(previousActive)) plat::setActiveWindow(previousActive);
        modal_ = false;
    };
    try {
        try {
            Show();
            modalResult_ = mrNone;
            do {
                Application->HandleMessage();
                // Application termination ends the loop with mrCancel without running CloseModal.
                if (Application->Terminated()) {
                    modalResult_ = mrCancel;
                } else if (modalResult_ != mrNone) {
                    // A result set by SetModalResult or Close goes through CloseModal, which may
                    // reset it to mrNone and keep the loop going.
                    CloseModal();
                }
            } while (modalResult_ == mrNone);
        } catch (...) {
            // The form is hidden before the exception continues. The outer handler then re-enables
            // the other windows and clears modal_.
            Hide();
            throw;
        }
        Hide();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // Read after restore, so the result is whatever the loop ended with.
    return modalResult_;
}

bool TCustomForm::IsShortCut(const TWMKey& key) {
    // A handler may remove itself (or others) while it runs.
    const auto handlers = shortCutHandlers_;
    // Reverse order offers the key to the newest handler first. The first handler that returns
    // true stops the search.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (it->second(key)) return true;
    return false;
}

// An activated window gives the focus back to the control that had it, else to its first tab stop.
void TCustomForm::FocusActiveControl() {
    const std::vector<TWinControl*> controls = TabOrderList();
    // The pointer is dereferenced only after it is found in the current tab order, because the
    // control it names may have been freed.
    const bool known = std::find(controls.begin(), controls.end(), activeControl_) != controls.end();
    if (known && activeControl_->CanFocus()) {
        if (!activeControl_->Focused()) activeControl_->SetFocus();
        return;
    }
    // A null start with forward order selects the first tab stop.
    SelectNext(nullptr, true);
}

bool TCustomForm::DialogKey(plat::HWnd target, const TWMKey& key) {
    using namespace plat;
    // Key-up messages and system key-downs (with Alt) are never dialog keys.
    if (!key.Down() || key.Msg == msg::SysKeyDown) return false;
    const LResult wanted = sendMessage(target, msg::GetDlgCode, key.CharCode, 0);
    // A control that asks for all keys receives Tab, Enter and Escape as ordinary input.
    if (wanted & dlgc::WantAllKeys) return false;
    switch (key.CharCode) {
        case vk::Tab: {
            // Ctrl+Tab, or a control that wants Tab, leaves the key to the control.
            if ((wanted & dlgc::WantTab) || keyState(vk::Control) < 0) return false;
            TWinControl* focused = FindControl(target);
            // The form itself as target starts from the beginning of the tab order. Shift held
            // reverses the direction.
            SelectNext(focused == this ? nullptr : focused, keyState(vk::Shift) >= 0);
            return true;
        }
        case vk::Return:
        // Enter and Escape count as used only when some control's answer to the broadcast is
        // non-zero.
        case vk::Escape: return Broadcast(cm::DialogKey, key.CharCode, 0, true) != 0;
        default: return false;
    }
}

bool TCustomForm::DialogChar(char ch) {
    // The byte is widened as unsigned, so a Windows-1251 letter such as 0xC0 arrives as 192 and
    // not as a negative value.
    return Broadcast(cm::DialogChar, static_cast<unsigned char>(ch), 0, true) != 0;
}

int TCustomForm::AddShortCutHandler(TShortCutHandler handler) {
    // Numbers start at 1 and only grow, so a removed handler's number is never reused.
    shortCutHandlers_.emplace_back(nextShortCutHandler_, std::move(handler));
    return nextShortCutHandler_++;
}

void TCustomForm::RemoveShortCutHandler(int id) {
    // Removing an unknown or already removed number does nothing.
    std::erase_if(shortCutHandlers_, [id](const auto& entry) { return entry.first == id; });
}

TKeyMenuHandler TCustomForm::SetKeyMenuHandler(TKeyMenuHandler handler) {
    // Returns the handler that was installed before, so a caller can put it back later.
    std::swap(handler, keyMenuHandler_);
    return handler;
}

void TCustomForm::PaintWindow(plat::Dc& dc) {
    // Without OnPaint, nothing is painted and the canvas stays unbound.
    if (!OnPaint) return;
    // The canvas gets the form's font, a solid brush of the form's colour and this DC before the
    // handler runs.
    TCanvasBinding binding(canvas_, dc, Font(), Color());
    OnPaint(this);
}

void TCustomForm::WndProc(TMessage& message) {
    using namespace plat;
    switch (message.Msg) {
        case msg::Close:
            // WM_CLOSE goes to Close, which decides what happens, and never reaches default
            // processing.
            Close();
            message.Result = 0;
            return;
        case msg::SysCommand: {
            const WParam command = TWMSysCommand::From(message).CmdType;
            // Minimizing the main form minimizes the whole application instead of one window.
            if (command == syscmd::Minimize && Application->MainForm() == this) {
                Application->Minimize();
                return;
            }
            if (command == syscmd::Restore && Application->Minimized()) {
                Application->Restore();
                return;
            }
            // A key-menu command that the installed handler takes is not passed on.
            if (command == syscmd::KeyMenu && keyMenuHandler_ && keyMenuHandler_(TWMSysCommand::From(message).Key))
                return;
            break;
        }
        case msg::Activate: {
            const bool active = TWMActivate::From(message).Active;
            // The base processing runs first; after that the focus is restored and the events
            // fire.
            TWinControl::WndProc(message);
            if (active) FocusActiveControl();
            if (active && OnActivate) OnActivate(this);
            if (!active && OnDeactivate) OnDeactivate(this);
            return;
        }
        case cm::FocusChanged:
            // The control that received the focus is remembered for FocusActiveControl, unless it
            // is the form itself.
            if (TWinControl* focused = TCMFocusChanged::From(message).Focused; focused != this) activeControl_ = focused;
            break;
        default:
            break;
    }
    TWinControl::WndProc(message);
}

// --- TForm ---

TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

TCustomForm* GetParentForm(const TControl* control) {
    // The search starts from the control's parent, so a form passed in yields an enclosing form or
    // null, never itself.
    for (TWinControl* parent = control ? control->Parent() : nullptr; parent; parent = parent->Parent())
        if (auto* form = dynamic_cast<TCustomForm*>(parent)) return form;
    return nullptr;
}

// The names registered here are the identifiers that descriptions may use. The chain of && runs
// every registration during static initialization.
static const bool registered =
    RegisterEnum<TBorderStyle>({{"bsNone", TBorderStyle::bsNone},
                                {"bsSingle", TBorderStyle::bsSingle},
                                {"bsSizeable", TBorderStyle::bsSizeable},
                                {"bsDialog", TBorderStyle::bsDialog},
                                {"bsToolWindow", TBorderStyle::bsToolWindow},
                                {"bsSizeToolWin", TBorderStyle::bsSizeToolWin}}) &&
    RegisterEnum<TBorderIcon>({{"biSystemMenu", TBorderIcon::biSystemMenu},
                               {"biMinimize", TBorderIcon::biMinimize},
                               {"biMaximize", TBorderIcon::biMaximize},
                               {"biHelp", TBorderIcon::biHelp}}) &&
    RegisterEnum<TPosition>({{"poDesigned", TPosition::poDesigned},
                             {"poDefault", TPosition::poDefault},
                             {"poDefaultPosOnly", TPosition::poDefaultPosOnly},
                             {"poDefaultSizeOnly", TPosition::poDefaultSizeOnly},
                             {"poScreenCenter", TPosition::poScreenCenter},
                             {"poDesktopCenter", TPosition::poDesktopCenter},
                             {"poMainFormCenter", TPosition::poMainFormCenter},
                             {"poOwnerFormCenter", TPosition::poOwnerFormCenter}}) &&
    RegisterEnum<TFormStyle>({{"fsNormal", TFormStyle::fsNormal},
                              {"fsMDIChild", TFormStyle::fsMDIChild},
                              {"fsMDIForm", TFormStyle::fsMDIForm},
                              {"fsStayOnTop", TFormStyle::fsStayOnTop}}) &&
    RegisterEnum<TWindowState>({{"wsNormal", TWindowState::wsNormal},
                                {"wsMinimized", TWindowState::wsMinimized},
                                {"wsMaximized", TWindowState::wsMaximized}}) &&
    RegisterClass<TCustomForm>("TCustomForm", "TWinControl")
        .Property("BorderStyle", &TCustomForm::SetBorderStyle)
        .Property("BorderIcons", &TCustomForm::SetBorderIcons)
        .Property("Position", &TCustomForm::SetPosition)
        .Property("FormStyle", &TCustomForm::SetFormStyle)
        .Property("WindowState", &TCustomForm::SetWindowState)
        .Property("AutoScroll", &TCustomForm::SetAutoScroll)
        .Property("KeyPreview", &TCustomForm::SetKeyPreview)
        .Property("ClientWidth", &TControl::SetClientWidth)
        .Property("ClientHeight", &TControl::SetClientHeight)
        .Property("OnCreate", &TCustomForm::SetOnCreate)
        .Property("OnDestroy", &TCustomForm::SetOnDestroy)
        .Property("OnShow", &TCustomForm::SetOnShow)
        .Property("OnHide", &TCustomForm::SetOnHide)
        .Property("OnClose", &TCustomForm::SetOnClose)
        .Property("OnCloseQuery", &TCustomForm::SetOnCloseQuery)
        .Property("OnActivate", &TCustomForm::SetOnActivate)
        .Property("OnDeactivate", &TCustomForm::SetOnDeactivate)
        .Property("OnPaint", &TCustomForm::SetOnPaint)
        // Stored by the designer, without meaning here.
        .Custom("OldCreateOrder", [](TCustomForm&, const TValue&, TLoadContext&) {})
        .Custom("PixelsPerInch", [](TCustomForm&, const TValue&, TLoadContext&) {})
        .Custom("TextHeight", [](TCustomForm&, const TValue&, TLoadContext&) {})
        .Done() &&
    RegisterClass<TForm>("TForm", "TCustomForm").Done();
