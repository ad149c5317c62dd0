// The message queue: sent and posted messages, quit, timers, retrieval in priority order, waiting,
// character translation and dispatch.
#include <algorithm>
#include "platform/window/internal.h"

namespace plat {

namespace {

// Below this interval a timer would be due at every retrieval and starve waiting for input.
constexpr std::uint32_t kMinimumTimerInterval = 10;

// A filter of 0 and 0 admits every message; otherwise both bounds are inclusive, so a filter of
// KeyDown..KeyDown admits KeyDown alone.
bool inRange(Msg m, Msg filterMin, Msg filterMax) {
    return (filterMin == 0 && filterMax == 0) || (m >= filterMin && m <= filterMax);
}

// The time and the cursor position are stamped when the message is queued or built, not when it is
// later retrieved.
Message queuedMessage(HWnd hwnd, Msg m, WParam wParam, LParam lParam) {
    Message out;
    out.hwnd = hwnd;
    out.message = m;
    out.wParam = wParam;
    out.lParam = lParam;
    out.time = currentTickCount();
    out.pt = userState().cursor;
    return out;
}

// Yields the earliest due time among all timers, or nullopt when no timer runs; the waits hand it
// to the back end as their deadline.
std::optional<std::uint64_t> nextTimerDeadline() {
    std::optional<std::uint64_t> next;
    for (const TimerRecord& t : userState().timers)
        if (!next || t.due < *next) next = t.due;
    return next;
}

TimerRecord* findTimer(Window* hwnd, std::uintptr_t id) {
    for (TimerRecord& t : userState().timers)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

// Scans in posting order and takes the first match; Quit passes any filter, so a filtered peek
// still sees a pending quit. Without remove, the message is copied and left in place.
bool takePosted(Message& out, bool remove, Msg filterMin, Msg filterMax) {
    auto& q = userState().posted;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->message != msg::Quit && !inRange(it->message, filterMin, filterMax)) continue;
        out = *it;
        if (remove) q.erase(it);
        return true;
    }
    return false;
}

// Only the front event is considered each time: an event that translates to nothing is dropped
// when removing, and the next one is tried.
bool takeInput(Message& out, bool remove, Msg filterMin, Msg filterMax) {
    auto& q = userState().input;
    while (!q.empty()) {
        // A non-removing peek stops at the front event, even when that event yields no message.
        if (!remove) {
            std::optional<Message> m = translateInput(q.front(), false);
            if (!m || !inRange(m->message, filterMin, filterMax)) return false;
            out = *m;
            return true;
        }
        // With a filter, the front event is probed first, so an event outside the range stays
        // queued instead of being consumed.
        if (filterMin != 0 || filterMax != 0) {
            std::optional<Message> probe = translateInput(q.front(), false);
            if (!probe || !inRange(probe->message, filterMin, filterMax)) return false;
        }
        // Taken off the queue before it is translated: activation may run a nested loop.
        const RawInput ev = q.front();
        q.pop_front();
        if (std::optional<Message> m = translateInput(ev, true)) {
            out = *m;
            return true;
        }
    }
    return false;
}

// A paint is never queued: the next window to paint is chosen afresh on each call, so there is
// nothing to remove here.
bool takePaint(Message& out, Msg filterMin, Msg filterMax) {
    if (!inRange(msg::Paint, filterMin, filterMax)) return false;
    Window* w = nextWindowToPaint();
    if (!w) return false;
    out = queuedMessage(w, msg::Paint, 0, 0);
    return true;
}

// Picks the most overdue timer. Removing reschedules from now rather than from the old due time,
// so missed periods yield one message: interval 100, due 1000, now 1350 gives one Timer and a next
// due time of 1450.
bool takeTimer(Message& out, bool remove, Msg filterMin, Msg filterMax) {
    if (!inRange(msg::Timer, filterMin, filterMax)) return false;
    auto& timers = userState().timers;
    const std::uint64_t now = backend().nowMs();
    TimerRecord* due = nullptr;
    for (TimerRecord& t : timers)
        if (t.due <= now && (!due || t.due < due->due)) due = &t;
    if (!due) return false;
    out = queuedMessage(due->hwnd, msg::Timer, due->id, 0);
    if (remove) due->due = now + due->interval;
    return true;
}

// The order sets priority: posted messages, then input (polled first), then paint, then timers.
// Posted messages are taken before the back end is polled.
bool retrieve(Message& out, bool remove, Msg filterMin, Msg filterMax) {
    if (takePosted(out, remove, filterMin, filterMax)) return true;
    backend().pollInput();
    return takeInput(out, remove, filterMin, filterMax) || takePaint(out, filterMin, filterMax) ||
           takeTimer(out, remove, filterMin, filterMax);
}

// The flag and the code are set at once; the message itself carries no window, so it is a thread
// message.
void queueQuit(int exitCode) {
    auto& s = userState();
    s.quitPosted = true;
    s.quitCode = exitCode;
    s.posted.push_back(queuedMessage(nullptr, msg::Quit, WParam(exitCode), 0));
}

// Blocks until input may have arrived or the next timer is due. When the back end says that no
// input will ever come, a quit request takes the place of what the program waits for.
void waitForInput() {
    auto& s = userState();
    // Pending drawing is presented before blocking, so the screen is current while the program
    // waits.
    presentAll();
    // Once waitInput reports the end, the flag stays set and later calls no longer block.
    if (!s.inputEnded && !backend().waitInput(nextTimerDeadline())) s.inputEnded = true;
    Message probe;
    // With the input ended and nothing left to retrieve, a queued quit lets a getMessage loop end
    // instead of spinning.
    if (s.inputEnded && !retrieve(probe, false, 0, 0)) queueQuit(0);
}

}  // namespace

