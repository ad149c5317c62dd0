// The gradient caption label: its colour table, gradient shapes, text effect, merge and size.
#include <gtest/gtest.h>
#include <set>
#include "components/OrvLabelFill.h"
#include "platform/os/codepage.h"
#include "runtime/FormReader.h"

namespace {

constexpr TColor kPurple = 8388672, kNavyBlue = 10485760, kDarkGreen = 16384;  // OrvLabelFill1's list
constexpr TColor kShadow = 16744448;                                            // (0, 128, 255)

// Takes the pixel's three low bytes as red, green and blue from high to low and rebuilds a TColor,
// so pixels compare directly with TColor constants; anything above bit 23 is dropped.
TColor rgbAt(const plat::Bitmap& b, int x, int y) {
    const plat::Pixel p = b.surface().row(y)[x];
    return plat::rgb(int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF);
}

// The bitmap is filled white first, so any pixel the gradient leaves alone reads back as clWhite.
plat::Bitmap painted(const TOrvGradient& g, int w, int h) {
    plat::Bitmap b(w, h);
    plat::Dc dc;
    dc.selectBitmap(&b);
    dc.fillRect({0, 0, w, h}, clWhite);
    g.Paint(dc, {0, 0, w, h});
    return b;
}

// With TwoColors off the table is built from the list, by default the three colours kPurple,
// kNavyBlue, kDarkGreen in that order.
TOrvGradient threeColours(TOrvGradientStyle style, std::vector<TColor> colors = {kPurple, kNavyBlue, kDarkGreen}) {
    TOrvGradient g;
    g.SetColorCount(236);
    g.SetTwoColors(false);
    g.SetColorList(colors);
    g.SetStyle(style);
    return g;
}

// A label set up as the About window's are.
void aboutSettings(TOrvLabelFill& label, int fontHeight, TOrvGradientStyle style) {
    label.Font().SetHeight(fontHeight);
    label.Font().SetColor(clWindowText);
    label.FontFX().SetStyle(TOrvThreeDStyle::tdRaisedShadow);
    label.FontFX().SetLightColor(clWhite);
    label.FontFX().SetShadowColor(kShadow);
    label.FillObject().SetStyle(TOrvFillStyle::sfGradient);
    label.FillObject().Gradient() = threeColours(style, {16711680, 11417799, 4047501});
}

// The bitmap takes the label's size as it stands after the label has sized itself, and every pixel
// the label does not draw keeps exactly `background`.
plat::Bitmap paintedOver(TOrvLabelFill& label, TColor background) {
    plat::Bitmap b(label.Width(), label.Height());
    plat::Dc dc;
    dc.selectBitmap(&b);
    dc.fillRect({0, 0, b.width(), b.height()}, background);
    label.PaintOn(dc);
    return b;
}

}  // namespace

// 236 div 3 = 78 entries per segment: purple to navy over entries 0..77, then navy to dark green
// over 77..154, sharing entry 77. Entry 38 lies 38/77 of the way: red 64 − 64·38/77 ≈ 32.4 → 32,
// blue 128 + 32·38/77 ≈ 143.8 → 144.
TEST(OrvGradientTable, ThreeListedColoursMakeSegmentsOfCountDivThree) {
    const TOrvGradient g = threeColours(TOrvGradientStyle::gstSquare);
    ASSERT_EQ(g.Table().size(), 155u);  // 78 + 77
    const std::pair<int, TColor> entries[] = {
        {0, plat::rgb(64, 0, 128)},  {38, plat::rgb(32, 0, 144)}, {77, plat::rgb(0, 0, 160)},
        {116, plat::rgb(0, 32, 79)}, {154, plat::rgb(0, 64, 0)},
    };
    for (auto [index, color] : entries) EXPECT_EQ(g.Table()[std::size_t(index)], color) << "entry " << index;
}

TEST(OrvGradientTable, TwoColourModeAndDegenerateLists) {
    TOrvGradient two;  // blue to black in 16 entries
    // 16 entries span 15 steps, so each step lowers blue by 255 / 15 = 17.
    ASSERT_EQ(two.Table().size(), 16u);
    EXPECT_EQ(two.Table().front(), clBlue);
    EXPECT_EQ(two.Table()[1], plat::rgb(0, 0, 238));  // 255 - 17
    EXPECT_EQ(two.Table().back(), clBlack);

    // A single listed colour has nothing to blend towards, so the table is empty.
    EXPECT_TRUE(threeColours(TOrvGradientStyle::gstSquare, {kPurple}).Table().empty());
    // More colours than entries: short segments, then none at all, and no division by zero.
    TOrvGradient many = threeColours(TOrvGradientStyle::gstSquare, std::vector<TColor>(200, kPurple));
    EXPECT_EQ(many.Table(), std::vector<TColor>{kPurple});  // segments of one entry: the first colour only
    // 150 div 200 gives segments of 0 entries, which leaves the table empty.
    many.SetColorCount(150);
    EXPECT_TRUE(many.Table().empty());
    // Halves round away from zero: 0..255 in 3 entries is 0, 127.5, 255.
    EXPECT_EQ(OrvBlendColors({clBlack, clWhite}, 3)[1], plat::rgb(128, 128, 128));
    // clBtnFace is resolved through ColorToRGB before blending, and blending a colour with itself
    // gives that colour.
    EXPECT_EQ(OrvBlendColors({clBtnFace, clBtnFace}, 2)[0], ColorToRGB(clBtnFace));
}

