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
