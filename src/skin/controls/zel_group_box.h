// The skinned group box: a captioned frame that holds other controls. The caption sits on the
// frame's top line; the children follow the box's enabled state; the caption's accelerator key
// focuses the first child.
#pragma once
#include "runtime/StdCtrls.h"
#include "skin/controls/zel_control.h"

class TZelGroupBox : public TZelControl {
public:
    explicit TZelGroupBox(TComponent* owner);

    int CaptionMargin() const { return captionMargin_; }
    void SetCaptionMargin(int v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // The caption check box is not built (no check box control exists here): UseCheckBox only
    // makes the children follow Checked as well; CheckBoxAlignment and OnCheckBoxClick are kept for
    // the descriptions.
    bool UseCheckBox() const { return useCheckBox_; }
    void SetUseCheckBox(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TAlignment CheckBoxAlignment() const { return checkBoxAlignment_; }
    void SetCheckBoxAlignment(TAlignment v) { checkBoxAlignment_ = v; }
    TNotifyEvent OnCheckBoxClick;
    void SetOnCheckBoxClick(TNotifyEvent e) { OnCheckBoxClick = std::move(e); }

    // The area the children are aligned in; children are placed from the box's own top-left.
    plat::Rect ClientRect() const override;

    void WndProc(TMessage& message) override;

protected:
    void PaintControl() override;
    void ThemeChanged(int code) override;
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;

private:
    // Where the caption goes: CaptionMargin from the left, as wide and high as its text.
    plat::Rect CaptionRect() const;
    // The frame: its top line runs through the middle of the caption.
    plat::Rect FrameRect() const;
    TZelThemeChoice ThemeChoice() const;
    // The caption's font: the theme's group box font when the theme defines group boxes, else the
    // box's own.
    void ChooseFont(const TZelThemeChoice& choice, TFont& font) const;
    // The caption as it is drawn (one line, accelerator marks taken out) in the caption font.
    plat::Size MeasureCaption(const AnsiString& caption) const;
    void UpdateChildren();

    int captionMargin_ = 12;
    bool transparent_ = true;
    bool useCheckBox_ = false;
    bool checked_ = true;
    TAlignment checkBoxAlignment_ = TAlignment::taLeftJustify;
};
