/*
 * Runs the application's forms and its event loop. The first form created becomes the main form
 * and is watched through free notification, so its pointer is cleared when the form is freed. Run
 * shows the main form and repeats HandleMessage until a quit message sets the terminated flag.
 * ProcessMessage takes one queued message, deletes forms named by a window-less release message,
 * and offers key messages to the target form's shortcut and dialog handling before translating and
 * dispatching the rest. Minimize and Restore share the list of windows that Minimize hid, so
 * Restore shows again only those.
 */
#include "runtime/Application.h"

#include "runtime/FormReader.h"

TApplication* Application = new TApplication(nullptr);

AnsiString ExceptionDisplayText(const AnsiString& message) {
    // The last byte is compared unsigned, so Windows-1251 letters above 127 also count as greater.
    // Example: "Disk full" ends in 'l' and becomes "Disk full."; "Done." is unchanged.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        return message + ".";
    }
    return message;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    SetMessageExceptionDisplay([this](const Exception& e) { HandleException(e); });
    // Only forms whose own icon is empty are told, since only they depend on the application's
    // icon.
    icon_.OnChange = [this](TObject*) {
        for (TCustomForm* form : Forms())
            if (form->Icon().Empty()) form->IconChanged();
    };
}

void TApplication::FormCreated(TCustomForm* form) {
    // HandleNeeded creates the main form's window at once. FreeNotification makes Notification
    // clear mainForm_ when that form is freed.
    if (!mainForm_) {
        form->HandleNeeded();
        mainForm_ = form;
        FreeNotification(form);
    }
    // This runs for every form, so references that earlier windows hold to components of this one
    // are filled in now.
    ResolvePendingReferences();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::Remove && component == mainForm_) mainForm_ = nullptr;
}

std::vector<TCustomForm*> TApplication::Forms() const {
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* f = dynamic_cast<TCustomForm*>(Components(i))) forms.push_back(f);
    }
    return forms;
}

void TApplication::Run() {
    // Without a main form, Run returns at once and no loop runs.
    if (!mainForm_) return;
    if (showMainForm_) {
        if (mainForm_->WindowState() == TWindowState::wsMinimized) {
            Minimize();
        } else {
            mainForm_->SetVisible(true);
        }
    }
    // An exception escaping one message goes to HandleMessageException and the loop goes on. Only
    // ProcessMessage taking the quit message ends the loop.
    while (!terminated_) {
        try {
            HandleMessage();
        } catch (...) {
            HandleMessageException();
        }
    }
}

// terminated_ is not set here. It is set when ProcessMessage takes this quit message from the
// queue.
void TApplication::Terminate() { plat::postQuitMessage(0); }

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage() {
    // The message that ends the wait is handled by the next call, not by this one.
    if (!ProcessMessage()) plat::waitMessage();
}

bool TApplication::ProcessMessage() {
    plat::Message m;
    if (!plat::peekMessage(m, plat::PeekFlags::Remove)) return false;
    if (m.message == plat::msg::Quit) {
        terminated_ = true;
        return true;
    }
    // The list from Forms() is a copy, so deleting a form here does not disturb the loop.
    if (!m.hwnd && m.message == cm::Release) {
        const TCMObjectRef released = TCMObjectRef::From(TMessage::FromQueued(m));
        for (TCustomForm* f : Forms()) {
            if (released.Names(f)) delete f;
        }
        return true;
    }
    // The form is found through the target's top-level window, so keys aimed at a child control
    // still reach their form.
    auto* form = m.hwnd ? dynamic_cast<TCustomForm*>(FindControl(plat::topLevelOf(m.hwnd))) : nullptr;
    if (form && (m.message == plat::msg::KeyDown || m.message == plat::msg::SysKeyDown)) {
        const TWMKey key = TWMKey::From(TMessage::FromQueued(m));
        // A key taken as a shortcut or dialog key is neither translated nor dispatched.
        if (form->IsShortCut(key) || form->DialogKey(m.hwnd, key)) return true;
    }
    if (form && m.message == plat::msg::SysChar && form->DialogChar(TWMChar::From(TMessage::FromQueued(m)).CharCode)) return true;
    plat::translateMessage(m);
    plat::dispatchMessage(m);
    return true;
}

void TApplication::HandleException(const Exception& e) {
    if (OnException) {
        OnException(this, e);
    } else {
        ShowException(e);
    }
}

void TApplication::ShowException(const Exception& e) {
    plat::messageBox(nullptr, ExceptionDisplayText(e.Message), title_, plat::MbIcon::Error);
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    plat::setApplicationTitle(title);
}

void TApplication::Minimize() {
    // Repeated calls do nothing until Restore clears the flag.
    if (minimized_) return;
    minimized_ = true;
    minimizedWindows_.clear();
    for (TCustomForm* f : Forms()) {
        // Only visible windows that are not already iconic are recorded, so Restore leaves alone
        // windows that were minimized before.
        if (f->HandleAllocated() && plat::isVisible(f->WindowHandle()) && !plat::isIconic(f->WindowHandle())) {
            plat::showWindow(f->WindowHandle(), plat::ShowCmd::ShowMinNoActive);
            minimizedWindows_.push_back(f->WindowHandle());
        }
    }
    TellMinimizeHandlers(true);
    if (OnMinimize) OnMinimize(this);
}

void TApplication::Restore() {
    if (!minimized_) return;
    minimized_ = false;
    for (plat::HWnd h : minimizedWindows_) {
        // Windows destroyed while minimized are skipped.
        if (plat::isWindow(h)) plat::showWindow(h, plat::ShowCmd::Restore);
    }
    minimizedWindows_.clear();
    TellMinimizeHandlers(false);
    if (OnRestore) OnRestore(this);
}

int TApplication::AddMinimizeHandler(std::function<void(bool minimized)> handler) {
    minimizeHandlers_.emplace_back(nextMinimizeHandler_, std::move(handler));
    // Numbers start at 1 and only grow, so a removed number is never handed out again.
    return nextMinimizeHandler_++;
}

void TApplication::RemoveMinimizeHandler(int id) {
    std::erase_if(minimizeHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void TApplication::TellMinimizeHandlers(bool minimized) {
    // Iterating over a copy means a handler removed during the round is still called in it, and a
    // handler added during it is not.
    const auto handlers = minimizeHandlers_;  // a handler may remove itself
    for (const auto& [id, handler] : handlers) handler(minimized);
}
