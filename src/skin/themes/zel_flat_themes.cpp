/*
 * Defines two built-in flat looks and the class identity of skin files. TZelFlatTheme replaces the
 * base bevelled buttons with flat fills and one-pixel outlines. Its BuildColors takes three
 * colours from the virtual Palette and spreads them over the named colour table, so
 * TZelOfficeXPTheme only overrides Palette and rebuilds. TZelSkinFile reports its own class and
 * display name and otherwise keeps the base theme's behaviour.
 */
#include "skin/themes/zel_flat_themes.h"

#include "runtime/Graphics.h"

// --- Flat ---

TZelFlatTheme::TZelFlatTheme() {
    Name = DisplayName();
    // The base constructor has already built the tables with TZelTheme::BuildColors; this rebuild
    // replaces them with the flat palette.
    TZelFlatTheme::Rebuild();
}

const TZelThemeClass& TZelFlatTheme::ThemeClass() const { return ZelThemeClassOf<TZelFlatTheme>(); }
AnsiString TZelFlatTheme::DisplayName() { return "Flat"; }

TZelThemeConfig TZelFlatTheme::GetConfig() {
    TZelThemeConfig config;
    config.BuiltIn = true;
    return config;
}

void TZelFlatTheme::Palette(plat::ColorRef& face, plat::ColorRef& hot, plat::ColorRef& pressed) const {
    face = clBtnFace;
    hot = clSilver;
    pressed = clGray;
}

void TZelFlatTheme::BuildColors() {
    plat::ColorRef face = 0, hot = 0, pressed = 0;
    Palette(face, hot, pressed);
    TZelThemeColors& colors = Colors();
    colors.SetDefaults();
    // These four entries share the face colour, so normal and focused buttons look alike until the
    // outline in DrawButton tells them apart.
    for (int i : {zelcolor::PanelNormal, zelcolor::ButtonNormal, zelcolor::ButtonFocused, zelcolor::BarDock})
        colors.SetColor(i, face);
    colors.SetColor(zelcolor::ButtonHot, hot);
    colors.SetColor(zelcolor::ButtonPressed, pressed);
    colors.SetColor(zelcolor::CaptionNormal, pressed);
    colors.SetColor(zelcolor::WindowBorder, face);
    colors.SetColor(zelcolor::Window, face);
    // The shift runs after the palette is written, so the theme's hue and brightness deltas apply
    // to the palette colours as well; with both deltas at 0 every colour is kept as it is.
    for (int i = 0; i < TZelThemeColors::Count; ++i) colors.SetColor(i, ShiftColor(colors.Color(i), false));
}

bool TZelFlatTheme::IsButtonDefined(int, const AnsiString&) { return true; }

void TZelFlatTheme::DrawButton(int, TCanvas& canvas, const AnsiString&, const TZelStateInfo& info) {
    if (info.Rect.empty()) return;
    // Unlike the base DrawButton, state 3 is drawn here with ButtonDisabled. States 4 and 6 fall
    // through to ButtonNormal and differ only by the highlight outline below.
    const int colorIndex = info.State == 1 ? zelcolor::ButtonHot
                           : info.State == 2 ? zelcolor::ButtonPressed
                           : info.State == 3 ? zelcolor::ButtonDisabled
                                             : zelcolor::ButtonNormal;
    plat::Dc& dc = ZelCanvasDc(canvas);
    dc.fillRect(info.Rect, Color(Colors().Color(colorIndex)));
    dc.frameRect(info.Rect, Color(info.State == 4 || info.State == 6 ? clHighlight : clBtnShadow));
}

// --- Office XP ---

TZelOfficeXPTheme::TZelOfficeXPTheme() {
    Name = DisplayName();
    // While TZelFlatTheme's constructor runs, its virtual Palette call reaches
    // TZelFlatTheme::Palette. This second rebuild is what puts the Office XP colours into the
    // table.
    TZelOfficeXPTheme::Rebuild();
}

const TZelThemeClass& TZelOfficeXPTheme::ThemeClass() const { return ZelThemeClassOf<TZelOfficeXPTheme>(); }
AnsiString TZelOfficeXPTheme::DisplayName() { return "Office XP"; }

void TZelOfficeXPTheme::Palette(plat::ColorRef& face, plat::ColorRef& hot, plat::ColorRef& pressed) const {
    face = plat::rgb(239, 237, 222);
    hot = plat::rgb(193, 210, 238);
    pressed = plat::rgb(152, 181, 226);
}

// --- Skin files ---

const TZelThemeClass& TZelSkinFile::ThemeClass() const { return ZelThemeClassOf<TZelSkinFile>(); }
AnsiString TZelSkinFile::DisplayName() { return "Skin file"; }
