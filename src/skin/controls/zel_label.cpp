/*
 * Paints a label's caption and keeps the label's size in step with the caption. Changes that alter
 * the text's extent go through TextLayoutChanged, which resizes through AdjustBounds and then
 * invalidates; changes that alter only the look just invalidate. The font is chosen afresh for
 * each paint and each measure: the theme's static text font for the label's object when the theme
 * defines labels, else the label's own font, with FontOptions laid over either. The accelerator
 * key focuses FocusControl, which the label watches through free notification.
 */
#include "skin/controls/zel_label.h"

#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "skin/controls/zel_control_text.h"
#include "skin/themes/zel_theme_manager.h"

TZelLabel::TZelLabel(TComponent* owner) : TZelGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    // Any change of a font option resizes and repaints the label.
    fontOptions_.OnChange = [this](TObject*) { TextLayoutChanged(); };
}

void TZelLabel::SetAlignment(TAlignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    Invalidate();
}

void TZelLabel::SetLayout(TTextLayout v) {
    if (v == layout_) return;
    layout_ = v;
    Invalidate();
}

void TZelLabel::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // AdjustBounds does nothing while AutoSize is off, so turning AutoSize off keeps the current
    // size.
    AdjustBounds();
}

void TZelLabel::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    TextLayoutChanged();
}

void TZelLabel::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TZelLabel::SetShowAccelChar(bool v) {
    if (v == showAccelChar_) return;
    showAccelChar_ = v;
    TextLayoutChanged();
}

void TZelLabel::SetHotTrack(bool v) {
    if (v == hotTrack_) return;
    hotTrack_ = v;
    Invalidate();
}

void TZelLabel::SetShowGlyph(bool v) {
    if (v == showGlyph_) return;
    showGlyph_ = v;
    TextLayoutChanged();
}

void TZelLabel::SetGlyphSpace(int v) {
    if (v == glyphSpace_) return;
    glyphSpace_ = v;
    TextLayoutChanged();
}

void TZelLabel::SetFocusControl(TWinControl* control) {
    if (control == focusControl_) return;
    // The free notification moves from the old control to the new one, so Notification can clear
    // the pointer when the control is freed.
    if (focusControl_) RemoveFreeNotification(focusControl_);
    focusControl_ = control;
    if (focusControl_) FreeNotification(focusControl_);
}

void TZelLabel::Notification(TComponent* component, TOperation operation) {
    TZelGraphicControl::Notification(component, operation);
    if (operation == TOperation::Remove && component == focusControl_) focusControl_ = nullptr;
}

void TZelLabel::WndProc(TMessage& message) {
    // With ShowAccelChar off, the "&" is drawn as text, so there is no accelerator to match.
    if (message.Msg == cm::DialogChar && focusControl_ && showAccelChar_ &&
        ZelIsAccel(TWMChar::From(message).CharCode, Caption()) && focusControl_->CanFocus()) {
        // Result 1 tells the sender that the key has been handled.
        focusControl_->SetFocus();
        message.Result = 1;
        return;
    }
    TZelGraphicControl::WndProc(message);
}

void TZelLabel::Loaded() {
    TZelGraphicControl::Loaded();
    // AdjustBounds is skipped while the label is loading, so the size is computed once all
    // properties have been read.
    AdjustBounds();
}

// The program sets captions while it works without returning to the message loop: the new text
// must be on the screen before the setter returns.
void TZelLabel::TextChanged() {
    // Repaint, unlike Invalidate, draws at once instead of waiting for the message loop.
    AdjustBounds();
    Repaint();
}

void TZelLabel::FontChanged() { TextLayoutChanged(); }

void TZelLabel::TextLayoutChanged() {
    AdjustBounds();
    Invalidate();
}

void TZelLabel::ThemeChanged(int code) {
    // Only these three codes can change the font and bounds; a colour change goes straight to the
    // base repaint.
    if (code == zelchange::Replaced || code == zelchange::Installed || code == zelchange::Removed) {
        AdjustBounds();
        if (TZelTheme* theme = ThemeUse().Theme()) {
            const plat::Rect bounds = theme->ObjectBounds(ThemeObject());
            // Bounds the theme gives for the label's object override the auto size; a result equal
            // to kZelNullRect keeps the size from AdjustBounds.
            if (bounds != kZelNullRect) SetBoundsRect(bounds);
        }
    }
    TZelGraphicControl::ThemeChanged(code);
}

void TZelLabel::MouseEnter() {
    TZelGraphicControl::MouseEnter();
    // Invalidate only with HotTrack, because only then does the font depend on the hot state.
    if (hotTrack_) Invalidate();
}

void TZelLabel::MouseLeave() {
    TZelGraphicControl::MouseLeave();
    if (hotTrack_) Invalidate();
}

TZelThemeChoice TZelLabel::ThemeChoice() const {
    return ThemeUse().Choose(
        [](TZelTheme& theme, const AnsiString& object) { return theme.IsLabelDefined(0, object); });
}

