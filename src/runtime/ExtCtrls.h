// The timer component.
#pragma once
#include <cstdint>
#include <memory>
#include "platform/window/user.h"
#include "runtime/Classes.h"

// Calls OnTimer every Interval milliseconds while Enabled, through a hidden window of its own.
// Changes take effect at once; a handler's error goes to the application's error display.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t interval);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer;
    void SetOnTimer(TNotifyEvent handler);

protected:
    virtual void Timer();

private:
    void UpdateTimer();

    std::uint32_t interval_ = 1000;
    bool enabled_ = true;
    std::unique_ptr<plat::WindowProc> proc_;
    plat::HWnd window_ = nullptr;
};
