// How menu items measure and paint their images and check marks: the image column, taller lines for
// tall images, the list taken from the nearest ancestor, and the glyph records given to the theme.
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/FormReader.h"
#include "runtime/runtime_fixture.h"
#include "skin/bitmap/zel_image_list.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_menu_bar.h"
#include "skin/menus/zel_menu_paint.h"
#include "skin/themes/zel_theme_manager.h"
#include "test_theme_link.h"

namespace {

// Measures and paints single menu items under a parent, on a 200 by 60 bitmap with no current
// theme, using lists that hold one red image. A theme that records the glyph and text calls it
// receives shows what painting asks for, and pixel reads show what is drawn without a theme.
// Further tests read image lists from a form description and check how a list fits its images and
// limits its sides. Colours are compared with alpha masked off.
constexpr zel::Pixel kRed = 0xFFFF0000;

// A list of one image filled with red.
std::unique_ptr<TZelImageList> RedImages(int width, int height) {
    // The size is set before Add, because Add fits each image to the list's size.
    auto list = std::make_unique<TZelImageList>(nullptr);
    list->SetWidth(width);
    list->SetHeight(height);
    TZelBitmap image;
    image.SetSize(width, height);
    image.Fill(kRed);
    list->Add(image);
    return list;
}

// A theme that draws menus and writes down the glyphs and texts it is asked for.
class TMenuTheme : public TZelTheme {
public:
    struct Glyph {
        TZelGlyphInfo glyph;
        TZelPartInfo part;
    };
    std::vector<Glyph> glyphs;
    std::vector<plat::Rect> texts;
    // Answering true makes painting go through this theme, which records the glyphs and text
    // rectangles it gets.
    bool IsMenuDefined(int, const AnsiString&) override { return true; }
    void DrawMenuItemGlyph(int, TCanvas&, const AnsiString&, const TZelGlyphInfo& glyph,
                           const TZelPartInfo& part) override {
        glyphs.push_back({glyph, part});
    }
    void DrawMenuItemText(int, plat::Dc&, const AnsiString&, const TZelTextInfo& text, const TZelPartInfo&) override {
        texts.push_back(text.Rect);
    }
};

class MenuItems : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // No theme set by an earlier test takes part in measuring or painting.
        ThemeManager().ClearCurrentTheme();
        canvasBitmap.SetSize(200, 60);
        // The item sits under `parent` so that it can use the parent's list.
        parent.Add(&item);
        item.SetCaption(u"Abc");
    }
    void TearDown() override {
        // Takes the item out before the member objects are destroyed.
        parent.Remove(&item);
        RuntimeTest::TearDown();
    }
    plat::Size Measure(int kind) {
        return ZelMeasureMenuItem(canvasBitmap.Canvas(), item, ZelMenuLook(kind, nullptr, "default"));
    }
    // Selects the popup's normal font before measuring, so the expected sizes below are given
    // beyond the caption's width.
    int CaptionWidth() {
        ZelSelectMenuFont(canvasBitmap.Canvas(), ZelMenuLook(zelmenu::Popup, nullptr, "default"), zelmenu::Normal);
        return ZelCanvasDc(canvasBitmap.Canvas()).textExtentW(item.Caption()).cx;
    }

    TZelBitmap canvasBitmap;
    TZelItem parent{nullptr}, item{nullptr};
};

TEST_F(MenuItems, TheImageColumnAndTheLineHeightFollowTheList) {
    const int caption = CaptionWidth();
    struct Case {
        const char* what;
        int kind;
        int width, height;  // of the parent's list; 0: no list
        int imageIndex;
        plat::Size expected;  // beyond the caption's width
    };
    // The column is the image width plus 6, or 22 when there is no wider image. A 24-pixel image
    // gives 30. Popup items always have the column and add 42 more. The line is 19 pixels high
    // unless the image is taller: a 24-pixel image gives 28.
    const Case cases[] = {
        {"bar item without a list", zelmenu::Bar, 0, 0, 0, {12, 19}},
        {"bar item without an image", zelmenu::Bar, 16, 16, -1, {12, 19}},
        {"bar item with an image", zelmenu::Bar, 16, 16, 0, {12 + 22, 19}},
        {"bar item with a wide, tall image", zelmenu::Bar, 24, 24, 0, {12 + 30, 28}},
        {"popup item without a list", zelmenu::Popup, 0, 0, -1, {22 + 42, 19}},
        {"popup item, small images", zelmenu::Popup, 16, 16, -1, {22 + 42, 19}},
        {"popup item, wide images", zelmenu::Popup, 24, 16, 0, {30 + 42, 19}},
        {"popup item, tall images", zelmenu::Popup, 16, 24, 0, {22 + 42, 28}},
    };
    for (const Case& c : cases) {
        // The list is detached at the end of the iteration, before it goes out of scope.
        const auto list = c.width ? RedImages(c.width, c.height) : nullptr;
        parent.SetImages(list.get());
        item.SetImageIndex(c.imageIndex);
        const plat::Size size = Measure(c.kind);
        EXPECT_EQ(size.cx, caption + c.expected.cx) << c.what;
        EXPECT_EQ(size.cy, c.expected.cy) << c.what;
        parent.SetImages(nullptr);
    }
}

