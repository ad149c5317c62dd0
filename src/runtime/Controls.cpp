/*
 * Builds controls on the platform window layer. TControl holds bounds, visibility, text, color and
 * font, and turns mouse messages into events. TWinControl owns a platform window created on
 * demand, maps window handles back to controls, aligns its children, routes mouse input to
 * windowless children and paints them. TGraphicControl and TCustomControl bind a canvas around
 * Paint. Platform messages enter MainWndProc through the Proc adapter, go down the WndProc
 * overrides to TControl::WndProc, and end in DefaultHandler, with exceptions caught and shown
 * through HandleMessageException. Parent (visual placement) and owner (lifetime) are separate
 * links.
 */
#include "runtime/Controls.h"
#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"

namespace {

// Filled when a window is created or first seen in MainWndProc; entries are erased in DestroyWnd
// or on NcDestroy. FindControl reads it.
std::unordered_map<plat::HWnd, TWinControl*>& ControlsByWindow() {
    static std::unordered_map<plat::HWnd, TWinControl*> controls;
    return controls;
}

// While this function is empty, errors are written to stderr.
std::function<void(const Exception&)>& MessageExceptionDisplay() {
    static std::function<void(const Exception&)> display;
    return display;
}

void DisplayMessageException(const Exception& e) {
    if (MessageExceptionDisplay()) {
        MessageExceptionDisplay()(e);
    } else {
        std::fprintf(stderr, "%s\n", plat::cp1251ToUtf8(e.Message).c_str());
    }
}

// The context seen from a child's top-left and clipped to it, for the length of the child's paint.
class ChildView {
public:
    ChildView(plat::Dc& dc, const TControl& child) : saved_(dc) {
        const plat::Point o = dc.origin();
        // Example: with the context's origin at (5, 5), a child at Left 10, Top 20 draws from (15,
        // 25).
        dc.setOrigin({o.x + child.Left(), o.y + child.Top()});
        // The clip is in the shifted coordinates, so the child can only draw within its own width
        // and height.
        dc.intersectClipRect({0, 0, child.Width(), child.Height()});
    }

private:
    plat::DcStateSaver saved_;
};

// Button and move messages; the wheel goes to the focused window and has no point to route by.
bool IsMouseMessage(plat::Msg m) { return m >= plat::msg::MouseMove && m <= plat::msg::MButtonUp; }

}  // namespace

void SetMessageExceptionDisplay(std::function<void(const Exception& e)> display) {
    MessageExceptionDisplay() = std::move(display);
}

void HandleMessageException() {
    try {
        try {
            // Rethrows the exception currently being handled, so this must only be called from
            // inside a catch block.
            throw;
        } catch (const Exception& e) {
            DisplayMessageException(e);
        } catch (const std::exception& e) {
            // Standard exceptions are wrapped with their what() text. Exceptions of any other type
            // reach the outer catch and are dropped without display.
            DisplayMessageException(Exception(e.what()));
        }
    } catch (...) {
        // The error display itself failed; there is nobody left to tell.
    }
}

TShiftState ShiftStateFromMouseKeys(plat::WParam keys) {
    TShiftState s;
    if (keys & plat::mk::Shift) s.Include(TShiftStateFlag::ssShift);
    if (keys & plat::mk::Control) s.Include(TShiftStateFlag::ssCtrl);
    if (keys & plat::mk::LButton) s.Include(TShiftStateFlag::ssLeft);
    if (keys & plat::mk::RButton) s.Include(TShiftStateFlag::ssRight);
    if (keys & plat::mk::MButton) s.Include(TShiftStateFlag::ssMiddle);
    // The mouse key flags carry no Alt bit, so Alt is read from the keyboard state, where a
    // negative value counts as pressed.
    if (plat::keyState(plat::vk::Menu) < 0) s.Include(TShiftStateFlag::ssAlt);
    return s;
}

TShiftState CurrentShiftState() {
    TShiftState s;
    if (plat::keyState(plat::vk::Shift) < 0) s.Include(TShiftStateFlag::ssShift);
    if (plat::keyState(plat::vk::Control) < 0) s.Include(TShiftStateFlag::ssCtrl);
    if (plat::keyState(plat::vk::Menu) < 0) s.Include(TShiftStateFlag::ssAlt);
    return s;
}

// --- TControl ---