TEST(OrvGradientTable, EveryChangeRebuildsAndNotifies) {
    TOrvGradient g = threeColours(TOrvGradientStyle::gstSquare);
    int changes = 0;
    // The setters inside threeColours ran before OnChange was set, so only the four calls below
    // are counted.
    g.OnChange = [&](TObject*) { ++changes; };
    g.SetColorCount(30);
    // 30 div 3 = 10 per segment, and the second segment shares its first entry: 10 + 9.
    EXPECT_EQ(g.Table().size(), 19u);  // 10 + 9
    g.SetColorList({kPurple, kDarkGreen});
    // Two colours make a single segment of 30 div 2 = 15 entries.
    EXPECT_EQ(g.Table().size(), 15u);
    g.SetStyle(TOrvGradientStyle::gstTopRightDiagonal);
    // A count above 236 is held to 236, and that clamped call still notifies.
    g.SetColorCount(999);
    EXPECT_EQ(g.ColorCount(), 236);
    EXPECT_EQ(changes, 4);
}

TEST(OrvGradientPaint, SquareCentresTheFirstColourAndFillsToTheBorder) {
    TOrvGradient g;
    g.SetTwoColors(false);
    g.SetColorCount(4);
    g.SetColorList({clRed, clBlue});  // two segments of 2: red, blue
    g.SetStyle(TOrvGradientStyle::gstSquare);
    ASSERT_EQ(g.Table().size(), 2u);
    // 9 × 5, N = 2: the inner square has hw = R(9/2) div 2 = 2, hh = R(5/2) div 2 = 1 around (4, 2).
    const plat::Bitmap b = painted(g, 9, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            // Around the centre (4, 2), hw = 2 and hh = 1 give columns 2..6 and rows 1..3; every
            // other pixel takes the last table colour.
            const bool inner = x >= 2 && x <= 6 && y >= 1 && y <= 3;
            EXPECT_EQ(rgbAt(b, x, y), inner ? clRed : clBlue) << x << "," << y;
        }
}

TEST(OrvGradientPaint, TopRightDiagonalRunsFromTheTopRightCorner) {
    const TOrvGradient g = threeColours(TOrvGradientStyle::gstTopRightDiagonal);
    const plat::Bitmap b = painted(g, 227, 28);
    // Maps a pixel back to its table position; a colour missing from the table, such as the white
    // fill, fails the check and yields the table size.
    auto index = [&](int x, int y) {
        const auto found = std::find(g.Table().begin(), g.Table().end(), rgbAt(b, x, y));
        EXPECT_NE(found, g.Table().end()) << "the largest shape covers the whole area: " << x << "," << y;
        return int(found - g.Table().begin());
    };
    // The first shapes are too flat to cover a pixel row (R((i+1) × 28 / 155) is 0 for i < 2).
    EXPECT_EQ(index(226, 0), 2);
    // The bottom-left corner lies farthest from the top-right, near the end of the 155 entries.
    EXPECT_GE(index(0, 27), 150);
    // The colour grows away from the top-right corner and is about the same along lines parallel
    // to the diagonal from the top-left corner, the middle colour on that diagonal.
    EXPECT_LT(index(200, 0), index(100, 0));
    EXPECT_LT(index(100, 0), index(0, 27));
    // (0, 0), the centre (113, 14) and (226, 27) lie on the top-left diagonal, so each reads near
    // entry 77, the middle of 0..154.
    EXPECT_NEAR(index(0, 0), 77, 5);
    EXPECT_NEAR(index(113, 14), 77, 5);
    EXPECT_NEAR(index(226, 27), 77, 5);
    // Visits every pixel only for the check inside index.
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 227; ++x) index(x, y);
}

