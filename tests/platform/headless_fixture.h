// A fresh headless display (and so a fresh window layer) for each test.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/window/user.h"

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { freshDisplay(); }

    // Starts over with a new display and an empty window layer (for cases run in a loop).
    void freshDisplay() {
        auto b = std::make_unique<plat::HeadlessBackend>();
        display = b.get();
        plat::setBackend(std::move(b));
    }
    void TearDown() override { plat::setBackend(nullptr); }

    // Takes and dispatches everything that is ready, without waiting.
    void pump() {
        plat::Message m;
        while (plat::peekMessage(m, plat::PeekFlags::Remove)) {
            plat::translateMessage(m);
            plat::dispatchMessage(m);
        }
    }

    // Each time the program waits for input, the next step runs; after the last one the input ends.
    void script(std::vector<std::function<void()>> steps) {
        auto queue = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
        auto next = std::make_shared<std::size_t>(0);
        display->setDriver([queue, next](std::optional<std::uint64_t>) {
            if (*next >= queue->size()) return false;
            (*queue)[(*next)++]();
            return true;
        });
    }

    // Runs the message loop until the input ends.
    void runUntilInputEnds() {
        plat::Message m;
        while (plat::getMessage(m)) {
            plat::translateMessage(m);
            plat::dispatchMessage(m);
        }
    }

    plat::Pixel screenAt(int x, int y) const { return display->screen().row(y)[x] & 0xFFFFFF; }

    plat::HeadlessBackend* display = nullptr;
};

// A window procedure that records every message and answers through `handler` when it gives an
// answer, else through the default procedure.
class RecordingProc : public plat::WindowProc {
public:
    struct Entry {
        plat::HWnd hwnd;
        plat::Msg msg;
        plat::WParam wParam;
        plat::LParam lParam;
    };
    using Handler = std::function<std::optional<plat::LResult>(plat::HWnd, plat::Msg, plat::WParam, plat::LParam)>;

    explicit RecordingProc(Handler h = nullptr) : handler(std::move(h)) {}
    plat::LResult handle(plat::HWnd h, plat::Msg m, plat::WParam w, plat::LParam l) override {
        log.push_back({h, m, w, l});
        if (handler)
            if (std::optional<plat::LResult> r = handler(h, m, w, l)) return *r;
        return plat::defWindowProc(h, m, w, l);
    }
    // The recorded messages among `wanted`, in order.
    std::vector<plat::Msg> seen(std::initializer_list<plat::Msg> wanted) const {
        std::vector<plat::Msg> out;
        for (const Entry& e : log)
            if (std::find(wanted.begin(), wanted.end(), e.msg) != wanted.end()) out.push_back(e.msg);
        return out;
    }

    Handler handler;
    std::vector<Entry> log;
};

inline plat::HWnd makeWindow(plat::WindowProc* proc, plat::Rect r, std::uint32_t style = plat::ws::Popup,
                             plat::HWnd parent = nullptr, std::uint32_t exStyle = 0) {
    plat::CreateParams cp;
    cp.proc = proc;
    cp.style = style | (parent ? plat::ws::Child : 0u);
    cp.exStyle = exStyle;
    cp.parent = parent;
    cp.x = r.left;
    cp.y = r.top;
    cp.width = r.width();
    cp.height = r.height();
    return plat::createWindow(cp);
}