TControl::TControl(TComponent* owner) : TComponent(owner) {
    font_.OnChange = [this](TObject*) {
        // A font change made while copying the parent's font keeps ParentFont set. Any other
        // change clears it before FontChanged repaints.
        if (!updatingFontFromParent_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // Only leaves the parent's list; the control's lifetime belongs to its owner.
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    if (parent) {
        parent->InsertControl(this);
        // The new parent's font and color are taken only when ParentFont or ParentColor is set.
        ParentFontChanged();
        ParentColorChanged();
    }
}

void TControl::SetParentComponent(TComponent* parent) {
    // Parents that are not windowed controls are ignored.
    if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::Loaded() { TComponent::Loaded(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    // The old area is invalidated before the move and the new area after it, so both get
    // repainted.
    Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
    if (resized) Resize();
    // For an aligned control, Realign calls SetBounds back on each aligned child; the parent's
    // aligning_ flag stops that from recursing.
    if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::UpdateBoundsFromPlatform(int left, int top, int width, int height) {
    // The platform has already moved the window, so there is no invalidation or realignment, only
    // the Resize event on a size change.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) Resize();
}

plat::Rect TControl::ClientRect() const { return {0, 0, width_, height_}; }

void TControl::SetClientSize(int width, int height) {
    plat::Rect client = ClientRect();
    // Adds the frame, meaning outer size minus client size. Example: Width 200 with a client width
    // of 184, and asking for 300, sets Width 316.
    SetBounds(left_, top_, width + width_ - client.width(), height + height_ - client.height());
}

plat::Point TControl::ClientOrigin() const {
    if (!parent_) return {left_, top_};
    // Sums Left and Top up the parent chain; a windowed ancestor that has a window answers with
    // its real screen origin through its override.
    plat::Point p = parent_->ClientOrigin();
    return {p.x + left_, p.y + top_};
}

plat::Point TControl::ClientToScreen(plat::Point p) const {
    plat::Point o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

plat::Point TControl::ScreenToClient(plat::Point p) const {
    plat::Point o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    // The area is invalidated while still visible, because Invalidate does nothing once visible_
    // is false.
    if (!visible) Invalidate();
    visible_ = visible;
    VisibleChanged();
}

// True only when this control and every ancestor are visible.
bool TControl::Showing() const { return visible_ && (!parent_ || parent_->Showing()); }

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::SetText(const AnsiString& text) {
    if (text == text_) return;
    text_ = text;
    TextChanged();
}

void TControl::SetColor(TColor color) {
    // Any explicit color ends color inheritance, even when it equals the current one.
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    parentColor_ = parentColor;
    ParentColorChanged();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_) return;
    // Marks the copy so the font's OnChange keeps parentFont_. The flag is reset on both paths,
    // and an exception is rethrown after the reset.
    updatingFontFromParent_ = true;
    try {
        font_.Assign(parent_->Font());
    } catch (...) {
        updatingFontFromParent_ = false;
        throw;
    }
    updatingFontFromParent_ = false;
}

void TControl::ParentColorChanged() {
    if (!parentColor_ || !parent_) return;
    // Repaints only on an actual change.
    if (color_ != parent_->Color()) {
        color_ = parent_->Color();
        ColorChanged();
    }
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::BringToFront() {
    if (!parent_) return;
    auto& list = parent_->controls_;
    // The end of the parent's list is the top: ControlAtPos searches from the back, and painting
    // draws in list order, so later controls cover earlier ones.
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
    // A windowed control's platform window is raised too, without moving, sizing or activating it.
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
        plat::setWindowPos(w->handle_, plat::kTop, 0, 0, 0, 0,
                           plat::swp::NoMove | plat::swp::NoSize | plat::swp::NoActivate);
    }
    Invalidate();
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->controls_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The front of the list is the bottom of the stacking order.
    list.insert(list.begin(), this);
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
        plat::setWindowPos(w->handle_, plat::kBottom, 0, 0, 0, 0,
                           plat::swp::NoMove | plat::swp::NoSize | plat::swp::NoActivate);
    }
    Invalidate();
}

void TControl::Invalidate() {
    // Invalidates this control's bounds in the parent's window; does nothing without a parent
    // window or while hidden.
    if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
    plat::Rect r = BoundsRect();
    plat::invalidateRect(parent_->WindowHandle(), &r, true);
}

void TControl::Update() {
    // A windowless control has no window of its own, so its parent's window is updated.
    if (parent_) parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

plat::LResult TControl::Perform(plat::Msg msg, plat::WParam wParam, plat::LParam lParam) {
    // Dispatched directly to WndProc without the platform; Result starts at 0.
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& message) {
    // A MouseMessage override returns true to consume the message. TControl's own version returns
    // false, so DefaultHandler still sees it.
    if (IsMouseMessage(message.Msg) && MouseMessage(TWMMouse::From(message))) return;
    DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message) { (void)message; }

bool TControl::MouseMessage(const TWMMouse& mouse) {
    const plat::Point p = mouse.Pos;
    const TShiftState shift = ShiftStateFromMouseKeys(mouse.Keys);
    switch (mouse.Msg) {
        case plat::msg::MouseMove:
            MouseMove(shift, p.x, p.y);
            break;
        case plat::msg::LButtonDown:
            // A click needs the press to start on this control and the release to land inside its
            // client rect. Pressing, dragging outside and releasing gives MouseUp but no Click.
            // PressCancelled also clears the flag.
            clicked_ = true;
            MouseDown(TMouseButton::mbLeft, shift, p.x, p.y);
            break;
        case plat::msg::LButtonDblClk:
            // DblClick fires before a MouseDown carrying ssDouble; it does not set clicked_.
            DblClick();
            MouseDown(TMouseButton::mbLeft, shift | TShiftState{TShiftStateFlag::ssDouble}, p.x, p.y);
            break;
        case plat::msg::LButtonUp: {
            bool wasClicked = clicked_;
            clicked_ = false;
            if (wasClicked && ClientRect().contains(p)) Click();
            MouseUp(TMouseButton::mbLeft, shift, p.x, p.y);
            break;
        }
        case plat::msg::RButtonDown:
        // A right double click is reported as a plain right press.
        case plat::msg::RButtonDblClk:
            MouseDown(TMouseButton::mbRight, shift, p.x, p.y);
            break;
        case plat::msg::RButtonUp:
            MouseUp(TMouseButton::mbRight, shift, p.x, p.y);
            break;
        case plat::msg::MButtonDown:
            MouseDown(TMouseButton::mbMiddle, shift, p.x, p.y);
            break;
        case plat::msg::MButtonUp:
            MouseUp(TMouseButton::mbMiddle, shift, p.x, p.y);
            break;
        default:
            break;
    }
    return false;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

// The default reaction to each change is a repaint.
void TControl::FontChanged() { Invalidate(); }
void TControl::ColorChanged() { Invalidate(); }
void TControl::TextChanged() { Invalidate(); }
void TControl::EnabledChanged() { Invalidate(); }

void TControl::PressCancelled() { clicked_ = false; }

void TControl::VisibleChanged() {
    Invalidate();
    // Hidden aligned controls are skipped by Realign, so a visibility change re-runs the parent's
    // layout.
    if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::DumpFields(DumpWriter& writer) const { (void)writer; }

// --- TWinControl ---

class TWinControl::Proc : public plat::WindowProc {
public:
    explicit Proc(TWinControl& control) : control_(control) {}
    // Forwards every platform call for the window to MainWndProc; the control owns it through
    // windowProc_.
    plat::LResult handle(plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) override {
        return control_.MainWndProc(hwnd, msg, wParam, lParam);
    }

private:
    TWinControl& control_;
};

TWinControl::TWinControl(TComponent* owner) : TControl(owner), windowProc_(std::make_unique<Proc>(*this)) {}

TWinControl::~TWinControl() {
    // Children are freed by their owners; here they only lose their parent.
    for (TControl* c : controls_) c->parent_ = nullptr;
    controls_.clear();
    DestroyHandle();
}

plat::WindowProc* TWinControl::ControlWindowProc() { return windowProc_.get(); }

plat::HWnd TWinControl::Handle() {
    // The window is created lazily. CreateParams throws without a parent and creates the parent's
    // window first through Parent()->Handle().
    if (!handle_) CreateWnd();
    return handle_;
}

void TWinControl::CreateParams(plat::CreateParams& params) {
    if (!Parent()) throw EInvalidOperation(Format("Control '%s' has no parent window", Name().c_str()));
    params.text = Text();
    params.style = plat::ws::Child | plat::ws::ClipSiblings | plat::ws::ClipChildren;
    if (Visible()) params.style |= plat::ws::Visible;
    if (!Enabled()) params.style |= plat::ws::Disabled;
    if (tabStop_) params.style |= plat::ws::TabStop;
    params.exStyle = 0;
    params.x = Left();
    params.y = Top();
    params.width = Width();
    params.height = Height();
    params.parent = Parent()->Handle();
    params.proc = windowProc_.get();
    // userData carries the control to the platform layer with the window.
    params.userData = this;
}

void TWinControl::CreateWnd() {
    plat::CreateParams params;
    CreateParams(params);
    CreateWindowHandle(params);
    // Windowed children get their windows only after this one exists, since theirs are created
    // inside it.
    if (!handle_) throw EOutOfResources(Format("Error creating window of %s", Name().c_str()));
    for (TControl* c : controls_) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->HandleNeeded();
    }
    // Reads back the placement the platform actually gave the window.
    UpdatePlacement();
}

void TWinControl::CreateWindowHandle(const plat::CreateParams& params) {
    plat::HWnd h = plat::createWindow(params);
    // A message sent during creation may already have set handle_ in MainWndProc; then the
    // returned handle is not stored again.
    if (h && !handle_) {
        handle_ = h;
        ControlsByWindow()[h] = this;
    }
}

void TWinControl::DestroyWnd() {
    if (!handle_) return;
    plat::HWnd h = handle_;
    plat::destroyWindow(h);
    // NcDestroy during destroyWindow may already have dropped the mapping and handle_; erasing
    // here covers either order.
    ControlsByWindow().erase(h);
    handle_ = nullptr;
}

void TWinControl::DestroyHandle() {
    if (!handle_) return;
    DestroyWnd();
}

void TWinControl::RecreateWnd() {
    if (!handle_) return;
    DestroyHandle();
    // Only a control that had a window gets a new one, built from its current settings.
    HandleNeeded();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) throw EListError(ListIndexErrorText(index));
    return controls_[std::size_t(index)];
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    control->parent_ = this;
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        // A windowed child that already has a window is recreated under the new parent. One
        // without a window gets one only if this control has a window.
        if (w->HandleAllocated()) w->RecreateWnd();
        else if (HandleAllocated()) w->HandleNeeded();
    } else {
        control->Invalidate();
    }
    if (control->Align() != TAlign::alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    // Invalidated while still parented, since Invalidate needs parent_ to find the window.
    control->Invalidate();
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // Capture and hover references are dropped so they never point at a control that has left.
    if (captureControl_ == control) captureControl_ = nullptr;
    if (mouseControl_ == control) mouseControl_ = nullptr;
    control->parent_ = nullptr;
    // A windowed child's platform window is destroyed when it leaves.
    if (auto* w = dynamic_cast<TWinControl*>(control)) w->DestroyHandle();
    if (control->Align() != TAlign::alNone) Realign();
}

TControl* TWinControl::ControlAtPos(plat::Point client, bool allowDisabled) const {
    // Searched from the back, so the topmost control under the point wins; hidden controls never
    // match, and disabled ones only with allowDisabled.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && (c->Enabled() || allowDisabled) && c->BoundsRect().contains(client)) return c;
    }
    return nullptr;
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    int order = 0;
    // Only windowed siblings are counted. Example: in [Label1, Edit1, Label2, Edit2], Edit2 has
    // TabOrder 1.
    for (TControl* c : Parent()->controls_) {
        if (c == this) return order;
        if (dynamic_cast<TWinControl*>(c)) ++order;
    }
    return -1;
}

void TWinControl::SetTabOrder(int order) {
    TWinControl* parent = Parent();
    if (!parent || order < 0) return;
    // The tab order is the order of the windowed children in the parent's list.
    auto& list = parent->controls_;
    list.erase(std::find(list.begin(), list.end(), this));
    auto it = list.begin();
    int seen = 0;
    for (; it != list.end(); ++it) {
        // Inserts before the windowed sibling now at that position; an order past the last puts
        // the control at the end. Windowless siblings keep their places, and the platform stacking
        // order is not touched.
        if (dynamic_cast<TWinControl*>(*it)) {
            if (seen == order) break;
            ++seen;
        }
    }
    list.insert(it, this);
}

bool TWinControl::CanFocus() const {
    // Every ancestor must also be visible and enabled.
    for (const TWinControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    plat::setFocus(Handle());
}

bool TWinControl::Focused() const { return handle_ && plat::focus() == handle_; }

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> list;
    for (TControl* c : controls_) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w) continue;
        list.push_back(w);
        // Depth-first: each windowed child comes right after the one before it, followed by all of
        // its own windowed descendants.
        const std::vector<TWinControl*> inner = w->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

bool TWinControl::SelectNext(TWinControl* current, bool forward) {
    std::vector<TWinControl*> list = TabOrderList();
    if (!forward) std::reverse(list.begin(), list.end());
    const auto at = std::find(list.begin(), list.end(), current);
    // Start after the current control; without one, at the first.
    const std::size_t start = at == list.end() ? 0 : std::size_t(at - list.begin()) + 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TWinControl* candidate = list[(start + i) % list.size()];
        // The current control is never chosen again; false means no candidate could take the
        // focus.
        if (candidate == current || !candidate->TabStop() || !candidate->CanFocus()) continue;
        candidate->SetFocus();
        return true;
    }
    return false;
}

plat::LResult TWinControl::Broadcast(plat::Msg msg, plat::WParam wParam, plat::LParam lParam, bool stopAtAnswer) {
    // A copy of the list, so handlers may change it. Children are visited depth-first. With
    // stopAtAnswer, the first nonzero result ends the walk and is returned; otherwise every
    // control is visited and 0 is returned.
    for (TControl* c : std::vector<TControl*>(controls_)) {
        if (plat::LResult r = c->Perform(msg, wParam, lParam); r && stopAtAnswer) return r;
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (plat::LResult r = w->Broadcast(msg, wParam, lParam, stopAtAnswer); r && stopAtAnswer) return r;
        }
    }
    return 0;
}

plat::Rect TWinControl::ClientRect() const {
    // With a window, the platform's client area counts, not the stored size.
    if (handle_) return plat::clientRect(handle_);
    return TControl::ClientRect();
}

plat::Point TWinControl::ClientOrigin() const {
    if (handle_) return plat::clientToScreen(handle_, {0, 0});
    return TControl::ClientOrigin();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (!handle_) {
        TControl::SetBounds(left, top, width, height);
        return;
    }
    // The window reports its new place back through WindowPosChanged.
    plat::setWindowPos(handle_, nullptr, left, top, width, height, plat::swp::NoZOrder | plat::swp::NoActivate);
    if (Parent() && Align() != TAlign::alNone) Parent()->Realign();
}

// Takes the window's rectangle as the platform has it.
void TWinControl::UpdatePlacement() {
    if (!handle_) return;
    plat::Rect r = plat::windowRect(handle_);
    plat::HWnd parentWindow = plat::parent(handle_);
    plat::Point topLeft{r.left, r.top};
    // The window rectangle is in screen coordinates; child windows convert it to the parent
    // window's client coordinates.
    if (parentWindow) topLeft = plat::screenToClient(parentWindow, topLeft);
    UpdateBoundsFromPlatform(topLeft.x, topLeft.y, r.width(), r.height());
}

void TWinControl::SetVisible(bool visible) {
    if (visible == Visible()) return;
    TControl::SetVisible(visible);
    // Shown without activation, so showing a control does not take the focus.
    if (handle_) plat::showWindow(handle_, visible ? plat::ShowCmd::ShowNA : plat::ShowCmd::Hide);
}

void TWinControl::VisibleChanged() {
    // Unlike TControl's version, it does not invalidate the parent's area; it only relays out
    // aligned controls.
    if (Parent() && Align() != TAlign::alNone) Parent()->Realign();
}

bool TWinControl::Showing() const {
    if (handle_) return plat::isVisible(handle_);
    return TControl::Showing();
}

void TWinControl::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    TControl::SetEnabled(enabled);
    if (handle_) plat::enableWindow(handle_, enabled);
}

void TWinControl::SetText(const AnsiString& text) {
    if (handle_) {
        // The window's SetText message brings the text back into the control.
        if (text != Text()) plat::setWindowText(handle_, text);
        return;
    }
    // Without a window the text is stored directly and TextChanged runs.
    TControl::SetText(text);
}

void TWinControl::Invalidate() {
    // The whole window is invalidated instead of an area of the parent.
    if (handle_) plat::invalidateRect(handle_, nullptr, true);
}

void TWinControl::Update() {
    if (handle_) plat::updateWindow(handle_);
}

void TWinControl::Resize() {
    // Children are placed before OnResize runs, so handlers see the final layout.
    Realign();
    TControl::Resize();
}

void TWinControl::Realign() {
    // A child's SetBounds calls Realign on this control again; the flag turns those calls into
    // no-ops.
    if (aligning_) return;
    aligning_ = true;
    plat::Rect area = ClientRect();
    const TAlign order[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient};
    // Strips are taken in a fixed order. Example: a 400x300 client with a top panel 30 high and a
    // left panel 100 wide gives top (0,0,400,30), left (0,30,100,270) and client (100,30,300,270).
    for (TAlign align : order) {
        for (TControl* c : std::vector<TControl*>(controls_)) {
            if (c->Align() != align || !c->Visible()) continue;
            switch (align) {
                case TAlign::alTop:
                    c->SetBounds(area.left, area.top, area.width(), c->Height());
                    area.top += c->Height();
                    break;
                case TAlign::alBottom:
                    c->SetBounds(area.left, area.bottom - c->Height(), area.width(), c->Height());
                    area.bottom -= c->Height();
                    break;
                case TAlign::alLeft:
                    c->SetBounds(area.left, area.top, c->Width(), area.height());
                    area.left += c->Width();
                    break;
                case TAlign::alRight:
                    c->SetBounds(area.right - c->Width(), area.top, c->Width(), area.height());
                    area.right -= c->Width();
                    break;
                case TAlign::alClient:
                    // alClient takes whatever remains, clamped to zero size; several alClient
                    // children all get the same rectangle.
                    c->SetBounds(area.left, area.top, std::max(0, area.width()), std::max(0, area.height()));
                    break;
                case TAlign::alNone:
                    break;
            }
        }
    }
    aligning_ = false;
}

TWinControl* FindControl(plat::HWnd hwnd) {
    auto& controls = ControlsByWindow();
    auto it = controls.find(hwnd);
    return it == controls.end() ? nullptr : it->second;
}

plat::LResult TWinControl::MainWndProc(plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) {
    if (!handle_) {
        // Messages sent while the window is being created arrive before createWindow returns, so
        // the handle is recorded here first.
        handle_ = hwnd;
        ControlsByWindow()[hwnd] = this;
    }
    TMessage message{msg, wParam, lParam, 0};
    try {
        // Exceptions are kept from reaching the platform's dispatch and are shown instead.
        WndProc(message);
    } catch (...) {
        HandleMessageException();
    }
    // NcDestroy is the window's last message; the mapping is dropped after the control has handled
    // it.
    if (msg == plat::msg::NcDestroy && hwnd == handle_) {
        ControlsByWindow().erase(hwnd);
        handle_ = nullptr;
    }
    return message.Result;
}

void TWinControl::WndProc(TMessage& message) {
    using namespace plat;
    switch (message.Msg) {
        case msg::Paint:
            PaintHandler(TWMPaint::From(message).DC);
            return;
        case msg::EraseBackground:
            if (Dc* dc = TWMEraseBkgnd::From(message).DC) EraseBackground(*dc);
            // A nonzero result reports the background as handled, even when no context came with
            // the message.
            message.Result = 1;
            return;
        case msg::WindowPosChanged:
            // Every change of place comes with it; the Move and Size that follow add nothing.
            UpdatePlacement();
            break;
        case msg::SetText:
            // The default procedure sets the window's text first; TControl::SetText then stores it
            // without looping back through the overriding SetText.
            DefaultHandler(message);
            TControl::SetText(TWMSetText::From(message).Text);
            return;
        case msg::MouseLeave:
            mouseInside_ = false;
            // Leaving the window also ends hover on whichever graphic child had it.
            TrackMouseControl(nullptr);
            Perform(cm::MouseLeave, 0, LParam(this));
            break;
        case msg::KeyDown:
        case msg::SysKeyDown:
        case msg::KeyUp:
        case msg::SysKeyUp: {
            TWMKey key = TWMKey::From(message);
            if (key.Down()) {
                KeyDown(key.CharCode, CurrentShiftState());
            } else {
                KeyUp(key.CharCode, CurrentShiftState());
            }
            // A handler may change the key or zero it; zero swallows the message.
            if (key.CharCode == 0) return;
            // The default procedure gets the key as the handlers left it.
            message.WParam = key.CharCode;
            break;
        }
        case msg::Char: {
            TWMChar typed = TWMChar::From(message);
            KeyPress(typed.CharCode);
            if (typed.CharCode == 0) return;
            // Converted through unsigned char so character codes above 127 do not sign-extend into
            // WParam.
            message.WParam = static_cast<unsigned char>(typed.CharCode);
            break;
        }
        case msg::GetDlgCode:
            message.Result = DialogCode();
            return;
        case msg::CaptureChanged:
            // Another window took the mouse: the graphic child that held it gets no release.
            if (TWMCaptureChanged::From(message).Gainer != handle_) CancelCapturedPress();
            break;
        case msg::SetFocus: {
            DoEnter();
            TWinControl* root = this;
            while (root->Parent()) root = root->Parent();
            // The root and every control under it hear of the new focus; Broadcast runs without
            // stopAtAnswer, so no answer cuts it short.
            root->Perform(cm::FocusChanged, 0, plat::LParam(this));
            root->Broadcast(cm::FocusChanged, 0, plat::LParam(this), false);
            break;
        }
        case msg::KillFocus:
            // A press on a graphic child ends with the focus, as a press on a window would.
            if (captureControl_) {
                CancelCapturedPress();
                if (plat::capture() == handle_) plat::releaseCapture();
            }
            DoExit();
            break;
        default:
            break;
    }
    // Every case that breaks continues into mouse routing and the default handler.
    TControl::WndProc(message);
}

bool TWinControl::MouseMessage(const TWMMouse& mouse) {
    // A captured pointer outside the window has not entered it.
    const bool inside = plat::Rect{0, 0, Width(), Height()}.contains(mouse.Pos);
    // Enter is sent on the first move inside; MouseLeave clears mouseInside_ again.
    if (mouse.Msg == plat::msg::MouseMove && !mouseInside_ && inside) {
        mouseInside_ = true;
        Perform(cm::MouseEnter, 0, plat::LParam(this));
    }
    // Graphic children take mouse messages first.
    if (RouteMouseToControl(mouse)) return true;
    return TControl::MouseMessage(mouse);
}

void TWinControl::DefaultHandler(TMessage& message) {
    // Without a window Result keeps its value.
    if (!handle_) return;
    message.Result = plat::defWindowProc(handle_, message.Msg, message.WParam, message.LParam);
}

bool TWinControl::RouteMouseToControl(const TWMMouse& mouse) {
    TControl* under = ControlAtPos(mouse.Pos);
    // Windowed children get mouse input through their own windows, so only windowless ones are
    // routed here.
    if (dynamic_cast<TWinControl*>(under)) under = nullptr;
    if (mouse.Msg == plat::msg::MouseMove) TrackMouseControl(under);
    TControl* target = captureControl_ ? captureControl_ : under;
    if (!target) return false;
    bool down = mouse.Msg == plat::msg::LButtonDown || mouse.Msg == plat::msg::RButtonDown ||
                mouse.Msg == plat::msg::MButtonDown || mouse.Msg == plat::msg::LButtonDblClk;
    bool up = mouse.Msg == plat::msg::LButtonUp || mouse.Msg == plat::msg::RButtonUp ||
              mouse.Msg == plat::msg::MButtonUp;
    if (down && !captureControl_) {
        // The press belongs to that child until release, and the platform capture keeps moves
        // outside the window coming here.
        captureControl_ = target;
        plat::setCapture(handle_);
    }
    // Only a release by the capturing control ends the capture.
    if (up && captureControl_ == target) {
        captureControl_ = nullptr;
        if (plat::capture() == handle_) plat::releaseCapture();
    }
    // ForChildAt is given the target's top-left.
    target->MouseMessage(mouse.ForChildAt({target->Left(), target->Top()}));
    return true;
}

void TWinControl::CancelCapturedPress() {
    TControl* holder = captureControl_;
    // Cleared before the call, so PressCancelled sees no capture still held.
    captureControl_ = nullptr;
    if (holder) holder->PressCancelled();
}

void TWinControl::TrackMouseControl(TControl* control) {
    if (control == mouseControl_) return;
    TControl* old = mouseControl_;
    mouseControl_ = control;
    // The old control hears MouseLeave before the new one hears MouseEnter.
    if (old) old->Perform(cm::MouseLeave, 0, plat::LParam(old));
    if (control) control->Perform(cm::MouseEnter, 0, plat::LParam(control));
}

void TWinControl::PaintHandler(plat::Dc* given) {
    if (given) {
        // A paint into another context: the window's own pending repaint stays pending.
        PaintContent(*given, given->clipBox());
        return;
    }
    plat::PaintScope paint(handle_);
    plat::Dc* dc = paint.dc();
    if (!dc) return;
    // Erases only when the paint scope asks for it.
    if (paint.erase()) EraseBackground(*dc);
    PaintContent(*dc, paint.area());
}

void TWinControl::PaintContent(plat::Dc& dc, const plat::Rect& area) {
    // The window's own content comes first and graphic children are drawn over it.
    PaintWindow(dc);
    PaintControls(dc, area);
}

void TWinControl::PaintWindowTo(plat::Dc& dc) {
    for (const plat::Msg m : {plat::msg::EraseBackground, plat::msg::Paint}) {
        if (handle_) {
            // With a window the message goes through the platform's window procedure; without one,
            // Perform calls WndProc directly. In both cases WParam carries the target context.
            plat::sendMessage(handle_, m, plat::WParam(&dc), 0);
        } else {
            Perform(m, plat::WParam(&dc), 0);
        }
    }
}

void TWinControl::PaintTo(plat::Dc& dc) {
    PaintWindowTo(dc);
    for (TControl* c : std::vector<TControl*>(controls_)) {
        auto* w = dynamic_cast<TWinControl*>(c);
        // Hidden or zero-sized windowed children are skipped; graphic children are already drawn
        // by the Paint message above.
        if (!w || !w->Visible() || w->Width() <= 0 || w->Height() <= 0) continue;
        const ChildView view(dc, *w);
        w->PaintTo(dc);
    }
}

void TWinControl::EraseBackground(plat::Dc& dc) { dc.fillRect(ClientRect(), Color()); }

void TWinControl::PaintWindow(plat::Dc& dc) { (void)dc; }

void TWinControl::PaintControls(plat::Dc& dc, const plat::Rect& area) {
    for (TControl* c : std::vector<TControl*>(controls_)) {
        auto* g = dynamic_cast<TGraphicControl*>(c);
        // Children outside the area being repainted are skipped.
        if (!g || !g->Visible() || g->BoundsRect().intersect(area).empty()) continue;
        const ChildView view(dc, *g);
        g->PaintOn(dc);
    }
}

void TWinControl::KeyDown(unsigned short& key, TShiftState shift) {
    // The key is passed by reference so a handler can change it or zero it to swallow it.
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(unsigned short& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

// --- TGraphicControl ---

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

void TGraphicControl::PaintOn(plat::Dc& dc) {
    // The canvas is bound to the context only for the length of Paint, with the control's font and
    // color.
    TCanvasBinding binding(canvas_, dc, Font(), Color());
    Paint();
}

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg == plat::msg::Paint) {
        // A Paint message with no context falls through to TControl::WndProc.
        if (plat::Dc* dc = TWMPaint::From(message).DC) {
            PaintOn(*dc);
            return;
        }
    }
    TControl::WndProc(message);
}

void TGraphicControl::Paint() {}

// --- TCustomControl ---

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(plat::Dc& dc) {
    // A custom control draws its window content through Paint on a bound canvas.
    TCanvasBinding binding(canvas_, dc, Font(), Color());
    Paint();
}

// The && chain short-circuits: if a registration returns false, the ones after it are not run.
static const bool registered =
    RegisterEnum<TAlign>({{"alNone", TAlign::alNone},
                          {"alTop", TAlign::alTop},
                          {"alBottom", TAlign::alBottom},
                          {"alLeft", TAlign::alLeft},
                          {"alRight", TAlign::alRight},
                          {"alClient", TAlign::alClient}}) &&
    RegisterClass<TControl>("TControl", "TComponent")
        .Property("Left", &TControl::SetLeft)
        .Property("Top", &TControl::SetTop)
        .Property("Width", &TControl::SetWidth)
        .Property("Height", &TControl::SetHeight)
        .Property("Align", &TControl::SetAlign)
        .Property("Caption", &TControl::SetCaption)
        .Property("Text", &TControl::SetText)
        .Property("Color", &TControl::SetColor)
        .Property("ParentColor", &TControl::SetParentColor)
        .Object("Font", static_cast<TFont& (TControl::*)()>(&TControl::Font))
        .Property("ParentFont", &TControl::SetParentFont)
        .Property("Visible", &TControl::SetVisible)
        .Property("Enabled", &TControl::SetEnabled)
        .Property("Hint", &TControl::SetHint)
        .Property("ShowHint", &TControl::SetShowHint)
        .Property("ParentShowHint", &TControl::SetParentShowHint)
        .Property("OnClick", &TControl::SetOnClick)
        .Property("OnDblClick", &TControl::SetOnDblClick)
        .Property("OnMouseDown", &TControl::SetOnMouseDown)
        .Property("OnMouseUp", &TControl::SetOnMouseUp)
        .Property("OnMouseMove", &TControl::SetOnMouseMove)
        .Property("OnResize", &TControl::SetOnResize)
        .Done() &&
    RegisterClass<TWinControl>("TWinControl", "TControl")
        .Property("TabOrder", &TWinControl::SetTabOrder)
        .Property("TabStop", &TWinControl::SetTabStop)
        .Property("OnKeyDown", &TWinControl::SetOnKeyDown)
        .Property("OnKeyUp", &TWinControl::SetOnKeyUp)
        .Property("OnKeyPress", &TWinControl::SetOnKeyPress)
        .Property("OnEnter", &TWinControl::SetOnEnter)
        .Property("OnExit", &TWinControl::SetOnExit)
        .Done() &&
    RegisterClass<TGraphicControl>("TGraphicControl", "TControl").Done() &&
    RegisterClass<TCustomControl>("TCustomControl", "TWinControl").Done();