TEST(OrvGradientPaint, EmptyTableOrAreaPaintsNothing) {
    // One colour gives an empty table, so painting leaves the white fill.
    const TOrvGradient one = threeColours(TOrvGradientStyle::gstSquare, {kPurple});
    const plat::Bitmap b = painted(one, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(rgbAt(b, x, y), clWhite);
    const TOrvGradient g = threeColours(TOrvGradientStyle::gstElliptic);
    plat::Bitmap untouched(4, 4);
    plat::Dc dc;
    dc.selectBitmap(&untouched);
    // The rectangle runs from left 2 to right 2 and is zero wide; this bitmap was never filled, so
    // the pixel still reads 0.
    g.Paint(dc, {2, 2, 2, 4});
    EXPECT_EQ(untouched.surface().row(2)[2], 0u);
}

TEST(OrvFxCaption, EachStyleDrawsItsCopiesInOrder) {
    const auto font = plat::createFont({"Arial", -21, 0, 0, 400, false, false, false, 1, false});
    // Each drawing starts on a fresh silver bitmap with the same font and a transparent
    // background, so later copies overwrite only the pixels of their glyphs.
    auto drawn = [&](auto&& draw) {
        plat::Bitmap b(60, 30);
        plat::Dc dc;
        dc.selectBitmap(&b);
        dc.fillRect({0, 0, 60, 30}, clSilver);
        dc.selectFont(font);
        dc.setBkMode(plat::BkMode::Transparent);
        draw(dc);
        return b;
    };
    using enum TOrvThreeDStyle;
    struct Copy {
        int offset;
        TColor color;
    };
    struct Case {
        TOrvThreeDStyle style;
        // The offset of the deepest copy, which Extent must report.
        int extent;
        std::vector<Copy> copies;  // from the rectangle's corner, in drawing order
    };
    // Highlight 1 deep, shadow 2 deep, so that every offset tells which depth it comes from.
    const Case cases[] = {
        {tdNone, 0, {{0, clBlack}}},
        {tdSunken, 1, {{1, clWhite}, {0, clBlack}}},
        {tdRaised, 1, {{0, clWhite}, {1, clBlack}}},
        {tdSunkenShadow, 3, {{0, kShadow}, {3, clWhite}, {2, clBlack}}},
        {tdRaisedShadow, 3, {{3, kShadow}, {0, clWhite}, {1, clBlack}}},
        {tdShadow, 2, {{2, kShadow}, {0, clBlack}}},
        {tdExtrude, 2, {{2, kShadow}, {1, kShadow}, {0, clBlack}}},  // towards the bottom right
    };
    // Example: tdRaisedShadow puts the shadow at 1 + 2 = 3, the highlight at 0 and the text at 1,
    // so its extent is 3.
    for (const Case& c : cases) {
        TOrvFxCaption fx;
        fx.SetStyle(c.style);
        fx.SetLightColor(clWhite);
        fx.SetShadowColor(kShadow);
        fx.SetShadowDepth(2);
        fx.SetOrientation(TOrvThreeDOrientation::toBottomRight);
        EXPECT_EQ(fx.Extent(), c.extent) << int(c.style);
        const plat::Bitmap actual = drawn([&](plat::Dc& dc) { fx.Draw(dc, "Wg", {0, 0, 60, 30}, plat::dt::SingleLine, clBlack, true); });
        const plat::Bitmap expected = drawn([&](plat::Dc& dc) {
            // Each expected copy is drawn in the listed order, so only a Draw that paints the same
            // copies in the same order can cover the same pixels.
            for (const Copy& copy : c.copies) {
                dc.setTextColor(copy.color);
                plat::Rect r{copy.offset, copy.offset, 60 + copy.offset, 30 + copy.offset};
                dc.drawText("Wg", r, plat::dt::SingleLine);
            }
        });
        // Any differing pixel means a copy landed at a wrong offset, in a wrong colour or in a
        // wrong order.
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) differing += rgbAt(actual, x, y) != rgbAt(expected, x, y);
        EXPECT_EQ(differing, 0) << "style " << int(c.style);
    }
}

// Every pixel is the background, the highlight, the shadow or the gradient under it: no smoothing
// blends colours, and the faces show the gradient as it lies over the whole label.
TEST(OrvLabelFill, FacesShowTheGradientOfTheWholeLabelAndTheBackgroundStays) {
    TOrvLabelFill label(nullptr);
    aboutSettings(label, -21, TOrvGradientStyle::gstTopRightDiagonal);
    label.SetCaption(plat::cp1251("Версия программы: 1.0"));
    const TColor background = clGreen;
    const plat::Bitmap b = paintedOver(label, background);
    // The same gradient painted on its own over the whole label: a face pixel at (x, y) must match
    // this bitmap at (x, y), not a gradient fitted to each glyph.
    const plat::Bitmap gradient = painted(label.FillObject().Gradient(), label.Width(), label.Height());
    int faces = 0, highlights = 0, shadows = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // White counts as highlight and kShadow as shadow; any other non-background colour
            // must be the gradient beneath.
            const TColor c = rgbAt(b, x, y);
            if (c == background) continue;
            if (c == clWhite) ++highlights;
            else if (c == kShadow) ++shadows;
            else {
                ASSERT_EQ(c, rgbAt(gradient, x, y)) << x << "," << y;
                ++faces;
            }
        }
    // The lower bounds prove each part was drawn at all, since a label painting only background
    // would pass the loop.
    EXPECT_GT(faces, 100);
    EXPECT_GT(highlights, 20);
    EXPECT_GT(shadows, 20);
}

