/*
 * Builds the system menu's entries from window state and border icons, and draws its 16-pixel
 * glyphs into an image list. Entries come in a fixed order: Restore, Minimize, Maximize, Rollup
 * and Minimize to Tray, then a separator and Close. The Glyph helper paints opaque ink on a
 * cleared bitmap through chained calls, so each glyph is built in one expression.
 */
#include "skin/form/zel_system_menu.h"

#include <initializer_list>

#include "platform/window/messages.h"

std::vector<TZelSystemMenuEntry> ZelSystemMenuEntries(TZelWindowState state, TZelBorderIcons icons) {
    using S = TZelWindowState;
    using A = TZelSystemMenuAction;
    std::vector<TZelSystemMenuEntry> entries;
    const bool minimized = state == S::wsMinimized, inTray = state == S::wsTray;
    // Every state but normal offers Restore.
    if (state != S::wsNormal) entries.push_back({"&Restore", 0, zelsysglyph::Restore, A::Restore});
    if (icons.Contains(TZelBorderIcon::biMinimize) && !minimized && !inTray)
        entries.push_back({"Mi&nimize", 0, zelsysglyph::Minimize, A::Minimize});
    if (icons.Contains(TZelBorderIcon::biMaximize) && (state == S::wsNormal || state == S::wsRollup))
        entries.push_back({"Ma&ximize", 0, zelsysglyph::Maximize, A::Maximize});
    if (icons.Contains(TZelBorderIcon::biRollUp) && (state == S::wsNormal || state == S::wsMaximized))
        entries.push_back({"Ro&llup", 0, zelsysglyph::RollUp, A::RollUp});
    if (icons.Contains(TZelBorderIcon::biTray) && !minimized && !inTray)
        entries.push_back({"Minimize to &Tray", 0, zelsysglyph::Tray, A::Tray});
    if (icons.Contains(TZelBorderIcon::biClose)) {
        // The separator appears only when something lies above Close. A normal window with every
        // icon lists Minimize, Maximize, Rollup, Minimize to Tray, the separator, then Close.
        if (!entries.empty()) entries.push_back({"-", 0, -1, A::None});
        entries.push_back({"&Close", TShortCut(zelshortcut::Alt | plat::vk::F4), zelsysglyph::Close, A::Close});
    }
    return entries;
}

namespace {

constexpr int kGlyphSize = 16;
constexpr zel::Pixel kInk = 0xFF000000;

// A glyph drawn with opaque ink on a transparent square.
class Glyph {
public:
    Glyph() {
        bitmap_.SetSize(kGlyphSize, kGlyphSize);
        // The bitmap is cleared to 0, the transparent background that the ink is drawn on.
        bitmap_.Fill(0);
    }
    Glyph& Fill(const plat::Rect& r) {
        bitmap_.FillRect(r, kInk);
        return *this;
    }
    Glyph& Clear(const plat::Rect& r) {
        bitmap_.FillRect(r, 0);
        return *this;
    }
    // A window outline with a two-pixel title bar.
    Glyph& Window(const plat::Rect& r) {
        // Each stroke is a filled rectangle: two rows at the top, then one-pixel sides and a
        // one-pixel bottom.
        return Fill({r.left, r.top, r.right, r.top + 2})
            .Fill({r.left, r.top, r.left + 1, r.bottom})
            .Fill({r.right - 1, r.top, r.right, r.bottom})
            .Fill({r.left, r.bottom - 1, r.right, r.bottom});
    }
    // A triangle of rows from the widest row's half width down to one pixel: up or down from row y.
    Glyph& Triangle(int centreX, int y, int halfWidth, int step) {
        // Each row is 2w wide and centred. Triangle(8, 12, 4, -1) fills rows 12, 11, 10 and 9 with
        // widths 8, 6, 4 and 2, pointing up; a step of 1 points down.
        for (int w = halfWidth; w > 0; --w, y += step) Fill({centreX - w, y, centreX + w, y + 1});
        return *this;
    }
    // Two crossing strokes, two pixels wide.
    Glyph& Cross() {
        // Rows 4 to 11 each set two adjacent pixels on the falling stroke and two on the rising
        // one, for example x 4, 5, 10 and 11 at row 4.
        for (int i = 0; i < 8; ++i)
            for (int x : {4 + i, 5 + i, 11 - i, 10 - i}) bitmap_.SetPixel(x, 4 + i, kInk);
        return *this;
    }
    const TZelBitmap& Bitmap() const { return bitmap_; }

private:
    TZelBitmap bitmap_;
};

}  // namespace

TZelImageList* ZelMakeSystemMenuGlyphs(TComponent* owner) {
    auto* list = new TZelImageList(owner);
    list->SetWidth(kGlyphSize);
    list->SetHeight(kGlyphSize);
    // Glyphs are added in the order they are built, so their indexes follow these lines.
    list->Add(Glyph().Cross().Bitmap());
    list->Add(Glyph().Fill({4, 11, 11, 13}).Bitmap());
    list->Add(Glyph().Window({3, 3, 13, 13}).Bitmap());
    // The back window is drawn first. The front window's area is then cleared, so the back outline
    // shows only outside it, and the front window is drawn last.
    list->Add(Glyph().Window({5, 2, 14, 10}).Clear({2, 6, 11, 14}).Window({2, 6, 11, 14}).Bitmap());
    list->Add(Glyph().Fill({3, 3, 13, 5}).Triangle(8, 12, 4, -1).Bitmap());
    list->Add(Glyph().Triangle(8, 4, 4, 1).Fill({3, 11, 13, 13}).Bitmap());
    return list;
}
