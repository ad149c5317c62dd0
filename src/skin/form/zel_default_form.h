// The skinned frame of a form, as a hook on the form's window: it answers the frame messages itself
// (client area, hit testing, frame painting, frame mouse input with caption dragging and edge
// snapping, size limits, activation), runs the close action and the window-state actions, opens its
// own system menu, keeps the client size when the frame changes, and paints the client background.
// This class draws the frame's own look; TZelForm asks the current theme first.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/region.h"
#include "runtime/Forms.h"
#include "runtime/SizeConstraints.h"
#include "skin/form/zel_form_parts.h"
#include "skin/form/zel_hook.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_menu_bar.h"
#include "skin/menus/zel_popup_menu.h"
#include "skin/menus/zel_popup_menu_options.h"
#include "skin/form/zel_system_menu.h"
#include "skin/controls/zel_window_options.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_window_appearance.h"
#include "skin/themes/zel_theme.h"
#include "skin/zel_messages.h"

enum class TZelFormPerformance { pfNoBuffer, pfSharedBuffer, pfPersistentBuffer, pfDoubleBuffer };

// The handler may clear the flag to cancel the action.
using TZelActionEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TZelPaintBackgroundEvent = std::function<void(TObject* Sender, TCanvas& Canvas, const plat::Rect& Rect)>;

class TZelDefaultForm : public TZelHook {
public:
    explicit TZelDefaultForm(TComponent* owner);
    ~TZelDefaultForm() override;

