// The message queue: sent versus posted order, retrieval priority, nested modal loops and quitting.
#include "headless_fixture.h"

using namespace plat;

namespace {

constexpr Msg kA = msg::User + 1, kB = msg::User + 2, kC = msg::User + 3, kD = msg::User + 4, kE = msg::User + 5;

// A modal loop as the runtime writes one: ends when `done` says so, or on quit, which it passes on.
bool runModalLoop(const std::function<bool()>& done) {
    Message m;
    while (!done()) {
        if (!getMessage(m)) {
            postQuitMessage(int(m.wParam));
            return false;
        }
        translateMessage(m);
        dispatchMessage(m);
    }
    return true;
}

}  // namespace

using MessageQueueTest = HeadlessTest;

// The send of kC runs before pump. Pump then takes kA, whose handler posts kD behind kB and sends
// kE, which runs inside kA. kB and then kD follow, giving C, A, E, B, D.
TEST_F(MessageQueueTest, SentMessagesRunAtOncePostedOnesInOrderAfterTheCurrentOne) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    proc.handler = [&](HWnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
        if (m == kA) {
            postMessage(h, kD);
            sendMessage(h, kE);
        }
        return std::nullopt;
    };
    postMessage(w, kA);
    postMessage(w, kB);
    sendMessage(w, kC);
    pump();
    EXPECT_EQ(proc.seen({kA, kB, kC, kD, kE}), (std::vector<Msg>{kC, kA, kE, kB, kD}));
}

TEST_F(MessageQueueTest, PostedComeBeforeInputBeforePaintBeforeTimers) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 50, 50}, ws::Popup | ws::Visible);
    pump();  // the first paint
    setFocus(w);
    setTimer(w, 1, 10);
    // Moving the clock past the 10 ms interval makes the timer due, so the posted message, key,
    // paint and timer are all waiting at once.
    display->advanceClockTo(20);
    invalidateRect(w, nullptr, false);
    input::key('Q', true, 'q');
    postMessage(w, kA);

    std::vector<Msg> order;
    Message m;
    // The loop stops after four messages because the timer repeats and would keep it going.
    for (int i = 0; i < 4 && getMessage(m); ++i) {
        order.push_back(m.message);
        dispatchMessage(m);
    }
    // Retrieval goes by kind rather than arrival: kA was queued last but comes first.
    EXPECT_EQ(order, (std::vector<Msg>{kA, msg::KeyDown, msg::Paint, msg::Timer}));
}

TEST_F(MessageQueueTest, PeekWithoutRemovingShowsTheSameMessageAgainAndHonoursTheFilter) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    postMessage(w, kA, 1);
    postMessage(w, kB, 2);
    Message m;
    // NoRemove leaves kA at the front. The next peek, filtered to kB alone, removes kB from behind
    // it. That leaves kA, and then an empty queue.
    ASSERT_TRUE(peekMessage(m, PeekFlags::NoRemove));
    EXPECT_EQ(m.message, kA);
    ASSERT_TRUE(peekMessage(m, PeekFlags::Remove, kB, kB));
    EXPECT_EQ(m.message, kB);
    ASSERT_TRUE(peekMessage(m, PeekFlags::Remove));
    EXPECT_EQ(m.message, kA);
    EXPECT_FALSE(peekMessage(m, PeekFlags::Remove));
}

