// How menu items look and measure: through the theme's menu operations when the theme defines the
// menu kind, else in the platform's menu colours.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "skin/themes/zel_theme.h"

class TCanvas;
class TZelItem;

// The look of one menu level: its kind (bar or popup) and the theme that draws it, if any.
struct TZelMenuLook {
    int Kind = 0;
    TZelThemeChoice Choice;  // empty: the plain look
};
TZelMenuLook ZelMenuLook(int kind, const TZelCustomThemeLink* link, const AnsiString& object);

// The canvas takes the font of items in that state: the theme's bar or popup font, else the
// platform's menu font in the menu text colour.
void ZelSelectMenuFont(TCanvas& canvas, const TZelMenuLook& look, std::uint8_t state);
// The size of an item, measured with the canvas's font.
plat::Size ZelMeasureMenuItem(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look);
// The background of a level (the whole bar, or a popup window).
void ZelPaintMenuBackground(TCanvas& canvas, const TZelMenuLook& look, const plat::Rect& rect);
// The height of each scroll button of a level that shows only some of its items.
constexpr int kZelMenuScrollButton = 10;
// A scroll button (part ScrollUp or ScrollDown) of such a level, in the given item state.
void ZelPaintMenuScrollButton(TCanvas& canvas, const TZelMenuLook& look, const plat::Rect& rect, std::uint8_t part,
                              std::uint8_t state);
// One item at its rectangle in the given state.
void ZelPaintMenuItem(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state);
