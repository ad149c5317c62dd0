/*
 * Fades the effect button between its looks. On enter or leave, FadeTo paints the current look
 * into one bitmap, switches the hot state, paints the new look into a second bitmap, and gives
 * both to the transition engine in the button's slot. It draws on a device context kept for the
 * button's window. Pressing or releasing the button stops the fade. The slot is reserved in the
 * constructor and released in the destructor.
 */
#include "skin/controls/zel_fx_button.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"
#include "skin/effects/zel_transition.h"
#include "skin/effects/zel_window_appearance.h"

TZelfxButton::TZelfxButton(TComponent* owner)
    : TZelButton(owner), slot_(ReserveTransitionSlot()), fade_(std::make_unique<TZelAnimationRec>(nullptr)) {}

TZelfxButton::~TZelfxButton() {
    // The fade is stopped before the slot is released and before the canvas and dc it draws
    // through are let go.
    StopTransition(slot_, false);
    ReleaseTransitionSlot(slot_);
    canvas_.SetHandle(nullptr);
    if (dc_) plat::releaseDc(dcWindow_, dc_);
}

// Example: 20 becomes 50, and 5000 becomes 3000.
void TZelfxButton::SetFXTime(int v) { fxTime_ = std::clamp(v, 50, 3000); }

void TZelfxButton::PaintInto(TZelBitmap& image) {
    image.SetSize(Width(), Height());
    ZelPaintControlInto(*this, image, {0, 0});
}

void TZelfxButton::FadeTo(bool hot) {
    // Stopping first leaves the screen at the frame the running fade had reached, and the next
    // start image is painted fresh.
    StopTransition(slot_, false);
    if (slot_ < 0 || !HandleAllocated()) {
        // Calls TZelControl's handlers directly, so the hot flag changes without going through
        // this class's override, which would call FadeTo again.
        hot ? TZelControl::MouseEnter() : TZelControl::MouseLeave();
        Invalidate();
        return;
    }
    // The order matters: the start image is painted before the hot state changes and the final
    // image after.
    PaintInto(startImage_);
    hot ? TZelControl::MouseEnter() : TZelControl::MouseLeave();
    PaintInto(finalImage_);
    // Both looks are opaque: the fade ends on the final look itself.
    finalImage_.SetAlpha(255);
    fade_->SetTime(fxTime_);
    fade_->SetEffect(hot ? fxMouseEnter_ : fxMouseLeave_);
    // A dc is fetched again only when the window handle differs from the one it was taken for; the
    // old dc is released first.
    if (dcWindow_ != WindowHandle()) {
        if (dc_) plat::releaseDc(dcWindow_, dc_);
        dcWindow_ = WindowHandle();
        dc_ = plat::getDc(dcWindow_);
    }
    if (!dc_) return;
    canvas_.SetHandle(dc_);
    StartTransition(&canvas_, 0, 0, &startImage_, &finalImage_, fade_.get(), slot_);
}

void TZelfxButton::MouseEnter() {
    if (Fades()) {
        FadeTo(true);
    } else {
        TZelButton::MouseEnter();
    }
}

void TZelfxButton::MouseLeave() {
    if (Fades()) {
        FadeTo(false);
    } else {
        TZelButton::MouseLeave();
    }
}

void TZelfxButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const bool was = Pressed();
    TZelButton::MouseDown(button, shift, x, y);
    // Only a change into the pressed state stops the fade, so fade frames do not draw over the
    // pressed look.
    if (!was && Pressed()) StopTransition(slot_, false);
}

void TZelfxButton::MouseMove(TShiftState shift, int x, int y) {
    const bool was = Pressed();
    TZelButton::MouseMove(shift, x, y);
    if (!was && Pressed()) StopTransition(slot_, false);
}

void TZelfxButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TZelButton::MouseUp(button, shift, x, y);
    // Releasing always stops the fade, whatever the pressed state was.
    StopTransition(slot_, false);
}

static const bool registered = RegisterClass<TZelfxButton>("TZelfxButton", "TZelButton")
                                   .Property("FXEnabled", &TZelfxButton::SetFXEnabled)
                                   .Property("FXTime", &TZelfxButton::SetFXTime)
                                   .Property("FXMouseEnter", &TZelfxButton::SetFXMouseEnter)
                                   .Property("FXMouseLeave", &TZelfxButton::SetFXMouseLeave)
                                   .Done();
