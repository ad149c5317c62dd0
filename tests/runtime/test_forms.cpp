#include "runtime_fixture.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "runtime/ExtCtrls.h"

namespace {

using Forms = RuntimeTest;

TEST_F(Forms, FirstFormIsTheMainFormAndItsCloseEndsTheApplication) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_TRUE(main->HandleAllocated());
    EXPECT_FALSE(other->HandleAllocated());

    // Closing the other window closes the main one from its close handler.
    other->Show();
    std::vector<TCloseAction> actions;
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
    EXPECT_THROW((dialog->Show(), dialog->ShowModal()), EInvalidOperation);
}

TEST_F(Forms, ClientSizeAndCentringFollowTheFrame) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBorderStyle(TBorderStyle::bsDialog);
    main->SetClientWidth(273);
    main->SetClientHeight(75);
    main->SetPosition(TPosition::poScreenCenter);
    main->Show();
    EXPECT_EQ(main->ClientWidth(), 273);
    EXPECT_EQ(main->ClientHeight(), 75);
    plat::Rect r = plat::windowRect(main->Handle());
    EXPECT_EQ(r.left, (1024 - r.width()) / 2);
    EXPECT_EQ(r.top, (768 - r.height()) / 2);
}

TEST_F(Forms, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(100);
    std::vector<std::uint32_t> ticks;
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
        if (ticks.size() == 1) timer->SetInterval(50);
        if (ticks.size() == 3) timer->SetEnabled(false);
    });
    display->setDriver([&](std::optional<std::uint64_t> deadline) {
        if (!deadline) return false;
        display->advanceClockTo(*deadline);
        return true;
    });
    Application->Run();  // ends when nothing more can happen
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{350, 400, 450}));
}

}  // namespace
