/*
 * Exercises fonts and text layout. createFont turns a LogFont into a shared Font with metrics and
 * a resolved font file. wrapTextLines splits text into lines that fit a pixel width. drawText and
 * drawTextW measure or draw with alignment, prefix, tab, clipping and background flags. Canvas
 * gives a white bitmap with the default face selected and a transparent background, so ink(), the
 * bounding box of non-white pixels, shows exactly where glyphs landed; widthOf measures with a
 * font rebuilt from another font's description.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/gdi.h"
#include "platform/gdi_test_support.h"
#include "platform/os/codepage.h"

using namespace plat;

namespace {

constexpr Pixel kWhite = 0x00FFFFFF;

// Defaults are height -11, a negative height that asks for character height without leading, and
// weight 400.
std::shared_ptr<Font> font(const std::string& face, int height = -11, int weight = 400) {
    LogFont lf;
    lf.face = face;
    lf.height = height;
    lf.weight = weight;
    return createFont(lf);
}

struct Canvas {
    Bitmap bmp;
    Dc dc;
    explicit Canvas(int w = 200, int h = 100) : bmp(w, h) {
        gdi_test::fillBitmap(bmp, kWhite);
        dc.selectBitmap(&bmp);
        dc.selectFont(font("MS Sans Serif"));
        // Transparent mode leaves the background white, so only glyph pixels count as ink.
        dc.setBkMode(BkMode::Transparent);
    }
    Rect ink() const { return gdi_test::inkBox(bmp, kWhite); }
};

int widthOf(const Font& f, std::u16string_view s) {
    Canvas c;
    // Rebuilds the font from its description; equal descriptions return the same object, as a test
    // below checks.
    c.dc.selectFont(createFont(f.logFont()));
    return c.dc.textExtentW(s).cx;
}

// Long Cyrillic text with single spaces between words, so rejoining wrapped lines with one space
// must rebuild it exactly.
const std::u16string kParagraph =
    u"Имя происходит от древнего слова, означавшего свет и ясность; так звали детей, рождённых на рассвете, "
    u"и верили, что имя приносит удачу в дороге и в делах.";

}  // namespace

TEST(Fonts, BundledFacesResolveAndMissingFacesFallBack) {
    const auto sans = font("MS Sans Serif");
    // Only a substring of the resolved file is checked, so the directory it lives in is free.
    EXPECT_NE(sans->resolvedFile().find("ms_sans_serif"), std::string::npos) << sans->resolvedFile();
    // Expected metrics of the default face at height -11: a 13-pixel cell with an 11-pixel ascent.
    EXPECT_EQ(sans->metrics().height, 13);
    EXPECT_EQ(sans->metrics().ascent, 11);
    // The widths the stored layouts were made with: the main window's count line label is 161
    // pixels, the line with a count of three digits.
    EXPECT_EQ(widthOf(*sans, u"Cодержится: 100 элемент(а/ов)"), 161);
    EXPECT_NE(font("Tahoma")->resolvedFile().find("tahoma"), std::string::npos);
    EXPECT_NE(font("Arial")->resolvedFile().find("Liberation"), std::string::npos);

    // An unknown face still resolves to some file, has a positive height and draws visible ink.
    const auto missing = font("No Such Face At All");
    EXPECT_FALSE(missing->resolvedFile().empty());
    EXPECT_GT(missing->metrics().height, 0);
    Canvas c;
    c.dc.selectFont(missing);
    c.dc.textOut({2, 2}, cp1251("Текст"));
    EXPECT_FALSE(c.ink().empty());
}

TEST(Fonts, SameDescriptionGivesTheSameObjectAndHeightsFollowTheSignRule) {
    // Face names compare regardless of case, and equal descriptions return the same shared_ptr; a
    // different weight gives another object.
    EXPECT_EQ(font("Tahoma"), font("TAHOMA"));
    EXPECT_NE(font("Tahoma"), font("Tahoma", -11, 700));
    // Height 0 gets the same cell height as the default -11.
    EXPECT_EQ(font("Tahoma", 0)->metrics().height, font("Tahoma", -11)->metrics().height);
    // A positive height is the whole cell, a negative one the character height without leading.
    const auto cell = font("Tahoma", 20);
    EXPECT_NEAR(cell->metrics().height, 20, 1);
    const auto em = font("Tahoma", -20);
    EXPECT_NEAR(em->metrics().height - em->metrics().internalLeading, 20, 1);
    // A requested average width stretches the text.
    LogFont wide = font("Tahoma")->logFont();
    // Doubles the natural average width. The font must report exactly that width and stretch eight
    // m's to about twice their width, within 8 pixels.
    wide.width = 2 * font("Tahoma")->metrics().aveCharWidth;
    const auto stretched = createFont(wide);
    EXPECT_EQ(stretched->metrics().aveCharWidth, wide.width);
    EXPECT_NEAR(widthOf(*stretched, u"mmmmmmmm"), 2 * widthOf(*font("Tahoma"), u"mmmmmmmm"), 8);
}

TEST(WordBreak, LongParagraphWrapsIntoLinesThatFitTheWidth) {
    const auto f = font("MS Sans Serif");
    for (const int width : {90, 150, 251}) {
        SCOPED_TRACE(width);
        // Each wrapped line must fit, be non-empty, carry no spaces at either end and be greedy,
        // and the lines together must rebuild the paragraph.
        const std::vector<std::u16string> lines = wrapTextLines(*f, kParagraph, width);
        ASSERT_GE(lines.size(), 3u);
        std::u16string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::u16string& line = lines[i];
            EXPECT_LE(widthOf(*f, line), width) << utf16ToUtf8(line);
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line.front(), u' ');
            EXPECT_NE(line.back(), u' ');
            // Greedy: the next line's first word would not have fitted on this one.
            if (i + 1 < lines.size()) {
                const std::u16string& next = lines[i + 1];
                // Adds the next line's first word, or the whole line when it has no space because
                // find returns npos, to show it would have overflowed.
                const std::u16string grown = line + u" " + next.substr(0, next.find(u' '));
                EXPECT_GT(widthOf(*f, grown), width) << utf16ToUtf8(grown);
            }
            // Rejoining with single spaces must give kParagraph back, so each break only replaces
            // one space.
            joined += (joined.empty() ? u"" : u" ") + line;
        }
        EXPECT_EQ(joined, kParagraph);
    }
    const int width = 150;
    const std::vector<std::u16string> lines = wrapTextLines(*f, kParagraph, width);

    // drawText measures the same lines.
    Canvas c;
    Rect r{0, 0, width, 0};
    // CalcRect with WordBreak returns the height and sets r to it: lines × cell height, so 5 lines
    // of 13 pixels would give 65.
    const int height = c.dc.drawTextW(kParagraph, r, dt::WordBreak | dt::CalcRect);
    EXPECT_EQ(height, int(lines.size()) * f->metrics().height);
    EXPECT_EQ(r.bottom, height);
    EXPECT_EQ(r.right, width);  // the width is kept when breaking words
}

TEST(WordBreak, TextThatFitsExactlyStaysOnItsLine) {
    const auto f = font("MS Sans Serif");
    const int twoWords = widthOf(*f, u"Имя происходит");
    // A width equal to the two-word width keeps both words on the line; one pixel less pushes the
    // second word down.
    EXPECT_EQ(wrapTextLines(*f, u"Имя происходит от", twoWords),
              (std::vector<std::u16string>{u"Имя происходит", u"от"}));
    EXPECT_EQ(wrapTextLines(*f, u"Имя происходит от", twoWords - 1),
              (std::vector<std::u16string>{u"Имя", u"происходит от"}));
    const int word = widthOf(*f, u"свет");
    EXPECT_EQ(wrapTextLines(*f, u"свет", word), std::vector<std::u16string>{u"свет"});
    // A single word one pixel too wide is split inside the word.
    EXPECT_EQ(wrapTextLines(*f, u"свет", word - 1), (std::vector<std::u16string>{u"све", u"т"}));
}

TEST(WordBreak, WordWiderThanTheBoxBreaksAtTheEdge) {
    const auto f = font("MS Sans Serif");
    const std::u16string word(40, u'Ж');
    // A 40-letter word at width 60 is cut into pieces. The first line holds only "до" because the
    // long word cannot share it.
    const std::vector<std::u16string> lines = wrapTextLines(*f, u"до " + word + u" после", 60);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), u"до");
    std::u16string letters;
    for (const std::u16string& line : lines) {
        EXPECT_LE(widthOf(*f, line), 60) << utf16ToUtf8(line);
        for (char16_t ch : line)
            if (ch != u' ') letters += ch;
    }
    // Dropping spaces and rejoining shows no letter is lost or repeated across the cuts.
    EXPECT_EQ(letters, u"до" + word + u"после");
    // Even a box narrower than one character makes progress.
    EXPECT_EQ(wrapTextLines(*f, u"abc", 0).size(), 3u);
}

TEST(WordBreak, LineBreaksAndEmptyLines) {
    const auto f = font("MS Sans Serif");
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // CR, LF and CRLF each end a line. A blank line between breaks is kept, a trailing break adds
    // nothing, and a lone LF gives one empty line.
    for (const Case& c : {Case{u"", {}}, Case{u"a", {u"a"}}, Case{u"a\r\nb", {u"a", u"b"}}, Case{u"a\nb\rc", {u"a", u"b", u"c"}},
                          Case{u"a\r\n\r\nb", {u"a", u"", u"b"}}, Case{u"a\r\n", {u"a"}}, Case{u"\n", {u""}}})
        EXPECT_EQ(wrapTextLines(*f, c.text, 500), c.lines) << utf16ToUtf8(c.text);
}

TEST(DrawText, MeasuringWithoutWordBreakTakesTheWidestLine) {
    Canvas c;
    const int lineHeight = c.dc.textMetrics().height;
    Rect r{10, 20, 11, 21};
    // Without WordBreak the rectangle widens to the widest line, "abcdef", from its left edge, and
    // grows two line heights down from its top at 20.
    EXPECT_EQ(c.dc.drawText("abc\r\nabcdef", r, dt::CalcRect), 2 * lineHeight);
    EXPECT_EQ(r.right - r.left, c.dc.textExtent("abcdef").cx);
    EXPECT_EQ(r.bottom, 20 + 2 * lineHeight);

    Rect single{0, 0, 1, 1};
    // SingleLine keeps the CRLF inside one line, so the height is a single line.
    c.dc.drawText("abc\r\nabcdef", single, dt::CalcRect | dt::SingleLine);
    EXPECT_EQ(single.bottom, lineHeight);

    Rect empty{0, 0, 100, 100};
    // Empty text returns height 0 and draws nothing.
    EXPECT_EQ(c.dc.drawText("", empty, 0), 0);
    EXPECT_TRUE(c.ink().empty());
}

TEST(DrawText, PrefixesAndTabs) {
    Canvas c;
    auto measured = [&](std::string_view s, unsigned flags) {
        // Starts 1000 wide and zero high; CalcRect rewrites r, and its width is returned.
        Rect r{0, 0, 1000, 0};
        c.dc.drawText(s, r, flags | dt::CalcRect);
        return r.width();
    };
    // "&&" shows one ampersand and "&File" hides the marker, while NoPrefix measures the ampersand
    // literally.
    EXPECT_EQ(measured("&&", 0), c.dc.textExtent("&").cx);
    EXPECT_EQ(measured("&File", 0), c.dc.textExtent("File").cx);
    EXPECT_EQ(measured("&File", dt::NoPrefix), c.dc.textExtent("&File").cx);
    // The tab jumps to the stop at eight average character widths, which "a" does not reach, so
    // "b" starts there.
    EXPECT_EQ(measured("a\tb", dt::ExpandTabs), 8 * c.dc.textMetrics().aveCharWidth + c.dc.textExtent("b").cx);

    // The accelerator is underlined below the baseline; without the prefix nothing is drawn there.
    Rect r{0, 0, 100, 30};
    c.dc.drawText("&x", r, 0);
    // Lowest ink row including the accelerator underline, compared with a plain "x" drawn the same
    // way.
    const int below = c.ink().bottom;
    Canvas plain;
    Rect r2{0, 0, 100, 30};
    plain.dc.drawText("x", r2, 0);
    EXPECT_GT(below, plain.ink().bottom);
}

TEST(DrawText, AlignmentFlags) {
    struct Case {
        unsigned flags;
        enum { Left, Centre, Right } horizontal;
        enum { Top, Middle, Bottom } vertical;
    };
    const Rect box{20, 10, 180, 90};
    for (const Case& k : {Case{dt::Left, Case::Left, Case::Top}, Case{dt::Center, Case::Centre, Case::Top},
                          Case{dt::Right, Case::Right, Case::Top}, Case{dt::RtlReading, Case::Right, Case::Top},
                          Case{dt::SingleLine | dt::VCenter | dt::Center, Case::Centre, Case::Middle},
                          Case{dt::SingleLine | dt::Bottom, Case::Left, Case::Bottom},
                          Case{dt::VCenter, Case::Left, Case::Top}}) {  // VCenter needs SingleLine
        SCOPED_TRACE(k.flags);
        Canvas c;
        Rect r = box;
        c.dc.drawText("HHHH", r, k.flags);
        const Rect ink = c.ink();
        ASSERT_FALSE(ink.empty());
        // Positions get 3 pixels of slack. Centring compares left + right sums, twice the
        // midpoints, so that case doubles it; RtlReading is expected to right-align.
        const int slack = 3;
        switch (k.horizontal) {
            case Case::Left: EXPECT_NEAR(ink.left, box.left, slack); break;
            case Case::Centre: EXPECT_NEAR(ink.left + ink.right, box.left + box.right, 2 * slack); break;
            case Case::Right: EXPECT_NEAR(ink.right, box.right, slack); break;
        }
        const int lineHeight = c.dc.textMetrics().height;
        switch (k.vertical) {
            // Top means the ink ends within the first line; Bottom means it starts within one line
            // height of the box bottom.
            case Case::Top: EXPECT_LT(ink.bottom, box.top + lineHeight + 1); break;
            case Case::Middle: EXPECT_NEAR(ink.top + ink.bottom, box.top + box.bottom, lineHeight); break;
            case Case::Bottom: EXPECT_GT(ink.top, box.bottom - lineHeight - 1); break;
        }
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessToldNotToAndFillsOpaqueLines) {
    Canvas clipped;
    Rect r{0, 0, 10, 10};
    clipped.dc.drawText("WWWWWWWW", r, dt::SingleLine);
    // Without NoClip, the eight W's are cut at the 10 × 10 rectangle.
    EXPECT_LE(clipped.ink().right, 10);
    EXPECT_LE(clipped.ink().bottom, 10);

    Canvas free;
    Rect r2{0, 0, 10, 10};
    free.dc.drawText("WWWWWWWW", r2, dt::SingleLine | dt::NoClip);
    EXPECT_GT(free.ink().right, 10);

    Canvas opaque;
    // Opaque mode paints the background colour over exactly the text extent at the rectangle's
    // top-left, and ink() sees that area as the blue box.
    opaque.dc.setBkMode(BkMode::Opaque);
    opaque.dc.setBkColor(rgb(0, 0, 255));
    Rect r3{5, 5, 195, 95};
    opaque.dc.drawText("ab", r3, 0);
    const Size extent = opaque.dc.textExtent("ab");
    EXPECT_EQ(opaque.ink(), Rect::fromSize(5, 5, extent.cx, extent.cy));
    // (5, 5) is background blue, not glyph ink.
    EXPECT_EQ(gdi_test::at(opaque.bmp, 5, 5), 0x000000FFu);
}
