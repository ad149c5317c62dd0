/*
 * Tests of forms and the application object on the simulated display supplied by RuntimeTest.
 * Forms come from Application->CreateForm, and the first one becomes the main form. Tests close
 * windows through Close or through the frame's system command, and check close actions, modal
 * loops, quits that cross nested loops, icons, centring, error boxes and timers. The message loops
 * are driven either by script steps or by a display driver callback. The driver gets the next
 * timer deadline when there is one; it may advance the simulated clock to it, press keys or
 * request termination, and its boolean result decides whether waiting goes on.
 */
#include "runtime_fixture.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "runtime/ExtCtrls.h"

namespace {

class Forms : public RuntimeTest {
protected:
    // A fresh display and application object, for cases run in a loop.
    void restart() {
        // Tears down the old display and application before making new ones, so each case in a
        // loop starts with no forms and no termination flag.
        TearDown();
        SetUp();
    }
};

TEST_F(Forms, FirstFormIsTheMainFormAndItsCloseEndsTheApplication) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    // Only the first form created becomes the main form, and only it has a handle at once; the
    // second gets one only when needed.
    Application->CreateForm(main);
    Application->CreateForm(other);
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_TRUE(main->HandleAllocated());
    EXPECT_FALSE(other->HandleAllocated());

    // Closing the other window closes the main one from its close handler.
    other->Show();
    std::vector<TCloseAction> actions;
    // The default action for a non-main window is caHide. Closing the main window from inside this
    // handler does not set Terminated at once; the Run call below processes it and ends.
    other->OnClose = [&](TObject*, TCloseAction& action) {
        actions.push_back(action);
        main->Close();
    };
    other->Close();
    EXPECT_EQ(actions, std::vector<TCloseAction>{TCloseAction::caHide});
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(Application->Terminated());
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(main->Visible());  // the main window stays until the windows are destroyed
}

TEST_F(Forms, CloseActionsOfAnOrdinaryWindow) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    other->Show();
    // First caNone keeps the window shown; then OnCloseQuery refuses, so even caHide does nothing
    // until canClose becomes true.
    TCloseAction wanted = TCloseAction::caNone;
    other->OnClose = [&](TObject*, TCloseAction& action) { action = wanted; };
    other->Close();
    EXPECT_TRUE(other->Visible());
    bool canClose = false;
    other->OnCloseQuery = [&](TObject*, bool& can) { can = canClose; };
    wanted = TCloseAction::caHide;
    other->Close();
    EXPECT_TRUE(other->Visible());
    canClose = true;
    // Closing from the frame goes through Close.
    plat::sendMessage(other->Handle(), plat::msg::SysCommand, plat::syscmd::Close, 0);
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(Application->Terminated());
}

// Closing the main window ends the program whatever its close handler chose, except caNone; the
// window is neither hidden, minimized nor freed on the way.
TEST_F(Forms, CloseActionsOfTheMainWindow) {
    struct Case {
        TCloseAction action;
        bool ends;
    };
    for (const Case& c : {Case{TCloseAction::caNone, false}, Case{TCloseAction::caHide, true},
                          Case{TCloseAction::caFree, true}, Case{TCloseAction::caMinimize, true}}) {
        SCOPED_TRACE(int(c.action));
        // A fresh application each time, since caHide, caFree and caMinimize end the program and
        // would leave it terminated.
        restart();
        TForm* main = nullptr;
        Application->CreateForm(main);
        main->Show();
        main->OnClose = [&](TObject*, TCloseAction& action) { action = c.action; };
        main->Close();
        // The termination flag is checked only after pending messages have been handled.
        Application->ProcessMessages();
        EXPECT_EQ(Application->Terminated(), c.ends);
        EXPECT_TRUE(main->Visible());
        EXPECT_EQ(main->WindowState(), TWindowState::wsNormal);
        // Even caFree leaves the main form in the form list.
        EXPECT_EQ(Application->Forms().size(), 1u);
    }
}

TEST_F(Forms, EachCloseActionOfAnOrdinaryWindow) {
    struct Case {
        TCloseAction action;
        bool visible;
        TWindowState state;
        bool freed;
    };
    // caMinimize keeps the window visible but minimized, and the platform window iconic as well;
    // caFree keeps it visible and frees it later.
    for (const Case& c : {Case{TCloseAction::caNone, true, TWindowState::wsNormal, false},
                          Case{TCloseAction::caHide, false, TWindowState::wsNormal, false},
                          Case{TCloseAction::caMinimize, true, TWindowState::wsMinimized, false},
                          Case{TCloseAction::caFree, true, TWindowState::wsNormal, true}}) {
        SCOPED_TRACE(int(c.action));
        restart();
        TForm* main = nullptr;
        TForm* other = nullptr;
        Application->CreateForm(main);
        Application->CreateForm(other);
        main->Show();
        other->Show();
        other->OnClose = [&](TObject*, TCloseAction& action) { action = c.action; };
        other->Close();
        EXPECT_EQ(Application->Forms().size(), 2u);  // a freed window goes only once the message is handled
        EXPECT_EQ(other->Visible(), c.visible);
        EXPECT_EQ(other->WindowState(), c.state);
        EXPECT_EQ(plat::isIconic(other->WindowHandle()), c.state == TWindowState::wsMinimized);
        // Handling the queued messages is what frees the caFree window, leaving only the main
        // form.
        Application->ProcessMessages();
        EXPECT_EQ(Application->Forms().size(), c.freed ? 1u : 2u);
        EXPECT_FALSE(Application->Terminated());
    }
}

