// Timers on the virtual clock: window and thread timers, intervals, killing, restarting, no pile-up.
#include "headless_fixture.h"

using namespace plat;

using TimerTest = HeadlessTest;

namespace {

// Takes messages until `count` timer messages have come; returns the clock at each.
std::vector<std::uint64_t> timerTimes(int count) {
    std::vector<std::uint64_t> times;
    Message m;
    while (int(times.size()) < count && getMessage(m)) {
        if (m.message == msg::Timer) times.push_back(backend().nowMs());
        dispatchMessage(m);
    }
    return times;
}

}  // namespace

TEST_F(TimerTest, AWindowTimerFiresEveryIntervalUntilKilled) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    EXPECT_EQ(setTimer(w, 7, 100), 7u);
    EXPECT_EQ(timerTimes(3), (std::vector<std::uint64_t>{100, 200, 300}));
    for (const auto& e : proc.log) {
        if (e.msg == msg::Timer) {
            EXPECT_EQ(e.wParam, 7u);
        }
    }

    EXPECT_TRUE(killTimer(w, 7));
    EXPECT_FALSE(killTimer(w, 7));
    Message m;
    EXPECT_FALSE(getMessage(m));  // nothing left to wait for: the input has ended
    EXPECT_EQ(proc.seen({msg::Timer}).size(), 3u);
}

TEST_F(TimerTest, SettingAnExistingTimerAgainRestartsItWithTheNewInterval) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    setTimer(w, 1, 100);
    display->advanceClockTo(90);
    setTimer(w, 1, 50);
    EXPECT_EQ(timerTimes(2), (std::vector<std::uint64_t>{140, 190}));
}

// Shorter intervals are raised to 10 ms, so that a timer can never be due at every look at the queue.
TEST_F(TimerTest, IntervalsBelowTenMillisecondsAreRaisedToTen) {
    struct Case {
        std::uint32_t interval;
        std::vector<std::uint64_t> times;
    };
    for (const Case& c : {Case{0, {10, 20}}, Case{1, {10, 20}}, Case{9, {10, 20}}, Case{10, {10, 20}}, Case{11, {11, 22}}}) {
        SCOPED_TRACE(c.interval);
        freshDisplay();
        RecordingProc proc;
        HWnd w = makeWindow(&proc, {0, 0, 10, 10});
        setTimer(w, 1, c.interval);
        EXPECT_EQ(timerTimes(2), c.times);
    }
    // Also for a timer set again, and for a thread timer.
    freshDisplay();
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    setTimer(w, 1, 100);
    setTimer(w, 1, 0);
    EXPECT_EQ(timerTimes(2), (std::vector<std::uint64_t>{10, 20}));
    freshDisplay();
    setTimer(nullptr, 0, 3);
    EXPECT_EQ(timerTimes(2), (std::vector<std::uint64_t>{10, 20}));
}

TEST_F(TimerTest, ALateTimerFiresOnceAndRestartsFromWhenItFired) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    setTimer(w, 1, 100);
    display->advanceClockTo(1000);
    Message m;
    ASSERT_TRUE(peekMessage(m));
    EXPECT_EQ(m.message, msg::Timer);
    EXPECT_FALSE(peekMessage(m));  // no pile-up of the ten missed ticks
    EXPECT_EQ(timerTimes(1), (std::vector<std::uint64_t>{1100}));
}

TEST_F(TimerTest, ThreadTimersGetFreshIdsAndCallTheirProcedureOrPostAThreadMessage) {
    std::vector<std::uintptr_t> called;
    const std::uintptr_t withProc =
        setTimer(nullptr, 0, 30, [&](HWnd h, std::uintptr_t id, std::uint32_t) {
            EXPECT_EQ(h, nullptr);
            called.push_back(id);
        });
    const std::uintptr_t plain = setTimer(nullptr, 0, 50);
    EXPECT_NE(withProc, 0u);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(withProc, plain);

    std::vector<std::uintptr_t> threadMessages;
    Message m;
    while (backend().nowMs() < 100 && getMessage(m)) {
        if (m.message == msg::Timer && m.hwnd == nullptr && m.wParam == plain) threadMessages.push_back(m.wParam);
        dispatchMessage(m);
    }
    EXPECT_EQ(called, (std::vector<std::uintptr_t>{withProc, withProc, withProc}));  // 30, 60, 90
    EXPECT_EQ(threadMessages.size(), 2u);                                            // 50, 100
}

TEST_F(TimerTest, ATimerProcedureMayKillItsOwnTimer) {
    int calls = 0;
    std::uintptr_t id = 0;
    id = setTimer(nullptr, 0, 10, [&](HWnd, std::uintptr_t, std::uint32_t) {
        ++calls;
        killTimer(nullptr, id);
    });
    Message m;
    while (getMessage(m)) dispatchMessage(m);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TimersOfADestroyedWindowStop) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    setTimer(w, 1, 10);
    destroyWindow(w);
    Message m;
    EXPECT_FALSE(getMessage(m));
    EXPECT_TRUE(proc.seen({msg::Timer}).empty());
}

// A loop that only peeks (a blocking transition) still sees its timer come due on the virtual clock.
TEST_F(TimerTest, ALoopThatOnlyPeeksReachesItsTimer) {
    bool fired = false;
    std::uint32_t firedAt = 0;
    setTimer(nullptr, 0, 20, [&](HWnd, std::uintptr_t, std::uint32_t time) {
        fired = true;
        firedAt = time;
    });
    Message m;
    while (!fired)
        while (peekMessage(m)) dispatchMessage(m);
    EXPECT_EQ(firedAt, 20u);
}
