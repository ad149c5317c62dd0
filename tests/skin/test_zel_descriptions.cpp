// The skinned controls and their option objects as window descriptions store them, with the
// values their setters keep.
#include "runtime/FormReader.h"
#include "skin/controls/zel_fx_button.h"
#include "skin/controls/zel_group_box.h"
#include "skin/controls/zel_label.h"
#include "skin/controls/zel_message.h"
#include "skin/controls/zel_progress_bar.h"
#include "skin/menus/zel_popup_menu_options.h"
#include "skinned_form_fixture.h"

namespace {

using SkinnedDescriptions = SkinnedFormTest;

TEST_F(SkinnedDescriptions, ControlsAreReadWithTheirStoredSettings) {
    auto* root = new TForm(Application);
    ReadRootComponent(*root, R"(object Form9: TForm
  object ZelGroupBox1: TZelGroupBox
    Left = 8
    Top = 8
    Width = 489
    Height = 180
    Caption = 'Список имён'
    CaptionMargin = 12
    Transparent = True
    UseCheckBox = False
    ThemeObject = 'default'
    object ZelLabel1: TZelLabel
      Left = 280
      Top = 24
      Width = 200
      Height = 13
      Alignment = taRightJustify
      AutoSize = False
      WordWrap = True
      HotTrack = False
      Color = clBtnFace
      ParentColor = False
      FontOptions.Bold = True
      FontOptions.FontColor = clNavy
    end
  end
  object ZelProgressBar1: TZelProgressBar
    Left = 8
    Top = 40
    Width = 257
    Height = 16
    Max = 300
    Orientation = pbHorizontal
    ShowBorder = True
    Smooth = False
    BorderWidth = 0
  end
  object zelfxButton1: TZelfxButton
    Left = 8
    Top = 200
    Caption = 'OK'
    Default = True
    ModalResult = 1
    Layout = blGlyphTop
    FXTime = 10
    FXMouseEnter = '[ FADE ] - SmoothDiagonalIn'
  end
  object ZelMessage1: TZelMessage
    Animation.EffectKind = '[ FADE ] - FadeCrossOut'
    Animation.Enabled = True
    Animation.Time = 690
    Animation.Direction = zdRotate90
    Blending.Enabled = True
    Blending.Value = 300
    Shadow.Size = 30
    BorderIcons = [biClose]
    Position = poScreenCenter
    StayOnTop = True
  end
end
)");
    auto* box = root->FindComponentAs<TZelGroupBox>("ZelGroupBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption(), plat::cp1251("Список имён"));
    EXPECT_EQ(box->CaptionMargin(), 12);

    auto* label = root->FindComponentAs<TZelLabel>("ZelLabel1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), box);
    EXPECT_EQ(label->Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_EQ(label->BoundsRect(), plat::Rect::fromSize(280, 24, 200, 13));
    EXPECT_TRUE(label->FontOptions().Bold());
    EXPECT_EQ(label->FontOptions().FontColor(), clNavy);

    auto* bar = root->FindComponentAs<TZelProgressBar>("ZelProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), 300);
    EXPECT_EQ(bar->BarRect().width(), 253);

    auto* button = root->FindComponentAs<TZelfxButton>("zelfxButton1");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Default());
    EXPECT_EQ(button->ModalResult(), mrOk);
    EXPECT_EQ(button->Layout(), TButtonLayout::blGlyphTop);
    EXPECT_EQ(button->FXTime(), 50);
    EXPECT_EQ(button->FXMouseLeave(), "[ FADE ] - SmoothDiagonalOut");
    EXPECT_EQ(button->BoundsRect(), plat::Rect::fromSize(8, 200, 75, 25));

    auto* message = root->FindComponentAs<TZelMessage>("ZelMessage1");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Animation().EffectKind(), "[ FADE ] - FadeCrossOut");
    EXPECT_TRUE(message->Animation().Enabled());
    EXPECT_EQ(message->Animation().Time(), 690);
    EXPECT_EQ(message->Animation().Direction(), TZelDirection::zdRotate90);
    EXPECT_EQ(message->Blending().Value(), 255);
    EXPECT_EQ(message->Shadow().Size(), 20);
    EXPECT_EQ(message->BorderIcons(), TZelBorderIcons{TZelBorderIcon::biClose});
    EXPECT_TRUE(message->StayOnTop());
    EXPECT_TRUE(message->ShowButtonGlyph());
}

TEST(ZelOptions, SettersKeepTheirRanges) {
    TZelfxButton button(nullptr);
    TZelAnimation animation;
    TZelShadow shadow;
    TZelBlending blending;
    const struct {
        int value;
        int fxTime, animationTime, resolution, tileCount, blendingValue;
    } cases[] = {
        {-5, 50, 50, 1, 1, 0},
        {0, 50, 50, 1, 1, 0},
        {7, 50, 50, 7, 7, 7},
        {300, 300, 300, 10, 20, 255},
        {5000, 3000, 5000, 10, 20, 255},
        {10000, 3000, 9000, 10, 20, 255},
    };
    for (const auto& c : cases) {
        button.SetFXTime(c.value);
        animation.SetTime(c.value);
        animation.SetResolution(c.value);
        animation.SetTileCount(c.value);
        blending.SetValue(c.value);
        EXPECT_EQ(button.FXTime(), c.fxTime) << c.value;
        EXPECT_EQ(animation.Time(), c.animationTime) << c.value;
        EXPECT_EQ(animation.Resolution(), c.resolution) << c.value;
        EXPECT_EQ(animation.TileCount(), c.tileCount) << c.value;
        EXPECT_EQ(blending.Value(), c.blendingValue) << c.value;
    }
    // A shadow of no size is switched off, and its size stays within 0..20 so that switching it on
    // again never makes the frame larger than the window.
    const struct {
        int size, kept;
        bool enabled;
    } shadows[] = {{30, 20, true}, {7, 7, true}, {0, 0, false}, {-5, 0, false}};
    for (const auto& c : shadows) {
        shadow.SetEnabled(true);
        shadow.SetSize(c.size);
        EXPECT_EQ(shadow.Size(), c.kept) << c.size;
        EXPECT_EQ(shadow.Enabled(), c.enabled) << c.size;
    }
}

// A popup menu's options are the same group as a window's: either assigns all three members.
TEST(ZelOptions, AssigningAGroupAssignsTheEffectTranslucencyAndShadow) {
    TZelFormOptions form;
    form.Animation().SetEnabled(true);
    form.Animation().SetEffectKind("[ FADE ] - Stream");
    form.Blending().SetEnabled(true);
    form.Blending().SetValue(220);
    form.Shadow().SetEnabled(true);
    form.Shadow().SetSize(9);
    TZelPopupMenuOptions popup;
    popup.Assign(form);
    TZelFormOptions back;
    back.Assign(popup);
    for (TZelFormOptions* options : {static_cast<TZelFormOptions*>(&popup), &back}) {
        EXPECT_TRUE(options->Animation().Enabled());
        EXPECT_EQ(options->Animation().EffectKind(), "[ FADE ] - Stream");
        EXPECT_TRUE(options->Blending().Enabled());
        EXPECT_EQ(options->Blending().Value(), 220);
        EXPECT_TRUE(options->Shadow().Enabled());
        EXPECT_EQ(options->Shadow().Size(), 9);
    }
}

}  // namespace
