/*
 * Hooks a window's procedure. Each TZelHook joins the one TControlHook of its control, which
 * replaces the window procedure. The chain offers each message to its hooks newest first, passes
 * unclaimed messages to the replaced procedure, then runs the hooks' after-calls. Removing a hook
 * during dispatch only nulls its entry, which is dropped when the outermost dispatch returns. A
 * chain left without hooks uninstalls itself and posts itself to THookList's hidden window to be
 * freed; a chain whose window is destroyed while its control lives on is posted to be reinstalled.
 */
#include "skin/form/zel_hook.h"

#include <algorithm>

#include "platform/backend.h"
#include "skin/zel_messages.h"

// --- TZelHook ---

TZelHook::TZelHook(TComponent* owner) : TComponent(owner), control_(dynamic_cast<TWinControl*>(owner)) {}

// Leaving the chain here keeps it from calling a freed hook.
TZelHook::~TZelHook() { Detach(); }

// While the component loads, only the flag changes; Loaded attaches afterwards.
void TZelHook::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (IsLoading()) return;
    active ? Attach() : Detach();
}

void TZelHook::Loaded() {
    TComponent::Loaded();
    if (active_) Attach();
}

// The defaults do nothing, so messages stay unclaimed.
void TZelHook::DispatchMessage(TMessage&, bool&) {}
void TZelHook::AfterMessage(TMessage&, bool&) {}
void TZelHook::Detached() {}
void TZelHook::Reattached() {}

void TZelHook::Attach() {
    // A hook whose owner is not a windowed control, or whose control is being destroyed, never
    // attaches.
    if (attached_ || !control_ || control_->IsDestroying()) return;
    TControlHook& chain = THookList::Instance().ChainOf(*control_);
    chain.Add(this);
    attached_ = true;
    chain.Install();
}

void TZelHook::Detach() {
    if (!attached_ || !control_) return;
    // The flag is cleared first, so a Detach reached again from the Detached callback returns at
    // once.
    attached_ = false;
    THookList::Instance().ChainOf(*control_).Remove(this);
    Detached();
}

// --- TControlHook ---

bool TControlHook::Listed(const TZelHook* hook) const {
    // Null entries are never listed, so removed slots are skipped.
    return hook && std::find(hooks_.begin(), hooks_.end(), hook) != hooks_.end();
}

bool TControlHook::Empty() const {
    return std::none_of(hooks_.begin(), hooks_.end(), [](const TZelHook* h) { return h != nullptr; });
}

// A chain may be freed only when it has no hooks, is off the window, no later procedure still
// forwards to it, and no message is running through it.
bool TControlHook::Disposable() const { return Empty() && !installed_ && !stillCalled_ && depth_ == 0; }

void TControlHook::Add(TZelHook* hook) {
    if (!Listed(hook)) hooks_.push_back(hook);
}

void TControlHook::Remove(TZelHook* hook) {
    auto it = std::find(hooks_.begin(), hooks_.end(), hook);
    if (it == hooks_.end()) return;
    *it = nullptr;
    // While a message runs, the entry is only nulled. Compacting then could uninstall the chain
    // and post it for freeing in the middle of its own dispatch.
    if (depth_ == 0) Compact();
}

// Drops removed hooks; a chain left without hooks leaves its window and is freed later.
void TControlHook::Compact() {
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), nullptr), hooks_.end());
    if (!hooks_.empty() || !control_) return;
    Uninstall();
    control_ = nullptr;  // never found again for a control that may reuse the address
    THookList::Instance().PostFree(this);
}

void TControlHook::Install() {
    if (installed_ || !control_) return;
    hwnd_ = control_->Handle();
    plat::WindowProc* current = plat::windowProc(hwnd_);
    // This check stops the chain from keeping itself as the procedure to forward to, which would
    // make it call itself endlessly after a reinstall.
    if (current != this) saved_ = current;
    plat::setWindowProc(hwnd_, this);
    installed_ = true;
}

void TControlHook::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    // The loop runs over a copy because Detached may remove hooks from hooks_.
    for (TZelHook* hook : std::vector<TZelHook*>(hooks_))
        if (Listed(hook)) hook->Detached();
    if (plat::windowProc(hwnd_) == this) {
        plat::setWindowProc(hwnd_, saved_);
    } else if (plat::isWindow(hwnd_)) {
        // Another procedure replaced this one and may still forward to it, so the chain must not
        // be freed; Disposable stays false from here on.
        stillCalled_ = true;
    }
}

void TControlHook::Reattach() {
    for (TZelHook* hook : std::vector<TZelHook*>(hooks_))
        if (Listed(hook)) hook->Reattached();
}

void TControlHook::RunAfter(TMessage& message, const std::vector<TZelHook*>& snapshot) {
    // The first hook that sets handled stops the rest. A throwing hook is reported, and the next
    // one still runs.
    bool handled = false;
    for (TZelHook* hook : snapshot) {
        if (!Listed(hook)) continue;
        try {
            hook->AfterMessage(message, handled);
        } catch (...) {
            HandleMessageException();
        }
        if (handled) break;
    }
}

