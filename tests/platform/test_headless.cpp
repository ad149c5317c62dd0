// The headless display: its virtual clock, its driver, and the composition of the screen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include "headless_fixture.h"
#include "platform/platform.h"

using namespace plat;

using HeadlessDisplayTest = HeadlessTest;

namespace {

// Keeps only the low 24 bits of the backend's desktop pixel, because screenAt is compared with
// plain RGB values such as 0x0000FF.
constexpr Pixel kDesktop = HeadlessBackend::kDesktop & 0xFFFFFF;

// A window procedure that paints its whole client area in one colour on Paint and answers every
// other message with no result.
class SolidProc : public RecordingProc {
public:
    explicit SolidProc(Pixel fill) {
        // The colour is captured by value, so the lambda does not depend on the constructor
        // argument once the constructor returns.
        handler = [fill](HWnd h, Msg m, WParam, LParam) -> std::optional<LResult> {
            if (m != msg::Paint) return std::nullopt;
            PaintStruct ps;
            Dc* dc = beginPaint(h, ps);
            dc->fillRect(clientRect(h), colorFromPixel(fill));
            endPaint(h, ps);
            return 0;
        };
    }
};

}  // namespace

TEST_F(HeadlessDisplayTest, TheClockMovesOnlyWhenToldOrWhenTheProgramWaits) {
    EXPECT_EQ(display->nowMs(), 0u);
    display->sleepMs(15);
    display->advanceClockTo(10);  // never backwards
    EXPECT_EQ(display->nowMs(), 15u);
    // With a counter frequency of 1,000,000 per second, the counter runs in microseconds: 15 ms
    // gives 15 × 1000 = 15000.
    EXPECT_EQ(display->counter(), 15000);
    EXPECT_EQ(display->counterFrequency(), 1000000);

    // Nothing is pending and no driver is set, so the wait returns true and the clock jumps
    // straight to the deadline of 40.
    EXPECT_TRUE(display->waitInput(40));
    EXPECT_EQ(display->nowMs(), 40u);
    EXPECT_FALSE(display->waitInput(std::nullopt));  // no driver and no timer: nothing will ever come
    // With a deadline of 41, the first idle moves the clock from 40 to 41. The second finds the
    // clock already at the deadline and leaves it there.
    display->idle(41);
    display->idle(41);
    EXPECT_EQ(display->nowMs(), 41u);  // a millisecond per empty look, never past the deadline

    int calls = 0;
    // The driver sees the caller's deadline and returns true on its first call (1 < 2) and false
    // on its second (2 < 2).
    display->setDriver([&](std::optional<std::uint64_t> deadline) {
        EXPECT_EQ(deadline, std::optional<std::uint64_t>(100));
        // The driver stops the clock at 70, short of the deadline, so the final check shows that a
        // driven wait leaves the clock where the driver put it rather than at 100.
        display->advanceClockTo(70);
        return ++calls < 2;
    });
    EXPECT_TRUE(display->waitInput(100));
    EXPECT_FALSE(display->waitInput(100));
    EXPECT_FALSE(display->waitInput(100));  // a finished driver is not asked again
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(display->nowMs(), 70u);
}

TEST_F(HeadlessDisplayTest, WindowsAreComposedInZOrderAndLeaveTheDesktopBehindWhenTheyGo) {
    SolidProc redProc(0xFF0000), blueProc(0x0000FF);
    // Both windows are 100 pixels square. They overlap in the square from 50,50 to 100,100, and
    // the window created later covers that overlap, so 75,75 is blue.
    HWnd red = makeWindow(&redProc, {0, 0, 100, 100}, ws::Popup | ws::Visible);
    HWnd blue = makeWindow(&blueProc, {50, 50, 150, 150}, ws::Popup | ws::Visible);
    pump();
    EXPECT_EQ(screenAt(75, 75), 0x0000FFu);
    // kTop with NoMove and NoSize only raises red, so the shared square now shows red.
    setWindowPos(red, kTop, 0, 0, 0, 0, swp::NoMove | swp::NoSize);
    EXPECT_EQ(screenAt(75, 75), 0xFF0000u);

    // After the raise, red is listed at index 0 and blue at index 1, with blue's screen rectangle
    // and its shown flag.
    auto listed = display->windows();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].hwnd, red);
    EXPECT_EQ(listed[1].rect, (Rect{50, 50, 150, 150}));
    EXPECT_TRUE(listed[1].shown);

    // Point 120,120 was covered only by blue, because red ends at 100. After the move it shows the
    // desktop again.
    moveWindow(blue, 300, 300, 100, 100);
    EXPECT_EQ(screenAt(120, 120), kDesktop);
    EXPECT_EQ(screenAt(320, 320), 0x0000FFu);
    // Destroying red uncovers 10,10 and leaves a single listed window.
    destroyWindow(red);
    EXPECT_EQ(screenAt(10, 10), kDesktop);
    EXPECT_EQ(display->windows().size(), 1u);
}

