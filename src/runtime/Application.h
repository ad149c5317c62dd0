// The application object: its forms, its event loop and the default error display.
#pragma once
#include <vector>

#include "runtime/Forms.h"

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);

    const AnsiString& Title() const { return title_; }
    // The program's icon; the forms without one of their own are told of every change.
    TIcon& Icon() { return icon_; }
    // The display shows it for the program as a whole (its task bar entry).
    void SetTitle(const AnsiString& title);
    // The first form created through CreateForm.
    TCustomForm* MainForm() const { return mainForm_; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    // Creates a form owned by the application and stores it in reference. The first form becomes
    // the main form and gets its window at once. References of earlier windows to components of
    // this one are resolved afterwards.
    template <class T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        T* form = new T(this);
        reference = form;
        FormCreated(form);
    }
    // The forms owned by the application, in creation order.
    std::vector<TCustomForm*> Forms() const;

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Ends the event loop (through the platform's quit message).
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles every message that is waiting, then returns.
    void ProcessMessages();
    // Handles one message, waiting for one when none is there.
    void HandleMessage();

    // The default error display: a modal box captioned with the title, the error icon and the
    // message (with a full stop by ExceptionDisplayText). OnException replaces it.
    void HandleException(const Exception& e);
    void ShowException(const Exception& e);
    std::function<void(TObject* Sender, const Exception& e)> OnException;

    void Minimize();
    void Restore();
    bool Minimized() const { return minimized_; }
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    // Told after the application was minimized (true) or restored (false), besides OnMinimize and
    // OnRestore; each stays until removed by the number it was given, in any order.
    int AddMinimizeHandler(std::function<void(bool minimized)> handler);
    void RemoveMinimizeHandler(int id);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void FormCreated(TCustomForm* form);
    bool ProcessMessage();

    AnsiString title_;
    TIcon icon_;
    TCustomForm* mainForm_ = nullptr;
    bool showMainForm_ = true;
    bool terminated_ = false;
    bool minimized_ = false;
    std::vector<plat::HWnd> minimizedWindows_;
    std::vector<std::pair<int, std::function<void(bool)>>> minimizeHandlers_;
    int nextMinimizeHandler_ = 1;

    void TellMinimizeHandlers(bool minimized);
};

extern TApplication* Application;

// The text the error display shows: the message, with a full stop appended when the message is
// not empty and its last byte (unsigned) is greater than '.'.
AnsiString ExceptionDisplayText(const AnsiString& message);
