/*
 * Copies font options between objects, lays them over a TFont, and publishes the seven options by
 * name. An option left at its default (off, zero, empty name, clNone) leaves that part of the font
 * as it was. Set changes a field only when the value differs and then raises OnChange.
 */
#include "skin/controls/zel_font_options.h"

#include "runtime/ClassRegistry.h"

void TZelFontOptions::Assign(const TPersistent& source) {
    // Any source that is not font options goes to the base Assign.
    const auto* other = dynamic_cast<const TZelFontOptions*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // The fields are copied directly, not through the setters, so OnChange fires once for the
    // whole copy, even when nothing differed.
    bold_ = other->bold_;
    italic_ = other->italic_;
    underline_ = other->underline_;
    strikeOut_ = other->strikeOut_;
    sizeDelta_ = other->sizeDelta_;
    fontName_ = other->fontName_;
    fontColor_ = other->fontColor_;
    if (OnChange) OnChange(this);
}

void TZelFontOptions::Apply(TFont& font) const {
    // Styles are only added: an option that is off keeps the font's own style, so a bold theme
    // font stays bold.
    TFontStyles style = font.Style();
    if (bold_) style.Include(TFontStyle::fsBold);
    if (italic_) style.Include(TFontStyle::fsItalic);
    if (underline_) style.Include(TFontStyle::fsUnderline);
    if (strikeOut_) style.Include(TFontStyle::fsStrikeOut);
    font.SetStyle(style);
    // Only a real change goes through the size: points and pixel height do not convert back exactly.
    if (sizeDelta_ != 0) font.SetSize(font.Size() + sizeDelta_);
    if (!fontName_.empty()) font.SetName(fontName_);
    if (fontColor_ != clNone) font.SetColor(fontColor_);
}

static const bool registered = RegisterClass<TZelFontOptions>("TZelFontOptions", "TPersistent")
                                   .Property("Bold", &TZelFontOptions::SetBold)
                                   .Property("Italic", &TZelFontOptions::SetItalic)
                                   .Property("Underline", &TZelFontOptions::SetUnderline)
                                   .Property("StrikeOut", &TZelFontOptions::SetStrikeOut)
                                   .Property("SizeDelta", &TZelFontOptions::SetSizeDelta)
                                   .Property("FontName", &TZelFontOptions::SetFontName)
                                   .Property("FontColor", &TZelFontOptions::SetFontColor)
                                   .Done();
