// The other registered theme classes: two built-in flat looks and the skin-file class.
#pragma once
#include "skin/themes/zel_theme.h"

// A built-in look without bevels: flat faces with one-pixel outlines.
class TZelFlatTheme : public TZelTheme {
public:
    TZelFlatTheme();
    const TZelThemeClass& ThemeClass() const override;
    static AnsiString DisplayName();
    static TZelThemeConfig GetConfig();

    void BuildColors() override;
    bool IsButtonDefined(int kind, const AnsiString& object) override;
    void DrawButton(int kind, TCanvas& canvas, const AnsiString& object, const TZelStateInfo& info) override;

protected:
    // The face, hot and pressed colours of the look (before the hue and brightness shifts).
    virtual void Palette(plat::ColorRef& face, plat::ColorRef& hot, plat::ColorRef& pressed) const;
};

// The flat look in the light blue-grey colours of the office suites of its time.
class TZelOfficeXPTheme : public TZelFlatTheme {
public:
    TZelOfficeXPTheme();
    const TZelThemeClass& ThemeClass() const override;
    static AnsiString DisplayName();

protected:
    void Palette(plat::ColorRef& face, plat::ColorRef& hot, plat::ColorRef& pressed) const override;
};

// Skin files described by ini text. This system ships none, so the class takes no file and no
// stream and keeps the base look.
class TZelSkinFile : public TZelTheme {
public:
    const TZelThemeClass& ThemeClass() const override;
    static AnsiString DisplayName();
};
