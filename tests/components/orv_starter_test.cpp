#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>
#include "components/OrvStarter.h"
#include "platform/headless/headless_backend.h"
#include "platform/os/shell.h"
#include "platform/os/clock.h"
#include "platform/window/user.h"
#include "temp_folder.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A starter that runs the shell hidden in a scratch folder and records its events in order, on a
// headless display (a process nobody waits for is watched by a timer).
class OrvStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<plat::HeadlessBackend>();
        display = backend.get();
        plat::setBackend(std::move(backend));
        starter.SetCommand("/bin/sh");
        starter.SetDefaultDir(folder.path().string());
        starter.SetStartOption(TOrvStarterOptions::soSW_HIDE);
        starter.OnBeforeStart = [this](TObject*) { events.push_back("before"); };
        starter.OnAfterStart = [this](TObject*) { events.push_back("after"); };
        starter.OnError = [this](TObject*) { events.push_back("error"); };
    }

    void TearDown() override {
        starter.SetAutoStart(false);
        plat::setBackend(nullptr);
    }

    TempFolder folder;
    TOrvStarter starter{nullptr};
    std::vector<std::string> events;
    plat::HeadlessBackend* display = nullptr;
};

}  // namespace

TEST_F(OrvStarterTest, HiddenProgramIsWaitedForAndHasNoTerminal) {
    starter.SetWait(true);
    starter.SetParameters("-c \"sleep 0.2; readlink /proc/self/fd/0 /proc/self/fd/2 > out.txt\"");
    starter.Execute();
    // Written only after the pause: Execute returned after the program had ended.
    EXPECT_EQ(readAll(folder / "out.txt"), "/dev/null\n/dev/null\n");
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
}

TEST_F(OrvStarterTest, WhileWaitingRunsDuringTheWaitOnly) {
    starter.SetWait(true);
    starter.SetParameters("-c \"sleep 0.2; echo done > out.txt\"");
    std::vector<std::string> seen;
    starter.WhileWaiting = [&] { seen.push_back(readAll(folder / "out.txt")); };
    starter.Execute();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), "");  // called while the program still ran, and
    EXPECT_EQ(readAll(folder / "out.txt"), "done\n");  // Execute returned after it had ended
}

TEST_F(OrvStarterTest, MissingProgramReportsCodeTwoAndWaitsForNothing) {
    starter.SetWait(true);
    starter.SetCommand((folder / "Rar.exe").string());
    starter.Execute();
    EXPECT_EQ(starter.ErrorCode(), 2);
    EXPECT_FALSE(starter.Process().valid());
    EXPECT_EQ(events, (std::vector<std::string>{"before", "error", "after"}));
}

TEST_F(OrvStarterTest, SecondExecuteClosesTheFirstHandleFirst) {
    starter.SetParameters("-c \"sleep 0.5\"");
    std::vector<bool> heldBeforeStart;
    starter.OnBeforeStart = [&](TObject*) { heldBeforeStart.push_back(starter.Process().valid()); };
    starter.Execute();
    const int first = starter.Process().pid;
    ASSERT_GT(first, 0);
    starter.Execute();
    EXPECT_EQ(heldBeforeStart, (std::vector<bool>{false, false}));
    EXPECT_NE(starter.Process().pid, first);
    EXPECT_EQ(kill(first, 0), 0);  // closing the handle leaves the process running
    kill(first, SIGTERM);
    kill(starter.Process().pid, SIGTERM);
}

TEST_F(OrvStarterTest, SlotsAndExploreRequest) {
    starter.SetString(TOrvStarterSlot::Parameters, "-x");
    EXPECT_EQ(starter.Parameters(), "-x");
    EXPECT_EQ(starter.GetString(TOrvStarterSlot::Command), "/bin/sh");
    // Explore opens the folder of Command; a folder that does not exist cannot be opened.
    starter.SetStartOperation(TOrvStarterOperation::smExplore);
    starter.SetCommand((folder / "missing/x.txt").string());
    starter.Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "error", "after"}));
}

namespace {

// The starter's timers on a virtual clock: each wait for input jumps to the next due timer, up to
// `untilMs`.
class OrvStarterTimerTest : public OrvStarterTest {
protected:
    void runUntil(std::uint64_t untilMs) {
        display->setDriver([this, untilMs](std::optional<std::uint64_t> deadline) {
            if (!deadline || *deadline > untilMs) return false;
            display->advanceClockTo(*deadline);
            return true;
        });
        plat::Message m;
        while (plat::getMessage(m)) plat::dispatchMessage(m);
    }
};

// The local date and time of `t` as days since 30 December 1899.
TDateTime localDateTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    const int y = tm.tm_year + 1900 - (tm.tm_mon < 2), m = tm.tm_mon + 1, era = y / 400;
    const int yearOfEra = y - era * 400, dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + tm.tm_mday - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long days1970 = long(era) * 146097 + dayOfEra - 719468;
    return double(days1970 + 25569) + (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

}  // namespace

TEST_F(OrvStarterTimerTest, FinishedFiresOnceOnTheFirstPollAfterTheEnd) {
    std::vector<std::uint32_t> finishedAt;
    starter.OnFinished = [&](TObject*) { finishedAt.push_back(plat::tickCount()); };
    starter.SetParameters("-c \"exit 3\"");
    starter.Execute();
    plat::ProcessHandle process = starter.Process();
    plat::waitProcess(process, -1);  // ended for sure before the virtual clock moves
    runUntil(3000);
    EXPECT_EQ(finishedAt, std::vector<std::uint32_t>{500});
    EXPECT_FALSE(starter.Process().valid());
}

TEST_F(OrvStarterTimerTest, AProcessNobodyWaitsForIsReapedOnceItHasEnded) {
    starter.SetParameters("-c \"exit 0\"");
    starter.Execute();
    const int pid = starter.Process().pid;
    ASSERT_GT(pid, 0);
    // Ended, but still the program's child until someone collects it.
    for (int i = 0; i < 200 && readAll("/proc/" + std::to_string(pid) + "/stat").find(") Z ") == std::string::npos; ++i)
        usleep(10'000);
    runUntil(1000);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_FALSE(starter.Process().valid());
}

TEST_F(OrvStarterTimerTest, AutoStartRunsWhenTheSecondMatches) {
    // Begin early in a wall-clock second, so that the first check, microseconds later, sees it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_nsec < 100'000'000 || now.tv_nsec > 500'000'000) {
        timespec rest{0, (1'100'000'000 - now.tv_nsec) % 1'000'000'000};
        nanosleep(&rest, nullptr);
    }
    int starts = 0;
    starter.OnBeforeStart = [&](TObject*) { ++starts; };
    starter.SetParameters("-c true");
    starter.SetStartTime(localDateTime(std::time(nullptr)));
    starter.SetAutoStart(true);
    runUntil(1000);
    EXPECT_EQ(starts, 1);
}

TEST(DecodeDateTimeFields, DaysFrom1899AndTimeOfDay) {
    struct Case {
        double value;
        TOrvDateTimeFields expected;
    };
    const Case cases[] = {
        {0.0, {1899, 12, 30, 0, 0, 0}},
        {2.75, {1900, 1, 1, 18, 0, 0}},
        {45292.5, {2024, 1, 1, 12, 0, 0}},
        {36585.0 + (13 * 3600 + 14 * 60 + 15) / 86400.0, {2000, 2, 29, 13, 14, 15}},
        {-1.25, {1899, 12, 29, 6, 0, 0}},
        {1.0 - 1e-10, {1899, 12, 31, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeDateTimeFields(c.value), c.expected) << c.value;
}
