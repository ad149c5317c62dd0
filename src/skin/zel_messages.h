// The skin's private window messages and timer ids, in one table: each with its value, its receiver
// and what its parameters carry. The values are kept as they are: windows and peers that post them
// by number rely on them.
#pragma once
#include <cstdint>

#include "platform/window/messages.h"

namespace zelmsg {

// To every control registered with the theme manager; wParam: the change code (zelchange).
constexpr plat::Msg ThemeChange = 0x800;

// To a menu level's control: open the current item's submenu; wParam 1: opened from the keyboard,
// which makes the popup's first item current.
constexpr plat::Msg OpenSubmenu = 1135;
// To a menu level's control: act on the current item as Enter does (a press or release on it).
constexpr plat::Msg MenuEnter = 1136;
// Sent to the window that owns a menu: wParam 1 holds its frame's painting while a popup appears,
// so that the frame does not flicker; 0 lets it paint again and paints it once.
constexpr plat::Msg PauseFramePaint = 1137;
// To the hidden click window: run the click of the item whose id is in lParam, after every menu
// has closed.
constexpr plat::Msg RunClick = 2234;

// To a skinned form, from its tray icon; lParam: the mouse message over the icon.
constexpr plat::Msg TrayCallback = 1388;
// Sent to a skinned form before it goes to the tray; an answer of 1 keeps it where it is.
constexpr plat::Msg TrayQuery = 17684;
// Posted to a skinned form: apply the window state in wParam once loading has finished.
constexpr plat::Msg ApplyWindowState = 1391;

// To the hook list's window; lParam: the hook chain to install again after its window was made
// anew, or to free once the current message has returned.
constexpr plat::Msg HookReinstall = 45278;
constexpr plat::Msg HookFree = 45279;

// A skinned form's timer that checks where the pointer is, for the hot caption buttons.
constexpr std::uintptr_t FrameHoverTimer = 0x5A46;

}  // namespace zelmsg
