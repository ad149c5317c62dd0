// The skinned label: static text drawn through the theme's static-text look or in the window font,
// sized to its text when AutoSize is on, and a way to a control by its accelerator key.
#pragma once
#include "runtime/StdCtrls.h"
#include "skin/controls/zel_control.h"
#include "skin/controls/zel_font_options.h"

enum class TTextLayout { tlTop, tlCenter, tlBottom };

class TZelLabel : public TZelGraphicControl {
public:
    explicit TZelLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    TZelFontOptions& FontOptions() { return fontOptions_; }
    // The glyph square takes the client height at the left, GlyphSpace before the text. The theme
    // interface has no label glyph operation, so the square stays empty; GlyphThemeObject and
    // ActiveGlyph are kept for the descriptions.
    bool ShowGlyph() const { return showGlyph_; }
    void SetShowGlyph(bool v);
    int GlyphSpace() const { return glyphSpace_; }
    void SetGlyphSpace(int v);
    const AnsiString& GlyphThemeObject() const { return glyphThemeObject_; }
    void SetGlyphThemeObject(const AnsiString& v) { glyphThemeObject_ = v; }
    bool ActiveGlyph() const { return activeGlyph_; }
    void SetActiveGlyph(bool v) { activeGlyph_ = v; }

    void WndProc(TMessage& message) override;
    void Loaded() override;

protected:
    void PaintControl() override;
    void ThemeChanged(int code) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void TextChanged() override;
    void FontChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // With AutoSize: the size of the text (a right-aligned label keeps its right edge).
    void AdjustBounds();
    // The text changed its measure: resize, then repaint.
    void TextLayoutChanged();
    plat::Rect TextRect() const;
    unsigned TextFlags() const;
    // The theme that draws static text for this label, if any, and the font to draw with.
    TZelThemeChoice ThemeChoice() const;
    void ChooseFont(const TZelThemeChoice& choice, TFont& font) const;

    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = true;
    bool showAccelChar_ = true;
    bool hotTrack_ = false;
    TWinControl* focusControl_ = nullptr;
    TZelFontOptions fontOptions_;
    bool showGlyph_ = false;
    int glyphSpace_ = 5;
    AnsiString glyphThemeObject_;
    bool activeGlyph_ = false;
};