    // --- Published ---
    TZelAnimation& Animation() { return animation_; }
    TZelBlending& Blending() { return blending_; }
    TZelShadow& Shadow() { return shadow_; }
    TZelDragging& Dragging() { return dragging_; }
    TZelGravitation& Gravitation() { return gravitation_; }
    TSizeConstraints& Constraints() { return constraints_; }
    TZelBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TZelBorderIcons icons);
    TZelBorderStyle BorderStyle() const { return borderStyle_; }
    // A dialog frame is not sizeable.
    void SetBorderStyle(TZelBorderStyle style);
    // The owner window's text.
    AnsiString Caption() const;
    void SetCaption(const AnsiString& caption);
    // The menu bar that takes keyboard activation and shortcuts (through this frame).
    TZelMenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(TZelMenuBar* menuBar);
    TZelItem* WindowMenu() const { return windowMenu_; }
    void SetWindowMenu(TZelItem* item);
    TZelPopupMenuOptions& SystemMenuOptions() { return systemMenuOptions_; }
    TZelPopupMenuOptions& TrayMenuOptions() { return trayMenuOptions_; }
    // A menu shown instead of the system menu, or merged into it.
    TZelPopupMenu* SystemMenuLink() const { return systemMenuLink_; }
    void SetSystemMenuLink(TZelPopupMenu* menu);
    TZelPopupMenu* TrayMenuLink() const { return trayMenuLink_; }
    void SetTrayMenuLink(TZelPopupMenu* menu);
    bool SystemMenuLinkMerge() const { return systemMenuLinkMerge_; }
    void SetSystemMenuLinkMerge(bool v) { systemMenuLinkMerge_ = v; }
    bool SystemMenuLinkMergeAtFirst() const { return systemMenuLinkMergeAtFirst_; }
    void SetSystemMenuLinkMergeAtFirst(bool v) { systemMenuLinkMergeAtFirst_ = v; }
    bool MinimizeApplication() const { return minimizeApplication_; }
    void SetMinimizeApplication(bool v) { minimizeApplication_ = v; }
    TZelFormPerformance Performance() const { return performance_; }
    void SetPerformance(TZelFormPerformance v) { performance_ = v; }
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool v);
    bool StretchBackground() const { return stretchBackground_; }
    void SetStretchBackground(bool v) { stretchBackground_ = v; }
    TZelWindowState WindowState() const { return windowState_; }
    // While loading only recorded; afterwards the matching action runs.
    void SetWindowState(TZelWindowState state);
    bool DisabledNCArea() const { return disabledNCArea_; }
    void SetDisabledNCArea(bool v) { disabledNCArea_ = v; }

    TNotifyEvent OnFormShown;
    TNotifyEvent OnCreate;
    TNotifyEvent OnPaint;
    TZelActionEvent OnClose, OnMinimize, OnMaximize, OnRollup, OnMinToTray;
    TNotifyEvent OnResize;
    TZelPaintBackgroundEvent OnPaintBackground;
    void SetOnFormShown(TNotifyEvent e) { OnFormShown = std::move(e); }
    void SetOnCreate(TNotifyEvent e) { OnCreate = std::move(e); }
    void SetOnPaint(TNotifyEvent e) { OnPaint = std::move(e); }
    void SetOnClose(TZelActionEvent e) { OnClose = std::move(e); }
    void SetOnMinimize(TZelActionEvent e) { OnMinimize = std::move(e); }
    void SetOnMaximize(TZelActionEvent e) { OnMaximize = std::move(e); }
    void SetOnRollup(TZelActionEvent e) { OnRollup = std::move(e); }
    void SetOnMinToTray(TZelActionEvent e) { OnMinToTray = std::move(e); }
    void SetOnResize(TNotifyEvent e) { OnResize = std::move(e); }
    void SetOnPaintBackground(TZelPaintBackgroundEvent e) { OnPaintBackground = std::move(e); }

    // --- Operations ---
    void Close();
    void Minimize();
    void Maximize();
    void Restore();
    void RollUp();
    void MinimizeToTray();
    void Help();
    // Opens the system menu at the stored point (screen), else at the client origin; opened from
    // the keyboard, its first item is current.
    void ShowSystemMenu(bool byKeyboard = false);
    // Runs what a system menu entry stands for.
    void SystemMenuAction(TZelSystemMenuAction action);
    // Shows the entries as a popup menu at a screen point; a chosen entry runs SystemMenuAction
    // once every menu level has closed.
    virtual void OpenSystemMenu(const std::vector<TZelSystemMenuEntry>& entries, plat::Point screen, bool byKeyboard);

    // --- State, for the look and for tests ---
    bool ShowsActive() const { return activeLook_; }
    int HotPart() const { return hot_; }
    int PressedPart() const { return pressed_; }
    // The look of the caption button of a part: 0 normal, 1 hot, 2 pressed, 3 inactive.
    int ButtonState(int part) const;
    // The window info a theme is given: frame rectangle, active flag, buttons, caption.
    TZelWindowInfo WindowInfo() const;
    std::uint16_t Buttons() const { return ZelCaptionButtons(borderStyle_, borderIcons_, windowState_); }
    // The frame rectangle at 0, 0: the window less the shadow (not when maximized).
    plat::Rect FrameRect() const;
    plat::Rect FrameRectOf(int windowWidth, int windowHeight) const;
    // The width of the shadow band beside the frame: 0 without a shadow and when maximized.
    int ShadowSize() const;
    // The window's shape: the frame's shape with the shadow band; nullopt for the whole window.
    std::optional<plat::Region> WindowShape();

    // --- The frame's geometry and look, which TZelForm asks of the theme ---
    virtual std::optional<plat::Region> CreateWindowRegion();
    virtual plat::Rect CaptionButtonRect(int buttonKind);
    // The client area inside a frame rectangle at 0, 0.
    virtual plat::Rect ClientRectOf(const plat::Rect& frame);
    virtual plat::Rect MaximizedRect();
    plat::Size MaxTrackSize();
    plat::Size MinTrackSize();
    // The size grip: a square of the scroll bars' width in the client area's bottom-right corner
    // (window coordinates) while the window may be sized by it; empty otherwise.
    plat::Rect SizeGripRect();
    virtual void DrawSizeGrip(TCanvas& canvas, const plat::Rect& rect);
    virtual void DrawFrame(TCanvas& canvas);
    // The window's icon (its own, else the application's, else the platform's) at the small icon
    // size, centred in the system menu button's rectangle.
    void DrawWindowIcon(TCanvas& canvas, const plat::Rect& button);
    virtual void DrawClientBackground(TCanvas& canvas, const plat::Rect& rect);
    // The frame part under a point in window coordinates.
    virtual int FramePartAt(plat::Point p);

    void DispatchMessage(TMessage& message, bool& handled) override;
    void AfterMessage(TMessage& message, bool& handled) override;
    void Detached() override;
    void Reattached() override;
    void Loaded() override;

    // The picture the appearance ends on, at the window's size: the frame and client background
    // (translucent over the snapshot where blended) and every control, drawn as active, with the key
    // colour wherever the window's shape leaves the screen showing.
    void RenderShowImage(TZelBitmap& image);

    // Repaints the frame now. A frame whose own look fails to draw is painted plain instead, so
    // that the failure cannot come back with every repaint.
    void PaintFrame();
    // Keeps the client size across a frame change: the window grows or shrinks instead.
    void KeepClientSize();

    static constexpr std::uint32_t kHoverInterval = 400;

protected:
    TCustomForm* Form() const { return form_; }
    plat::HWnd Window() const;
    // The theme's window kind of the frame.
    int WindowKind() const { return ZelWindowKind(borderStyle_); }
    // The window colour the client background is filled with when nothing else paints it.
    plat::ColorRef WindowColor() const;
    // Frame settings changed after loading.
    void FrameChanged();
    void Notification(TComponent* component, TOperation operation) override;
    plat::Rect WorkArea() const;
    // A client point the frame's own part test left alone is the bottom-right corner in the grip.
    int SizeGripPart(int part, plat::Point p);

