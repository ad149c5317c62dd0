// The entries of a skinned frame's system menu, built each time it opens from the window state and
// the caption buttons the frame has.
#pragma once
#include <vector>

#include "runtime/SysUtils.h"
#include "skin/form/zel_form_parts.h"
#include "skin/menus/zel_item.h"

enum class TZelSystemMenuAction { None, Restore, Minimize, Maximize, RollUp, Tray, Close };

struct TZelSystemMenuEntry {
    AnsiString Caption;   // "-" for a separator
    TShortCut ShortCut = 0;
    int ImageIndex = -1;  // in the glyph list: close, minimize, maximize, restore, roll-up, tray
    TZelSystemMenuAction Action = TZelSystemMenuAction::None;
};

std::vector<TZelSystemMenuEntry> ZelSystemMenuEntries(TZelWindowState state, TZelBorderIcons icons);