TEST_F(Forms, ClosingAModalWindowEndsItsLoopWithCancel) {
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    main->Show();
    int closeEvents = 0;
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        EXPECT_EQ(action, TCloseAction::caHide);
        ++closeEvents;
    };
    bool mainEnabledMeanwhile = true;
    // The step runs while ShowModal's loop is active: it records whether the main window is
    // disabled and closes the dialog through its frame.
    script({[&] {
        mainEnabledMeanwhile = plat::isEnabled(main->WindowHandle());
        plat::sendMessage(dialog->WindowHandle(), plat::msg::SysCommand, plat::syscmd::Close, 0);
    }});
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(mainEnabledMeanwhile);
    EXPECT_TRUE(plat::isEnabled(main->WindowHandle()));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
    EXPECT_EQ(closeEvents, 1);
    // The comma runs Show first, so ShowModal is called on a window that is already visible and
    // must throw.
    EXPECT_THROW((dialog->Show(), dialog->ShowModal()), EInvalidOperation);
}

// A refused close (by OnCloseQuery, or caNone from OnClose) keeps the modal loop running and clears
// the modal result; the loop ends on the first close that goes through.
TEST_F(Forms, AModalWindowStaysOpenWhileItsCloseIsRefused) {
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    main->Show();
    bool canClose = false;
    int queries = 0;
    dialog->OnCloseQuery = [&](TObject*, bool& can) {
        ++queries;
        can = canClose;
    };
    TCloseAction wanted = TCloseAction::caHide;
    dialog->OnClose = [&](TObject*, TCloseAction& action) { action = wanted; };
    std::vector<bool> openBeforeStep;
    auto stillOpen = [&] { openBeforeStep.push_back(dialog->Visible() && dialog->Modal() && dialog->ModalResult() == mrNone); };
    // First step: OnCloseQuery refuses (query 1) and the result is cleared. Second: the query
    // allows it but OnClose answers caNone (query 2). Third: caHide closes with mrOk (query 3).
    // The fourth step never runs.
    script({
        [&] { dialog->SetModalResult(mrOk); },
        [&] {
            stillOpen();
            canClose = true;
            wanted = TCloseAction::caNone;
            dialog->SetModalResult(mrOk);
        },
        [&] {
            stillOpen();
            wanted = TCloseAction::caHide;
            dialog->SetModalResult(mrOk);
        },
        [&] { dialog->SetModalResult(mrAbort); },  // only a loop that missed the close gets here
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(openBeforeStep, (std::vector<bool>{true, true}));
    EXPECT_EQ(queries, 3);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(plat::isEnabled(main->WindowHandle()));
}

TEST_F(Forms, TerminateDuringShowModalEndsTheModalLoopAndTheProgram) {
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    main->Show();
    int steps = 0;
    // The first step terminates the application; the loop must notice at once, so the step count
    // stays 1 and ShowModal returns mrCancel.
    script({
        [&] {
            ++steps;
            Application->Terminate();
        },
        [&] { ++steps; },
        [&] {
            ++steps;
            dialog->SetModalResult(mrAbort);  // only a loop that ignored the quit gets here
        },
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
    EXPECT_TRUE(plat::isEnabled(main->WindowHandle()));
}

// The program's own loops nested three deep: the error box of a timer handler inside a modal
// window. A quit while the box is open ends the box, then the modal loop, and marks the program
// as ending.
TEST_F(Forms, AQuitWhileAnErrorBoxIsOpenOverAModalWindowEndsEveryLoop) {
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(dialog);
    main->Show();
    // Owned by the dialog. After 50 ms its handler disables the timer and shows an error box,
    // which is a third loop nested inside ShowModal.
    auto* timer = new TTimer(dialog);
    timer->SetInterval(50);
    bool boxReturned = false;
    timer->SetOnTimer([&](TObject*) {
        timer->SetEnabled(false);
        Application->ShowException(Exception(plat::cp1251("Ошибка")));
        boxReturned = true;
    });
    int waits = 0, quitsSent = 0;
    // Asks for termination on every wait while a box is open; quitsSent staying 1 shows that the
    // first quit closed the box. Without a box it advances the clock to the timer's deadline.
    display->setDriver([&](std::optional<std::uint64_t> deadline) {
        ++waits;
        if (!plat::openMessageBoxes().empty()) {
            ++quitsSent;
            Application->Terminate();
        } else if (waits > 10) {
            dialog->SetModalResult(mrAbort);  // only a loop that lost the quit gets here
        } else if (deadline) {
            display->advanceClockTo(*deadline);
        }
        return true;
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(boxReturned);
    EXPECT_EQ(quitsSent, 1);
    EXPECT_TRUE(plat::openMessageBoxes().empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(dialog->Visible());
}

// The display shows a window's own icon, else the application's, and hears of every change of
// either; a window made before the application had an icon gets it too.
TEST_F(Forms, TheDisplayShowsAWindowsOwnIconElseTheApplications) {
    TForm* plain = nullptr;
    TForm* own = nullptr;
    Application->CreateForm(plain);
    Application->CreateForm(own);
    plain->HandleNeeded();
    own->HandleNeeded();
    // Reads the icon size the display holds for the window; 0 by 0 means no icon at all.
    auto shown = [&](TForm* form) { return display->windowIconSize(form->Handle()); };
    EXPECT_EQ(shown(plain), (plat::Size{0, 0}));

    Application->Icon().SetImage(plat::Surface(48, 48));
    own->Icon().SetImage(plat::Surface(16, 16));
    EXPECT_EQ(shown(plain), (plat::Size{48, 48}));
    EXPECT_EQ(shown(own), (plat::Size{16, 16}));
    Application->Icon().SetImage(plat::Surface(32, 32));
    EXPECT_EQ(shown(own), (plat::Size{16, 16}));
    // An empty image clears the window's own icon, so the display falls back to the application's
    // current 32 by 32 icon.
    own->Icon().SetImage(plat::Surface());
    EXPECT_EQ(shown(own), (plat::Size{32, 32}));

    TForm* later = nullptr;
    // Made after the application icon was set, and still given it when its handle is created.
    Application->CreateForm(later);
    later->HandleNeeded();
    EXPECT_EQ(shown(later), (plat::Size{32, 32}));
}

TEST_F(Forms, ClientSizeAndCentringFollowTheFrame) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBorderStyle(TBorderStyle::bsDialog);
    main->SetClientWidth(273);
    main->SetClientHeight(75);
    main->SetPosition(TPosition::poScreenCenter);
    // The client size is kept across the dialog frame, and the frame's outer rectangle is what
    // gets centred.
    main->Show();
    EXPECT_EQ(main->ClientWidth(), 273);
    EXPECT_EQ(main->ClientHeight(), 75);
    plat::Rect r = plat::windowRect(main->Handle());
    // The simulated screen is 1024 by 768; for example, a frame 279 wide gives left = (1024 − 279)
    // / 2 = 372 in integer division.
    EXPECT_EQ(r.left, (1024 - r.width()) / 2);
    EXPECT_EQ(r.top, (768 - r.height()) / 2);
}

TEST_F(Forms, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(100);
    std::vector<std::uint32_t> ticks;
    // The first tick throws, which shows a box while the loop keeps running; the third tick stops
    // the timer and ends Run.
    timer->SetOnTimer([&](TObject*) {
        ticks.push_back(plat::tickCount());
        if (ticks.size() == 1) throw EConvertError(plat::cp1251("Нет такого числа"));
        if (ticks.size() == 3) {
            timer->SetEnabled(false);
            Application->Terminate();
        }
    });
    std::vector<plat::OpenMessageBox> boxes;
    int waits = 0;
    // Dismisses each open box with Return and otherwise jumps the clock to the next deadline; the
    // first tick falls at 100, the clock having started at zero. After 100 waits it gives up.
    display->setDriver([&](std::optional<std::uint64_t> deadline) {
        if (++waits > 100) return false;
        auto open = plat::openMessageBoxes();
        if (!open.empty()) {
            boxes.push_back(open.front());
            PressKey(plat::vk::Return, '\r');
        } else if (deadline) {
            display->advanceClockTo(*deadline);
        }
        return true;
    });
    Application->Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Title");
    // The caption comes from the application and the message gains a closing full stop.
    EXPECT_EQ(boxes[0].text, plat::cp1251("Нет такого числа."));
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks.front(), 100u);
}

TEST_F(Forms, TimerChangesTakeEffectAtOnce) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(350);
    std::vector<std::uint32_t> ticks;
    timer->SetOnTimer([&](TObject*) {
        ticks.push_back(plat::tickCount());
        // The new interval counts from this tick: 350, then 350 + 50 = 400 and 450, after which
        // the timer is disabled.
        if (ticks.size() == 1) timer->SetInterval(50);
        if (ticks.size() == 3) timer->SetEnabled(false);
    });
    display->setDriver([&](std::optional<std::uint64_t> deadline) {
        // With no timer left there is no deadline, and returning false lets Run end.
        if (!deadline) return false;
        display->advanceClockTo(*deadline);
        return true;
    });
    Application->Run();  // ends when nothing more can happen
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{350, 400, 450}));
}

}  // namespace
