#include "skin/form/zel_system_menu.h"

#include "platform/window/messages.h"

std::vector<TZelSystemMenuEntry> ZelSystemMenuEntries(TZelWindowState state, TZelBorderIcons icons) {
    using S = TZelWindowState;
    using A = TZelSystemMenuAction;
    std::vector<TZelSystemMenuEntry> entries;
    const bool minimized = state == S::wsMinimized, inTray = state == S::wsTray;
    if (state != S::wsNormal) entries.push_back({"&Restore", 0, 3, A::Restore});
    if (icons.Contains(TZelBorderIcon::biMinimize) && !minimized && !inTray)
        entries.push_back({"Mi&nimize", 0, 1, A::Minimize});
    if (icons.Contains(TZelBorderIcon::biMaximize) && (state == S::wsNormal || state == S::wsRollup))
        entries.push_back({"Ma&ximize", 0, 2, A::Maximize});
    if (icons.Contains(TZelBorderIcon::biRollUp) && (state == S::wsNormal || state == S::wsMaximized))
        entries.push_back({"Ro&llup", 0, 4, A::RollUp});
    if (icons.Contains(TZelBorderIcon::biTray) && !minimized && !inTray)
        entries.push_back({"Minimize to &Tray", 0, 5, A::Tray});
    if (icons.Contains(TZelBorderIcon::biClose)) {
        if (!entries.empty()) entries.push_back({"-", 0, -1, A::None});
        entries.push_back({"&Close", TShortCut(zelshortcut::Alt | plat::vk::F4), 0, A::Close});
    }
    return entries;
}
