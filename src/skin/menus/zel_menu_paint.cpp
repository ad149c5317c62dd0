#include "skin/menus/zel_menu_paint.h"

#include <algorithm>

#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "runtime/Graphics.h"
#include "skin/controls/zel_control_text.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"

namespace {

// Widths of the parts of a popup item.
constexpr int kImageColumn = 22, kPopupExtra = 42, kBarExtra = 12, kCaptionGap = 4, kArrowColumn = 22,
              kArrowGap = 2, kSeparatorHeight = 15;

int FontIndex(int kind, std::uint8_t state) {
    using namespace zelfont;
    static constexpr int bar[] = {MenuItemTextNormal, MenuItemTextHot, MenuItemTextSelected, MenuItemTextDisabled};
    static constexpr int popup[] = {PopupMenuItemTextNormal, PopupMenuItemTextHot, PopupMenuItemTextSelected,
                                    PopupMenuItemTextDisabled};
    const int i = std::min<int>(state, 3);
    return kind == zelmenu::Bar ? bar[i] : popup[i];
}

TFont& PlatformMenuFont() {
    static TFont font;
    const plat::NonClientFonts& fonts = plat::nonClientFonts();
    font.SetName(fonts.menu);
    font.SetHeight(fonts.height);
    font.SetColor(clMenuText);
    return font;
}

bool Highlighted(std::uint8_t state) { return state == zelmenu::Hot || state == zelmenu::Selected; }

// The parts of a popup item: the glyph column, the caption, the shortcut and the submenu arrow.
struct PopupParts {
    plat::Rect glyph, caption, shortCut, arrow;
};

PopupParts PartsOf(const plat::Rect& r) {
    PopupParts p;
    p.glyph = {r.left, r.top, r.left + kImageColumn, r.bottom};
    p.caption = {p.glyph.right + kCaptionGap, r.top, r.right - kArrowColumn, r.bottom};
    p.shortCut = {p.caption.left, r.top, r.right - kArrowColumn, r.bottom};
    p.arrow = {r.right - kArrowGap - kArrowColumn, r.top, r.right - kArrowGap, r.bottom};
    return p;
}

WideString ShortCutText(const TZelItem& item) {
    return plat::cp1251ToUtf16(ShortCutToText(item.ShortCut()));
}

void PaintThemed(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    TZelTheme& theme = *look.Choice.Theme;
    const AnsiString& object = look.Choice.Object;
    const plat::Rect r = item.ItemRect();
    TZelPartInfo part{r, item.IsSeparator() ? zelmenu::Separator : zelmenu::Item, state};
    theme.DrawMenuItem(look.Kind, canvas, object, part);
    if (item.IsSeparator()) return;
    ZelSelectMenuFont(canvas, look, state);
    plat::Dc& dc = ZelCanvasDc(canvas);
    if (look.Kind == zelmenu::Bar) {
        TZelTextInfo text{r, item.Caption(), zeltext::Center, zeltext::SingleLine};
        theme.DrawMenuItemText(look.Kind, dc, object, text, part);
        return;
    }
    const PopupParts p = PartsOf(r);
    if (item.Checked()) theme.DrawMenuItemGlyph(look.Kind, canvas, object, {p.glyph, nullptr, zeltext::Center, 0}, part);
    theme.DrawMenuItemText(look.Kind, dc, object, {p.caption, item.Caption(), zeltext::CenterLeft, zeltext::SingleLine},
                           part);
    if (item.ShortCut())
        theme.DrawMenuItemText(look.Kind, dc, object,
                               {p.shortCut, ShortCutText(item), zeltext::CenterRight, zeltext::SingleLine}, part);
    if (item.Count() > 0) theme.DrawMenuItemGlyph(look.Kind, canvas, object, {p.arrow, nullptr, zeltext::Center, 2}, part);
}

void PaintPlain(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const plat::Rect r = item.ItemRect();
    if (item.IsSeparator()) {
        const int y = r.top + (r.height() - 2) / 2;
        dc.fillRect({r.left + 2, y, r.right - 2, y + 1}, clBtnShadow);
        dc.fillRect({r.left + 2, y + 1, r.right - 2, y + 2}, clBtnHighlight);
        return;
    }
    const bool lit = Highlighted(state);
    if (lit) dc.fillRect(r, clHighlight);
    ZelSelectMenuFont(canvas, look, state);
    const plat::ColorRef textColor = lit ? clHighlightText : clMenuText;
    dc.setTextColor(textColor);
    const bool enabled = state != zelmenu::Disabled;
    constexpr unsigned line = plat::dt::SingleLine | plat::dt::VCenter;
    if (look.Kind == zelmenu::Bar) {
        ZelDrawPlainText(dc, item.Caption(), r, line | plat::dt::Center, enabled);
        return;
    }
    const PopupParts p = PartsOf(r);
    const plat::ColorRef markColor = enabled ? textColor : clGrayText;
    if (item.Checked()) {
        const plat::Rect mark = plat::Rect::fromSize(p.glyph.left + (p.glyph.width() - 13) / 2,
                                                     p.glyph.top + (p.glyph.height() - 13) / 2, 13, 13);
        TZelTheme::DrawColoredFrameControl(dc, mark, plat::FrameControl::Menu, plat::dfcs::MenuCheck, markColor);
    }
    ZelDrawPlainText(dc, item.Caption(), p.caption, line, enabled);
    if (item.ShortCut()) ZelDrawPlainText(dc, ShortCutText(item), p.shortCut, line | plat::dt::Right, enabled);
    if (item.Count() > 0) {
        const plat::Rect arrow = plat::Rect::fromSize(p.arrow.left + (p.arrow.width() - 9) / 2,
                                                      p.arrow.top + (p.arrow.height() - 9) / 2, 9, 9);
        TZelTheme::DrawColoredFrameControl(dc, arrow, plat::FrameControl::Menu, plat::dfcs::MenuArrow, markColor);
    }
}

}  // namespace

TZelMenuLook ZelMenuLook(int kind, const TZelCustomThemeLink* link, const AnsiString& object) {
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
    const int itemHeight = plat::systemMetric(plat::sm::CyMenu);
    if (look.Kind == zelmenu::Popup && item.IsSeparator()) return {kImageColumn + kPopupExtra, kSeparatorHeight};
    plat::Dc& dc = ZelCanvasDc(canvas);
    // The "&" counts as a character: captions are measured as plain text.
    const int caption = dc.textExtentW(item.Caption()).cx;
    if (look.Kind == zelmenu::Bar) return {caption + kBarExtra, itemHeight};
    int width = caption + kImageColumn + kPopupExtra;
    if (item.ShortCut()) width += dc.textExtentW(ShortCutText(item)).cx;
    return {width, itemHeight};
}

void ZelPaintMenuBackground(TCanvas& canvas, const TZelMenuLook& look, const plat::Rect& rect) {
    if (look.Choice) {
        look.Choice.Theme->DrawMenuBackground(look.Kind, canvas, look.Choice.Object, rect);
        return;
    }
    plat::Dc& dc = ZelCanvasDc(canvas);
    dc.fillRect(rect, clMenu);
    if (look.Kind == zelmenu::Popup) dc.drawEdge(rect, true);
}

void ZelPaintMenuItem(TCanvas& canvas, const TZelItem& item, const TZelMenuLook& look, std::uint8_t state) {
    if (item.ItemRect().empty()) return;
    if (look.Choice) {
        PaintThemed(canvas, item, look, state);
    } else {
        PaintPlain(canvas, item, look, state);
    }
}
