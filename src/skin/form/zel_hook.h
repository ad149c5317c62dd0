// Window hooks: components that see a window's messages before its own procedure does and may
// claim them. Every hooked window has one TControlHook that chains the hooks attached to it; the
// process's THookList keeps the chains and, through private messages to a hidden window of its
// own, puts a chain back on a re-created window and frees chains that no hook uses any more.
#pragma once
#include <memory>
#include <vector>

#include "runtime/Controls.h"
#include "skin/zel_messages.h"

class TControlHook;

class TZelHook : public TComponent {
public:
    explicit TZelHook(TComponent* owner);
    ~TZelHook() override;

    bool Active() const { return active_; }
    void SetActive(bool active);
    // The windowed control the hook serves: its owner, when the owner is one.
    TWinControl* Control() const { return control_; }
    bool Attached() const { return attached_; }
    void Loaded() override;

    // Called by the chain, newest hook first; a hook claims a message by setting handled.
    virtual void DispatchMessage(TMessage& message, bool& handled);
    // Called after the window's own procedure ran (also when it failed), newest hook first.
    virtual void AfterMessage(TMessage& message, bool& handled);
    // The chain left the window: the last hook went, or the window is being destroyed.
    virtual void Detached();
    // The chain was put back on the control's re-created window.
    virtual void Reattached();

protected:
    void Attach();
    void Detach();

private:
    TWinControl* control_ = nullptr;
    bool active_ = true;
    bool attached_ = false;
};

// The chain of one window: its hooks in attach order and the procedure they replaced.
class TControlHook final : public plat::WindowProc {
public:
    explicit TControlHook(TWinControl& control) : control_(&control) {}

    TWinControl* Control() const { return control_; }
    bool Empty() const;
    void Add(TZelHook* hook);
    // Taken out at once, or when the outermost message being dispatched returns.
    void Remove(TZelHook* hook);
    // On the control's window (created when needed); the procedure it replaces is kept.
    void Install();
    // The kept procedure goes back when the window still has this chain's; a chain that another
    // procedure has replaced in the meantime stays as that procedure's previous one.
    void Uninstall();
    // Tells the hooks that the chain is on the control's window again.
    void Reattach();
    // Whether the chain may be freed: nobody can call it any more.
    bool Disposable() const;

    plat::LResult handle(plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) override;

private:
    bool Listed(const TZelHook* hook) const;
    void Compact();
    void RunAfter(TMessage& message, const std::vector<TZelHook*>& snapshot);

    TWinControl* control_;
    plat::HWnd hwnd_ = nullptr;
    plat::WindowProc* saved_ = nullptr;
    bool installed_ = false;
    bool stillCalled_ = false;       // another procedure took over after this chain and calls it
    std::vector<TZelHook*> hooks_;   // attach order; removed ones are null while dispatching
    int depth_ = 0;
};

// The process's chains, made on first use.
class THookList {
public:
    static THookList& Instance();
    ~THookList();

    // The chain of the control, made when it has none.
    TControlHook& ChainOf(TWinControl& control);
    // Deferred: the chain goes back on the re-created window, or is freed, once the current
    // message has been handled, if it is still listed then.
    void PostReinstall(TControlHook* chain);
    void PostFree(TControlHook* chain);

private:
    THookList() = default;
    plat::HWnd Window();
    plat::LResult Handle(plat::Msg msg, plat::LParam lParam);
    TControlHook* Listed(plat::LParam lParam) const;

    std::vector<std::unique_ptr<TControlHook>> chains_;
    plat::HWnd window_ = nullptr;
    std::unique_ptr<plat::WindowProc> proc_;
};
