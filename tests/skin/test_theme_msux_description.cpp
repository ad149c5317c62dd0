// The theme description: the ini rules, the value syntaxes, the objects read from it, and the
// metrics, colours and fonts the theme takes from it.
#include <gtest/gtest.h>

#include "packed_theme_fixture.h"
#include "runtime/Graphics.h"
#include "skin/themes/theme_msux_values.h"

TEST(ThemeMsStylesIni, SectionsKeysCommentsAndTextAsLoaded) {
    // The text mixes CR LF, LF and lone CR endings. It has padded section names, a key before any
    // section, a comment line, and a repeated key that differs in case. It also has a line without
    // '=', a value containing '=', and a section repeated in other letter case.
    const char* text =
        "orphan=1\r\n"
        "  [Window]  \n"
        "; a comment=ignored\r"
        "  BorderSize =  3 \r\n"
        "bordersize=9\r\n"
        "no equals sign\r\n"
        "[Other]\r\n"
        "Key=a=b\r\n"
        "[WINDOW]\r\n"
        "FillColor=1 2 3\r\n";
    TZelMemIniFile ini;
    ini.SetText(text);
    EXPECT_EQ(ini.ReadString("window", "BORDERSIZE", "-"), "3") << "the first value wins, trimmed";
    EXPECT_EQ(ini.ReadString("Window", "FillColor", "-"), "1 2 3") << "a repeated section continues the first";
    EXPECT_EQ(ini.ReadString("Other", "key", "-"), "a=b");
    // A key before the first section belongs to no section.
    EXPECT_EQ(ini.ReadString("Window", "orphan", "-"), "-");
    // A line starting with ';' is a comment, not a key.
    EXPECT_EQ(ini.ReadString("Window", "; a comment", "-"), "-");
    // Section names are trimmed when read, but a lookup name with a leading space does not match.
    EXPECT_FALSE(ini.SectionExists(" Window"));
    // The section has BorderSize and, from its repeat, FillColor. The duplicate bordersize adds no
    // entry and the line without '=' is not an entry; names keep their written case.
    ASSERT_EQ(ini.SectionEntries("window").size(), 2u);
    EXPECT_EQ(ini.SectionEntries("window")[0].first, "BorderSize");
    // Text gives back every loaded line unchanged, comments and lines without '=' included, with
    // every ending turned into CR LF.
    EXPECT_EQ(ini.Text(),
              "orphan=1\r\n  [Window]  \r\n; a comment=ignored\r\n  BorderSize =  3 \r\nbordersize=9\r\n"
              "no equals sign\r\n[Other]\r\nKey=a=b\r\n[WINDOW]\r\nFillColor=1 2 3\r\n");
}

// Sections and keys are found by name whatever their number, with the same precedence.
TEST(ThemeMsStylesIni, AManySectionedDescriptionKeepsTheFirstValueOfEachKey) {
    AnsiString text;
    // 20000 sections with one key each, then a section matching the last in other letter case. Its
    // KEY is ignored because the first value wins, while its new key Other is added.
    for (int i = 0; i < 20000; ++i) text += "[S" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
    text += "[s19999]\r\nKEY=late\r\nOther=x\r\n";
    TZelMemIniFile ini;
    ini.SetText(text);
    EXPECT_EQ(ini.ReadString("s0", "key", "-"), "0");
    EXPECT_EQ(ini.ReadString("S19999", "key", "-"), "19999");
    EXPECT_EQ(ini.ReadString("S19999", "other", "-"), "x");
    ASSERT_EQ(ini.SectionEntries("s19999").size(), 2u);
    // A section never written is absent.
    EXPECT_EQ(ini.ReadString("S20000", "key", "-"), "-");
}

