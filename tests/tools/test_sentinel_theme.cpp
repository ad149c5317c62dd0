// The built "Sentinel X": the facts other parts rely on (metrics, image sizes and frames, the push
// button's margins, the close button's glyph choice, the misspelt state sections), its size, and
// the rounded top corners that its caption gives a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "skin/themes/theme_msux.h"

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
                          Case{"BLUE_SCROLLARROWS_BMP", 17, 272}, Case{"BLUE_MAXBUTTON_BMP", 1, 8},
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
