// The skinned group box: where its caption and frame go, the etched frame open behind the caption,
// the area its children are aligned in, and what it does to its children.
#include "skin/controls/zel_group_box.h"
#include "skinned_form_fixture.h"

namespace {

class GroupBox : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        box = Add<TZelGroupBox>(10, 10, 200, 120);
        box->SetCaption(plat::cp1251("Список имён"));
    }
    // The caption as drawn: one line in font, accelerator marks taken out.
    plat::Size CaptionSize(const TFont& font) const {
        plat::Dc dc;
        dc.selectFont(font.Handle());
        plat::Rect r{0, 0, 0, 0};
        dc.drawTextW(plat::cp1251ToUtf16(box->Caption()), r, plat::dt::SingleLine | plat::dt::CalcRect);
        return {r.width(), r.height()};
    }

    TZelGroupBox* box = nullptr;
};

TEST_F(GroupBox, CaptionStartsAtTheMarginAndTheFrameTopRunsThroughItsMiddle) {
    TRecordingTheme& theme = InstallTheme();
    theme.groupBoxes = true;
    theme.Fonts().Font(zelfont::GroupBoxTextNormal).SetHeight(-15);
    box->SetThemeObject("Special");
    Paint(*box);
    ASSERT_EQ(theme.groups.size(), 1u);
    const plat::Size caption = CaptionSize(theme.Fonts().Font(zelfont::GroupBoxTextNormal));
    EXPECT_EQ(theme.groups[0].EraseRect, plat::Rect::fromSize(12, 0, caption.cx, caption.cy));
    EXPECT_EQ(theme.groups[0].Rect, (plat::Rect{3, caption.cy / 2 + 1, 198, 118}));
    EXPECT_EQ(theme.groups[0].DrawState, 0);
    EXPECT_EQ(theme.groupObjects[0], "default");  // whatever object the box names
}

TEST_F(GroupBox, EtchedFrameLeavesTheCaptionOpen) {
    const plat::Size caption = CaptionSize(box->Font());
    const int top = caption.cy / 2 + 1;
    const plat::Bitmap pixels = Paint(*box);
    // Before the caption: the shadow line with the highlight line under it.
    EXPECT_EQ(PixelAt(pixels, 8, top), PixelOf(clBtnShadow));
    EXPECT_EQ(PixelAt(pixels, 8, top + 1), PixelOf(clBtnHighlight));
    // Behind the caption no highlight line (text never paints lighter than the face).
    EXPECT_NE(PixelAt(pixels, 12 + caption.cx / 2, top + 1), PixelOf(clBtnHighlight));
    // The sides and the bottom.
    EXPECT_EQ(PixelAt(pixels, 3, 60), PixelOf(clBtnShadow));
    EXPECT_EQ(PixelAt(pixels, 4, 60), PixelOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(pixels, 100, 116), PixelOf(clBtnShadow));
    EXPECT_EQ(PixelAt(pixels, 100, 117), PixelOf(clBtnHighlight));
}

TEST_F(GroupBox, ChildrenAlignInsideTheFrameButArePlacedFromTheBoxsCorner) {
    const int lineHeight = CaptionSize(box->Font()).cy;
    auto* filling = Add<TListBox>(0, 0, 10, 10, box);
    filling->SetAlign(TAlign::alClient);
    EXPECT_EQ(filling->BoundsRect(), (plat::Rect{12, lineHeight, 188, 112}));
    auto* placed = Add<TListBox>(5, 5, 10, 10, box);
    EXPECT_EQ(placed->ClientOrigin().x - box->ClientOrigin().x, 5);
    EXPECT_EQ(placed->ClientOrigin().y - box->ClientOrigin().y, 5);
    // Without a caption the children still keep clear of one line.
    box->SetCaption("");
    EXPECT_EQ(filling->BoundsRect(), (plat::Rect{12, lineHeight, 188, 112}));
}

TEST_F(GroupBox, ChildrenFollowTheBoxAndItsCheckBox) {
    auto* first = Add<TListBox>(20, 30, 50, 40, box);
    auto* second = Add<TListBox>(80, 30, 50, 40, box);
    const struct {
        bool enabled, useCheckBox, checked, children;
    } cases[] = {
        {false, false, true, false},
        {true, false, true, true},
        {true, false, false, true},  // without its check box the box ignores Checked
        {true, true, false, false},  // unchecked
        {true, true, true, true},
        {false, true, true, false},
        {true, true, false, false},
    };
    for (const auto& c : cases) {
        box->SetEnabled(c.enabled);
        box->SetUseCheckBox(c.useCheckBox);
        box->SetChecked(c.checked);
        EXPECT_EQ(first->Enabled(), c.children) << c.enabled << c.useCheckBox << c.checked;
        EXPECT_EQ(second->Enabled(), c.children) << c.enabled << c.useCheckBox << c.checked;
    }
}

TEST_F(GroupBox, AcceleratorFocusesTheFirstChild) {
    auto* outside = Add<TListBox>(250, 30, 50, 40);
    auto* first = Add<TListBox>(20, 30, 50, 40, box);
    Add<TListBox>(80, 30, 50, 40, box);
    box->SetCaption(plat::cp1251("&Список имён"));
    outside->SetFocus();
    EXPECT_TRUE(form->DialogChar(plat::cp1251("С")[0]));
    EXPECT_TRUE(first->Focused());
}

}  // namespace