TEST(ThemeMsStylesValues, Syntaxes) {
    using namespace msux;
    // Margins need exactly four integers; a bad number or a short list gives empty margins.
    EXPECT_EQ(ReadMargins("2, 2, 2, 2"), (TmsuxMargins{2, 2, 2, 2}));
    EXPECT_EQ(ReadMargins("38, 110, 1, 27"), (TmsuxMargins{38, 110, 1, 27}));
    EXPECT_EQ(ReadMargins("38, x, 1, 27"), TmsuxMargins{});
    EXPECT_EQ(ReadMargins("1, 2, 3"), TmsuxMargins{});
    // Missing colour parts are 0, and spaces or commas separate the parts. Each part is clamped to
    // 0..255 (300 to 255, -5 to 0), and a part that is not a number throws.
    EXPECT_EQ(ReadColor("62 131"), plat::rgb(62, 131, 0));
    EXPECT_EQ(ReadColor("255, 0, 255"), plat::rgb(255, 0, 255));
    EXPECT_EQ(ReadColor("300 -5 7"), plat::rgb(255, 0, 7));
    EXPECT_THROW(ReadColor("12 ab 3"), EConvertError);
    // Unlike ReadColor, a bad part does not throw: one bad part zeroes the whole point, so x is 0
    // even though its own text is 1.
    EXPECT_EQ(ReadPoint("1, 2").x, 1);
    EXPECT_EQ(ReadPoint("1, 2").y, 2);
    EXPECT_EQ(ReadPoint("1, q").x, 0);
    // ReadNumber refuses units after the digits.
    EXPECT_THROW(ReadNumber("4px"), EConvertError);

    const struct {
        const char* text;
        bool value;
    } booleans[] = {{"yes", true}, {"YES", true}, {"1", true}, {"True", true}, {"on", false}, {"2", false}, {"", false}};
    // Only yes, 1 and true, in any case, are true; on, 2 and an empty value are false.
    for (const auto& b : booleans) EXPECT_EQ(ReadBoolean(b.text), b.value) << b.text;

    // With 'Bold Italic' as the third part, Bold is set and Italic is not. In the last case a
    // fourth part 'x' sets Italic while an empty third part leaves Bold clear.
    const TFontValue gothic = ReadFont("BankGothic Md BT, 14, Bold Italic");
    EXPECT_EQ(gothic.Name, "BankGothic Md BT");
    EXPECT_EQ(gothic.Size, 14);
    EXPECT_TRUE(gothic.Bold);
    EXPECT_FALSE(gothic.Italic);
    const TFontValue tahoma = ReadFont("Tahoma, 8");
    EXPECT_EQ(tahoma.Size, 8);
    EXPECT_FALSE(tahoma.Bold);
    EXPECT_TRUE(ReadFont("A, 8, , x").Italic);
    EXPECT_FALSE(ReadFont("A, 8, , x").Bold);

    // Keys are trimmed and upper-cased with backslashes turned into underscores. A .bmp ending has
    // its dot turned into an underscore; the dot before PNG stays, and so does the dot before a
    // one-letter b.
    EXPECT_EQ(ImageKey("Blue\\FRAMECAPTION.bmp"), "BLUE_FRAMECAPTION_BMP");
    EXPECT_EQ(ImageKey(" blue\\a.png "), "BLUE_A.PNG");
    EXPECT_EQ(ImageKey("x.b"), "X.B") << "a dot before a last b stays";
}

