/*
 * Defers an item's click by posting a private message with the item's id to a hidden window, whose
 * procedure looks the item up by id and clicks it. The procedure and the window live in function
 * statics and are made on first use; the window is made again when the stored one fails its
 * checks.
 */
#include "skin/menus/zel_menu_click.h"

#include "platform/window/user.h"
#include "runtime/Controls.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"
#include "skin/zel_messages.h"

namespace {

constexpr const char* kClickWindowName = "ClickHandle_567823434";

void RunClick(std::uint32_t id) {
    // A null lookup means the item was freed after the post, so nothing runs.
    TZelItem* item = TZelItem::FromId(id);
    if (!item) return;
    try {
        item->Click();
    } catch (...) {
        HandleMessageException();
    }
}

plat::FunctionWindowProc& ClickProc() {
    static plat::FunctionWindowProc proc([](plat::HWnd hwnd, plat::Msg msg, plat::WParam w, plat::LParam l) {
        if (msg != zelmsg::RunClick) return plat::defWindowProc(hwnd, msg, w, l);
        RunClick(std::uint32_t(l));
        return plat::LResult(0);
    });
    return proc;
}

// The hidden window, made again when the platform was reset since (the tests do that).
plat::HWnd ClickWindow() {
    static plat::HWnd window = nullptr;
    // The stored window is reused only while it still exists, has this procedure and has this
    // name.
    if (window && plat::isWindow(window) && plat::windowProc(window) == &ClickProc() &&
        plat::windowText(window) == kClickWindowName)
        return window;
    plat::CreateParams params;
    params.text = kClickWindowName;
    params.style = plat::ws::Popup;
    params.x = params.y = 10000;
    params.proc = &ClickProc();
    window = plat::createWindow(params);
    return window;
}

}  // namespace

void ZelPostItemClick(TZelItem& item) {
    plat::HWnd window = ClickWindow();
    // When the window cannot be made or the post fails, the click runs at once, before this
    // returns.
    if (!window || !plat::postMessage(window, zelmsg::RunClick, 0, plat::LParam(item.Id()))) RunClick(item.Id());
}
