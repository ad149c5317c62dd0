// TOrvStarter: starts a program or opens a document through the platform shell, optionally hidden,
// optionally waiting for the started process to end; can start by itself at a set moment.
#pragma once
#include <functional>
#include <memory>
#include "platform/os/shell.h"
#include "runtime/Classes.h"

class TTimer;

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

enum class TOrvStarterOperation { smOpen, smPrint, smExplore, smEdit, smProperties };

enum class TOrvStarterOptions {
    soSW_HIDE,
    soSW_MAXIMIZE,
    soSW_MINIMIZE,
    soSW_RESTORE,
    soSW_SHOW,
    soSW_SHOWMAXIMIZED,
    soSW_SHOWMINIMIZED,
    soSW_SHOWMINNOACTIVE,
    soSW_SHOWNA,
    soSW_SHOWNORMAL,
};

// The string slots of the indexed setter.
enum class TOrvStarterSlot { Command, Parameters, DefaultDir };

class TOrvStarter : public TComponent {
public:
    explicit TOrvStarter(TComponent* owner);
    ~TOrvStarter() override;

    // Command and DefaultDir are paths and held native (UTF-8); the slot setter takes them in
    // Windows-1251, as stored descriptions give them, and converts. Parameters stay Windows-1251.
    const std::string& GetString(TOrvStarterSlot slot) const { return strings_[int(slot)]; }
    // Stores the value only when it differs from the one held.
    void SetString(TOrvStarterSlot slot, const AnsiString& value);
    const std::string& Command() const { return GetString(TOrvStarterSlot::Command); }
    const AnsiString& Parameters() const { return GetString(TOrvStarterSlot::Parameters); }
    const std::string& DefaultDir() const { return GetString(TOrvStarterSlot::DefaultDir); }
    void SetCommand(const AnsiString& v) { SetString(TOrvStarterSlot::Command, v); }
    void SetParameters(const AnsiString& v) { SetString(TOrvStarterSlot::Parameters, v); }
    void SetDefaultDir(const AnsiString& v) { SetString(TOrvStarterSlot::DefaultDir, v); }
    // Native paths that Windows-1251 may not be able to spell.
    void SetCommandPath(const std::string& nativePath) { Store(TOrvStarterSlot::Command, nativePath); }
    void SetDefaultDirPath(const std::string& nativePath) { Store(TOrvStarterSlot::DefaultDir, nativePath); }

    TOrvStarterOperation StartOperation() const { return operation_; }
    void SetStartOperation(TOrvStarterOperation op) { operation_ = op; }
    TOrvStarterOptions StartOption() const { return option_; }
    void SetStartOption(TOrvStarterOptions option) { option_ = option; }
    bool Wait() const { return wait_; }
    void SetWait(bool wait) { wait_ = wait; }
    bool AutoStart() const { return autoStart_; }
    // Switches the once-a-second check of StartTime on or off.
    void SetAutoStart(bool autoStart);
    TDateTime StartTime() const { return startTime_; }
    void SetStartTime(TDateTime t) { startTime_ = t; }
    // Kept for stored descriptions; every starter polls with a timer of its own either way.
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool v) { useGlobalTimer_ = v; }

    // Starts Command as configured. A failed start raises nothing: it stores the failure code (the
    // shell's error number) and fires OnError, and nothing is waited for.
    void Execute();
    int ErrorCode() const { return errorCode_; }
    // The system's error number of the last failed start.
    int SystemError() const { return systemError_; }
    // The exit code of the last process seen to end by the OnFinished watch.
    std::uint32_t ExitCode() const { return exitCode_; }
    // The process of the last start while its handle is held.
    const plat::ProcessHandle& Process() const { return process_; }

    // Called about every kWaitSlice ms while Execute waits for the process; without it the wait
    // blocks outright. Not stored: the program sets it (to keep its windows painted).
    std::function<void()> WhileWaiting;

    TNotifyEvent OnBeforeStart, OnAfterStart, OnError, OnFinished;
    void SetOnBeforeStart(TNotifyEvent e) { OnBeforeStart = std::move(e); }
    void SetOnAfterStart(TNotifyEvent e) { OnAfterStart = std::move(e); }
    void SetOnError(TNotifyEvent e) { OnError = std::move(e); }
    void SetOnFinished(TNotifyEvent e) { OnFinished = std::move(e); }

    static constexpr unsigned kPollInterval = 500, kAutoStartInterval = 1000;
    static constexpr int kWaitSlice = 20;

private:
    void Store(TOrvStarterSlot slot, const std::string& value);
    plat::StartInfo Request() const;
    void WaitForProcess(plat::ProcessHandle& process);
    void PollFinished();
    void CheckStartTime();
    void StopPolling();
    void Fire(const TNotifyEvent& event) {
        if (event) event(this);
    }

    std::string strings_[3];  // by slot
    TOrvStarterOperation operation_ = TOrvStarterOperation::smOpen;
    TOrvStarterOptions option_ = TOrvStarterOptions::soSW_SHOW;
    bool wait_ = false, autoStart_ = false, useGlobalTimer_ = false;
    TDateTime startTime_ = 0;
    plat::ProcessHandle process_;
    int errorCode_ = 0, systemError_ = 0;
    std::uint32_t exitCode_ = 0;
    std::unique_ptr<TTimer> pollTimer_, autoStartTimer_;
};

// The six fields compared by AutoStart, to the second.
struct TOrvDateTimeFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    friend bool operator==(const TOrvDateTimeFields&, const TOrvDateTimeFields&) = default;
};
TOrvDateTimeFields DecodeDateTimeFields(TDateTime t);
TOrvDateTimeFields CurrentDateTimeFields();  // local time
