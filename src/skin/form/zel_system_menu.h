// The entries of a skinned frame's system menu, built each time it opens from the window state and
// the caption buttons the frame has, and the glyphs its entries show.
#pragma once
#include <vector>

#include "runtime/SysUtils.h"
#include "skin/bitmap/zel_image_list.h"
#include "skin/form/zel_form_parts.h"
#include "skin/menus/zel_item.h"

enum class TZelSystemMenuAction { None, Restore, Minimize, Maximize, RollUp, Tray, Close };

// The indexes of the glyphs in the system menu's image list.
namespace zelsysglyph {
constexpr int Close = 0, Minimize = 1, Maximize = 2, Restore = 3, RollUp = 4, Tray = 5;
}  // namespace zelsysglyph

struct TZelSystemMenuEntry {
    AnsiString Caption;   // "-" for a separator
    TShortCut ShortCut = 0;
    int ImageIndex = -1;  // a zelsysglyph index
    TZelSystemMenuAction Action = TZelSystemMenuAction::None;
};

std::vector<TZelSystemMenuEntry> ZelSystemMenuEntries(TZelWindowState state, TZelBorderIcons icons);

// The six 16 by 16 glyphs of the system menu, in zelsysglyph order, in a list that owner frees.
TZelImageList* ZelMakeSystemMenuGlyphs(TComponent* owner);
