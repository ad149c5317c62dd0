// Controls: the visual component base, windowed controls (each a platform child window with a
// window procedure of its own), non-windowed graphic controls painted by their parent, and custom
// controls that paint on a canvas.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "platform/window/user.h"
#include "runtime/Graphics.h"
#include "runtime/Messages.h"

class TWinControl;
class DumpWriter;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// The shift state from a mouse message's key flags, or (without flags) from the keyboard.
TShiftState ShiftStateFromMouseKeys(plat::WParam keys);
TShiftState CurrentShiftState();

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    plat::Rect BoundsRect() const { return plat::Rect::fromSize(left_, top_, width_, height_); }
    void SetBoundsRect(const plat::Rect& r) { SetBounds(r.left, r.top, r.width(), r.height()); }

    // The client area: 0, 0, ClientWidth, ClientHeight.
    virtual plat::Rect ClientRect() const;
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }
    void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
    void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
    virtual void SetClientSize(int width, int height);
    // Screen position of the client area's top-left corner.
    virtual plat::Point ClientOrigin() const;
    plat::Point ClientToScreen(plat::Point p) const;
    plat::Point ScreenToClient(plat::Point p) const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent showing.
    virtual bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    // Caption and Text are the same text (Windows-1251).
    virtual AnsiString Text() const { return text_; }
    virtual void SetText(const AnsiString& text);
    AnsiString Caption() const { return Text(); }
    void SetCaption(const AnsiString& caption) { SetText(caption); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v) { parentShowHint_ = v; }

    void BringToFront();
    void SendToBack();

    // Painting: Invalidate marks the control for the next paint; Update paints what is marked;
    // Repaint does both at once.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    // Sends a message straight to the control's WndProc.
    plat::LResult Perform(plat::Msg msg, plat::WParam wParam = 0, plat::LParam lParam = 0);
    // The message handler of the control; descendants extend it and call the base for the rest.
    virtual void WndProc(TMessage& message);
    // What happens to messages that nobody handled.
    virtual void DefaultHandler(TMessage& message);

    virtual void Click();
    // Extra fields of the control's line in a dump.
    virtual void DumpFields(DumpWriter& writer) const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    void SetOnClick(TNotifyEvent e) { OnClick = std::move(e); }
    void SetOnDblClick(TNotifyEvent e) { OnDblClick = std::move(e); }
    void SetOnMouseDown(TMouseEvent e) { OnMouseDown = std::move(e); }
    void SetOnMouseUp(TMouseEvent e) { OnMouseUp = std::move(e); }
    void SetOnMouseMove(TMouseMoveEvent e) { OnMouseMove = std::move(e); }
    void SetOnResize(TNotifyEvent e) { OnResize = std::move(e); }

    void SetParentComponent(TComponent* parent) override;
    bool HasParent() const override { return true; }
    void Loaded() override;

protected:
    // A mouse message for this control, its point in the control's client area; true when a child
    // control took it, which skips the default handling.
    virtual bool MouseMessage(const TWMMouse& mouse);
    virtual void Resize();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DblClick();
    // Called after the matching property changed (the control repaints by default).
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void TextChanged();
    virtual void EnabledChanged();
    virtual void VisibleChanged();
    // The press that made the parent hold the mouse for this control ends without its release:
    // another window took the mouse, or the parent lost the focus.
    virtual void PressCancelled();
    // Takes the parent's font and colour where the control follows them.
    void ParentFontChanged();
    void ParentColorChanged();
    // The bounds changed from outside (a window moved by the platform).
    void UpdateBoundsFromPlatform(int left, int top, int width, int height);
    // Whether the left button went down inside and a release there is a click.
    bool clicked_ = false;

private:
    friend class TWinControl;

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString text_;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool updatingFontFromParent_ = false;
    TAlign align_ = TAlign::alNone;
    AnsiString hint_;
    bool showHint_ = false, parentShowHint_ = true;
};

