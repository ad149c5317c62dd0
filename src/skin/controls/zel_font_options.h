// Font options of a skinned control: changes laid over whatever font the control chose (its own or
// the theme's), so that one stored setting survives a change of theme.
#pragma once
#include "runtime/Graphics.h"

class TZelFontOptions : public TPersistent {
public:
    void Assign(const TPersistent& source) override;

    bool Bold() const { return bold_; }
    void SetBold(bool v) { Set(bold_, v); }
    bool Italic() const { return italic_; }
    void SetItalic(bool v) { Set(italic_, v); }
    bool Underline() const { return underline_; }
    void SetUnderline(bool v) { Set(underline_, v); }
    bool StrikeOut() const { return strikeOut_; }
    void SetStrikeOut(bool v) { Set(strikeOut_, v); }
    // Added to the font's size in points.
    int SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(int v) { Set(sizeDelta_, v); }
    // Replaces the face when not empty.
    const AnsiString& FontName() const { return fontName_; }
    void SetFontName(const AnsiString& v) { Set(fontName_, v); }
    // Replaces the colour unless it is clNone.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor v) { Set(fontColor_, v); }

    // Lays the options over font.
    void Apply(TFont& font) const;

    TNotifyEvent OnChange;

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (OnChange) OnChange(this);
    }

    bool bold_ = false, italic_ = false, underline_ = false, strikeOut_ = false;
    int sizeDelta_ = 0;
    AnsiString fontName_;
    TColor fontColor_ = clNone;
};
