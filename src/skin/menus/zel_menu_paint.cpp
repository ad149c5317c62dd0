/*
 * Measures and paints menu items, level backgrounds and scroll buttons for bar and popup levels.
 * Each entry takes a TZelMenuLook: a non-empty theme choice sends the drawing to the theme's menu
 * operations; otherwise the plain path fills with the platform's menu colours and draws its own
 * text and frame-control marks. Both paths split an item's rectangle with PartsOf, so the glyph
 * column, caption and arrow fall in the same places either way. ZelMeasureMenuItem measures with
 * whatever font the canvas holds, so the font is selected before measuring.
 */
#include "skin/menus/zel_menu_paint.h"

#include <algorithm>

#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/Graphics.h"
#include "skin/controls/zel_control_text.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"

namespace {

// Widths of the parts of a popup item, and the room around an image larger than a menu line.
constexpr int kImageColumn = 22, kPopupExtra = 42, kBarExtra = 12, kCaptionGap = 4, kArrowColumn = 22,
              kArrowGap = 2, kSeparatorHeight = 15, kImagePadding = 6, kImageMargin = 4;

int FontIndex(int kind, std::uint8_t state) {
    using namespace zelfont;
    static constexpr int bar[] = {MenuItemTextNormal, MenuItemTextHot, MenuItemTextSelected, MenuItemTextDisabled};
    static constexpr int popup[] = {PopupMenuItemTextNormal, PopupMenuItemTextHot, PopupMenuItemTextSelected,
                                    PopupMenuItemTextDisabled};
    // The state indexes four fonts (normal, hot, selected, disabled) and is clamped at 3, so any
    // larger state takes the disabled font.
    const int i = std::min<int>(state, 3);
    return kind == zelmenu::Bar ? bar[i] : popup[i];
}

// The one static font is refreshed from the current non-client fonts on each call, so changed
// system settings take effect.
TFont& PlatformMenuFont() {
    static TFont font;
    const plat::NonClientFonts& fonts = plat::nonClientFonts();
    font.SetName(fonts.menu);
    font.SetHeight(fonts.height);
    font.SetColor(clMenuText);
    return font;
}

bool Highlighted(std::uint8_t state) { return state == zelmenu::Hot || state == zelmenu::Selected; }

// The column of an item's image or check mark: wider for a list of images wider than a menu line.
int ImageColumn(const TZelItem& item) {
    const TZelImageList* list = item.ImageList();
    // With a menu line of 19, a list 32 wide gives a column of 38; a list 16 wide gives the
    // standard 22.
    return list && list->Width() > plat::systemMetric(plat::sm::CyMenu) ? list->Width() + kImagePadding
                                                                         : kImageColumn;
}

// A menu line, or taller to hold the images of the item's list.
int ItemHeight(const TZelItem& item) {
    const int line = plat::systemMetric(plat::sm::CyMenu);
    const TZelImageList* list = item.ImageList();
    // With a menu line of 19, images 24 high give an item height of 28.
    return list && list->Height() > line ? list->Height() + kImageMargin : line;
}

// The parts of an item: the glyph column, the caption, the shortcut and the submenu arrow. A bar
// item has a glyph column only when it shows an image.
struct ItemParts {
    plat::Rect glyph, caption, shortCut, arrow;
};

ItemParts PartsOf(const TZelItem& item, int kind) {
    const plat::Rect r = item.ItemRect();
    ItemParts p;
    if (kind == zelmenu::Bar) {
        // Without an image the bar's glyph column has zero width and the caption fills the item.
        p.glyph = {r.left, r.top, r.left + (item.Image() ? ImageColumn(item) : 0), r.bottom};
        p.caption = {p.glyph.right, r.top, r.right, r.bottom};
        return p;
    }
    p.glyph = {r.left, r.top, r.left + ImageColumn(item), r.bottom};
    p.caption = {p.glyph.right + kCaptionGap, r.top, r.right - kArrowColumn, r.bottom};
    p.shortCut = {p.caption.left, r.top, r.right - kArrowColumn, r.bottom};
    // For a popup item from 0 to 200 with a 22 column: glyph 0 to 22, caption and shortcut 26 to
    // 178, arrow 176 to 198. The shortcut shares the caption's span and is drawn right-aligned.
    p.arrow = {r.right - kArrowGap - kArrowColumn, r.top, r.right - kArrowGap, r.bottom};
    return p;
}

WideString ShortCutText(const TZelItem& item) {
    return plat::cp1251ToUtf16(ShortCutToText(item.ShortCut()));
}

// What the glyph column shows: the item's image, else a check mark on a checked popup item.
struct ItemGlyph {
    TZelBitmap* image = nullptr;
    bool check = false;
    explicit operator bool() const { return image || check; }
};

ItemGlyph GlyphOf(const TZelItem& item, int kind) {
    ItemGlyph glyph;
    glyph.image = item.Image();
    // An image takes the column over a check mark, and only popup items show checks.
    glyph.check = !glyph.image && kind == zelmenu::Popup && item.Checked();
    return glyph;
}

void PaintThemed(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    TZelTheme& theme = *look.Choice.Theme;
    const AnsiString& object = look.Choice.Object;
    const plat::Rect r = item.ItemRect();
    // Separators take the separator part and nothing else is drawn on them.
    TZelPartInfo part{r, item.IsSeparator() ? zelmenu::Separator : zelmenu::Item, state};
    theme.DrawMenuItem(look.Kind, canvas, object, part);
    if (item.IsSeparator()) return;
    ZelSelectMenuFont(canvas, look, state);
    plat::Dc& dc = ZelCanvasDc(canvas);
    const ItemParts p = PartsOf(item, look.Kind);
    if (const ItemGlyph glyph = GlyphOf(item, look.Kind)) {
        const std::uint8_t kind = glyph.image ? zelmenu::ImageGlyph : zelmenu::CheckGlyph;
        theme.DrawMenuItemGlyph(look.Kind, canvas, object, {p.glyph, glyph.image, zeltext::Center, kind}, part);
    }
    if (look.Kind == zelmenu::Bar) {
        TZelTextInfo text{p.caption, item.Caption(), zeltext::Center, zeltext::SingleLine};
        theme.DrawMenuItemText(look.Kind, dc, object, text, part);
        return;
    }
    theme.DrawMenuItemText(look.Kind, dc, object, {p.caption, item.Caption(), zeltext::CenterLeft, zeltext::SingleLine},
                           part);
    if (item.ShortCut())
        theme.DrawMenuItemText(look.Kind, dc, object,
                               {p.shortCut, ShortCutText(item), zeltext::CenterRight, zeltext::SingleLine}, part);
    if (item.Count() > 0)
        theme.DrawMenuItemGlyph(look.Kind, canvas, object, {p.arrow, nullptr, zeltext::Center, zelmenu::ArrowGlyph},
                                part);
}

plat::Rect Centred(const plat::Rect& r, int width, int height) {
    // Integer division rounds down the offset: a 13-wide mark in a 22-wide column starts 4 from
    // the left.
    return plat::Rect::fromSize(r.left + (r.width() - width) / 2, r.top + (r.height() - height) / 2, width, height);
}

void PaintPlain(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const plat::Rect r = item.ItemRect();
    if (item.IsSeparator()) {
        // The etched line sits in the middle, inset 2 on each side: in a row 15 high, rows 6 and
        // 7.
        const int y = r.top + (r.height() - 2) / 2;
        dc.fillRect({r.left + 2, y, r.right - 2, y + 1}, clBtnShadow);
        dc.fillRect({r.left + 2, y + 1, r.right - 2, y + 2}, clBtnHighlight);
        return;
    }
    const bool lit = Highlighted(state);
    // Only hot and selected items get the highlight fill and highlight text colour.
    if (lit) dc.fillRect(r, clHighlight);
    ZelSelectMenuFont(canvas, look, state);
    const plat::ColorRef textColor = lit ? clHighlightText : clMenuText;
    dc.setTextColor(textColor);
    const bool enabled = state != zelmenu::Disabled;
    // Marks go grey only in the disabled state; otherwise they follow the text colour.
    const plat::ColorRef markColor = enabled ? textColor : clGrayText;
    const ItemParts p = PartsOf(item, look.Kind);
    const ItemGlyph glyph = GlyphOf(item, look.Kind);
    if (glyph.image) {
        const plat::Rect at = Centred(p.glyph, glyph.image->Width(), glyph.image->Height());
        glyph.image->Draw(dc, at.left, at.top);
    } else if (glyph.check) {
        // The check mark is 13x13 and the submenu arrow 9x9, each centred in its column.
        TZelTheme::DrawColoredFrameControl(dc, Centred(p.glyph, 13, 13), plat::FrameControl::Menu,
                                           plat::dfcs::MenuCheck, markColor);
    }
    constexpr unsigned line = plat::dt::SingleLine | plat::dt::VCenter;
    if (look.Kind == zelmenu::Bar) {
        ZelDrawPlainText(dc, item.Caption(), p.caption, line | plat::dt::Center, enabled);
        return;
    }
    ZelDrawPlainText(dc, item.Caption(), p.caption, line, enabled);
    if (item.ShortCut()) ZelDrawPlainText(dc, ShortCutText(item), p.shortCut, line | plat::dt::Right, enabled);
    if (item.Count() > 0)
        TZelTheme::DrawColoredFrameControl(dc, Centred(p.arrow, 9, 9), plat::FrameControl::Menu,
                                           plat::dfcs::MenuArrow, markColor);
}

}  // namespace