TEST(OrvLabelFill, DisabledLabelShowsTheEffectWithoutGradient) {
    TOrvLabelFill label(nullptr);
    aboutSettings(label, -21, TOrvGradientStyle::gstTopRightDiagonal);
    label.SetCaption("Wg");
    label.SetEnabled(false);
    const plat::Bitmap b = paintedOver(label, clGreen);
    std::set<TColor> colors;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) colors.insert(rgbAt(b, x, y));
    // Exactly four colours: the background, the highlight, the shadow and clGrayText as ColorToRGB
    // resolves it; a gradient colour would add to the set.
    EXPECT_EQ(colors, (std::set<TColor>{clGreen, clWhite, kShadow, ColorToRGB(clGrayText)}));
}

TEST(OrvLabelFill, SizesItselfToOneLineOfTextPlusFour) {
    struct Case {
        int fontHeight;
        const char* caption;
    };
    for (const Case& c : {Case{-37, "Нарвиль"}, Case{-21, "Дата создания: 8 Апреля 2006"}, Case{-21, ""}}) {
        TOrvLabelFill label(nullptr);
        // The bounds are set before the settings and are narrower than the text.
        label.SetBounds(8, 104, 20, 28);  // narrower than the text: it must not wrap
        aboutSettings(label, c.fontHeight, TOrvGradientStyle::gstTopRightDiagonal);
        label.SetCaption(plat::cp1251(c.caption));
        plat::Dc dc;
        dc.selectFont(plat::createFont({"Arial", c.fontHeight, 0, 0, 400, false, false, false, 1, false}));
        // An empty caption is measured as one space, so the label keeps a line's height.
        const int textWidth = dc.textExtent(c.caption[0] ? plat::cp1251(c.caption) : " ").cx;
        const int lineHeight = dc.textMetrics().height;
        // Left and top stay where SetBounds put them; only the size follows the text.
        EXPECT_EQ(label.BoundsRect(), plat::Rect::fromSize(8, 104, textWidth + 4, lineHeight + 4)) << c.caption;
    }
}

TEST(OrvLabelFill, SizesAtTheEndOfLoadingAndAfterEveryChange) {
    TComponent root(nullptr);
    ReadRootComponent(root, R"(object Form9: TComponent
  object OrvLabelFill2: TOrvLabelFill
    Left = 8
    Top = 56
    Width = 227
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Версия программы: 1.0'
    Font.Height = -21
    FontFX.Style = tdRaisedShadow
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
end
)");
    auto* label = root.FindComponentAs<TOrvLabelFill>("OrvLabelFill2");
    ASSERT_NE(label, nullptr);
    // The loaded properties give the same table as the first test: 78 + 77 = 155 entries, starting
    // with the first listed colour, which must equal clBlue.
    EXPECT_EQ(label->FillObject().Gradient().Table().size(), 155u);
    EXPECT_EQ(label->FillObject().Gradient().Table().front(), clBlue);
    // Loading sized it once, to its text rather than to the stored 227 × 28.
    const plat::Rect loaded = label->BoundsRect();
    plat::Dc dc;
    dc.selectFont(plat::createFont({"Arial", -21, 0, 0, 400, false, false, false, 1, false}));
    EXPECT_EQ(loaded, plat::Rect::fromSize(8, 56, dc.textExtent(label->Caption()).cx + 4, dc.textMetrics().height + 4));
    // A longer caption widens the label at once.
    label->SetCaption(plat::cp1251("Версия программы: 1.0.1"));
    EXPECT_GT(label->Width(), loaded.width());
    // Raising the shadow depth to 3 must add 2 to the height.
    label->FontFX().SetShadowDepth(3);  // the effect grows by two
    EXPECT_EQ(label->Height(), loaded.height() + 2);
    // A larger font raises the height again, beyond the growth from the deeper shadow.
    label->Font().SetHeight(-37);
    EXPECT_GT(label->Height(), loaded.height() + 2);
    // Resizing keeps the left edge read from the form.
    EXPECT_EQ(label->Left(), 8);
}
