// The built "Sentinel X": the facts other parts rely on (metrics, image sizes and frames, the push
// button's margins, the close button's glyph choice, the misspelt state sections), its size, the
// rounded top corners that its caption gives a window, and what people see of it: scroll bar parts
// without dropped lines, caption text that reads, no fringes of the key colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/Graphics.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/theme_msux_values.h"

namespace {

const std::string kThemeFile = std::string(NARVIL_BINARY_DIR) + "/generated/themes/Sentinel X.theme";

class SentinelTheme : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(theme.LoadFromFile(kThemeFile)) << kThemeFile; }

    TZelBitmap& Image(const char* key) {
        TZelBitmap* image = theme.FindImage(key);
        EXPECT_NE(image, nullptr) << key;
        static TZelBitmap none;
        return image ? *image : none;
    }

    TZelThemeMsStyles theme;
};

// What a part drawn onto a surface of this colour left untouched shows; no theme pixel is this.
const zel::Pixel kUntouched = MakePixel(1, 254, 3, 255);

// The frame of an image as it should appear: its keyed pixels show what lay below.
zel::Pixel shown(const TZelBitmap& image, int x, int y) {
    const zel::Pixel p = image.GetPixel(x, y);
    return zel::isKeyPixel(p) ? kUntouched : p;
}

