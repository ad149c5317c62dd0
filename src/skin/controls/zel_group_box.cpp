/*
 * Lays out and paints the group box. The caption's measured size sets both the frame's top line
 * and the top of the children's area, and it is measured again on each call with the font that
 * ThemeChoice leads to. Painting fills the background, draws the frame (the theme's or an etched
 * one), then draws the caption. The children's enabled state is worked out again whenever the
 * box's enabled state, UseCheckBox or Checked changes. The caption's accelerator key moves focus
 * into the box.
 */
#include "skin/controls/zel_group_box.h"

#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "skin/controls/zel_control_text.h"

namespace {
// These flags give one line, centred both ways in CaptionRect, which is already sized to the text.
constexpr unsigned kCaptionFlags = plat::dt::Center | plat::dt::VCenter | plat::dt::SingleLine;
// Group boxes draw with the theme's plain look, whatever object the box names.
const AnsiString kDefaultObject = "default";
}  // namespace

TZelGroupBox::TZelGroupBox(TComponent* owner) : TZelControl(owner) {
    SetBounds(0, 0, 100, 90);
    SetColor(clBtnFace);
}

void TZelGroupBox::SetCaptionMargin(int v) {
    if (v == captionMargin_) return;
    captionMargin_ = v;
    Invalidate();
}

void TZelGroupBox::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TZelGroupBox::SetUseCheckBox(bool v) {
    if (v == useCheckBox_) return;
    useCheckBox_ = v;
    // Switching the check box changes whether Checked counts, so every child is set again.
    UpdateChildren();
}

void TZelGroupBox::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    // Checked matters only while UseCheckBox is on.
    if (useCheckBox_) UpdateChildren();
}

void TZelGroupBox::UpdateChildren() {
    // Example: an enabled box with UseCheckBox on and Checked off disables its children.
    const bool enabled = Enabled() && (!useCheckBox_ || checked_);
    // Every direct child is set, which overrides any enabled state given to a child on its own.
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(enabled);
}

void TZelGroupBox::EnabledChanged() {
    // The base handles the box first, and then the children follow its new state.
    TZelControl::EnabledChanged();
    UpdateChildren();
}

void TZelGroupBox::WndProc(TMessage& message) {
    // A matching accelerator moves focus forward from no current control, so it lands on the box's
    // first child in tab order. Result 1 marks the key as handled.
    if (message.Msg == cm::DialogChar && ZelIsAccel(TWMChar::From(message).CharCode, Caption()) && CanFocus()) {
        SelectNext(nullptr, true);
        message.Result = 1;
        return;
    }
    TZelControl::WndProc(message);
}

// The caption's height sets the children's area.
void TZelGroupBox::TextChanged() { BordersChanged(); }
void TZelGroupBox::FontChanged() { BordersChanged(); }

void TZelGroupBox::ThemeChanged(int code) {
    // Realigning before the repaint matters because a new theme can change the caption font, and
    // so ClientRect, in which the children are aligned.
    Realign();
    TZelControl::ThemeChanged(code);
}

TZelThemeChoice TZelGroupBox::ThemeChoice() const {
    return ThemeUse().Choose(
        [](TZelTheme& theme, const AnsiString& object) { return theme.IsGroupBoxDefined(0, object); });
}

void TZelGroupBox::ChooseFont(const TZelThemeChoice& choice, TFont& font) const {
    if (choice) {
        // The theme gives separate caption fonts for the enabled and the disabled box.
        const int index = Enabled() ? zelfont::GroupBoxTextNormal : zelfont::GroupBoxTextDisabled;
        font.Assign(choice.Theme->Fonts().Font(index));
    } else {
        font.Assign(Font());
    }
}

plat::Size TZelGroupBox::MeasureCaption(const AnsiString& caption) const {
    TFont font;
    ChooseFont(ThemeChoice(), font);
    plat::Dc dc;
    dc.selectFont(font.Handle());
    // With width 0 and SingleLine, the measuring pass returns the line's natural width and height.
    return ZelMeasureText(dc, plat::cp1251ToUtf16(caption), 0, kCaptionFlags);
}

