// The effect button: a skinned button that fades between its normal and hot looks when the pointer
// enters and leaves it, in a transition slot kept for the button's lifetime. Each change stops the
// running fade where it is and starts the next from freshly painted looks; without a slot the
// button only repaints.
#pragma once
#include <memory>

#include "skin/bitmap/zel_bitmap.h"
#include "skin/controls/zel_button.h"
#include "skin/effects/zel_animation.h"

class TZelfxButton : public TZelButton {
public:
    explicit TZelfxButton(TComponent* owner);
    ~TZelfxButton() override;

    bool FXEnabled() const { return fxEnabled_; }
    void SetFXEnabled(bool v) { fxEnabled_ = v; }
    // Milliseconds, kept within 50..3000.
    int FXTime() const { return fxTime_; }
    void SetFXTime(int v);
    // Effect names of the enter and leave transitions.
    const AnsiString& FXMouseEnter() const { return fxMouseEnter_; }
    void SetFXMouseEnter(const AnsiString& v) { fxMouseEnter_ = v; }
    const AnsiString& FXMouseLeave() const { return fxMouseLeave_; }
    void SetFXMouseLeave(const AnsiString& v) { fxMouseLeave_ = v; }
    // The transition slot kept for the button; -1 when none was free.
    int TransitionSlot() const { return slot_; }

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool Fades() const { return fxEnabled_ && Enabled(); }
    // Stops the running fade, then turns the hot look on or off while fading from the old look to
    // the new one (or repainting, without a slot).
    void FadeTo(bool hot);
    void PaintInto(TZelBitmap& image);

    bool fxEnabled_ = true;
    int fxTime_ = 100;
    AnsiString fxMouseEnter_ = "[ FADE ] - SmoothDiagonalIn";
    AnsiString fxMouseLeave_ = "[ FADE ] - SmoothDiagonalOut";
    int slot_ = -1;
    std::unique_ptr<TZelAnimationRec> fade_;
    TZelBitmap startImage_, finalImage_;
    TCanvas canvas_;
    plat::Dc* dc_ = nullptr;  // the button's own context while it is kept for fades
    plat::HWnd dcWindow_ = nullptr;
};