std::uint32_t currentTickCount() { return std::uint32_t(backend().nowMs()); }

// Input events already queued are left untouched; only posted messages, timers and the remembered
// click that name the window are dropped.
void forgetWindowInQueue(Window* w) {
    auto& s = userState();
    std::erase_if(s.posted, [w](const Message& m) { return m.hwnd == w; });
    std::erase_if(s.timers, [w](const TimerRecord& t) { return t.hwnd == w; });
    if (s.lastClick.hwnd == w) s.lastClick = ClickRecord{};
}

// Calls the procedure directly and synchronously; a dead or null handle yields 0 without any call.
LResult sendMessage(HWnd hwnd, Msg m, WParam wParam, LParam lParam) {
    Window* w = liveWindow(hwnd);
    if (!w) return 0;
    return callWindowProc(w->proc, w, m, wParam, lParam);
}

// A null handle is accepted as a thread message, while a non-null handle must be live.
bool postMessage(HWnd hwnd, Msg m, WParam wParam, LParam lParam) {
    if (hwnd && !liveWindow(hwnd)) return false;
    userState().posted.push_back(queuedMessage(hwnd, m, wParam, lParam));
    return true;
}

void postQuitMessage(int exitCode) { queueQuit(exitCode); }

bool hasQuitMessage() { return userState().quitPosted; }

int quitCode() { return userState().quitCode; }

bool peekMessage(Message& out, PeekFlags flags, Msg filterMin, Msg filterMax) {
    const bool remove = flags == PeekFlags::Remove;
    if (retrieve(out, remove, filterMin, filterMax)) return true;
    presentAll();
    // After a miss, the back end gets the next timer deadline through idle before false is
    // returned.
    backend().idle(nextTimerDeadline());
    return false;
}

bool getMessage(Message& out) {
    while (!retrieve(out, true, 0, 0)) waitForInput();
    // Taking the code from wParam also covers a Quit posted with postMessage, which does not pass
    // through queueQuit.
    if (out.message == msg::Quit) userState().quitCode = int(out.wParam);
    return out.message != msg::Quit;
}

void waitMessage() {
    Message probe;
    if (!retrieve(probe, false, 0, 0)) waitForInput();
}

void waitForTimer() {
    const std::optional<std::uint64_t> deadline = nextTimerDeadline();
    if (!deadline) return;
    presentAll();
    backend().waitTimer(*deadline);
}

// The character sits in bits 16..23: lParam 0x00410001 gives 0x41, posted as Char with wParam 0x41
// and the same lParam. A zero byte means the key produced no character.
bool translateMessage(const Message& m) {
    if (m.message != msg::KeyDown && m.message != msg::SysKeyDown) return false;
    const auto ch = static_cast<unsigned char>((m.lParam >> 16) & 0xFF);
    if (ch == 0) return false;
    return postMessage(m.hwnd, m.message == msg::KeyDown ? msg::Char : msg::SysChar, ch, m.lParam);
}

LResult dispatchMessage(const Message& m) {
    if (m.message == msg::Timer) {
        // For a thread timer the handle is null, and liveWindow yields null, which is exactly the
        // window recorded for thread timers.
        TimerRecord* t = findTimer(liveWindow(m.hwnd), m.wParam);
        if (t && t->proc) {
            TimerProc proc = t->proc;  // the procedure may kill its own timer
            proc(m.hwnd, m.wParam, m.time);
            return 0;
        }
    }
    Window* w = liveWindow(m.hwnd);
    if (!w) return 0;
    // paintHandled is cleared first, so finishPaintDispatch sees only what this dispatch did.
    if (m.message == msg::Paint) {
        w->paintHandled = false;
        const LResult r = sendMessage(w, msg::Paint, m.wParam, m.lParam);
        finishPaintDispatch(w);
        return r;
    }
    return sendMessage(w, m.message, m.wParam, m.lParam);
}

// --- Timers ---

std::uintptr_t setTimer(HWnd hwnd, std::uintptr_t id, std::uint32_t ms, TimerProc proc) {
    auto& s = userState();
    Window* w = liveWindow(hwnd);
    if (hwnd && !w) return 0;
    // Requests below the minimum are raised to it: 0 ms or 5 ms become 10 ms.
    const std::uint32_t interval = std::max(ms, kMinimumTimerInterval);
    const std::uint64_t due = backend().nowMs() + interval;
    // A thread timer with id 0 skips the lookup and receives a fresh id; a nonzero id is restarted
    // when it exists.
    if (TimerRecord* t = (w || id) ? findTimer(w, id) : nullptr) {
        t->interval = interval;
        t->due = due;
        t->proc = std::move(proc);
        return id;
    }
    if (!w) {
        while (findTimer(nullptr, s.nextThreadTimerId) || s.nextThreadTimerId == 0) ++s.nextThreadTimerId;
        id = s.nextThreadTimerId++;
    }
    s.timers.push_back(TimerRecord{w, id, interval, due, std::move(proc)});
    return id;
}

bool killTimer(HWnd hwnd, std::uintptr_t id) {
    auto& timers = userState().timers;
    Window* w = liveWindow(hwnd);
    if (hwnd && !w) return false;
    const auto before = timers.size();
    // A null handle matches thread timers only; the result tells whether any record was removed.
    std::erase_if(timers, [&](const TimerRecord& t) { return t.hwnd == w && t.id == id; });
    return timers.size() != before;
}

}  // namespace plat