// Each handler of kA opens another modal loop, down to a depth of 40; the innermost one quits, and
// every loop must end, innermost first, passing the code on to the outermost getMessage.
TEST_F(MessageQueueTest, ModalLoopsNestToAnyDepthAndAQuitFromTheInnermostEndsThemAll) {
    constexpr int kDepth = 40;
    int depth = 0, deepest = 0;
    std::vector<int> ended;
    RecordingProc proc([&](HWnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
        if (m != kA) return std::nullopt;
        // This handler's own depth, from 1 for the outermost up to kDepth.
        const int mine = ++depth;
        deepest = std::max(deepest, mine);
        if (mine < kDepth) {
            postMessage(h, kA);
        } else {
            postMessage(h, kB);  // still delivered before the quit
            postQuitMessage(7);
        }
        // This loop never ends by its condition, only by the quit. Its getMessage returns false
        // and it posts the quit again for the loop around it.
        runModalLoop([] { return false; });
        // Pushed only after the nested loop returns, so the innermost comes first: 40, 39, down to
        // 1.
        ended.push_back(mine);
        --depth;
        return 0;
    });
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    postMessage(w, kA);
    // The quit reaches this outermost loop too, so it reports false rather than finishing.
    const bool finished = runModalLoop([] { return false; });

    EXPECT_FALSE(finished);
    EXPECT_EQ(deepest, kDepth);
    ASSERT_EQ(int(ended.size()), kDepth);
    EXPECT_EQ(ended.front(), kDepth);
    EXPECT_EQ(ended.back(), 1);
    EXPECT_EQ(proc.seen({kB}).size(), 1u);
    // Each loop, this one included, posts the quit again as it ends, so one quit with code 7 is
    // still pending afterwards.
    EXPECT_TRUE(hasQuitMessage());
    EXPECT_EQ(quitCode(), 7);
}

TEST_F(MessageQueueTest, ANestedLoopEndsByItsOwnConditionAndTheOuterOneGoesOn) {
    bool innerDone = false;
    RecordingProc proc([&](HWnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
        if (m == kA) {
            postMessage(h, kB);
            // The inner loop runs inside kA's handler. It takes kC and then kB, and kB's handler
            // sets innerDone to end it. kD is then posted, and its handler quits the outer loop.
            runModalLoop([&] { return innerDone; });
            postMessage(h, kD);
        }
        if (m == kB) innerDone = true;
        if (m == kD) postQuitMessage(0);
        return std::nullopt;
    });
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    postMessage(w, kA);
    postMessage(w, kC);  // queued before kB, so the inner loop takes it first
    runModalLoop([] { return false; });
    EXPECT_EQ(proc.seen({kA, kB, kC, kD}), (std::vector<Msg>{kA, kC, kB, kD}));
}

TEST_F(MessageQueueTest, WhenNoInputCanComeAnyMoreGetMessageReturnsAQuitWithCodeZero) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10}, ws::Popup | ws::Visible);
    setFocus(w);
    int calls = 0;
    // The first call to the driver delivers a space key and returns true. The second returns
    // false, after which getMessage reports a quit with code 0.
    display->setDriver([&](std::optional<std::uint64_t>) {
        if (++calls == 1) input::key(vk::Space, true, ' ');
        return calls == 1;
    });
    Message m;
    std::vector<Msg> got;
    while (getMessage(m)) {
        translateMessage(m);
        dispatchMessage(m);
        got.push_back(m.message);
    }
    EXPECT_EQ(m.message, msg::Quit);
    EXPECT_EQ(quitCode(), 0);
    // translateMessage turns the key-down carrying the character ' ' into a Char message.
    EXPECT_NE(std::find(got.begin(), got.end(), msg::Char), got.end());
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(getMessage(m));  // and it stays so, without asking the driver again
    EXPECT_EQ(calls, 2);
}

TEST_F(MessageQueueTest, MessagesOfADestroyedWindowAreDropped) {
    RecordingProc proc;
    HWnd w = makeWindow(&proc, {0, 0, 10, 10});
    postMessage(w, kA);
    destroyWindow(w);
    EXPECT_FALSE(isWindow(w));
    // A destroyed handle takes no new posts. kA, queued before the destruction, is gone as well.
    EXPECT_FALSE(postMessage(w, kB));
    Message m;
    EXPECT_FALSE(peekMessage(m));
    // Sending to a destroyed window returns 0 without reaching the procedure.
    EXPECT_EQ(sendMessage(w, kC), 0);
    EXPECT_TRUE(proc.seen({kA, kB, kC}).empty());
}