TEST_F(MenuItems, AnItemShowsItsOwnListBeforeItsAncestors) {
    const auto outer = RedImages(16, 16), own = RedImages(16, 16);
    TZelItem root(nullptr);
    root.SetImages(outer.get());
    root.Add(&parent);
    // `parent` has no list, so the item uses the root's list, the nearest one.
    item.SetImageIndex(0);
    EXPECT_EQ(item.Image(), outer->Image(0));
    item.SetImages(own.get());
    EXPECT_EQ(item.Image(), own->Image(0));
    item.SetImageIndex(1);
    EXPECT_EQ(item.Image(), nullptr) << "an index outside the list shows nothing";
    root.Remove(&parent);
}

TEST_F(MenuItems, TheThemeGetsTheImageOrElseTheCheckMarkInTheImageColumn) {
    TTestThemeLink<TMenuTheme> link(nullptr);
    TMenuTheme& theme = link.theme;
    const auto list = RedImages(16, 16);
    item.SetItemRect({0, 0, 120, 19});
    struct Case {
        const char* what;
        int kind;
        bool checked;
        int imageIndex;
        std::vector<std::uint8_t> glyphKinds;  // of the glyph column only
        int textLeft;
    };
    // Any image takes the place of the check mark. A bar item draws no check mark. Popup text
    // starts at 26. Bar text starts at 22 after an image and at 0 without one.
    const Case cases[] = {
        {"popup, checked, no image: the check mark", zelmenu::Popup, true, -1, {zelmenu::CheckGlyph}, 26},
        {"popup, checked, with image: the image", zelmenu::Popup, true, 0, {zelmenu::ImageGlyph}, 26},
        {"popup, unchecked, no image: nothing", zelmenu::Popup, false, -1, {}, 26},
        {"bar, with image: the image before the text", zelmenu::Bar, false, 0, {zelmenu::ImageGlyph}, 22},
        {"bar, checked, no image: nothing", zelmenu::Bar, true, -1, {}, 0},
    };
    parent.SetImages(list.get());
    for (const Case& c : cases) {
        theme.glyphs.clear();
        theme.texts.clear();
        item.SetChecked(c.checked);
        item.SetImageIndex(c.imageIndex);
        ZelPaintMenuItem(canvasBitmap.Canvas(), item, ZelMenuLook(c.kind, &link, "default"), zelmenu::Hot);
        std::vector<std::uint8_t> kinds;
        for (const TMenuTheme::Glyph& g : theme.glyphs) {
            kinds.push_back(g.glyph.GlyphKind);
            // The glyph column is 22 by 19 at the left of the item, and the part is the whole item
            // rectangle.
            EXPECT_EQ(g.glyph.Rect, (plat::Rect{0, 0, 22, 19})) << c.what;
            EXPECT_EQ(g.glyph.Glyph, g.glyph.GlyphKind == zelmenu::ImageGlyph ? list->Image(0) : nullptr) << c.what;
            EXPECT_EQ(g.glyph.Alignment, zeltext::Center) << c.what;
            EXPECT_EQ(g.part.Rect, item.ItemRect()) << c.what;
            EXPECT_EQ(g.part.State, zelmenu::Hot) << c.what;
        }
        EXPECT_EQ(kinds, c.glyphKinds) << c.what;
        ASSERT_FALSE(theme.texts.empty()) << c.what;
        EXPECT_EQ(theme.texts.front().left, c.textLeft) << c.what;
    }
    parent.SetImages(nullptr);
}