TEST(ThemeMsStylesObjects, FieldsPropertiesAndSectionNames) {
    // Upper-case section names, an unknown sizing type, and two checkbox sections that differ only
    // by a space. The single image keeps the theme from counting as empty.
    auto theme = MakeTheme(
        "[BUTTON.PUSHBUTTON]\r\n"
        "SizingType=TILE\r\n"
        "ContentMargins=2, 2, 2, 2\r\n"
        "MinDpi1=96\r\n"
        "BgType=BorderFill\r\n"
        "[Spin.Up]\r\nSizingType=wobble\r\n"
        "[button.checkbox(unchecked disabled)]\r\nTransparent=yes\r\n"
        "[Button.Checkbox(Uncheckeddisabled)]\r\nTransparent=yes\r\n"
        "[Window.Caption]\r\nImageFile=Blue\\Missing.bmp\r\n",
        ImageList(SolidImage("X", 1, 1, 0)));
    // Object lookup ignores the case of the section name.
    const TmsuxThemeObject& button = *theme->Object("Button.Pushbutton");
    EXPECT_EQ(button.SizingType, msux::SizeTile);
    EXPECT_EQ(button.ContentMargins, (TmsuxMargins{2, 2, 2, 2}));
    EXPECT_EQ(button.BgType, msux::BgBorderFill);
    // Properties are found ignoring case and stored in lower case, as Properties()[0] shows.
    ASSERT_NE(button.Property("MINDPI1"), nullptr);
    EXPECT_EQ(*button.Property("mindpi1"), "96");
    EXPECT_EQ(button.Properties()[0].first, "sizingtype");
    EXPECT_EQ(theme->Object("Spin.Up")->SizingType, msux::SizeTile) << "an unknown sizing type is tile";
    // An object with no section still exists with default values, and Defined() reports false.
    EXPECT_EQ(theme->Object("Spin.Down")->SizingType, msux::SizeStretch) << "the default is stretch";
    EXPECT_FALSE(theme->Object("Spin.Down")->Defined());
    EXPECT_TRUE(theme->Object("Button.checkbox(unchecked disabled)")->Transparent) << "case is ignored";
    EXPECT_EQ(theme->Object("Button.Checkbox(Uncheckeddisabled)"), nullptr) << "a missing space is another name";

    // An image file naming no image in the theme leaves the object's image invalid; a key for it
    // is still created, holding an empty image.
    const TmsuxThemeObject& caption = *theme->Object("Window.Caption");
    EXPECT_EQ(caption.BgType, msux::BgImageFile);
    EXPECT_FALSE(caption.Image.IsValid()) << "an image not in the theme is empty";
    ASSERT_NE(theme->FindImage("BLUE_MISSING_BMP"), nullptr);
    EXPECT_TRUE(theme->FindImage("BLUE_MISSING_BMP")->Empty());
}

