// Drawing the packed theme's objects: frames, the nine pieces of the sizing rule, glyphs chosen by
// size, and the window geometry the frame asks for.
#include <gtest/gtest.h>

#include "packed_theme_fixture.h"
#include "platform/draw/raster.h"
#include "runtime/Graphics.h"

namespace {

const zel::Pixel kWhite = MakePixel(255, 255, 255, 255);

// A surface to draw on, white to begin with.
struct Surface {
    // Sizing the bitmap and then filling it white means that any pixel a draw leaves alone reads
    // back as kWhite, which the checks below compare against.
    Surface(int width, int height) {
        bitmap.SetSize(width, height);
        bitmap.Fill(kWhite);
    }
    // Tests that call an object's Draw directly use this device context, while the theme-level
    // Draw* calls take the bitmap's Canvas().
    plat::Dc& dc() { return *bitmap.DC(); }
    TZelBitmap bitmap;
};

// The push button image of the issue: 18 x 105 in five vertical frames of 18 x 21, sizing margins
// 8, 8, 3, 5. Edges and centre are one colour per piece; corners carry their position.
constexpr int kLeft = 8, kRight = 8, kTop = 3, kBottom = 5, kFrameWidth = 18, kFrameHeight = 21;
// Sorts a coordinate into zone 0 (inside the first margin), 2 (inside the last margin, measured
// from length) or 1 (between them). With length 18 and margins 8 and 8, v = 7 gives 0, v = 8 and 9
// give 1, and v = 10 gives 2, because 10 >= 18 - 8. The middle of a frame is therefore only two
// pixels wide.
int zoneOf(int v, int first, int last, int length) { return v < first ? 0 : v >= length - last ? 2 : 1; }
// Corner pixels carry their own x and y plus 200 + frame, so each corner pixel is unique. Edge and
// centre pixels carry only their zone pair and frame, so any stretch within one piece reads the
// same colour. Example: (9, 22) is frame 1, row 1, cx 1 and cy 0, which gives MakePixel(110, 10,
// 1, 255).
zel::Pixel buttonPixel(int x, int y) {
    const int frame = y / kFrameHeight;
    y %= kFrameHeight;
    const int cx = zoneOf(x, kLeft, kRight, kFrameWidth), cy = zoneOf(y, kTop, kBottom, kFrameHeight);
    if (cx != 1 && cy != 1) return MakePixel(x, y, 200 + frame, 255);
    return MakePixel(cx * 100 + 10, cy * 100 + 10, frame, 255);
}

// Builds one 18 x 105 image named so that the description's ImageFile line finds it. The extra
// text is appended after the section, so it can add keys to Button.Pushbutton or add further
// sections.
std::unique_ptr<TZelThemeMsStyles> ButtonTheme(const char* extra = "") {
    std::vector<std::unique_ptr<TZelBitmap>> images;
    images.push_back(MakeImage("BLUE_BUTTON_BMP", kFrameWidth, 5 * kFrameHeight, buttonPixel));
    return MakeTheme(std::string("[Button.Pushbutton]\r\nImageFile=Blue\\BUTTON.bmp\r\nImageCount=5\r\n"
                                 "ImageLayout=vertical\r\nSizingMargins=8, 8, 3, 5\r\nSizingType=stretch\r\n") +
                         extra,
                     std::move(images));
}

}  // namespace

// At state 0 the whole 75 x 25 rectangle is drawn from frame 0, because every expected source row
// is below 21.
TEST(ThemeMsStylesDraw, PushButtonInNinePiecesAt75By25) {
    auto theme = ButtonTheme();
    Surface surface(75, 25);
    TZelStateInfo info{{0, 0, 75, 25}, 0};
    theme->DrawButton(0, surface.bitmap.Canvas(), "default", info);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 75; ++x) {
            // Zones are taken against the destination size, so corners keep their 8/8 widths and
            // 3/5 heights. Pixels in an edge or the centre map to source column kLeft or row kTop,
            // which lie in the uniform middle zone of the frame. Example: x = 70 gives zone 2,
            // because 70 >= 67, and source column 70 - 75 + 18 = 13.
            const int cx = zoneOf(x, kLeft, kRight, 75), cy = zoneOf(y, kTop, kBottom, 25);
            // Corners at their own size; edges and centre stretched from their pieces.
            const int sx = cx == 0 ? x : cx == 2 ? x - 75 + kFrameWidth : kLeft;
            // The bottom rows are measured from the far edge: y = 24 maps to source row 20, the
            // last row of the frame.
            const int sy = cy == 0 ? y : cy == 2 ? y - 25 + kFrameHeight : kTop;
            ASSERT_EQ(surface.bitmap.GetPixel(x, y), buttonPixel(sx, sy)) << x << "," << y;
        }
    }
    // LastDrawn reports which image the last draw used; here it is the object's own Image, not a
    // glyph.
    EXPECT_EQ(theme->Object("Button.Pushbutton")->LastDrawn(), &theme->Object("Button.Pushbutton")->Image);

    // The corner colour carries the frame number, so reading pixel (0, 0) shows which frame the
    // state picked. Here that is source rows 21 to 41.
    info.State = 7;  // hot and default: frame 2
    theme->DrawButton(0, surface.bitmap.Canvas(), "default", info);
    EXPECT_EQ(surface.bitmap.GetPixel(0, 0), buttonPixel(0, kFrameHeight));
}