plat::Rect TZelGroupBox::CaptionRect() const {
    const plat::Size size = MeasureCaption(Caption());
    // Example: margin 12 and a caption 40 by 15 give {12, 0, 52, 15}.
    return plat::Rect::fromSize(captionMargin_, 0, size.cx, size.cy);
}

plat::Rect TZelGroupBox::FrameRect() const {
    // Example: a caption 15 high puts the frame's top at 8. The frame is inset 3 pixels on the
    // left and 2 on the right and bottom.
    return {3, CaptionRect().height() / 2 + 1, Width() - 2, Height() - 2};
}

plat::Rect TZelGroupBox::ClientRect() const {
    // An empty caption measures no height; the children still keep clear of a line of text.
    const AnsiString caption = Caption();
    // "Tg" measures a line that has both a tall letter and a descender.
    const int top = MeasureCaption(caption.empty() ? AnsiString("Tg") : caption).cy;
    return {12, top, Width() - 12, Height() - 8};
}

void TZelGroupBox::PaintControl() {
    plat::Dc& dc = *Canvas().Handle();
    const TZelThemeChoice choice = ThemeChoice();
    // The theme decides transparency when it draws group boxes; otherwise the box's Transparent
    // setting does.
    ZelPaintBackground(*this, dc, bool(choice),
                       choice ? choice.Theme->IsGroupBoxTransparent(0, choice.Object) : transparent_);

    const plat::Rect caption = CaptionRect(), frame = FrameRect();
    // State 0 is enabled and 1 is disabled.
    const TZelGroupInfo info{frame, caption, std::uint8_t(Enabled() ? 0 : 1)};
    if (choice) {
        choice.Theme->DrawGroupBox(0, Canvas(), kDefaultObject, info);
    } else {
        // Etched: a highlight frame, then a shadow frame one pixel up and left; the top line stays
        // open behind the caption, with two pixels of air on either side of the text.
        plat::DcStateSaver saved(dc);
        if (!caption.empty()) dc.excludeClipRect(caption.inflate(2, 0));
        dc.frameRect({frame.left + 1, frame.top + 1, frame.right, frame.bottom}, clBtnHighlight);
        dc.frameRect({frame.left, frame.top, frame.right - 1, frame.bottom - 1}, clBtnShadow);
    }

    TFont font;
    ChooseFont(choice, font);
    // This saver restores the dc's font and text colour when PaintControl returns; the frame's
    // clipping was already restored when the inner block ended.
    plat::DcStateSaver saved(dc);
    ZelSelectFont(dc, font);
    const WideString text = plat::cp1251ToUtf16(Caption());
    if (choice) {
        // The theme draws the caption into the same rectangle the layout measured, with the frame
        // info for context.
        choice.Theme->DrawGroupBoxText(0, dc, kDefaultObject, MakeTextInfo(caption, text, kCaptionFlags), info);
    } else {
        ZelDrawPlainText(dc, text, caption, kCaptionFlags, Enabled());
    }
}

// CheckBoxAlignment and OnCheckBoxClick are only stored.
static const bool registered = RegisterClass<TZelGroupBox>("TZelGroupBox", "TZelControl")
                                   .Property("CaptionMargin", &TZelGroupBox::SetCaptionMargin)
                                   .Property("Transparent", &TZelGroupBox::SetTransparent)
                                   .Property("UseCheckBox", &TZelGroupBox::SetUseCheckBox)
                                   .Property("CheckBoxAlignment", &TZelGroupBox::SetCheckBoxAlignment)
                                   .Property("Checked", &TZelGroupBox::SetChecked)
                                   .Property("OnCheckBoxClick", &TZelGroupBox::SetOnCheckBoxClick)
                                   .Done();