TZelMenuLook ZelMenuLook(int kind, const TZelCustomThemeLink* link, const AnsiString& object) {
    // The choice is empty when no theme on the link defines a menu of this kind for the object.
    return {kind, IsObjectDefined(link, object,
                                  [kind](TZelTheme& theme, const AnsiString& o) { return theme.IsMenuDefined(kind, o); })};
}

void ZelSelectMenuFont(TCanvas& canvas, const TZelMenuLook& look, std::uint8_t state) {
    if (look.Choice) {
        canvas.Font().Assign(look.Choice.Theme->Fonts().ObjectFont(FontIndex(look.Kind, state), look.Choice.Object));
    } else {
        canvas.Font().Assign(PlatformMenuFont());
    }
    ZelSelectFont(ZelCanvasDc(canvas), canvas.Font());
}

plat::Size ZelMeasureMenuItem(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look) {
    // A popup separator has a fixed size, 64 by 15, whatever its caption.
    if (look.Kind == zelmenu::Popup && item.IsSeparator()) return {kImageColumn + kPopupExtra, kSeparatorHeight};
    plat::Dc& dc = ZelCanvasDc(canvas);
    // The "&" counts as a character: captions are measured as plain text.
    const int caption = dc.textExtentW(item.Caption()).cx;
    const int height = ItemHeight(item);
    // Bar width: caption plus 12, plus the glyph column when there is an image; a caption 40 wide
    // with no image gives 52.
    if (look.Kind == zelmenu::Bar) return {caption + kBarExtra + (item.Image() ? ImageColumn(item) : 0), height};
    // A popup caption 60 wide gives 60 + 22 + 42 = 124, before the shortcut text's width is added.
    int width = caption + ImageColumn(item) + kPopupExtra;
    if (item.ShortCut()) width += dc.textExtentW(ShortCutText(item)).cx;
    return {width, height};
}

