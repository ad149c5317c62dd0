/*
 * Launches a file or command through the platform shell, with a verb and window mode built from
 * the chosen operation and option. Events fire in the order OnBeforeStart, then OnError or the
 * start, then OnAfterStart. The process handle is kept between calls: the process may be waited
 * for, and a poll timer checks for its end, records the exit code and fires OnFinished. A second
 * timer calls Execute when the local clock, compared to the second, matches StartTime.
 */
#include "components/OrvStarter.h"
#include <cmath>
#include <ctime>
#include "runtime/ClassRegistry.h"
#include "runtime/ExtCtrls.h"

namespace {

// smProperties, and any value outside the listed cases, gives the verb properties.
const char* verbOf(TOrvStarterOperation op) {
    switch (op) {
        case TOrvStarterOperation::smOpen: return "open";
        case TOrvStarterOperation::smPrint: return "print";
        case TOrvStarterOperation::smExplore: return "explore";
        case TOrvStarterOperation::smEdit: return "edit";
        case TOrvStarterOperation::smProperties: break;
    }
    return "properties";
}

// The platform knows hidden, normal, minimised and maximised windows; activation and restoring are
// not its business.
plat::ShowMode showModeOf(TOrvStarterOptions option) {
    using enum TOrvStarterOptions;
    // Restore, show and the no-activate and normal modes all map to a normal window.
    switch (option) {
        case soSW_HIDE: return plat::ShowMode::Hidden;
        case soSW_MAXIMIZE:
        case soSW_SHOWMAXIMIZED: return plat::ShowMode::Maximized;
        case soSW_MINIMIZE:
        case soSW_SHOWMINIMIZED:
        case soSW_SHOWMINNOACTIVE: return plat::ShowMode::Minimized;
        case soSW_RESTORE:
        case soSW_SHOW:
        case soSW_SHOWNA:
        case soSW_SHOWNORMAL: break;
    }
    return plat::ShowMode::Normal;
}

// Civil date of a day count from 1 January 1970 (proleptic Gregorian calendar).
void civilFromDays(long long days, int& year, int& month, int& day) {
    // The day count is moved so that it starts on 1 March of year 0, which puts the leap day at
    // the end of each counted year; 719468 days separate that start from the original zero day.
    // Eras of 400 years (146097 days) are divided with rounding down, so dayOfEra stays in
    // 0..146096.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months are counted from March: 0 is March and 11 is February, so January and February belong
    // to the next civil year. For day 0 this gives era 4, dayOfEra 135080, yearOfEra 369,
    // dayOfYear 306 and mp 10, which is 1 January 1970.
    const long long mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::unique_ptr<TTimer> makeTimer(unsigned interval, TNotifyEvent onTimer) {
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    timer->SetOnTimer(std::move(onTimer));
    return timer;
}

}  // namespace

TOrvDateTimeFields DecodeDateTimeFields(TDateTime t) {
    // Non-finite or very large values give default-constructed fields.
    if (!std::isfinite(t) || std::fabs(t) > 3e6) return {};  // beyond any calendar date in use
    constexpr long long kMsPerDay = 86'400'000, kDaysFrom1899To1970 = 25569;
    // The whole part counts days and the fraction is the time of day. For negative values the
    // fraction is taken by its size, so -1.25 gives day -1 at 6:00.
    long long days = (long long)std::trunc(t);
    long long ms = std::llround(std::fabs(t - double(days)) * double(kMsPerDay));
    // Rounding to the millisecond can reach a full day, which is carried into the day count: a
    // fraction of 0.9999999999 becomes 0:00 of the next day.
    if (ms >= kMsPerDay) ms -= kMsPerDay, ++days;
    TOrvDateTimeFields f;
    // 25569 days separate the TDateTime zero day from the count used by civilFromDays, so t =
    // 25569.5 gives 1 January 1970 at 12:00:00; milliseconds are dropped.
    civilFromDays(days - kDaysFrom1899To1970, f.year, f.month, f.day);
    f.hour = int(ms / 3'600'000);
    f.minute = int(ms / 60'000 % 60);
    f.second = int(ms / 1000 % 60);
    return f;
}

TOrvDateTimeFields CurrentDateTimeFields() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

TOrvStarter::TOrvStarter(TComponent* owner) : TComponent(owner) {}

TOrvStarter::~TOrvStarter() { plat::closeProcess(process_); }

void TOrvStarter::SetString(TOrvStarterSlot slot, const AnsiString& value) {
    // Every slot except Parameters holds a path and is stored in native form.
    Store(slot, slot == TOrvStarterSlot::Parameters ? value : plat::toNativePath(value));
}

void TOrvStarter::Store(TOrvStarterSlot slot, const std::string& value) {
    std::string& held = strings_[int(slot)];
    if (held != value) held = value;
}

void TOrvStarter::SetAutoStart(bool autoStart) {
    autoStart_ = autoStart;
    // The timer is made only when AutoStart is first switched on; switching it off later disables
    // the timer and keeps it.
    if (!autoStartTimer_) {
        if (!autoStart) return;
        autoStartTimer_ = makeTimer(kAutoStartInterval, [this](TObject*) { CheckStartTime(); });
    }
    autoStartTimer_->SetEnabled(autoStart);
}

void TOrvStarter::CheckStartTime() {
    // The starter runs only in a tick whose current second equals StartTime; if no tick falls in
    // that second, nothing starts for that time.
    if (CurrentDateTimeFields() == DecodeDateTimeFields(startTime_)) Execute();
}

plat::StartInfo TOrvStarter::Request() const {
    plat::StartInfo info;
    info.verb = verbOf(operation_);
    // Properties opens the command in a normal window, with no parameters or directory; Explore
    // opens the folder part of the command.
    if (operation_ == TOrvStarterOperation::smProperties) {
        info.file = Command();
        info.show = plat::ShowMode::Normal;
        return info;
    }
    info.show = showModeOf(option_);
    if (operation_ == TOrvStarterOperation::smExplore) {
        info.file = ExtractFilePath(Command());
        return info;
    }
    info.file = Command();
    info.parameters = Parameters();
    info.directory = DefaultDir();
    return info;
}

void TOrvStarter::Execute() {
    // The previous process is forgotten, and with it any watch for its end.
    StopPolling();
    plat::closeProcess(process_);
    Fire(OnBeforeStart);

    // The handle is stored even when the start fails, so the next Execute or the destructor passes
    // it to closeProcess.
    const plat::StartResult result = plat::shellExecute(Request());
    process_ = result.process;
    if (!result.ok) {
        errorCode_ = result.error;
        systemError_ = result.systemError;
        Fire(OnError);
    } else {
        // A process nobody waits for is still watched, so that it is reaped when it ends.
        if (OnFinished || !wait_) {
            if (!pollTimer_) pollTimer_ = makeTimer(kPollInterval, [this](TObject*) { PollFinished(); });
            pollTimer_->SetEnabled(true);
        }
        // With Wait on, Execute blocks here, and OnAfterStart fires only after the process ends.
        if (wait_) WaitForProcess(process_);
    }
    Fire(OnAfterStart);
}

void TOrvStarter::WaitForProcess(plat::ProcessHandle& process) {
    if (!WhileWaiting) {
        plat::waitProcess(process, -1);
        return;
    }
    while (!plat::waitProcess(process, kWaitSlice)) WhileWaiting();
}

void TOrvStarter::PollFinished() {
    const std::uint32_t code = plat::processExitCode(process_);
    // kStillActive means the process has not ended yet; the next tick asks again.
    if (code == plat::kStillActive) return;
    exitCode_ = code;
    plat::closeProcess(process_);
    StopPolling();
    // OnFinished fires last, after the handle is closed and the timer stopped, so the handler sees
    // the stored exit code and may call Execute again.
    Fire(OnFinished);
}

void TOrvStarter::StopPolling() {
    if (pollTimer_) pollTimer_->SetEnabled(false);
}

static const bool registered =
    RegisterEnum<TOrvStarterOperation>({{"smOpen", TOrvStarterOperation::smOpen},
                                        {"smPrint", TOrvStarterOperation::smPrint},
                                        {"smExplore", TOrvStarterOperation::smExplore},
                                        {"smEdit", TOrvStarterOperation::smEdit},
                                        {"smProperties", TOrvStarterOperation::smProperties}}) &&
    RegisterEnum<TOrvStarterOptions>({{"soSW_HIDE", TOrvStarterOptions::soSW_HIDE},
                                      {"soSW_MAXIMIZE", TOrvStarterOptions::soSW_MAXIMIZE},
                                      {"soSW_MINIMIZE", TOrvStarterOptions::soSW_MINIMIZE},
                                      {"soSW_RESTORE", TOrvStarterOptions::soSW_RESTORE},
                                      {"soSW_SHOW", TOrvStarterOptions::soSW_SHOW},
                                      {"soSW_SHOWMAXIMIZED", TOrvStarterOptions::soSW_SHOWMAXIMIZED},
                                      {"soSW_SHOWMINIMIZED", TOrvStarterOptions::soSW_SHOWMINIMIZED},
                                      {"soSW_SHOWMINNOACTIVE", TOrvStarterOptions::soSW_SHOWMINNOACTIVE},
                                      {"soSW_SHOWNA", TOrvStarterOptions::soSW_SHOWNA},
                                      {"soSW_SHOWNORMAL", TOrvStarterOptions::soSW_SHOWNORMAL}}) &&
    RegisterClass<TOrvStarter>("TOrvStarter", "TComponent")
        .Property("Command", &TOrvStarter::SetCommand)
        .Property("Parameters", &TOrvStarter::SetParameters)
        .Property("DefaultDir", &TOrvStarter::SetDefaultDir)
        .Property("StartOperation", &TOrvStarter::SetStartOperation)
        .Property("StartOption", &TOrvStarter::SetStartOption)
        .Property("Wait", &TOrvStarter::SetWait)
        .Property("AutoStart", &TOrvStarter::SetAutoStart)
        .Property("StartTime", &TOrvStarter::SetStartTime)
        .Property("UseGlobalTimer", &TOrvStarter::SetUseGlobalTimer)
        .Property("OnBeforeStart", &TOrvStarter::SetOnBeforeStart)
        .Property("OnAfterStart", &TOrvStarter::SetOnAfterStart)
        .Property("OnError", &TOrvStarter::SetOnError)
        .Property("OnFinished", &TOrvStarter::SetOnFinished)
        .Done();
