#include "skin/controls/zel_fx_button.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"

TZelfxButton::TZelfxButton(TComponent* owner) : TZelButton(owner) {}

void TZelfxButton::SetFXTime(int v) { fxTime_ = std::clamp(v, 50, 3000); }

static const bool registered = RegisterClass<TZelfxButton>("TZelfxButton", "TZelButton")
                                   .Property("FXEnabled", &TZelfxButton::SetFXEnabled)
                                   .Property("FXTime", &TZelfxButton::SetFXTime)
                                   .Property("FXMouseEnter", &TZelfxButton::SetFXMouseEnter)
                                   .Property("FXMouseLeave", &TZelfxButton::SetFXMouseLeave)
                                   .Done();