plat::LResult TControlHook::handle(plat::HWnd hwnd, plat::Msg msg, plat::WParam wParam, plat::LParam lParam) {
    using namespace plat;
    // Result starts at 0 and is returned as is when a hook claims the message without setting it.
    TMessage message{msg, wParam, lParam, 0};
    // Newest first; a hook removed meanwhile is skipped, and removals wait until this returns.
    const std::vector<TZelHook*> snapshot(hooks_.rbegin(), hooks_.rend());
    ++depth_;
    bool handled = false;
    // Quit, and messages reaching a chain that was uninstalled but is still forwarded to, go
    // straight to the saved procedure.
    if (msg != msg::Quit && installed_) {
        for (TZelHook* hook : snapshot) {
            if (!Listed(hook)) continue;
            try {
                hook->DispatchMessage(message, handled);
            } catch (...) {
                HandleMessageException();
            }
            if (handled) break;
        }
    }
    // Declared after the hook loop, this scope decrements depth_ on every exit, including the
    // rethrow below, and at depth 0 runs the deferred compaction.
    struct DepthScope {
        TControlHook& chain;
        ~DepthScope() {
            if (--chain.depth_ == 0) chain.Compact();
        }
    } scope{*this};
    // Destroy reaches the saved procedure even when a hook claims it.
    if (!handled || msg == msg::Destroy) {
        try {
            message.Result = callWindowProc(saved_, hwnd, msg, wParam, lParam);
        } catch (...) {
            // The after-calls still run when the saved procedure throws, and the exception then
            // goes on.
            if (isWindow(hwnd)) RunAfter(message, snapshot);
            throw;
        }
    }
    // After-calls are skipped once the window is gone, and Destroy gets none.
    if (isWindow(hwnd) && msg != msg::Destroy) RunAfter(message, snapshot);
    // Only the destruction of the chain's own window takes the chain off. If the control lives on
    // and still has hooks, the chain is posted to go back on the re-created window.
    if (msg == msg::Destroy && hwnd == hwnd_) {
        Uninstall();
        if (control_ && !control_->IsDestroying() && !Empty()) THookList::Instance().PostReinstall(this);
    }
    return message.Result;
}

// --- THookList ---

THookList& THookList::Instance() {
    static THookList list;
    return list;
}

THookList::~THookList() {
    // The hidden window is destroyed only while the window layer exists and the window still has
    // this list's procedure.
    if (window_ && plat::hasBackend() && plat::windowProc(window_) == proc_.get()) plat::destroyWindow(window_);
}

TControlHook& THookList::ChainOf(TWinControl& control) {
    // The search matches by control address; a freed chain's control is null, so it never matches
    // a new control.
    for (auto& chain : chains_)
        if (chain->Control() == &control) return *chain;
    chains_.push_back(std::make_unique<TControlHook>(control));
    return *chains_.back();
}

// The hidden window, made again when the window layer started over (a new display).
plat::HWnd THookList::Window() {
    // The window is reused only while it still has the list's procedure; otherwise a new one is
    // made around the same procedure object.
    if (window_ && plat::windowProc(window_) == proc_.get() && proc_) return window_;
    if (!proc_) {
        proc_ = std::make_unique<plat::FunctionWindowProc>(
            [this](plat::HWnd h, plat::Msg m, plat::WParam w, plat::LParam l) -> plat::LResult {
                // Messages other than the two private ones go to the default procedure.
                if (m == zelmsg::HookReinstall || m == zelmsg::HookFree) return Handle(m, l);
                return plat::defWindowProc(h, m, w, l);
            });
    }
    plat::CreateParams params;
    params.style = plat::ws::Popup;
    params.exStyle = plat::wsx::NoActivate;
    params.proc = proc_.get();
    window_ = plat::createWindow(params);
    return window_;
}

void THookList::PostReinstall(TControlHook* chain) { plat::postMessage(Window(), zelmsg::HookReinstall, 0, plat::LParam(chain)); }

void THookList::PostFree(TControlHook* chain) {
    // Without a backend there is no window to post to, and the chain stays listed.
    if (plat::hasBackend()) plat::postMessage(Window(), zelmsg::HookFree, 0, plat::LParam(chain));
}

// A posted value becomes a chain only if that chain is still in the list, so a value naming a
// freed chain is dropped.
TControlHook* THookList::Listed(plat::LParam lParam) const {
    for (const auto& chain : chains_)
        if (plat::LParam(chain.get()) == lParam) return chain.get();
    return nullptr;
}

plat::LResult THookList::Handle(plat::Msg msg, plat::LParam lParam) {
    TControlHook* chain = Listed(lParam);
    if (!chain) return 0;
    if (msg == zelmsg::HookReinstall) {
        // Reinstall is skipped when the control has gone or all hooks have left.
        if (!chain->Control() || chain->Empty()) return 0;
        chain->Install();
        chain->Reattach();
        return 1;
    }
    // Freeing waits until the chain is Disposable; a chain that got new hooks, or is still called,
    // is kept.
    if (!chain->Disposable()) return 0;
    chains_.erase(std::find_if(chains_.begin(), chains_.end(), [chain](const auto& c) { return c.get() == chain; }));
    return 1;
}
