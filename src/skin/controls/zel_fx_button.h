// The effect button: a skinned button that will fade between its normal and hot looks when the
// pointer enters and leaves it. Until the transitions exist it keeps their settings and behaves as
// the skinned button.
#pragma once
#include "skin/controls/zel_button.h"

class TZelfxButton : public TZelButton {
public:
    explicit TZelfxButton(TComponent* owner);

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

private:
    bool fxEnabled_ = true;
    int fxTime_ = 100;
    AnsiString fxMouseEnter_ = "[ FADE ] - SmoothDiagonalIn";
    AnsiString fxMouseLeave_ = "[ FADE ] - SmoothDiagonalOut";
};