private:
    void DrawFrameOrPlain(TCanvas& canvas);
    bool RestoredFrom(TZelWindowState state);
    // Frame mouse input.
    void ButtonDown(plat::Point screen, bool dbl);
    void PointerMoved(plat::Point screen);
    void ButtonUp(plat::Point screen);
    // Ends a press or drag in the frame: the capture goes, painting resumes.
    void EndFramePress();
    void TrackHot(plat::Point screen);
    void MoveOrSize(plat::Point screen);
    void DrawOutline(const plat::Rect& rect);
    void ButtonAction(int part);
    void HoverTick();
    // Messages.
    void CalcSize(TMessage& message);
    void PositionChanging(plat::WindowPos& pos);
    void UserSizeLimits(plat::MinMaxInfo& info);
    void PositionChanged(const plat::WindowPos& pos);
    bool SystemCommand(TMessage& message);
    void EraseBackground(plat::Dc* dc);
    void PaintClientBackground(plat::Dc& dc);
    void Activation(bool active);
    // Window states.
    bool Allowed(const TZelActionEvent& event);
    void TakeBounds(const plat::Rect& screenRect);
    void UpdateRegion();
    // The window comes back from below the screen, where it waited for its loaded state.
    void LeavePark(TZelWindowState state);
    // Whether the window shows the screen behind it: translucent or with a shadow.
    bool ShowsScreenBehind() const;
    // Takes the screen behind the window at its new place before it moves or shows.
    void CaptureBackground(plat::WindowPos& pos);
    // Plays the appearance at the window's screen place, before the window shows itself.
    void StartShowEffect(plat::Point at);
    // The frame as the window shows it, over the snapshot where translucent.
    void ComposeFrame(TZelBitmap& image);
    // The window as it will look once shown: frame, client background and every control.
    void RenderWindow(TZelBitmap& image);
    bool Translucent() const { return blending_.Enabled() && !snapshot_.Pixels().Empty(); }
    plat::Point WindowPoint(plat::Point screen) const;
    // The menu bar's part: a shortcut key offered to it, and keyboard activation (Alt, F10, or
    // Alt with a character); each true when the menu bar took it.
    bool MenuBarShortCut(const TWMKey& key);
    bool MenuBarKeyMenu(char ch);

    TCustomForm* form_ = nullptr;
    TZelAnimation animation_;
    TZelBlending blending_;
    TZelShadow shadow_;
    TZelDragging dragging_;
    TZelGravitation gravitation_;
    TSizeConstraints constraints_;
    TZelBorderIcons borderIcons_{TZelBorderIcon::biClose, TZelBorderIcon::biSystemMenu, TZelBorderIcon::biMinimize,
                                 TZelBorderIcon::biMaximize, TZelBorderIcon::biRollUp, TZelBorderIcon::biTray};
    TZelBorderStyle borderStyle_ = TZelBorderStyle::bsStandard;
    TZelMenuBar* menuBar_ = nullptr;
    TZelItem* windowMenu_ = nullptr;
    TZelPopupMenuOptions systemMenuOptions_, trayMenuOptions_;
    TZelPopupMenu* systemMenuLink_ = nullptr;
    TZelPopupMenu* trayMenuLink_ = nullptr;
    // The last system menu shown: its items live until the next one, so that a chosen item's
    // deferred click still finds it.
    std::unique_ptr<TZelPopupMenu> systemMenu_;
    bool systemMenuLinkMerge_ = false;
    bool systemMenuLinkMergeAtFirst_ = false;
    bool minimizeApplication_ = true;
    TZelFormPerformance performance_ = TZelFormPerformance::pfNoBuffer;
    bool stayOnTop_ = false;
    bool stretchBackground_ = false;
    bool disabledNCArea_ = false;
    TZelWindowState windowState_ = TZelWindowState::wsNormal;
    TZelWindowState stateBefore_ = TZelWindowState::wsNormal;   // to go back to on restore
    std::optional<TZelWindowState> pendingState_;                // recorded while loading
    std::optional<plat::Rect> parkedFrom_;                       // screen, while waiting below the screen
    plat::Rect normalBounds_;                                    // screen, before maximize or roll-up

    // Frame mouse state.
    bool activeLook_ = false;
    int pressed_ = 0, hot_ = 0;
    bool leftHeld_ = false;
    bool moving_ = false;
    bool paintSuspended_ = false;
    plat::Point pressScreen_;
    plat::Rect pressBounds_, outline_;
    std::optional<plat::Point> systemMenuAt_;

    plat::Size windowSize_;  // whole window, as last seen
    TCanvas canvas_;
    std::unique_ptr<TZelBitmap> persistentBuffer_;
    bool formShown_ = false;
    bool renderingShowImage_ = false;
    // The screen behind the window as last taken, which the translucent frame and background show.
    TZelBackgroundSnapshot snapshot_;
    // Whether the window was maximized when last placed: the screen there showed the window itself.
    bool placedMaximized_ = false;
    bool keepingClientSize_ = false;
    int minimizeHandler_ = 0;
    int shortCutHandler_ = 0;
};