// A control with a platform window of its own (a child window of its parent's window, or a
// top-level window for forms). The window is created on first need.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    plat::HWnd Handle();                     // creates the window when needed
    plat::HWnd WindowHandle() const { return handle_; }  // nullptr before creation
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    void DestroyHandle();
    void RecreateWnd();
    // The window procedure object the control installs; a hook saves it to call on.
    plat::WindowProc* ControlWindowProc();

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const;  // bottom of the z-order first
    // The visible child control at a client point (graphic controls and windows), nullptr for none.
    TControl* ControlAtPos(plat::Point client, bool allowDisabled = false) const;

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    // The windowed controls inside this one in tab order, nested ones after their parent.
    std::vector<TWinControl*> TabOrderList() const;
    // Moves the focus to the next (or previous) control after current that is a tab stop and can
    // take the focus, wrapping around; false when there is none.
    bool SelectNext(TWinControl* current, bool forward);
    // Sends a message to every control inside this one, depth first, until one sets Result to
    // nonzero when stopAtAnswer; returns that result.
    plat::LResult Broadcast(plat::Msg msg, plat::WParam wParam, plat::LParam lParam, bool stopAtAnswer);

    plat::Rect ClientRect() const override;
    plat::Point ClientOrigin() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const AnsiString& text) override;
    void Invalidate() override;
    void Update() override;
    bool Showing() const override;

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    // Lays out the children that have an Align.
    void Realign();

    // Paints the control with all its children, windowed ones included, into dc, whose origin is
    // the control's top-left corner. Erase and paint go through the window procedure, so that a
    // procedure installed over the window paints as it does on the screen.
    void PaintTo(plat::Dc& dc);
    // The same without the windowed children: what the control's own window shows.
    void PaintWindowTo(plat::Dc& dc);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    void SetOnKeyDown(TKeyEvent e) { OnKeyDown = std::move(e); }
    void SetOnKeyUp(TKeyEvent e) { OnKeyUp = std::move(e); }
    void SetOnKeyPress(TKeyPressEvent e) { OnKeyPress = std::move(e); }
    void SetOnEnter(TNotifyEvent e) { OnEnter = std::move(e); }
    void SetOnExit(TNotifyEvent e) { OnExit = std::move(e); }

protected:
    virtual void CreateParams(plat::CreateParams& params);
    virtual void CreateWnd();
    // Called once the window exists (children windows created, texts set).
    virtual void CreateWindowHandle(const plat::CreateParams& params);
    virtual void DestroyWnd();
    // One paint of the control: PaintWindow, then the graphic children that meet area (client
    // coordinates). Controls that compose their paint off-screen replace it.
    virtual void PaintContent(plat::Dc& dc, const plat::Rect& area);
    virtual void PaintWindow(plat::Dc& dc);
    virtual void EraseBackground(plat::Dc& dc);
    void PaintControls(plat::Dc& dc, const plat::Rect& area);
    bool MouseMessage(const TWMMouse& mouse) override;
    // The dialog keys (plat::dlgc flags) the control wants as plain keys instead of their dialog
    // meaning: a list claims the arrows, an editor the characters.
    virtual plat::LResult DialogCode() const { return 0; }
    virtual void KeyDown(unsigned short& key, TShiftState shift);
    virtual void KeyUp(unsigned short& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void DoEnter();
    virtual void DoExit();
    void Resize() override;
    void VisibleChanged() override;

private:
    friend class TControl;
    class Proc;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    plat::LResult MainWndProc(plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam);
    void PaintHandler(plat::Dc* given);
    // Routes mouse messages to graphic children; true when one took it.
    bool RouteMouseToControl(const TWMMouse& mouse);
    // The graphic child that holds the mouse hears that its press is over.
    void CancelCapturedPress();
    void TrackMouseControl(TControl* control);
    void UpdatePlacement();

    plat::HWnd handle_ = nullptr;
    std::unique_ptr<Proc> windowProc_;
    std::vector<TControl*> controls_;
    TControl* captureControl_ = nullptr;
    TControl* mouseControl_ = nullptr;
    bool mouseInside_ = false;
    bool tabStop_ = false;
    bool aligning_ = false;
};

// A control without a window, painted by its parent into the parent's paint context.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    // Valid while the control paints.
    TCanvas& Canvas() { return canvas_; }
    // Paints the control on dc, whose origin is the control's top-left corner.
    void PaintOn(plat::Dc& dc);
    void WndProc(TMessage& message) override;

protected:
    virtual void Paint();

private:
    TCanvas canvas_;
};

// A windowed control that paints itself on its canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    // Valid while the control paints.
    TCanvas& Canvas() { return canvas_; }

protected:
    virtual void Paint();
    void PaintWindow(plat::Dc& dc) override;

private:
    TCanvas canvas_;
};

// The control whose window procedure serves a window (nullptr for windows of others).
TWinControl* FindControl(plat::HWnd hwnd);

// Reports the exception being handled (call inside a catch block) through the error display that
// the application installs; without one it goes to standard error.
void HandleMessageException();
void SetMessageExceptionDisplay(std::function<void(const Exception& e)> display);