TEST_F(HeadlessDisplayTest, AScreenshotIsAPngOfTheScreen) {
    const std::string path = ::testing::TempDir() + "headless_screenshot.png";
    ASSERT_TRUE(display->saveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // A PNG needs at least 33 bytes to hold its header: an 8-byte signature plus the IHDR chunk (4
    // length, 4 type, 13 data and 4 CRC bytes).
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[1], 'P');
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    // The IHDR width sits at offset 16 (8 signature + 4 length + 4 type bytes) and the height
    // follows at offset 20. They should match the 1024 by 768 screen.
    EXPECT_EQ(be32(16), 1024u);
    EXPECT_EQ(be32(20), 768u);
    std::remove(path.c_str());
    // A path in a folder that does not exist cannot be written, so the save reports false.
    EXPECT_FALSE(display->saveScreenshot("/nonexistent-folder/x.png"));
}

// A frame shows the screen as everything due by its time left it, however far the clock jumps.
TEST_F(HeadlessDisplayTest, AFilmSavesTheScreenAtEveryPeriodOfTheClock) {
    const std::string prefix = ::testing::TempDir() + "headless_film";
    auto frame = [&](const char* ms) {
        std::ifstream file(prefix + "-" + ms + ".png", std::ios::binary);
        return std::vector<unsigned char>{std::istreambuf_iterator<char>(file), {}};
    };
    SolidProc proc(0x00FF0000);
    // Filming starts at 5 ms, but frames fall on multiples of the 20 ms period and are named by
    // that time in five zero-padded digits.
    display->advanceClockTo(5);
    display->filmScreen(20, prefix);
    display->advanceClockTo(30);  // frames 0 and 20: the desktop
    makeWindow(&proc, {0, 0, 50, 50}, ws::Popup | ws::Visible);
    pump();
    // The clock moves from 30 to 45 and crosses 40, so frame 40 is taken after the window has
    // painted.
    display->sleepMs(15);  // frame 40: the window
    // A zero period stops filming, so the jump to 200 writes no frame 60.
    display->filmScreen(0, {});
    display->advanceClockTo(200);

    const std::vector<unsigned char> desktop = frame("00000");
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(frame("00020"), desktop);
    EXPECT_NE(frame("00040"), desktop);
    EXPECT_FALSE(frame("00040").empty());
    EXPECT_TRUE(frame("00060").empty());
    EXPECT_FALSE(display->filmFailed());
    for (const char* ms : {"00000", "00020", "00040"}) std::remove((prefix + "-" + ms + ".png").c_str());

    // With a period of 10, the sleep makes a frame due, and its write into the missing folder
    // fails; filmFailed reports that failure.
    display->filmScreen(10, "/nonexistent-folder/film");
    display->sleepMs(10);
    EXPECT_TRUE(display->filmFailed());
}

TEST(PlatformStartUp, ChoosesTheHeadlessDisplayOrReportsAMissingOne) {
    std::string error;
    PlatformOptions headless;
    headless.headless = true;
    headless.screen = {640, 480};
    ASSERT_TRUE(initializePlatform(headless, error)) << error;
    EXPECT_STREQ(backend().name(), "headless");
    EXPECT_EQ(screenSize(), (Size{640, 480}));
    shutdownPlatform();
    EXPECT_FALSE(hasBackend());

    // A zero-width screen is refused, with a non-empty reason.
    headless.screen = {0, 480};
    EXPECT_FALSE(initializePlatform(headless, error));
    EXPECT_FALSE(error.empty());

    // A display that is not there.
    const char* saved = std::getenv("DISPLAY");
    // The value is copied before setenv runs, because setenv may invalidate the pointer that
    // getenv returned.
    const std::string kept = saved ? saved : "";
    // Without the headless option, startup tries the display named by DISPLAY. This one should not
    // exist, so startup must fail, mention "display" in its reason and leave no backend.
    setenv("DISPLAY", ":64999", 1);
    error.clear();
    EXPECT_FALSE(initializePlatform(PlatformOptions{}, error));
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    EXPECT_FALSE(hasBackend());
    // Restores the environment exactly as it was, unsetting DISPLAY if it was absent before.
    if (saved) setenv("DISPLAY", kept.c_str(), 1);
    else unsetenv("DISPLAY");
}
