// The screen (one monitor), the application's title and the remembered notification-area icons.
#include <algorithm>
#include "platform/window/internal.h"

namespace plat {

Size screenSize() { return backend().screenSize(); }

Rect workArea() { return backend().workArea(); }

Rect monitorRect(Point) {
    const Size s = backend().screenSize();
    return {0, 0, s.cx, s.cy};
}

Rect monitorWorkArea(Point) { return backend().workArea(); }

namespace {
std::string& titleStore() {
    static std::string title;
    return title;
}
}  // namespace

// Kept apart from the window layer's state: the title outlives a change of display.
void setApplicationTitle(std::string_view title) { titleStore() = title; }

const std::string& applicationTitle() { return titleStore(); }

namespace {

std::vector<TrayIcon>::iterator findTrayIcon(HWnd hwnd, std::uintptr_t id) {
    auto& icons = userState().trayIcons;
    return std::find_if(icons.begin(), icons.end(), [&](const TrayIcon& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

bool trayIconAdd(const TrayIcon& icon) {
    if (findTrayIcon(icon.hwnd, icon.id) != userState().trayIcons.end()) return false;
    userState().trayIcons.push_back(icon);
    return true;
}

bool trayIconModify(const TrayIcon& icon) {
    auto it = findTrayIcon(icon.hwnd, icon.id);
    if (it == userState().trayIcons.end()) return false;
    *it = icon;
    return true;
}

bool trayIconDelete(HWnd hwnd, std::uintptr_t id) {
    auto it = findTrayIcon(hwnd, id);
    if (it == userState().trayIcons.end()) return false;
    userState().trayIcons.erase(it);
    return true;
}

}  // namespace plat
