// The message box: its modal loop, what it disables, how it closes, and what it shows.
#include "headless_fixture.h"

using namespace plat;

using MessageBoxTest = HeadlessTest;

TEST_F(MessageBoxTest, RunsModallyUntilClosedByOkEnterEscapeOrTheCloseButton) {
    struct Case {
        const char* name;
        std::function<void(HWnd box)> close;
    } cases[] = {
        {"click on OK",
         [](HWnd box) {
             // The box's first child is taken as the OK button, and the press lands at its centre.
             const Rect ok = windowRect(children(box).at(0));
             const Point p{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2};
             input::mouseButton(input::Button::Left, true, p);
             input::mouseButton(input::Button::Left, false, p);
         }},
        {"Enter", [](HWnd) { input::key(vk::Return, true, '\r'); }},
        {"Escape", [](HWnd) { input::key(vk::Escape, true, 0x1B); }},
        {"close button", [](HWnd box) { input::closeRequested(box); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshDisplay();
        RecordingProc mainProc;
        HWnd mainWindow = makeWindow(&mainProc, {0, 0, 300, 200}, ws::Popup | ws::Caption | ws::Visible);
        pump();
        std::vector<OpenMessageBox> seen;
        bool ownerEnabled = true;
        // messageBox does not return until the box closes, so these steps run from inside its
        // modal loop: the first inspects the open box, the second closes it.
        script({
            [&] {
                seen = openMessageBoxes();
                ownerEnabled = isEnabled(mainWindow);
                input::mouseButton(input::Button::Left, true, {20, 100});  // swallowed: the owner is disabled
                input::mouseButton(input::Button::Left, false, {20, 100});
            },
            [&] { c.close(seen.at(0).hwnd); },
        });
        // Each of the four ways of closing returns 1.
        EXPECT_EQ(messageBox(mainWindow, "Text", "Caption", MbIcon::Error), 1);

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, "Caption");
        EXPECT_EQ(seen[0].text, "Text");
        EXPECT_FALSE(ownerEnabled);
        EXPECT_TRUE(mainProc.seen({msg::LButtonDown}).empty());
        EXPECT_TRUE(openMessageBoxes().empty());
        EXPECT_FALSE(isWindow(seen[0].hwnd));
        EXPECT_TRUE(isEnabled(mainWindow));
        // Once the box is gone, the activation returns to its owner.
        EXPECT_EQ(activeWindow(), mainWindow);
    }
}

// A quit that reaches the box's loop ends the box and stays queued, with its code, for the loop
// that called it.
TEST_F(MessageBoxTest, AQuitEndsTheBoxAndIsPassedOnToTheCallersLoop) {
    RecordingProc mainProc;
    HWnd mainWindow = makeWindow(&mainProc, {0, 0, 300, 200}, ws::Popup | ws::Caption | ws::Visible);
    pump();
    HWnd box = nullptr;
    script({[&] {
        box = openMessageBoxes().at(0).hwnd;
        // The quit is posted while the box's own loop is running.
        postQuitMessage(7);
    }});
    // A quit ends the box with the same result 1 as a normal close.
    EXPECT_EQ(messageBox(mainWindow, "Text", "Caption", MbIcon::Error), 1);
    EXPECT_FALSE(isWindow(box));
    EXPECT_TRUE(openMessageBoxes().empty());
    EXPECT_TRUE(isEnabled(mainWindow));

    Message m;
    // The quit is still queued for the caller's loop, and getMessage reports it by returning false
    // with the code 7 kept.
    ASSERT_TRUE(peekMessage(m, PeekFlags::NoRemove));
    EXPECT_EQ(m.message, msg::Quit);
    EXPECT_FALSE(getMessage(m));
    EXPECT_EQ(quitCode(), 7);
}

TEST_F(MessageBoxTest, IsCentredOnTheScreenWithTheErrorIconAndWrapsLongTexts) {
    const std::string shortText = "Short";
    // 600 characters with no spaces, to make the box too wide for one line.
    const std::string longText(600, 'w');
    std::vector<Rect> bounds;
    Pixel iconPixel = 0;
    for (const std::string* text : {&shortText, &longText}) {
        freshDisplay();
        script({[&] {
            const HWnd box = openMessageBoxes().at(0).hwnd;
            bounds.push_back(windowRect(box));
            // The point sits at (12 + 16, 12 + 4) from the client's origin, where the error icon's
            // red is drawn.
            const Point icon = clientToScreen(box, {12 + 16, 12 + 4});
            iconPixel = screenAt(icon.x, icon.y);
            input::key(vk::Return, true, '\r');
        }});
        messageBox(nullptr, *text, "Caption", MbIcon::Error);
    }
    ASSERT_EQ(bounds.size(), 2u);
    for (const Rect& r : bounds) {
        // Both boxes must be centred within one pixel of (512, 384), the centre the test expects.
        EXPECT_LE(std::abs((r.left + r.right) / 2 - 512), 1);
        EXPECT_LE(std::abs((r.top + r.bottom) / 2 - 384), 1);
    }
    EXPECT_LT(bounds[1].width(), 520);  // the long text breaks into lines instead
    EXPECT_GT(bounds[1].height(), bounds[0].height());
    // The pixel sampled inside the icon must be pure red at 220.
    EXPECT_EQ(iconPixel, pixelFromColor(rgb(220, 0, 0)));
}
