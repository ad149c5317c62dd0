// The default window procedure.
#include <cstring>
#include "platform/os/codepage.h"
#include "platform/os/system_colors.h"
#include "platform/window/internal.h"

namespace plat {

namespace {

LResult systemCommand(Window* w, WParam command, LParam lParam) {
    // The low four bits are cleared before matching, so a command that carries extra bits there
    // still picks its case; unmatched commands, including the mouse menu request, do nothing and
    // return 0.
    switch (command & 0xFFF0) {
    case syscmd::Close: sendMessage(w, msg::Close); break;
    case syscmd::Minimize: showWindow(w, ShowCmd::Minimize); break;
    case syscmd::Maximize: showWindow(w, ShowCmd::ShowMaximized); break;
    case syscmd::Restore: showWindow(w, ShowCmd::Restore); break;
    default: (void)lParam; break;  // no native system menu or keyboard sizing on this platform
    }
    return 0;
}

void repaintFrame(Window* w) { sendMessage(w, msg::NcPaint, 1); }

}  // namespace

LResult defWindowProc(HWnd hwnd, Msg m, WParam wParam, LParam lParam) {
    Window* w = liveWindow(hwnd);
    // A handle that names no live window gets 0 for every message.
    if (!w) return 0;
    switch (m) {
    case msg::NcCreate: return 1;
    case msg::NcCalcSize: {
        auto* p = reinterpret_cast<NcCalcSizeParams*>(lParam);
        // Only the first rectangle is replaced: on entry it holds the window rectangle, on return
        // the client rectangle the default frame leaves.
        if (p) p->rect[0] = defaultClientRect(p->rect[0], w->style, w->exStyle);
        return 0;
    }
    case msg::NcHitTest: return defaultHitTest(w, pointFromLParam(lParam));
    case msg::NcPaint: paintDefaultFrame(w); return 0;
    case msg::NcActivate:
        w->frameActive = wParam != 0;
        repaintFrame(w);
        return 1;
    case msg::NcLButtonDown:
        defaultFrameButtonDown(w, LResult(wParam), pointFromLParam(lParam));
        return 0;
    case msg::NcLButtonDblClk:
        // A double click on the caption toggles maximize and restore, but only for windows with a
        // maximize box; otherwise it acts like a press and can start a caption drag.
        if (LResult(wParam) == hit::Caption && (w->style & ws::MaximizeBox))
            return systemCommand(w, (w->style & ws::Maximize) ? syscmd::Restore : syscmd::Maximize, lParam);
        defaultFrameButtonDown(w, LResult(wParam), pointFromLParam(lParam));
        return 0;
    case msg::NcRButtonUp:
        // A right click on the caption asks for the mouse menu, which the default system command
        // handling ignores.
        if (LResult(wParam) == hit::Caption) sendMessage(w, msg::SysCommand, syscmd::MouseMenu, lParam);
        return 0;
    case msg::SysCommand: return systemCommand(w, wParam, lParam);
    case msg::Close: destroyWindow(w); return 0;
    case msg::EraseBackground: {
        auto* dc = reinterpret_cast<Dc*>(wParam);
        if (!dc) return 0;
        // The fill uses client coordinates, so it covers the client area from its own top-left
        // corner.
        dc->fillRect(Rect{0, 0, w->client.width(), w->client.height()}, sysColor(color::BtnFace));
        return 1;
    }
    case msg::SetText: {
        // A null text pointer clears the text.
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // Only top-level windows pass their title to the back end, converted to UTF-8.
        if (!w->parent) backend().windowTitleChanged(w, cp1251ToUtf8(w->text));
        if ((w->style & ws::Caption) == ws::Caption) repaintFrame(w);
        return 1;
    }
    case msg::GetText: {
        auto* out = reinterpret_cast<char*>(lParam);
        if (!out || wParam == 0) return 0;
        // wParam is the buffer size including the terminator: with wParam 5 and the text "Hello
        // world", 4 characters are copied, a terminator follows and 4 is returned.
        const std::size_t n = std::min<std::size_t>(wParam - 1, w->text.size());
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return LResult(n);
    }
    case msg::Activate:
        // Only the low word says how the window was activated; focus that is already inside this
        // top-level window stays where it is.
        if ((wParam & 0xFFFF) != WParam(ActivateKind::Inactive)) {
            Window* f = userState().focus;
            if (!f || topLevel(f) != w) setFocus(w);
        }
        return 0;
    case msg::MouseActivate: return ma::Activate;
    case msg::Paint: {
        // The scope exists only to validate the update region, so an unhandled Paint is not sent
        // again.
        PaintScope validate(w);
        return 0;
    }
    // Keyboard commands act on the top-level window, whichever of its windows has the focus.
    case msg::SysKeyDown:
        // Bit 29 is set when Alt is down, so this is Alt+F4.
        if (wParam == WParam(vk::F4) && (lParam & (1 << 29)))
            sendMessage(topLevel(w), msg::SysCommand, syscmd::Close, 0);
        return 0;
    case msg::SysKeyUp:
        // A release of Alt that had no other key with it, or a release of F10, opens the keyboard
        // menu.
        if ((wParam == WParam(vk::Menu) && userState().altTapped) || wParam == WParam(vk::F10))
            sendMessage(topLevel(w), msg::SysCommand, syscmd::KeyMenu, 0);
        return 0;
    // The character goes along in lParam so that the menu can find the matching item.
    case msg::SysChar: sendMessage(topLevel(w), msg::SysCommand, syscmd::KeyMenu, LParam(wParam)); return 0;
    default: return 0;
    }
}

}  // namespace plat