// A rectangle exactly one frame in size copies it without scaling. Index 3 takes source rows 42 to
// 62, so indexes here count from one.
TEST(ThemeMsStylesDraw, AFrameSizedRectangleCopiesOneToOneAndMarginsLargerThanItOverlap) {
    auto theme = ButtonTheme();
    TmsuxThemeObject& button = *theme->Object("Button.Pushbutton");
    Surface exact(kFrameWidth, kFrameHeight);
    button.Draw(exact.dc(), {0, 0, kFrameWidth, kFrameHeight}, 3);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            ASSERT_EQ(exact.bitmap.GetPixel(x, y), buttonPixel(x, 2 * kFrameHeight + y)) << x << "," << y;

    // A 10 x 6 rectangle is smaller than the margin sums (16 x 8), so the corners overlap. Each
    // destination corner pixel still comes from the matching source corner.
    Surface small(10, 6);
    button.Draw(small.dc(), {0, 0, 10, 6}, 9);  // beyond the count: the last frame
    // Row 84 is the top of the fifth and last frame.
    const int last = 4 * kFrameHeight;
    EXPECT_EQ(small.bitmap.GetPixel(0, 0), buttonPixel(0, last));
    // The right corner stays anchored to the destination's right edge: destination column 9 shows
    // source column 17.
    EXPECT_EQ(small.bitmap.GetPixel(9, 0), buttonPixel(17, last));
    EXPECT_EQ(small.bitmap.GetPixel(9, 5), buttonPixel(17, last + 20));
    EXPECT_EQ(small.bitmap.GetPixel(0, 5), buttonPixel(0, last + 20));
}

// A 6 x 6 frame with margins 2 drawn into 10 x 10: of two neighbouring destination pixels, a tiled
// piece repeats its source's next pixel, a stretched one (two pixels to six) keeps the same.
TEST(ThemeMsStylesDraw, BorderTileAndBorderStretchLayEdgesAndCentreOppositely) {
    // The channels step by 40 per source pixel, so each source pixel of the 6 x 6 frame gives a
    // distinct colour.
    const auto pixel = [](int x, int y) { return MakePixel(x * 40, y * 40, 7, 255); };
    const struct {
        const char* sizing;
        bool stretchedCentre, stretchedEdges;
    } cases[] = {{"bordertileclientstretch", true, false}, {"borderstretchclienttile", false, true}};
    // With margins of 2, ten destination pixels leave six in the middle, filled from two source
    // pixels. Stretching gives each source pixel three destination pixels, so destination 3 shows
    // source 2. Tiling repeats the two, so destination 3 shows source 3.
    for (const auto& c : cases) {
        auto theme = MakeTheme(std::string("[Spin]\r\nImageFile=piece\r\nSizingMargins=2, 2, 2, 2\r\nSizingType=") +
                                   c.sizing + "\r\n",
                               ImageList(MakeImage("PIECE", 6, 6, pixel)));
        Surface surface(10, 10);
        theme->Object("Spin")->Draw(surface.dc(), {0, 0, 10, 10}, 1);
        // (3, 3) is in the centre piece; (3, 0) below is on the top edge and (0, 3) on the left
        // edge.
        EXPECT_EQ(surface.bitmap.GetPixel(3, 3), c.stretchedCentre ? pixel(2, 2) : pixel(3, 3)) << c.sizing;
        EXPECT_EQ(surface.bitmap.GetPixel(3, 0), c.stretchedEdges ? pixel(2, 0) : pixel(3, 0)) << c.sizing;
        EXPECT_EQ(surface.bitmap.GetPixel(0, 3), c.stretchedEdges ? pixel(0, 2) : pixel(0, 3)) << c.sizing;
    }
}