TEST(ThemeMsStylesObjects, EveryKeyOfALongSectionIsKept) {
    AnsiString text = "[Spin]\r\n";
    for (int i = 0; i < 60; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    text += "BorderSize=7\r\n";
    auto theme = MakeTheme(text, ImageList(SolidImage("X", 1, 1, 0)));
    // All 60 generic keys plus BorderSize are kept as properties, and BorderSize is also parsed
    // into its field.
    EXPECT_EQ(theme->Object("Spin")->Properties().size(), 61u);
    EXPECT_EQ(theme->Object("Spin")->BorderSize, 7);
}

TEST(ThemeMsStylesObjects, KeyingSwitchesTransparencyOnlyForTheImagesThatCount) {
    // The first pixel of each keyed image is this near-magenta colour and the second an ordinary
    // one; PLAIN has neither.
    const zel::Pixel nearly = MakePixel(251, 4, 250, 255);
    auto withKey = [&](const char* name) {
        return MakeImage(name, 2, 1, [&](int x, int) { return x == 0 ? nearly : MakePixel(1, 2, 3, 255); });
    };
    std::vector<std::unique_ptr<TZelBitmap>> images;
    images.push_back(withKey("MAIN"));
    images.push_back(withKey("GLYPH"));
    images.push_back(SolidImage("PLAIN", 2, 1, MakePixel(9, 9, 9, 255)));
    images.push_back(withKey("RED"));
    auto theme = MakeTheme(
        "[Button.Pushbutton]\r\nImageFile=Main\r\n"
        "[Spin]\r\nGlyphImageFile=Glyph\r\nImageFile=Plain\r\nGlyphTransparent=true\r\n"
        "[Spin.Up]\r\nImageFile=Red\r\nTransparentColor=251 4 250\r\n",
        std::move(images));
    // The object's main image is keyed on that pixel with no transparent colour given, and the
    // object then becomes transparent and draws with flags.
    EXPECT_TRUE(theme->FindImage("MAIN")->Transparent);
    EXPECT_TRUE(zel::isKeyPixel(theme->FindImage("MAIN")->GetPixel(0, 0)));
    EXPECT_TRUE(theme->Object("Button.Pushbutton")->Transparent);
    EXPECT_TRUE(theme->Object("Button.Pushbutton")->DrawWithFlags());
    // GlyphTransparent keys the glyph image.
    EXPECT_TRUE(theme->FindImage("GLYPH")->Transparent);
    EXPECT_FALSE(theme->Object("Spin")->DrawWithFlags()) << "a keyed glyph does not switch the mode on";
    EXPECT_FALSE(theme->Object("Spin")->Transparent);
    EXPECT_TRUE(theme->FindImage("RED")->Transparent) << "the transparent colour is compared red with red";
}

TEST(ThemeMsStylesObjects, TheTransparentColourIsConvertedBeforeItIsCompared) {
    // The second pixel is the key colour with red and blue swapped. Only the first is keyed and
    // the second keeps its value, so the written colour is converted to the pixels' channel order
    // before comparing.
    const zel::Pixel key = MakePixel(200, 0, 40, 255), mirrored = MakePixel(40, 0, 200, 255);
    auto theme = MakeTheme("[Spin]\r\nImageFile=Pair\r\nTransparentColor=200 0 40\r\n",
                           ImageList(MakeImage("PAIR", 2, 1, [&](int x, int) { return x == 0 ? key : mirrored; })));
    EXPECT_TRUE(zel::isKeyPixel(theme->FindImage("PAIR")->GetPixel(0, 0)));
    EXPECT_EQ(theme->FindImage("PAIR")->GetPixel(1, 0), mirrored);
}

// Images that arrive keyed keep their pixels and their flag, whatever colour their object names.
TEST(ThemeMsStylesObjects, ImagesStoredTransparentAreNotKeyedAgain) {
    // Each image carries a magenta pixel and a pixel already in the key colour, and arrives
    // flagged Transparent.
    const zel::Pixel magenta = MakePixel(255, 0, 255, 255);
    auto stored = [&](const char* name) {
        auto image = MakeImage(name, 2, 1, [&](int x, int) { return x == 0 ? magenta : zel::Pixel(zel::kKeyColor); });
        image->Transparent = true;
        return image;
    };
    auto theme = MakeTheme("[Spin]\r\nImageFile=Magenta\r\n[Spin.Up]\r\nImageFile=Other\r\nTransparentColor=1 2 3\r\n",
                           ImageList(stored("MAGENTA"), stored("OTHER")));
    // The magenta pixel survives: an image flagged transparent is not keyed again, by default or
    // by its object's TransparentColor.
    EXPECT_EQ(theme->FindImage("MAGENTA")->GetPixel(0, 0), magenta);
    EXPECT_TRUE(theme->FindImage("OTHER")->Transparent);
    // The object draws with flags because its image is transparent.
    EXPECT_TRUE(theme->Object("Spin.Up")->DrawWithFlags());
}

TEST(ThemeMsStylesBuild, WindowMetricsOutsideTheirRangeAreRefusedNamingTheKey) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"CaptionBarHeight=1000000", "[SysMetrics] CaptionBarHeight: 1000000 is outside 0..200"},
        {"BorderWidth=-2147483648", "[SysMetrics] BorderWidth: -2147483648 is outside 0..200"},
        {"SMCaptionBarHeight=201", "[SysMetrics] SMCaptionBarHeight: 201 is outside 0..200"},
        {"SMBorderWidth=-1", "[SysMetrics] SMBorderWidth: -1 is outside 0..200"},
        {"BorderWidth=4px", "[SysMetrics] BorderWidth: '4px' is not a valid integer value"},
    };
    // A metric outside 0..200, or not an integer, makes Rebuild throw EConvertError naming the
    // section and key; ADD_FAILURE records any case that was accepted.
    for (const auto& c : cases) {
        TZelThemeMsStyles theme;
        theme.SetIniText(AnsiString("[SysMetrics]\r\n") + c.line + "\r\n");
        try {
            theme.Rebuild();
            ADD_FAILURE() << c.line << " was taken";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // Both ends of the range are accepted.
    auto edges = MakeTheme("[SysMetrics]\r\nCaptionBarHeight=200\r\nBorderWidth=0\r\n");
    EXPECT_EQ(edges->CaptionBarHeight(), 200);
    EXPECT_EQ(edges->BorderWidth(), 0);
}

TEST(ThemeMsStylesBuild, MetricsColoursAndFontsFromTheDescription) {
    auto theme = MakeTheme(
        "[SysMetrics]\r\n"
        "CaptionBarHeight=30\r\nBorderWidth=5\r\n"
        "CaptionFont=Verdana, 12\r\nCaptionText=1 2 3\r\nHighlightText=7 8 9\r\n"
        "MsgBoxFont=Arial, 9, bold\r\nBtnFace=10 20 30\r\nMenu=40 50 60\r\n"
        "[Button.Pushbutton]\r\nFillColorHint=11 12 13\r\nTextColor=1 1 1\r\n"
        "[Button.Pushbutton(Disabled)]\r\nTextColor=2 2 2\r\n"
        "[listview]\r\nFillColor=200 201 202\r\n",
        ImageList(SolidImage("X", 1, 1, 0)));
    EXPECT_EQ(theme->CaptionBarHeight(), 30);
    EXPECT_EQ(theme->BorderWidth(), 5);
    // No small caption height is written, and the theme reports 17.
    EXPECT_EQ(theme->SmallCaptionBarHeight(), 17);
    EXPECT_EQ(theme->MenuColor(), plat::rgb(40, 50, 60));
    // FillColorHint of Button.Pushbutton sets the normal button colour, and FillColor of listview
    // sets the grid colour.
    EXPECT_EQ(theme->Colors().Color(zelcolor::ButtonNormal), plat::rgb(11, 12, 13));
    EXPECT_EQ(theme->Colors().Color(zelcolor::Grid), plat::rgb(200, 201, 202));
    EXPECT_EQ(theme->Color(clBtnFace), plat::rgb(10, 20, 30));
    EXPECT_EQ(theme->Color(clHighlight), plat::rgb(100, 100, 100)) << "absent system colours take the default";
    TZelThemeFonts& fonts = theme->Fonts();
    // CaptionFont sets both the active and the inactive caption fonts and CaptionText their
    // colour; HighlightText colours the hot menu item text.
    EXPECT_EQ(fonts.Font(zelfont::CaptionTextNormal).Name(), "Verdana");
    EXPECT_EQ(fonts.Font(zelfont::CaptionTextInactive).Size(), 12);
    EXPECT_EQ(fonts.Font(zelfont::CaptionTextNormal).Color(), plat::rgb(1, 2, 3));
    EXPECT_EQ(fonts.Font(zelfont::MenuItemTextHot).Color(), plat::rgb(7, 8, 9));
    // MsgBoxFont supplies the button fonts with its bold style; the button text colours come from
    // TextColor of the normal and disabled sections.
    EXPECT_EQ(fonts.Font(zelfont::ButtonTextHot).Name(), "Arial");
    EXPECT_TRUE(fonts.Font(zelfont::ButtonTextHot).Style().Contains(TFontStyle::fsBold));
    EXPECT_EQ(fonts.Font(zelfont::ButtonTextNormal).Color(), plat::rgb(1, 1, 1));
    EXPECT_EQ(fonts.Font(zelfont::ButtonTextDisabled).Color(), plat::rgb(2, 2, 2));

    // A hue shift turns the colours an object sets and leaves "no colour" as it is.
    theme->DeltaHue = 120;
    // DeltaHue takes effect only when the theme is rebuilt.
    theme->Rebuild();
    EXPECT_EQ(theme->Object("listview")->FillColor, PixelToColor(HueShift(MakePixel(200, 201, 202, 255), 120)));
    // The push button gives only FillColorHint, no FillColor, so its field stays kNoColor after
    // the shift.
    EXPECT_EQ(theme->Object("Button.Pushbutton")->FillColor, plat::kNoColor);

    // Without images the theme counts as empty and keeps the base values.
    auto empty = MakeTheme("[Button.Pushbutton]\r\nFillColorHint=11 12 13\r\n");
    EXPECT_NE(empty->Colors().Color(zelcolor::ButtonNormal), plat::rgb(11, 12, 13));
}
