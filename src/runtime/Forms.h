// Forms: top-level windows read from their stored descriptions.
#pragma once
#include <functional>
#include <string_view>
#include <vector>
#include "runtime/Controls.h"

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter
};
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
// Offered every key-down message of the form before it is dispatched; true takes it.
using TShortCutHandler = std::function<bool(const TWMKey& key)>;
// Offered the key-menu command (Alt alone, F10, or Alt with a character: ch) that the form's window
// receives; true takes it.
using TKeyMenuHandler = std::function<bool(char ch)>;

// Messages of the library.
namespace cm {
constexpr plat::Msg Release = Base + 33;  // thread message: free the form in lParam
}  // namespace cm

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool v) { autoScroll_ = v; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }
    bool Active() const;

    // Show makes the window visible (centred first with poScreenCenter) and brings it to the front;
    // Hide makes it invisible.
    void Show();
    void Hide() { SetVisible(false); }
    // Shows the window, disables the other windows and runs a nested loop until ModalResult is
    // set; then re-enables them, hides the window and returns the result.
    int ShowModal();
    // The main form ends the application; a modal form ends its loop with mrCancel; any other
    // form runs OnCloseQuery and OnClose (default action: hide) and then does what the action says.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the current message has been handled.
    void Release();

    void SetVisible(bool visible) override;
    void SetClientSize(int width, int height) override;
    plat::Rect ClientRect() const override;

    // Key shortcuts: the handlers added, newest first, then the installed one, until one takes the
    // key. An added handler stays until it is removed by its number, in any order.
    bool IsShortCut(const TWMKey& key);
    // The dialog keys of a key-down for the window target: Tab and Shift+Tab move the focus through
    // the tab order, Enter and Escape go to the controls as cm::DialogKey until one takes them.
    // True when the key was used; a control that wants the key (msg::GetDlgCode) gets it plainly.
    bool DialogKey(plat::HWnd target, const TWMKey& key);
    // An accelerator character (Alt+letter), offered to the controls as cm::DialogChar.
    bool DialogChar(char ch);
    int AddShortCutHandler(TShortCutHandler handler);
    void RemoveShortCutHandler(int id);
    // The key-menu command goes to the installed handler first; the previous one is returned.
    TKeyMenuHandler SetKeyMenuHandler(TKeyMenuHandler handler);

    // Valid during OnPaint.
    TCanvas& Canvas() { return canvas_; }
    // The window's own icon; the window is told of every change.
    TIcon& Icon() { return icon_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    void SetOnCreate(TNotifyEvent e) { OnCreate = std::move(e); }
    void SetOnDestroy(TNotifyEvent e) { OnDestroy = std::move(e); }
    void SetOnShow(TNotifyEvent e) { OnShow = std::move(e); }
    void SetOnHide(TNotifyEvent e) { OnHide = std::move(e); }
    void SetOnClose(TCloseEvent e) { OnClose = std::move(e); }
    void SetOnCloseQuery(TCloseQueryEvent e) { OnCloseQuery = std::move(e); }
    void SetOnActivate(TNotifyEvent e) { OnActivate = std::move(e); }
    void SetOnDeactivate(TNotifyEvent e) { OnDeactivate = std::move(e); }
    void SetOnPaint(TNotifyEvent e) { OnPaint = std::move(e); }

    void WndProc(TMessage& message) override;
    void Loaded() override;

    // The icon the window shows: its own, else the application's; empty when neither has one.
    const TIcon& ShownIcon() const;
    // Gives the display the icon the window shows now and tells the window it may have changed.
    void IconChanged();

protected:
    // Reads the stored description of the unit into the form, then runs OnCreate. A window class
    // calls it at the end of its constructor: TForm2(owner) : TForm(owner) { InitializeForm("Unit2"); }
    void InitializeForm(std::string_view unit);
    // Reads a description given as text (what InitializeForm does with the unit's text).
    void InitializeFormFrom(std::string_view description);

    void CreateParams(plat::CreateParams& params) override;
    void CreateWnd() override;
    void PaintWindow(plat::Dc& dc) override;
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);

private:
    void FocusActiveControl();
    void CloseModal();
    void ApplyClientSize();
    void CenterOnScreen();
    void ApplyWindowState();

    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TPosition position_ = TPosition::poDesigned;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TWindowState windowState_ = TWindowState::wsNormal;
    bool autoScroll_ = true;
    bool keyPreview_ = false;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool showPending_ = false;  // Visible was set while loading
    bool hasClientSize_ = false;
    int clientWidth_ = 0, clientHeight_ = 0;
    TWinControl* activeControl_ = nullptr;  // compared only: it may have been freed
    std::vector<std::pair<int, TShortCutHandler>> shortCutHandlers_;
    int nextShortCutHandler_ = 1;
    TKeyMenuHandler keyMenuHandler_;
    TCanvas canvas_;
    TIcon icon_;
};

class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* owner);
};

// The form that a control lies on (through its parents), or null.
TCustomForm* GetParentForm(const TControl* control);
