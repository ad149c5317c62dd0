/*
 * Drives TTimer through a hidden popup window whose procedure turns each timer message into a
 * Timer call. Every change to Interval, Enabled or OnTimer reruns UpdateTimer. UpdateTimer stops
 * the running timer, then starts it again only when all three allow it, creating the window when
 * it is first needed.
 */
#include "runtime/ExtCtrls.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Controls.h"

namespace {
// The single timer id used on the hidden window, so killing and setting it by this id replaces any
// earlier period.
constexpr std::uintptr_t kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    proc_ = std::make_unique<plat::FunctionWindowProc>(
        [this](plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) -> plat::LResult {
            // Messages other than the timer's go to the default procedure, so the hidden window
            // behaves like any plain window.
            if (msg != plat::msg::Timer) return plat::defWindowProc(hwnd, msg, wParam, lParam);
            // An exception from the handler goes to HandleMessageException instead of leaving the
            // window procedure.
            try {
                Timer();
            } catch (...) {
                HandleMessageException();
            }
            return 0;
        });
}

TTimer::~TTimer() {
    if (window_ && plat::isWindow(window_)) plat::destroyWindow(window_);
}

void TTimer::SetInterval(std::uint32_t interval) {
    if (interval == interval_) return;
    interval_ = interval;
    UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    OnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // The timer is killed first, so a new interval never runs beside the old one and disabling
    // stops it at once.
    if (window_ && plat::isWindow(window_)) plat::killTimer(window_, kTimerId);
    // A zero interval, a disabled timer or no handler leaves it stopped but keeps the window for
    // later.
    if (interval_ == 0 || !enabled_ || !OnTimer) return;
    if (!window_ || !plat::isWindow(window_)) {
        plat::CreateParams params;
        params.style = plat::ws::Popup;
        params.proc = proc_.get();
        window_ = plat::createWindow(params);
        if (!window_) throw EOutOfResources("Not enough timers available");
    }
    if (!plat::setTimer(window_, kTimerId, interval_)) throw EOutOfResources("Not enough timers available");
}

void TTimer::Timer() {
    if (OnTimer) OnTimer(this);
}

static const bool registered = RegisterClass<TTimer>("TTimer", "TComponent")
                                   .Property("Enabled", &TTimer::SetEnabled)
                                   .Property("Interval", &TTimer::SetInterval)
                                   .Property("OnTimer", &TTimer::SetOnTimer)
                                   .Done();
