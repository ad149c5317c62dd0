// A display in memory: a virtual screen on which top-level windows are composed in z-order, a
// virtual clock, and input injected by a driver (tests, the script mode).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "../backend.h"

namespace plat {

class HeadlessBackend final : public Backend {
public:
    // Called whenever the program waits for input. It injects input
    // through plat::input::* and/or advances the clock, and returns false when it has nothing more
    // to give. The argument is the time of the next due timer, if any.
    using Driver = std::function<bool(std::optional<std::uint64_t> deadlineMs)>;

    static constexpr Pixel kDesktop = argb(0, 58, 110, 165);

    explicit HeadlessBackend(Size screen = {1024, 768});

    // Driver API.
    void setDriver(Driver driver);
    void advanceClockTo(std::uint64_t ms);  // never goes back
    const Surface& screen() const { return screen_; }
    // The text last put on the clipboard (UTF-8), none before the first.
    const std::optional<std::string>& clipboardText() const { return clipboard_; }
    bool saveScreenshot(const std::string& path) const;  // PNG
    // Saves the screen as it stands at every periodMs of virtual time from now, into
    // "<prefix>-<ms since now, 5 digits>.png", also while the program is inside an effect that
    // blocks; a period of 0 stops. filmFailed() tells that a frame could not be written.
    void filmScreen(std::uint32_t periodMs, std::string prefix);
    bool filmFailed() const { return filmFailed_; }

    struct ComposedWindow {
        HWnd hwnd = nullptr;
        Rect rect;  // on the screen
        bool shown = false;
        bool popup = false;
    };
    std::vector<ComposedWindow> windows() const;  // top of the z-order first
    // The size of the icon a window last gave the display (0 by 0 for none).
    Size windowIconSize(HWnd hwnd) const;

    // Backend.
    const char* name() const override { return "headless"; }
    Size screenSize() override { return {screen_.width(), screen_.height()}; }
    Rect workArea() override { return screen_.bounds(); }
    DcTarget& screenTarget() override { return screenTarget_; }
    std::uint64_t nowMs() override { return now_; }
    void sleepMs(std::uint32_t ms) override { advanceClockTo(now_ + ms); }
    std::int64_t counter() override { return std::int64_t(now_) * 1000; }
    std::int64_t counterFrequency() override { return 1'000'000; }
    void windowCreated(HWnd hwnd, const Rect& screenRect, bool popup) override;
    void windowDestroyed(HWnd hwnd) override;
    void windowShown(HWnd hwnd, bool shown) override;
    void windowMoved(HWnd hwnd, const Rect& screenRect) override;
    void windowRestacked() override;
    void windowShapeChanged(HWnd hwnd, const std::optional<Region>& windowCoords) override;
    void windowTitleChanged(HWnd, const std::string&) override {}
    void windowActivated(HWnd) override {}
    void windowIconChanged(HWnd hwnd, const Surface& icon) override;
    void offerClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
    void present(HWnd hwnd, const Surface& backBuffer, const Rect& windowRect) override;
    bool waitInput(std::optional<std::uint64_t> deadlineMs) override;
    void pollInput() override {}
    void idle(std::optional<std::uint64_t> deadlineMs) override;
    void waitTimer(std::uint64_t deadlineMs) override { advanceClockTo(deadlineMs); }

private:
    class ScreenTarget final : public DcTarget {
    public:
        explicit ScreenTarget(Surface& s) : surface_(s) {}
        Surface& surface() override { return surface_; }

    private:
        Surface& surface_;
    };

    struct Mirror {
        Rect rect;
        bool shown = false;
        bool popup = false;
        std::optional<Region> shape;
        Size icon;
        const Surface* pixels = nullptr;  // the window's back buffer, once presented
    };

    std::vector<HWnd> stackingBottomUp() const;
    // Draws the shown windows from `from` (bottom-up order) upwards into `area` of the screen;
    // with `desktop` the area is first cleared to the desktop colour.
    void compose(const Rect& area, HWnd from, bool desktop);
    void drawWindow(const Mirror& m, const Rect& area);

    Surface screen_;
    ScreenTarget screenTarget_;
    std::uint64_t now_ = 0;
    struct Film {
        std::uint32_t period = 0;
        std::string prefix;
        std::uint64_t start = 0, next = 0;
    } film_;
    bool filmFailed_ = false;
    Driver driver_;
    bool finished_ = false;
    std::map<HWnd, Mirror> mirrors_;
    std::optional<std::string> clipboard_;
};

}  // namespace plat
