// The skinned label: sizing to its text, painting through the theme and without one, repainting
// at once when its caption changes, and its accelerator.
#include "skin/controls/zel_label.h"
#include "skinned_form_fixture.h"

namespace {

// Counts its paints.
class TCountedLabel : public TZelLabel {
public:
    using TZelLabel::TZelLabel;
    // The field is public so a test can reset it and read it.
    int paints = 0;

protected:
    void PaintControl() override {
        // Each call is counted before the label paints as usual.
        ++paints;
        TZelLabel::PaintControl();
    }
};

class Label : public SkinnedFormTest {
protected:
    // The height of one line in the label's font.
    static int LineHeight(const TZelLabel& label) {
        // A fresh DC with the label's font selected gives the height of one text line from its
        // metrics.
        plat::Dc dc;
        dc.selectFont(label.Font().Handle());
        return dc.textMetrics().height;
    }
};

TEST_F(Label, RightAlignedLabelKeepsItsRightEdgeWithAutoSizeAndItsBoundsWithout) {
    // Both settings start from the same bounds, 200 to 265 by 10 to 27. With AutoSize the right
    // edge stays at 200 + 65 = 265 while the width grows; without it the bounds stay exactly as
    // set.
    for (const bool autoSize : {true, false}) {
        auto* label = Add<TZelLabel>(200, 10, 65, 17);
        label->SetAutoSize(autoSize);
        label->SetAlignment(TAlignment::taRightJustify);
        // The bounds are set again after AutoSize and alignment, so both passes start from the
        // same rectangle.
        label->SetBounds(200, 10, 65, 17);
        label->SetCaption(plat::cp1251("Имя"));
        const plat::Rect shortBounds = label->BoundsRect();
        label->SetCaption(plat::cp1251("Имя и отчество полностью"));
        if (autoSize) {
            EXPECT_EQ(label->Left() + label->Width(), 265);
            EXPECT_EQ(label->BoundsRect().right, shortBounds.right);
            EXPECT_GT(label->Width(), shortBounds.width());
            EXPECT_EQ(label->Height(), LineHeight(*label));
        } else {
            EXPECT_EQ(label->BoundsRect(), (plat::Rect{200, 10, 265, 27}));
        }
        // Each label is deleted so the next pass adds a new one at the same place.
        delete label;
    }
}

TEST_F(Label, EmptyCaptionOrALoneAmpersandTakesOneLine) {
    for (const char* caption : {"", "&"}) {
        auto* label = Add<TZelLabel>(10, 10, 65, 40);
        // The label first takes text, so the change to an empty caption or to a lone "&" must
        // shrink it back to a single line.
        label->SetCaption("x");
        label->SetCaption(caption);
        EXPECT_EQ(label->Height(), LineHeight(*label)) << '"' << caption << '"';
        EXPECT_GT(label->Width(), 0) << '"' << caption << '"';
        delete label;
    }
}

TEST_F(Label, DisabledLabelDrawsWithTheDisabledThemeFontAndState) {
    TRecordingTheme& theme = InstallTheme();
    theme.labels = true;
    theme.Fonts().Font(zelfont::StaticTextNormal).SetColor(clNavy);
    theme.Fonts().Font(zelfont::StaticTextDisabled).SetColor(clRed);
    auto* label = Add<TZelLabel>(10, 10, 65, 17);
    label->SetCaption(plat::cp1251("Описание"));
    for (const bool enabled : {true, false}) {
        label->SetEnabled(enabled);
        // The record is cleared on each pass, so the size check counts only this paint. State 0 is
        // expected when enabled and state 2 when disabled.
        theme.labelTexts.clear();
        Paint(*label);
        ASSERT_EQ(theme.labelTexts.size(), 1u);  // drawn once, not again inside its background
        EXPECT_EQ(theme.labelTexts[0].color, enabled ? clNavy : clRed);
        EXPECT_EQ(theme.labelTexts[0].state, enabled ? 0 : 2);
    }
}

TEST_F(Label, DisabledLabelWithoutThemeIsEmbossed) {
    auto* label = Add<TZelLabel>(10, 10, 65, 17);
    // The label is opaque with a yellow fill, so the emboss colours cannot come from the form
    // behind it.
    label->SetTransparent(false);
    label->SetColor(clYellow);
    label->Font().SetHeight(-16);
    label->SetCaption("WWW");
    label->SetEnabled(false);
    const plat::Bitmap pixels = Paint(*label);
    bool highlight = false, shadow = false, text = false;
    for (int y = 0; y < label->Height(); ++y) {
        for (int x = 0; x < label->Width(); ++x) {
            const plat::Pixel p = PixelAt(pixels, x, y);
            highlight |= p == PixelOf(clBtnHighlight);
            shadow |= p == PixelOf(clBtnShadow);
            text |= p == PixelOf(label->Font().Color());
        }
    }
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(shadow);
    // An embossed label draws in highlight and shadow only, so its own font colour must appear
    // nowhere.
    EXPECT_FALSE(text);
}

TEST_F(Label, SettingTheCaptionRepaintsAtOnce) {
    auto* label = Add<TCountedLabel>(10, 10, 65, 17);
    // Paints left over from creation are handled first and the counter is reset, so only a paint
    // caused by SetCaption is counted.
    pump();
    label->paints = 0;
    label->SetCaption(plat::cp1251("Всего имён: 120"));
    EXPECT_EQ(label->paints, 1);  // before any message was handled
}

TEST_F(Label, AcceleratorFocusesTheFocusControl) {
    auto* label = Add<TZelLabel>(10, 10, 65, 17);
    auto* target = Add<TListBox>(10, 40, 100, 60);
    auto* other = Add<TListBox>(120, 40, 100, 60);
    label->SetCaption(plat::cp1251("Имя && &фамилия"));  // "&&" is a plain ampersand
    label->SetFocusControl(target);
    other->SetFocus();
    // Because "&&" is a literal ampersand, typing "&" is no accelerator and focus stays put.
    EXPECT_FALSE(form->DialogChar('&'));
    EXPECT_TRUE(other->Focused());
    // The caption marks the lowercase letter, and the uppercase key still matches it.
    EXPECT_TRUE(form->DialogChar(plat::cp1251("Ф")[0]));  // either letter case
    EXPECT_TRUE(target->Focused());
    delete target;
    // Deleting the target clears the label's FocusControl.
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(Label, DoubleAmpersandDrawsAsOnePlainAmpersand) {
    auto* label = Add<TZelLabel>(10, 10, 65, 17);
    // Like the same text with one "&" and no accelerator processing.
    auto* plain = Add<TZelLabel>(10, 120, 65, 17);
    plain->SetShowAccelChar(false);
    label->SetCaption("a&&b");
    plain->SetCaption("a&b");
    // The widths must match before the pixel loop, so both bitmaps are compared over the same
    // area.
    ASSERT_EQ(label->Width(), plain->Width());
    const plat::Bitmap drawn = Paint(*label), expected = Paint(*plain);
    int differing = 0;
    for (int y = 0; y < label->Height(); ++y)
        for (int x = 0; x < label->Width(); ++x) differing += PixelAt(drawn, x, y) != PixelAt(expected, x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