// WCAG 2 relative luminance of an sRGB colour and the contrast ratio of two.
double luminance(zel::Pixel p) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(int(p >> 16) & 0xFF) + 0.7152 * linear(int(p >> 8) & 0xFF) + 0.0722 * linear(int(p) & 0xFF);
}
double contrast(zel::Pixel a, zel::Pixel b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST_F(SentinelTheme, NameMetricsAndSize) {
    EXPECT_EQ(theme.Name, "Sentinel X");
    EXPECT_EQ(theme.CaptionBarHeight(), 25);
    EXPECT_EQ(theme.SmallCaptionBarHeight(), 17);
    EXPECT_EQ(theme.BorderWidth(), 4);
    EXPECT_EQ(theme.SmallBorderWidth(), 3);
    EXPECT_LT(std::filesystem::file_size(kThemeFile), 100u * 1024);
    EXPECT_GE(theme.ImageCount(), 75);
    const AnsiString ini = theme.IniText();
    EXPECT_TRUE(std::all_of(ini.begin(), ini.end(), [](char c) { return (unsigned char)c < 0x80; })) << "ASCII only";
    for (int i = 0; i < theme.ImageCount(); ++i) {
        const TZelBitmap& image = *theme.Images().Items(i);
        EXPECT_FALSE(image.Empty()) << image.Name << " is named by the description but never drawn";
        EXPECT_GT(image.Height(), 0) << image.Name;
    }
}

TEST_F(SentinelTheme, ImagesAndFramesThatOthersCountOn) {
    struct Case {
        const char* key;
        int width, height;
    };
    for (const Case& c : {Case{"BLUE_FRAMECAPTION_BMP", 200, 58}, Case{"BLUE_BUTTON_BMP", 18, 105},
                          Case{"BLUE_SCROLLARROWS_BMP", 16, 256}, Case{"BLUE_MAXBUTTON_BMP", 1, 8},
                          Case{"BLUE_CLOSEGLYPH_BMP", 13, 112}}) {
        EXPECT_EQ(Image(c.key).Width(), c.width) << c.key;
        EXPECT_EQ(Image(c.key).Height(), c.height) << c.key;
    }
    const TmsuxThemeObject* button = theme.Object("Button.Pushbutton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ImageCount, 5);
    EXPECT_FALSE(button->HorizontalLayout);
    EXPECT_EQ(button->SizingType, msux::SizeStretch);
    EXPECT_EQ(button->SizingMargins, (TmsuxMargins{8, 8, 3, 5}));
    EXPECT_EQ(theme.Object("ScrollBar.ArrowBtn")->ImageCount, 16);
    EXPECT_EQ(theme.Object("Window.Caption")->ImageCount, 2);
}

TEST_F(SentinelTheme, CloseButtonChoosesItsGlyphBySize) {
    TmsuxThemeObject* close = theme.Object("Window.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->SizingType, msux::SizeTrueSize);
    EXPECT_EQ(close->ImageCount, 8);
    EXPECT_EQ(close->GlyphType, msux::ImageGlyph);
    EXPECT_EQ(close->ImageSelectType, msux::SelectSize);
    EXPECT_EQ(close->ContentMargins, (TmsuxMargins{2, 2, 2, 2}));
    EXPECT_EQ(close->AltImages[0].Bitmap->Width(), 10);
    EXPECT_EQ(close->AltImages[1].Bitmap->Width(), 10);
    // A caption button of 21 picks the 13-pixel glyph; a tool window's of 15 the second 10-pixel one.
    EXPECT_EQ(close->SelectImageBySize({0, 0, 21, 21}).Bitmap->Name, "BLUE_CLOSEGLYPH_BMP");
    EXPECT_EQ(close->SelectImageBySize({0, 0, 15, 15}).Bitmap->Name, "BLUE_CLOSEGLYPH9_BMP");
}

TEST_F(SentinelTheme, MisspeltStateSectionsStayEmpty) {
    const AnsiString ini = theme.IniText();
    EXPECT_NE(ini.find("[Button.Checkbox(Uncheckeddisabled)]"), std::string::npos);
    EXPECT_NE(ini.find("[Button.Radiobutton(Uncheckeddisabled)]"), std::string::npos);
    EXPECT_FALSE(theme.Object("Button.checkbox(unchecked disabled)")->Defined());
    EXPECT_FALSE(theme.Object("Button.radiobutton(unchecked disabled)")->Defined());
    EXPECT_TRUE(theme.Object("Button.checkbox(checkeddisabled)")->Defined());
}

TEST_F(SentinelTheme, CaptionRoundsTheWindowsTopCorners) {
    const plat::Rect window{0, 0, 300, 200};
    const std::optional<plat::Region> region = theme.WindowRegion(0, window, "default");
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(region->contains({0, 0}));
    EXPECT_FALSE(region->contains({299, 0}));
    EXPECT_TRUE(region->contains({150, 0}));
    EXPECT_TRUE(region->contains({0, 20}));
    EXPECT_TRUE(region->contains({0, 199}));  // the bottom corners stay square
    EXPECT_TRUE(region->contains({299, 199}));
}

// The scroll bar is 16 pixels thick: its arrows are drawn at that size, so no line of a glyph is
// dropped; a thumb is never shorter than its frame (two thirds of 16 at the least), so its
// outline is never squeezed away.
TEST_F(SentinelTheme, ScrollBarPartsAreShownWithoutDroppedLines) {
    constexpr int kBar = 16, kShortestThumb = kBar / 3 * 2;
    const TZelBitmap& arrows = Image("BLUE_SCROLLARROWS_BMP");
    for (int frame = 0; frame < 16; ++frame) {
        TZelBitmap surface;
        surface.SetSize(kBar, kBar);
        surface.Fill(kUntouched);
        // Parts 0, 1, 4 and 5 are the up, down, left and right arrows; states 0, 2, 1, 3 give the
        // frames normal, hot, pressed, disabled.
        static constexpr std::uint8_t kParts[] = {0, 1, 4, 5}, kStates[] = {0, 2, 1, 3};
        theme.DrawScrollBarPart(0, surface.Canvas(), "default", {{0, 0, kBar, kBar}, kParts[frame / 4], kStates[frame % 4]});
        for (int y = 0; y < kBar; ++y)
            for (int x = 0; x < kBar; ++x)
                ASSERT_EQ(surface.GetPixel(x, y), shown(arrows, x, frame * kBar + y)) << frame << ": " << x << "," << y;
    }
    for (const bool vertical : {true, false}) {
        const TZelBitmap& thumb = Image(vertical ? "BLUE_SCROLLTHUMBVERT_BMP" : "BLUE_SCROLLTHUMBHORZ_BMP");
        const int length = vertical ? thumb.Height() / 4 : thumb.Width(), across = vertical ? thumb.Width() : thumb.Height() / 4;
        EXPECT_EQ(across, kBar);
        EXPECT_LE(length, kShortestThumb);
        TZelBitmap surface;
        surface.SetSize(vertical ? kBar : kShortestThumb, vertical ? kShortestThumb : kBar);
        surface.Fill(kUntouched);
        theme.DrawScrollBarPart(0, surface.Canvas(), "default",
                                {{0, 0, surface.Width(), surface.Height()}, std::uint8_t(vertical ? 9 : 8), 0});
        // The first and last lines across the thumb are its frame's outline.
        for (int i = 0; i < kBar; ++i) {
            const int last = kShortestThumb - 1, frameLast = length - 1;
            if (vertical) {
                EXPECT_EQ(surface.GetPixel(i, 0), shown(thumb, i, 0)) << i;
                EXPECT_EQ(surface.GetPixel(i, last), shown(thumb, i, frameLast)) << i;
            } else {
                EXPECT_EQ(surface.GetPixel(0, i), shown(thumb, 0, i)) << i;
                EXPECT_EQ(surface.GetPixel(last, i), shown(thumb, frameLast, i)) << i;
            }
        }
    }
}

// Every pixel that the caption text inks is compared, in the text's own colour, with the caption
// below it: at least 4.5 : 1, for the main and the tool window caption, active and inactive.
TEST_F(SentinelTheme, CaptionTextReadsAtLeastFourAndAHalfToOne) {
    // Without the shadow, which only helps.
    theme.Object("Window.Caption(Active)")->TextShadowType = msux::ShadowNone;
    for (const int kind : {0, 6}) {
        for (const std::uint8_t active : {1, 0}) {
            TZelWindowInfo info;
            info.Rect = {0, 0, 360, 60};
            info.Active = active;
            info.Caption = u"Нарвиль: Чтение архива ЙЁ|";
            TZelBitmap plain, inked;
            plain.SetSize(360, 60);
            theme.DrawWindow(kind, plain.Canvas(), "default", info);
            inked.Assign(plain);
            theme.DrawWindowCaption(kind, inked.Canvas(), "default", theme.WindowCaptionRect(kind, info, "default"), info);
            const zel::Pixel text =
                ColorToPixel(theme.Fonts().Font(active ? zelfont::CaptionTextNormal : zelfont::CaptionTextInactive).Color(), 255);
            int inkedPixels = 0;
            double least = 21;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 360; ++x)
                    if ((inked.GetPixel(x, y) ^ plain.GetPixel(x, y)) & 0xFFFFFF) {
                        ++inkedPixels;
                        least = std::min(least, contrast(text, plain.GetPixel(x, y)));
                    }
            EXPECT_GT(inkedPixels, 100) << kind << " " << int(active);
            EXPECT_GE(least, 4.5) << "window kind " << kind << (active ? ", active" : ", inactive");
        }
    }
}

// Marks drawn over a keyed ground blend their edges with the face, never with the key colour.
TEST_F(SentinelTheme, NoImageCarriesAFringeOfTheKeyColour) {
    for (int i = 0; i < theme.ImageCount(); ++i) {
        const TZelBitmap& image = *theme.Images().Items(i);
        int fringe = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const zel::Pixel p = image.GetPixel(x, y);
                const int r = int(p >> 16) & 0xFF, g = int(p >> 8) & 0xFF, b = int(p) & 0xFF;
                fringe += !zel::isKeyPixel(p) && std::min(r, b) - g > 48;
            }
        EXPECT_EQ(fringe, 0) << image.Name;
    }
}

// The description sets only what is drawn: the caption takes its font's name and size (its style is
// the theme's own), and group box titles are drawn in the theme's plain group box font.
TEST_F(SentinelTheme, TheDescriptionSetsOnlyWhatIsDrawn) {
    const msux::TFontValue caption = msux::ReadFont(theme.Ini().ReadString("SysMetrics", "CaptionFont", ""));
    EXPECT_FALSE(caption.Bold || caption.Italic || caption.Underline || caption.StrikeOut);
    EXPECT_EQ(theme.Object("Button.Groupbox")->Property("textcolor"), nullptr);
}