TEST_F(MenuItems, WithoutAThemeTheImageOrTheCheckMarkIsDrawnInTheColumn) {
    const auto list = RedImages(16, 16);
    parent.SetImages(list.get());
    item.SetItemRect({0, 0, 120, 19});
    const auto columnPixels = [&] {
        canvasBitmap.Fill(0xFFFFFFFF);
        ZelPaintMenuItem(canvasBitmap.Canvas(), item, ZelMenuLook(zelmenu::Popup, nullptr, "default"),
                         zelmenu::Normal);
        std::vector<zel::Pixel> seen;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 22; ++x) seen.push_back(canvasBitmap.GetPixel(x, y) & 0xFFFFFF);
        return seen;
    };
    const auto has = [](const std::vector<zel::Pixel>& pixels, zel::Pixel p) {
        return std::find(pixels.begin(), pixels.end(), p) != pixels.end();
    };
    item.SetImageIndex(0);
    // The canvas is refilled with white before each paint, so any red pixel comes from this paint.
    columnPixels();
    // A 16-pixel image centred in the 22 by 19 column.
    for (const auto& [x, y, red] : {std::tuple{3, 1, true}, {18, 16, true}, {2, 1, false}, {3, 0, false}})
        EXPECT_EQ(canvasBitmap.GetPixel(x, y) & 0xFFFFFF, red ? kRed & 0xFFFFFF : 0xFFFFFFu) << x << "," << y;
    item.SetImageIndex(-1);
    item.SetChecked(true);
    const auto pixels = columnPixels();
    EXPECT_FALSE(has(pixels, kRed & 0xFFFFFF));
    // The check mark is drawn in the menu text colour, and no red from the list is drawn.
    EXPECT_TRUE(has(pixels, plat::resolvePixel(clMenuText) & 0xFFFFFF)) << "the check mark";
    parent.SetImages(nullptr);
}

TEST_F(MenuItems, DescriptionsGiveAMenuAndItsItemsAnImageListOfTheirSize) {
    auto* root = new TForm(Application);
    // Only the bar and "Exit" name the list. "File" names none.
    ReadRootComponent(*root, R"(object Form9: TForm
  object ZelImageList1: TZelImageList
    Width = 24
    Height = 20
  end
  object ZelMenuBar1: TZelMenuBar
    Images = ZelImageList1
    object ZelItem1: TZelItem
      Caption = 'File'
      ImageIndex = 0
      object ZelItem2: TZelItem
        Caption = 'Exit'
        Images = ZelImageList1
      end
    end
  end
end
)");
    auto* list = root->FindComponentAs<TZelImageList>("ZelImageList1");
    auto* bar = root->FindComponentAs<TZelMenuBar>("ZelMenuBar1");
    auto* file = root->FindComponentAs<TZelItem>("ZelItem1");
    auto* exit = root->FindComponentAs<TZelItem>("ZelItem2");
    ASSERT_TRUE(list && bar && file && exit);
    EXPECT_EQ(list->Width(), 24);
    EXPECT_EQ(list->Height(), 20);
    EXPECT_EQ(bar->Images(), list);
    EXPECT_EQ(file->Images(), nullptr);
    // With no list of its own, "File" uses the bar's list.
    EXPECT_EQ(file->ImageList(), list) << "the bar's list";
    EXPECT_EQ(exit->Images(), list);
    delete list;
    EXPECT_EQ(bar->Images(), nullptr) << "a freed list is forgotten";
    EXPECT_EQ(exit->ImageList(), nullptr);
    delete root;
}

TEST(ZelImageList, ImagesTakeTheListsSizeAndANewSizeEmptiesIt) {
    TZelImageList list(nullptr);
    // Every image added afterwards is fitted to 4 by 3.
    list.SetWidth(4);
    list.SetHeight(3);
    TZelBitmap big;
    big.SetSize(6, 6);
    big.Fill(kRed);
    TZelBitmap small;
    small.SetSize(2, 2);
    small.Fill(kRed);
    // The 6 by 6 image is cut to 4 by 3, and the 2 by 2 image is padded.
    EXPECT_EQ(list.Add(big), 0);
    EXPECT_EQ(list.Add(small), 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Image(0)->Width(), 4);
    EXPECT_EQ(list.Image(0)->Height(), 3);
    EXPECT_EQ(list.Image(0)->GetPixel(3, 2), kRed) << "cut";
    EXPECT_EQ(list.Image(1)->GetPixel(1, 1), kRed);
    EXPECT_EQ(list.Image(1)->GetPixel(3, 2), 0u) << "padded with transparent pixels";
    EXPECT_EQ(list.Image(2), nullptr);
    EXPECT_EQ(list.Image(-1), nullptr);
    // A new side removes every image.
    list.SetWidth(5);
    EXPECT_EQ(list.Count(), 0);
    // Sides are kept between 1 and 1024: 0 and -7 become 1, and any larger side becomes 1024.
    for (const auto& [side, kept] : {std::pair{0, 1}, {-7, 1}, {1024, 1024}, {2147483647, 1024}}) {
        list.SetWidth(side);
        list.SetHeight(side);
        EXPECT_EQ(list.Width(), kept) << side;
        EXPECT_EQ(list.Height(), kept) << side;
    }
}

}  // namespace
