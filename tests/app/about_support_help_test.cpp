// The About and support windows as modal windows over the main window, and the help command.
#include <gtest/gtest.h>
#include <signal.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include "app/HelpFile.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/Unit5.h"
#include "platform/os/codepage.h"
#include "platform/os/shell.h"
#include "runtime/FormReader.h"
#include "runtime/runtime_fixture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The program's five windows as the program creates them, the catalogue build held back, and the
// main window on the screen.
class ProgramWindowsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        narvil::CreateProgramWindows();
        Form2->Timer1->SetEnabled(false);
        Form1->Show();
        pump();
    }

    static void Click(TControl& control) {
        const plat::Point at = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
        plat::input::mouseMove(at);
        plat::input::mouseButton(plat::input::Button::Left, true, at);
        plat::input::mouseButton(plat::input::Button::Left, false, at);
    }
    static bool Enabled(TForm* form) { return plat::isEnabled(form->Handle()); }
    static bool OnScreen(TForm* form) { return plat::isVisible(form->Handle()); }
};

// Help.chm beside the running program for one test (the test program's folder), removed after.
class HelpFileBeside {
public:
    HelpFileBeside() : path_(plat::toNativePath(plat::programDirectory()) + "Help.chm") { std::ofstream(path_) << "ITSF"; }
    ~HelpFileBeside() { fs::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// PATH pointing at a folder of the test's own for the life of the object.
class PathOverride {
public:
    explicit PathOverride(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

// Waits (in real time) until the process has ended and waits to be reaped.
bool becameZombie(int pid) {
    for (int i = 0; i < 1000; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

// Every window shows the icon the build drew for the program, in the task bar and switcher.
TEST_F(ProgramWindowsTest, EveryWindowShowsTheProgramsIcon) {
    for (TCustomForm* form : Application->Forms()) {
        form->HandleNeeded();
        EXPECT_EQ(display->windowIconSize(form->Handle()), (plat::Size{48, 48})) << form->Name();
    }
}

TEST_F(ProgramWindowsTest, SupportOpenedFromAboutReturnsToAboutAndTheMainWindowWaitsForBoth) {
    std::vector<std::string> failures;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) failures.push_back(what);
    };
    script({
        [&] {
            expect(OnScreen(Form4) && !Enabled(Form1), "About is modal over the main window");
            Click(*Form4->zelfxButton2);
        },
        [&] {
            expect(OnScreen(Form5) && !Enabled(Form4) && !Enabled(Form1), "support is modal over About");
            plat::input::closeRequested(Form5->Handle());  // the frame's close button
        },
        [&] {
            expect(!OnScreen(Form5) && OnScreen(Form4) && Enabled(Form4), "closing support returns to About");
            expect(!Enabled(Form1), "the main window still waits for About");
            Click(*Form4->zelfxButton1);
        },
    });
    Form1->CustomItem5Click(nullptr);
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_FALSE(OnScreen(Form4));
    EXPECT_TRUE(Enabled(Form1));
}

TEST_F(ProgramWindowsTest, FrameCloseActsAsOkOnBothWindows) {
    for (TForm* dialog : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form5)}) {
        script({[&] { plat::input::closeRequested(dialog->Handle()); }});
        EXPECT_EQ(dialog->ShowModal(), mrCancel);
        EXPECT_FALSE(OnScreen(dialog));
        EXPECT_TRUE(Enabled(Form1));
    }
    // The main window's support button opens the support window on its own.
    script({[&] { Click(*Form5->zelfxButton1); }});
    Form1->zelfxButton2Click(nullptr);
    EXPECT_FALSE(OnScreen(Form5));
    EXPECT_TRUE(Enabled(Form1));
}

TEST_F(ProgramWindowsTest, EscapeActsAsOkOnBothWindows) {
    for (TForm* dialog : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form5)}) {
        int steps = 0;
        script({[&] {
                    ++steps;
                    PressKey(plat::vk::Escape);
                },
                [&] {
                    ++steps;
                    plat::input::closeRequested(dialog->Handle());
                }});
        dialog->ShowModal();
        EXPECT_EQ(steps, 1) << "Escape left the window open";
        EXPECT_FALSE(OnScreen(dialog));
        EXPECT_TRUE(Enabled(Form1));
    }
}

// One test for the menu item, F1 and the opener, because Help.chm beside the test program is
// shared by them and test programs run side by side.
TEST_F(ProgramWindowsTest, HelpIsCheckedThenRecordedOnTheVirtualScreenOrStartedAndReaped) {
    narvil::SetHelpRequestsRecordedOnly(true);
    const std::size_t before = narvil::RecordedHelpRequests().size();
    try {
        Form1->CustomItem4Click(nullptr);
        ADD_FAILURE() << "no Help.chm, yet no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, plat::cp1251("Файл справки «") + plat::programDirectory() + plat::cp1251("Help.chm» не найден"));
    }
    {
        HelpFileBeside help;
        TempFolder empty;
        {
            PathOverride noOpener(empty.path().string());
            EXPECT_THROW(Form1->CustomItem4Click(nullptr), Exception);
        }
        Form1->CustomItem4Click(nullptr);
        Form1->CustomItem4Click(nullptr);  // each request counts
        // F1 opens it from any window, also over the modal About window, which F1 leaves open.
        PressKey(plat::vk::F1);
        Application->ProcessMessages();
        script({[] { PressKey(plat::vk::F1); }, [&] { Click(*Form4->zelfxButton1); }});
        Form4->ShowModal();
    }
    ASSERT_EQ(narvil::RecordedHelpRequests().size(), before + 4);
    EXPECT_EQ(narvil::RecordedHelpRequests().back(), plat::programDirectory() + "Help.chm");
    EXPECT_FALSE(Form1->OrvStarter1->Process().valid()) << "nothing was started";

    // Started for real, through an opener of the test's own that fails.
    narvil::SetHelpRequestsRecordedOnly(false);
    HelpFileBeside help;
    TempFolder bin;
    const fs::path opener = bin / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > \"$(dirname \"$0\")/asked\"\nexit 4\n";
    fs::permissions(opener, fs::perms::owner_all);
    PathOverride path(bin.path().string() + ":/usr/bin:/bin");

    Form1->CustomItem4Click(nullptr);
    const int pid = Form1->OrvStarter1->Process().pid;
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(becameZombie(pid));

    std::vector<plat::OpenMessageBox> boxes;
    script({[&] {
        boxes = plat::openMessageBoxes();
        PressKey(plat::vk::Return);
    }});
    // The starter's watch looks every 500 ms.
    display->advanceClockTo(display->nowMs() + 600);
    pump();

    std::ifstream asked(bin / "asked");
    std::string folder, file;
    std::getline(asked, folder);
    std::getline(asked, file);
    EXPECT_EQ(folder + "/", plat::toNativePath(plat::programDirectory()));
    EXPECT_EQ(file, help.path());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(plat::cp1251("кодом 4")), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(Form1->OrvStarter1->Process().valid());
    EXPECT_EQ(kill(pid, 0), -1) << "the opener was reaped";
}