// With two frames and no ImageLayout, the 4 x 1 strip splits into two side-by-side frames of 2 x
// 1. Index 2 takes columns 2 and 3, whose red values are 100 and 150.
TEST(ThemeMsStylesDraw, FramesAreSideBySideUnlessVertical) {
    std::vector<std::unique_ptr<TZelBitmap>> images;
    images.push_back(MakeImage("STRIP", 4, 1, [](int x, int) { return MakePixel(x * 50, 0, 0, 255); }));
    auto theme = MakeTheme("[Spin]\r\nImageFile=strip\r\nImageCount=2\r\nSizingType=truesize\r\n", std::move(images));
    Surface surface(2, 1);
    theme->Object("Spin")->Draw(surface.dc(), {0, 0, 2, 1}, 2);
    EXPECT_EQ(surface.bitmap.GetPixel(0, 0), MakePixel(100, 0, 0, 255));
    EXPECT_EQ(surface.bitmap.GetPixel(1, 0), MakePixel(150, 0, 0, 255));
}

TEST(ThemeMsStylesDraw, BackgroundTypesFillBorderAndNone) {
    std::vector<std::unique_ptr<TZelBitmap>> images;
    images.push_back(SolidImage("GLYPH", 2, 2, MakePixel(1, 2, 3, 255)));
    auto theme = MakeTheme(
        "[Spin]\r\nImageFile=glyph\r\nGlyphImageFile=glyph\r\nGlyphType=imageglyph\r\nBgType=none\r\n"
        "[Spin.Up]\r\nBgType=borderfill\r\nBorderSize=2\r\nBorderColor=255 0 0\r\nFillColor=0 0 255\r\n"
        "[Spin.Down]\r\nFillColor=0 255 0\r\n",
        std::move(images));
    // Spin has BgType=none, so drawing it must leave every pixel white.
    Surface none(6, 6);
    theme->Object("Spin")->Draw(none.dc(), {0, 0, 6, 6}, 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(none.bitmap.GetPixel(x, y), kWhite) << "none draws nothing";

    Surface border(6, 6);
    // Only the low 24 bits are kept, so the checks ignore whatever the fill leaves in the top
    // byte.
    const auto rgbAt = [&](int x, int y) { return border.bitmap.GetPixel(x, y) & 0xFFFFFFu; };
    // With BorderSize=2, columns 0 and 1 take the border colour and column 2 is the first column
    // of the fill.
    theme->Object("Spin.Up")->Draw(border.dc(), {0, 0, 6, 6}, 1);
    EXPECT_EQ(rgbAt(0, 3), 0xFF0000u);
    EXPECT_EQ(rgbAt(1, 3), 0xFF0000u);
    EXPECT_EQ(rgbAt(2, 3), 0x0000FFu);
    // Spin.Down sets only FillColor, and its fill still reaches the corner pixel, so no border is
    // painted there.
    theme->Object("Spin.Down")->Draw(border.dc(), {0, 0, 6, 6}, 1);
    EXPECT_EQ(rgbAt(0, 0), 0x00FF00u);
}

// The frame's top line runs along y = 5. The title rectangle spans x 20 to 30, and the clear span
// 18 to 31 reaches two pixels beyond its left side and one beyond its right value, with the line
// resuming at 17 and 32.
TEST(ThemeMsStylesDraw, TheGroupBoxFrameLeavesAirBesideItsTitle) {
    const zel::Pixel line = MakePixel(10, 20, 30, 255);
    auto theme = MakeTheme("[Button.Groupbox]\r\nImageFile=Frame\r\n", ImageList(SolidImage("FRAME", 4, 4, line)));
    Surface surface(60, 20);
    theme->DrawGroupBox(0, surface.bitmap.Canvas(), "default", {{0, 5, 60, 20}, {20, 0, 30, 10}, 0});
    for (const int x : {17, 32}) EXPECT_EQ(surface.bitmap.GetPixel(x, 5), line) << x;
    for (const int x : {18, 19, 25, 30, 31}) EXPECT_EQ(surface.bitmap.GetPixel(x, 5), kWhite) << x;
}

// The close button of the worked example: a 1 x 8 truesize background of 8 frames and
// glyphs of 10, 10 and 13 pixels chosen by size inside content margins 2, 2, 2, 2.
TEST(ThemeMsStylesDraw, CloseButtonWorkedExamplePixelForPixel) {
    // Every third diagonal is the key colour, so transparency shows through. The blue channel
    // carries the glyph row, so the chosen frame can be identified.
    const auto glyphPixel = [](int x, int y) { return (x + y) % 3 == 0 ? zel::kKeyColor : MakePixel(0, 200, y, 255); };
    std::vector<std::unique_ptr<TZelBitmap>> images;
    // The 1 x 8 background splits vertically into eight 1 x 1 frames whose red channel is 30 times
    // the frame index.
    images.push_back(MakeImage("BLUE_MAXBUTTON_BMP", 1, 8, [](int, int y) { return MakePixel(30 * y, 0, 0, 255); }));
    images.push_back(SolidImage("BLUE_CLOSEGLYPH6_BMP", 10, 112, MakePixel(9, 9, 9, 255)));
    images.push_back(SolidImage("BLUE_CLOSEGLYPH9_BMP", 10, 112, MakePixel(9, 9, 9, 255)));
    images.push_back(MakeImage("BLUE_CLOSEGLYPH_BMP", 13, 112, glyphPixel));
    // Only the glyph images are marked transparent; the background image stays opaque.
    for (auto& image : images) image->Transparent = image->Name != "BLUE_MAXBUTTON_BMP";
    auto theme = MakeTheme(
        "[Window.CloseButton]\r\n"
        "ImageFile=Blue\\MaxButton.bmp\r\nImageCount=8\r\nImageLayout=vertical\r\nSizingType=truesize\r\n"
        "GlyphType=imageglyph\r\nImageSelectType=size\r\nContentMargins=2, 2, 2, 2\r\nGlyphTransparent=true\r\n"
        "ImageFile1=Blue\\CloseGlyph6.bmp\r\nImageFile2=Blue\\CloseGlyph9.bmp\r\nImageFile3=Blue\\CloseGlyph.bmp\r\n",
        std::move(images));

    Surface surface(21, 21);
    // State 1 selects the second frame of both the background and the glyph.
    TZelCaptionButtonInfo info{{0, 0, 21, 21}, zelbutton::Close, 1, nullptr};
    theme->DrawWindowButton(0, surface.bitmap.Canvas(), "default", info);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            // The truesize 1 x 1 background sits at the centre (10, 10) with red 30, which is
            // frame index 1. The 13-pixel glyph, the largest, fits the 17 x 17 content area. Its
            // 112 rows give eight frames of 14, and centring places it at x 2 + (17 - 13) / 2 = 4
            // and y 2 + (17 - 14) / 2 = 3. At (10, 10) the glyph pixel (6, 21) is a key pixel,
            // because 27 is divisible by 3, so the background shows there.
            zel::Pixel expected = x == 10 && y == 10 ? MakePixel(30, 0, 0, 255) : kWhite;
            if (x >= 4 && x < 17 && y >= 3 && y < 17 && !zel::isKeyPixel(glyphPixel(x - 4, y - 3 + 14)))
                expected = glyphPixel(x - 4, y - 3 + 14);
            ASSERT_EQ(surface.bitmap.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(ThemeMsStylesWindows, FrameGeometryFromTheMetrics) {
    auto theme = MakeTheme("[Window.Caption]\r\nCaptionMargins=3, 5, 0, 0\r\n", ImageList(SolidImage("X", 1, 1, 0)));
    const plat::Rect window{0, 0, 300, 200};
    // At state 0 the client area is inset by 4 on the left, right and bottom and by 29 at the top.
    // State 6 insets by 3 and 20, and state 3 keeps the whole window.
    EXPECT_EQ(theme->WindowClientRect(0, window, "default"), (plat::Rect{4, 29, 296, 196}));
    EXPECT_EQ(theme->WindowClientRect(6, window, "default"), (plat::Rect{3, 20, 297, 197}));
    EXPECT_EQ(theme->WindowClientRect(3, window, "default"), window);

    TZelWindowInfo info;
    info.Rect = window;
    info.Buttons = (1u << zelbutton::Close) | (1u << zelbutton::Maximize) | (1u << zelbutton::Minimize);
    // Buttons are 21 wide, with the close button ending 5 pixels from the right. Each button to
    // its left sits 2 pixels further over: close starts at 274, maximize ends at 272.
    EXPECT_EQ(theme->WindowButtonRect(0, info, "default", zelbutton::Close), (plat::Rect{274, 5, 295, 26}));
    EXPECT_EQ(theme->WindowButtonRect(0, info, "default", zelbutton::Maximize), (plat::Rect{251, 5, 272, 26}));
    EXPECT_EQ(theme->WindowButtonRect(0, info, "default", zelbutton::Minimize), (plat::Rect{228, 5, 249, 26}));
    for (int absent : {zelbutton::SysMenu, zelbutton::Help, zelbutton::RestoreFromMax, zelbutton::Tray})
        EXPECT_EQ(theme->WindowButtonRect(0, info, "default", absent), kZelNullRect) << absent;
    EXPECT_EQ(theme->WindowButtonRect(6, info, "default", zelbutton::Close), (plat::Rect{281, 4, 296, 19}));
    EXPECT_EQ(theme->WindowButtonRect(6, info, "default", zelbutton::Maximize), kZelNullRect);
    info.Buttons = (1u << zelbutton::Close) | (1u << zelbutton::Minimize);
    EXPECT_EQ(theme->WindowButtonRect(0, info, "default", zelbutton::Minimize), (plat::Rect{251, 5, 272, 26}))
        << "no gap where maximize is missing";
    info.Buttons = 1u << zelbutton::Close;
    EXPECT_EQ(theme->WindowButtonRect(1, info, "default", zelbutton::Minimize), kZelNullRect)
        << "a close-only dialog has no hidden squares";

    // With the close button only, the caption spans from 4 + 3 to 300 - 4 - 5, the client sides
    // minus CaptionMargins 3 and 5. It does not stop short of the close button at 274.
    EXPECT_EQ(theme->WindowCaptionRect(0, info, "default"), (plat::Rect{7, 4, 291, 29}));
    info.Buttons |= 1u << zelbutton::SysMenu;
    // A system menu button moves the caption's left side right by 25 more pixels.
    EXPECT_EQ(theme->WindowCaptionRect(0, info, "default").left, 4 + 25 + 3);
    EXPECT_EQ(theme->WindowHitTest(0, info, "default", 2, 100), 3) << "the top edge above the band";
    EXPECT_EQ(theme->WindowHitTest(0, info, "default", 4, 5), 1) << "the band under the edge is caption";

    // At the edge of the integer range the frame is held at the drawing range instead of wrapping.
    using plat::raster::kCoordinateLimit;
    // Top and bottom both clamp to kCoordinateLimit, so the 29-pixel top inset and 4-pixel bottom
    // inset collapse onto the same row.
    EXPECT_EQ(theme->WindowClientRect(0, {0, INT32_MAX - 10, 100, INT32_MAX}, "default"),
              (plat::Rect{4, kCoordinateLimit, 96, kCoordinateLimit}));
}

TEST(ThemeMsStylesWindows, ACaptionTooLongIsCutToTheLongestStartThatFitsWithDots) {
    // A push button section makes the theme count as not empty, so that it takes the caption colour.
    auto theme = MakeTheme("[SysMetrics]\r\nCaptionText=0 0 0\r\n[Button.Pushbutton]\r\nBgType=none\r\n"
                           "[Window.Caption]\r\nContentAlignment=left\r\n",
                           ImageList(SolidImage("X", 1, 1, 0)));
    // The caption font is fetched so that the reference text is drawn with the same face and
    // colour the theme uses.
    TFont& font = theme->Fonts().Font(zelfont::CaptionTextNormal);
    TZelWindowInfo info;
    info.Rect = {0, 0, 400, 100};
    info.Active = 1;
    info.Caption = u"Narvil, names";

    // The caption as drawn by the theme beside the expected text drawn straight.
    const auto compare = [&](const WideString& expected, int width) {
        Surface drawn(120, 30), straight(120, 30);
        const plat::Rect rect{10, 4, 10 + width, 29};
        theme->DrawWindowCaption(0, drawn.bitmap.Canvas(), "default", rect, info);
        straight.dc().selectFont(font.Handle());
        straight.dc().setTextColor(font.Color());
        theme->DrawText(straight.dc(), {rect, expected, zeltext::CenterLeft, zeltext::SingleLine | zeltext::NoPrefix});
        int inked = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) inked += (straight.bitmap.GetPixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
        ASSERT_GT(inked, 0) << "the text shows";
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x)
                ASSERT_EQ(drawn.bitmap.GetPixel(x, y), straight.bitmap.GetPixel(x, y)) << width << ": " << x << "," << y;
    };
    Surface measure(1, 1);
    measure.dc().selectFont(font.Handle());
    // "Narvi..." is wider than cut, so at width cut the longest prefix that fits with dots is
    // "Narv". A width of 2 leaves room for no letter, so only the dots are drawn; the full width
    // shows the whole caption.
    const int cut = measure.dc().textExtentW(u"Narv...").cx;
    ASSERT_GT(measure.dc().textExtentW(u"Narvi...").cx, cut);
    compare(u"Narv...", cut);
    compare(u"...", 2);
    compare(u"Narvil, names", measure.dc().textExtentW(u"Narvil, names").cx);
}
