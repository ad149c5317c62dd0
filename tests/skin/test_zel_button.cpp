// The skinned button: mouse tracking, keys, default and cancel buttons, accelerators, the click's
// modal result, and a press that ends without a click.
#include "runtime/Streams.h"
#include "skin/controls/zel_button.h"
#include "skinned_form_fixture.h"

namespace {

class ZelButton : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        // The button spans x 20 to 94 and y 20 to 44 on the form.
        button = Add<TZelButton>(20, 20, 75, 25);
        // The ampersand marks the first letter of the caption as its accelerator, used at the end
        // of the key test.
        button->SetCaption(plat::cp1251("&Готово"));
        button->OnClick = [this](TObject*) {
            ++clicks;
            // The form's modal result is captured inside OnClick, so the test can see whether it
            // was set before the handler ran.
            resultAtClick = form->ModalResult();
        };
        pump();
    }
    void Press(int vk, char ch = 0) {
        PressKey(vk, ch);
        Application->ProcessMessages();
    }

    TZelButton* button = nullptr;
    int clicks = 0;
    TModalResult resultAtClick = mrNone;
};

TEST_F(ZelButton, PressMovedOutAndReleasedDoesNotClickAndMovingBackShowsItPressed) {
    Move(40, 30);
    Button(true, 40, 30);
    EXPECT_TRUE(button->Pressed());
    EXPECT_TRUE(button->Focused());
    Move(200, 150);
    EXPECT_FALSE(button->Pressed());
    // Inside are the columns 0 to width - 1 and the rows 0 to height, one row more.
    for (const plat::Point inside : {plat::Point{94, 44}, plat::Point{94, 45}, plat::Point{20, 20}}) {
        Move(200, 150);
        Move(inside.x, inside.y);
        EXPECT_TRUE(button->Pressed()) << inside.x << "," << inside.y;
    }
    // x 95, y 46, x 19 and y 19 each lie one step outside the tracked area.
    for (const plat::Point outside : {plat::Point{95, 44}, plat::Point{94, 46}, plat::Point{19, 30}, plat::Point{40, 19}}) {
        Move(94, 44);
        Move(outside.x, outside.y);
        EXPECT_FALSE(button->Pressed()) << outside.x << "," << outside.y;
    }
    // Releasing outside ends the press without a click.
    Button(false, 95, 44);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ZelButton, ReleaseInsideClicksOnce) {
    Move(40, 30);
    Button(true, 40, 30);
    Move(200, 150);
    Move(50, 35);
    Button(false, 50, 35);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 1);
    // The second press starts with no Move, right where the last one ended.
    Button(true, 40, 30);
    Move(50, 45);  // the row just below counts as inside
    Button(false, 50, 45);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ZelButton, LosingTheCaptureOrTheFocusEndsThePressWithoutAClick) {
    auto* other = Add<TListBox>(200, 20, 80, 60);
    // The press can be lost in two ways: the form takes the mouse capture, or the focus moves to
    // the list box.
    const std::function<void()> losses[] = {
        [&] { plat::setCapture(form->Handle()); },
        [&] { other->SetFocus(); },
    };
    for (const auto& lose : losses) {
        Move(40, 30);
        Button(true, 40, 30);
        ASSERT_TRUE(button->Pressed());
        lose();
        EXPECT_FALSE(button->Pressed());
        // The capture is released so every round starts alike and the button-up reaches the form.
        plat::releaseCapture();
        Button(false, 40, 30);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(ZelButton, SpaceEnterEscapeAndTheAcceleratorClick) {
    auto* list = Add<TListBox>(200, 20, 80, 60);
    auto* other = Add<TZelButton>(20, 60, 75, 25);
    pump();

    button->SetFocus();
    // Space down shows the button pressed; Space up releases it and clicks once.
    plat::input::key(plat::vk::Space, true, ' ');
    Application->ProcessMessages();
    EXPECT_TRUE(button->Pressed());
    plat::input::key(plat::vk::Space, false, 0);
    Application->ProcessMessages();
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 1);

    // Enter presses the default button while the focus is on a control that is not a button ...
    button->SetDefault(true);
    list->SetFocus();
    EXPECT_TRUE(button->ActiveDefault());
    Press(plat::vk::Return);
    EXPECT_EQ(clicks, 2);
    // ... and the focused button while it is on another one.
    other->SetFocus();
    EXPECT_FALSE(button->ActiveDefault());
    Press(plat::vk::Return);
    // Return now goes to the focused other button, so this one's count stays at 2.
    EXPECT_EQ(clicks, 2);

    Press(plat::vk::Escape);
    // Escape does nothing until the button is marked as cancel.
    EXPECT_EQ(clicks, 2);
    button->SetCancel(true);
    Press(plat::vk::Escape);
    EXPECT_EQ(clicks, 3);

    // The lowercase letter matches the accelerator of the caption: it focuses the button and
    // clicks it.
    EXPECT_TRUE(form->DialogChar(plat::cp1251("г")[0]));
    EXPECT_TRUE(button->Focused());
    EXPECT_EQ(clicks, 4);
}

TEST_F(ZelButton, ClickSetsTheFormsModalResultBeforeOnClickAndTheCloseKindClosesIt) {
    button->SetModalResult(mrOk);
    button->Click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(resultAtClick, mrOk);

    auto* second = new TForm(Application);
    second->SetBounds(50, 50, 200, 100);
    second->Show();
    auto* closer = new TZelButton(second);
    closer->SetParent(second);
    closer->SetKind(TBitBtnKind::bkClose);
    // A close-kind button hides its own form when clicked.
    closer->Click();
    EXPECT_FALSE(second->Visible());
}

TEST_F(ZelButton, GlyphShowsTheImageOfTheStateWithoutItsTransparentColour) {
    // Two 4 × 4 images, red for normal and lime for disabled; the bottom-left pixel is magenta.
    TZelBitmap glyph;
    glyph.SetSize(8, 4);
    glyph.FillRect({0, 0, 4, 4}, plat::argb(255, 255, 0, 0));
    glyph.FillRect({4, 0, 8, 4}, plat::argb(255, 0, 255, 0));
    glyph.SetPixel(0, 3, plat::argb(255, 255, 0, 255));
    TMemoryStream record;
    glyph.SaveToStream(record);
    button->SetGlyphData(record.Bytes());
    button->SetNumGlyphs(2);

    for (const bool enabled : {true, false}) {
        button->SetEnabled(enabled);
        const plat::Bitmap pixels = Paint(*button);
        int red = 0, lime = 0, magenta = 0;
        for (int y = 0; y < button->Height(); ++y) {
            for (int x = 0; x < button->Width(); ++x) {
                const plat::Pixel p = PixelAt(pixels, x, y);
                red += p == 0xFF0000;
                lime += p == 0x00FF00;
                magenta += p == 0xFF00FF;
            }
        }
        // 15 red pixels are the 16 of the normal image minus the magenta corner, which is dropped
        // as the glyph's transparent colour.
        EXPECT_EQ(red, enabled ? 15 : 0) << enabled;
        EXPECT_EQ(lime, enabled ? 0 : 16) << enabled;
        EXPECT_EQ(magenta, 0) << enabled;
    }
}

}  // namespace
