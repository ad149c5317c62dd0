// A fresh headless display and a fresh application object for each test.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/user.h"
#include "runtime/Forms.h"

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<plat::HeadlessBackend>();
        display = b.get();
        plat::setBackend(std::move(b));
        delete Application;
        Application = new TApplication(nullptr);
        Application->SetTitle("Title");
    }
    void TearDown() override {
        Application->DestroyComponents();
        plat::setBackend(nullptr);
    }

    // Each time the program waits for input, the next step runs; after the last one input ends.
    void Script(std::vector<std::function<void()>> steps) {
        auto queue = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
        auto next = std::make_shared<std::size_t>(0);
        display->setDriver([queue, next](std::optional<std::uint64_t>) {
            if (*next >= queue->size()) return false;
            (*queue)[(*next)++]();
            return true;
        });
    }

    static void PressKey(int vk, char ch = 0) {
        plat::input::key(vk, true, ch);
        plat::input::key(vk, false, 0);
    }

    plat::HeadlessBackend* display = nullptr;
};