void TZelLabel::ChooseFont(const TZelThemeChoice& choice, TFont& font) const {
    if (choice) {
        // Disabled wins over hot: a disabled label never gets the hot font.
        const int index = !Enabled()           ? zelfont::StaticTextDisabled
                          : hotTrack_ && Hot() ? zelfont::StaticTextHot
                                               : zelfont::StaticTextNormal;
        // Fonts follow the label's own object name, so that an object may give it other fonts.
        font.Assign(choice.Theme->Fonts().ObjectFont(index, ThemeObject()));
    } else {
        font.Assign(Font());
    }
    // The options are laid over the theme's font and the label's own font alike.
    fontOptions_.Apply(font);
}

plat::Rect TZelLabel::TextRect() const {
    plat::Rect r{0, 0, Width(), Height()};
    // The glyph takes a square as wide as the label is high. Example: height 17 and GlyphSpace 4
    // start the text at 21.
    if (showGlyph_) r.left += r.height() + glyphSpace_;
    return r;
}

unsigned TZelLabel::TextFlags() const {
    // ExpandTabs is always set; left alignment and tlTop add no flags.
    unsigned flags = plat::dt::ExpandTabs;
    if (alignment_ == TAlignment::taRightJustify) flags |= plat::dt::Right;
    if (alignment_ == TAlignment::taCenter) flags |= plat::dt::Center;
    if (layout_ == TTextLayout::tlCenter) flags |= plat::dt::VCenter;
    if (layout_ == TTextLayout::tlBottom) flags |= plat::dt::Bottom;
    if (wordWrap_) flags |= plat::dt::WordBreak;
    if (!showAccelChar_) flags |= plat::dt::NoPrefix;
    return flags;
}

void TZelLabel::AdjustBounds() {
    if (!autoSize_ || IsLoading()) return;
    TFont font;
    ChooseFont(ThemeChoice(), font);
    plat::Dc dc;
    dc.selectFont(font.Handle());
    // An empty caption (or a lone accelerator mark, which shows nothing) still takes one line.
    const AnsiString& own = Caption();
    // A single space gives a one-line height to measure.
    const AnsiString caption = own.empty() || (showAccelChar_ && own == "&") ? AnsiString(" ") : own;
    const plat::Rect text = TextRect();
    // Measuring at the current text width makes WordWrap break lines there; without WordWrap the
    // text keeps its natural width.
    const plat::Size size = ZelMeasureText(dc, plat::cp1251ToUtf16(caption), text.width(), TextFlags());
    const int width = text.left + size.cx;
    // A right-justified label keeps its right edge. Example: Left 10 and Width 65 end at 75; a new
    // width of 40 gives Left 35.
    const int left = alignment_ == TAlignment::taRightJustify ? Left() + Width() - width : Left();
    // The width includes the glyph area; the height is the text's height only.
    SetBounds(left, Top(), width, size.cy);
}

void TZelLabel::PaintControl() {
    plat::Dc& dc = *Canvas().Handle();
    const TZelThemeChoice choice = ThemeChoice();
    // The theme's answer decides transparency when a theme draws labels; otherwise the label's
    // Transparent setting does.
    ZelPaintBackground(*this, dc, bool(choice),
                       choice ? choice.Theme->IsLabelTransparent(0, choice.Object) : transparent_);

    TFont font;
    ChooseFont(choice, font);
    plat::DcStateSaver saved(dc);
    ZelSelectFont(dc, font);
    const WideString text = plat::cp1251ToUtf16(Caption());
    if (choice) {
        // A hot label differs only by its font; the state tells disabled from the rest.
        choice.Theme->DrawLabelText(0, dc, choice.Object, MakeTextInfo(TextRect(), text, TextFlags()),
                                    Enabled() ? 0 : 2);
    } else {
        // Without a theme, a disabled label is drawn embossed in the button colours, not in its
        // font colour.
        ZelDrawPlainText(dc, text, TextRect(), TextFlags(), Enabled());
    }
}

// The && means the class is registered only when the enum registration returns true.
static const bool registered =
    RegisterEnum<TTextLayout>(
        {{"tlTop", TTextLayout::tlTop}, {"tlCenter", TTextLayout::tlCenter}, {"tlBottom", TTextLayout::tlBottom}}) &&
    RegisterClass<TZelLabel>("TZelLabel", "TZelGraphicControl")
        .Property("Alignment", &TZelLabel::SetAlignment)
        .Property("Layout", &TZelLabel::SetLayout)
        .Property("AutoSize", &TZelLabel::SetAutoSize)
        .Property("WordWrap", &TZelLabel::SetWordWrap)
        .Property("Transparent", &TZelLabel::SetTransparent)
        .Property("ShowAccelChar", &TZelLabel::SetShowAccelChar)
        .Property("HotTrack", &TZelLabel::SetHotTrack)
        .Property("FocusControl", &TZelLabel::SetFocusControl)
        .Object("FontOptions", &TZelLabel::FontOptions)
        .Property("ShowGlyph", &TZelLabel::SetShowGlyph)
        .Property("GlyphThemeObject", &TZelLabel::SetGlyphThemeObject)
        .Property("GlyphSpace", &TZelLabel::SetGlyphSpace)
        .Property("ActiveGlyph", &TZelLabel::SetActiveGlyph)
        .Done();