void ZelPaintMenuBackground(TCanvas& canvas, const TZelMenuLook& look, const plat::Rect& rect) {
    if (look.Choice) {
        look.Choice.Theme->DrawMenuBackground(look.Kind, canvas, look.Choice.Object, rect);
        return;
    }
    plat::Dc& dc = ZelCanvasDc(canvas);
    dc.fillRect(rect, clMenu);
    // Only plain popups get an edge around the fill; the plain bar is only filled.
    if (look.Kind == zelmenu::Popup) dc.drawEdge(rect, true);
}

void ZelPaintMenuScrollButton(TCanvas& canvas, const TZelMenuLook& look, const plat::Rect& rect, std::uint8_t part,
                              std::uint8_t state) {
    // An empty rectangle means no such button is shown, so nothing is drawn.
    if (rect.empty()) return;
    if (look.Choice) {
        look.Choice.Theme->DrawMenuItem(look.Kind, canvas, look.Choice.Object, {rect, part, state});
        return;
    }
    // A solid arrow of four rows, from its one-pixel tip to seven pixels.
    constexpr int kArrowRows = 4;
    const plat::ColorRef color = state == zelmenu::Disabled ? clGrayText
                                 : Highlighted(state)      ? clHighlight
                                                           : clMenuText;
    // The box is 7 wide and 4 high with its centre column 3 from the left; row r spans centre - r
    // to centre + r, giving widths 1, 3, 5, 7.
    const plat::Rect box = Centred(rect, 2 * kArrowRows - 1, kArrowRows);
    const int centre = box.left + kArrowRows - 1;
    for (int row = 0; row < kArrowRows; ++row) {
        // An up button puts the one-pixel tip in the top row; a down button puts it in the bottom
        // row.
        const int y = part == zelmenu::ScrollUp ? box.top + row : box.bottom - 1 - row;
        ZelCanvasDc(canvas).fillRect({centre - row, y, centre + row + 1, y + 1}, color);
    }
}

void ZelPaintMenuItem(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    // Items with an empty rectangle are not painted.
    if (item.ItemRect().empty()) return;
    if (look.Choice) {
        PaintThemed(canvas, item, look, state);
    } else {
        PaintPlain(canvas, item, look, state);
    }
}
