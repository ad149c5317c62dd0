// A fresh headless display and a fresh application object for each test.
#pragma once
#include "platform/headless_fixture.h"
#include "runtime/Application.h"
#include "runtime/Forms.h"

class RuntimeTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        delete Application;
        Application = new TApplication(nullptr);
        Application->SetTitle("Title");
    }
    void TearDown() override {
        Application->DestroyComponents();
        HeadlessTest::TearDown();
    }

    static void PressKey(int vk, char ch = 0) {
        plat::input::key(vk, true, ch);
        plat::input::key(vk, false, 0);
    }
};

// A shown form of the test's own, and the mouse over its client area.
class FormTest : public RuntimeTest {
protected:
    void ShowForm(int left, int top, int width, int height) {
        Application->CreateForm(form);
        form->SetBounds(left, top, width, height);
        form->Show();
        pump();
    }

    // A point of the form's client area on the screen.
    plat::Point At(int x, int y) const { return form->ClientToScreen({x, y}); }
    void Move(int x, int y) {
        plat::input::mouseMove(At(x, y));
        pump();
    }
    void Button(bool down, int x, int y) {
        plat::input::mouseButton(plat::input::Button::Left, down, At(x, y));
        pump();
    }

    TForm* form = nullptr;
};
