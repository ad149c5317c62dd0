// Window frames, captions and caption-button glyphs. Frame 1 of every frame image is the active
// look, frame 2 the inactive one; caption-button glyphs have a frame per button state.
#include <algorithm>
#include <cmath>

#include "image_set.h"
#include "palette.h"

using namespace themepaint;
using namespace palette;

namespace {

constexpr int kWide = 200;  // frame images are stretched across the window's width
const Rgb kDesktopMatte{118, 126, 138};

// From the outer edge inwards; the last colour meets the client area.
std::vector<Rgb> frameBands(bool active, int width) {
    const Rgb outer = active ? kSteelOutline : kDimOutline;
    const Rgb frame = active ? kSteelFrame : kDimFrame;
    const Rgb inner = active ? kSteelInner : kDimInner;
    std::vector<Rgb> bands{outer};
    for (int i = 1; i < width - 1; ++i) bands.push_back(i == 1 ? lighter(frame, 0.18) : frame);
    bands.push_back(inner);
    return bands;
}

Gradient captionGradient(bool active, double top, double bottom) {
    if (active)
        return {{{0.0, kSteelGlossTop}, {0.44, kSteelGlossEnd}, {0.5, kSteelBody}, {1.0, kSteelBottom}}, top, bottom};
    return {{{0.0, kDimGlossTop}, {0.44, kDimGlossEnd}, {0.5, kDimBody}, {1.0, kDimBottom}}, top, bottom};
}

// The caption with rounded top corners; its keyed corners give windows their rounded region.
void paintCaption(TZelBitmap& bmp, const plat::Rect& f, bool active, int border, double radius) {
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    const Shape outer = roundTopRect(l, t, r, b, radius);
    fill(bmp, f, outer, Gradient(active ? kSteelOutline : kDimOutline));
    const Shape inside = roundTopRect(l + 1, t + 1, r - 1, b, radius - 1);
    fill(bmp, f, inside, captionGradient(active, t + 1, b - 1));
    // The side bands of the frame run up through the caption, under its rounded corners, and the
    // inner one along its bottom, so that frame and caption join without a seam.
    const std::vector<Rgb> bands = frameBands(active, border);
    for (int i = 1; i < border; ++i) {
        fill(bmp, {f.left + i, f.top, f.left + i + 1, f.bottom}, inside, Gradient(bands[i]));
        fill(bmp, {f.right - 1 - i, f.top, f.right - i, f.bottom}, inside, Gradient(bands[i]));
    }
    fillRect(bmp, {f.left + border - 1, f.bottom - 1, f.right - border + 1, f.bottom}, bands.back());
    // A soft light rim along the top gives the gloss its edge.
    const plat::Rect rim{f.left, f.top, f.right, f.top + int(radius) + 2};
    fill(bmp, rim, outline(inside, 1.0), Gradient(kWhite), 0.35);
    keyOutside(bmp, f, outer);
}

void paintSide(TZelBitmap& bmp, const plat::Rect& f, bool active, bool right) {
    const int w = f.right - f.left;
    const std::vector<Rgb> bands = frameBands(active, w);
    for (int i = 0; i < w; ++i) {
        const int x = right ? f.right - 1 - i : f.left + i;
        fillRect(bmp, {x, f.top, x + 1, f.bottom}, bands[i]);
    }
}

void paintBottom(TZelBitmap& bmp, const plat::Rect& f, bool active) {
    const int h = f.bottom - f.top;
    const std::vector<Rgb> bands = frameBands(active, h);
    // Each pixel takes the band of its nearest outer edge, so the ends turn up into the sides.
    for (int y = f.top; y < f.bottom; ++y)
        for (int x = f.left; x < f.right; ++x) {
            const int d = std::min({f.bottom - 1 - y, x - f.left, f.right - 1 - x});
            bmp.SetPixel(x, y, opaque(bands[std::min(d, h - 1)]));
        }
}

// Caption-button states: normal, hot, pressed, inactive; frames 5 to 8 repeat them.
enum ButtonState { kNormal, kHot, kPressed, kInactive };

using GlyphShape = std::function<Shape(double cx, double cy, double size)>;

Shape crossGlyph(double cx, double cy, double size) {
    const double h = size / 2;
    return unite(segment(cx - h, cy - h, cx + h, cy + h, 1.7), segment(cx - h, cy + h, cx + h, cy - h, 1.7));
}

Shape maxGlyph(double cx, double cy, double size) {
    const double h = size / 2;
    return unite(outline(roundRect(cx - h, cy - h, cx + h, cy + h, 0.5), 1.2),
                 roundRect(cx - h, cy - h, cx + h, cy - h + 2.2, 0.5));
}

Shape minGlyph(double cx, double cy, double size) {
    const double h = size / 2;
    return roundRect(cx - h, cy + h - 2.2, cx + h * 0.4, cy + h, 0.5);
}

Shape restoreGlyph(double cx, double cy, double size) {
    const double h = size / 2, s = size * 0.7;
    const Shape back = unite(outline(roundRect(cx - h + size - s, cy - h, cx + h, cy - h + s, 0.5), 1.1),
                             roundRect(cx - h + size - s, cy - h, cx + h, cy - h + 2, 0.5));
    const Shape front = unite(outline(roundRect(cx - h, cy + h - s, cx - h + s, cy + h, 0.5), 1.2),
                              roundRect(cx - h, cy + h - s, cx - h + s, cy + h - s + 2, 0.5));
    return unite(back, front);
}

Shape helpGlyph(double cx, double cy, double size) {
    const double h = size / 2;
    const Shape hook = [=](double x, double y) {
        // The upper arc of the question mark: a ring open towards the lower left.
        const double ring = std::abs(std::hypot(x - cx, y - (cy - h * 0.35)) - h * 0.55) - 0.8;
        const bool open = x < cx && y > cy - h * 0.35;
        return open ? 1e3 : ring;
    };
    return unite(unite(hook, segment(cx, cy + h * 0.2, cx, cy + h * 0.4, 1.6)), circle(cx, cy + h * 0.85, 1.0));
}

void paintCaptionButton(TZelBitmap& bmp, const plat::Rect& f, int index, const GlyphShape& glyph, double glyphSize,
                        bool danger) {
    const ButtonState state = ButtonState(index % 4);
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    const double cx = (l + r) / 2, cy = (t + b) / 2 + (state == kPressed ? 0.5 : 0.0);
    const Shape box = roundRect(l, t, r, b, 3);
    if (state == kInactive) {
        const Shape g = glyph(cx, cy, glyphSize);
        fill(bmp, f, g, Gradient(kDimGlyph));
        keyOutside(bmp, f, g);
        return;
    }
    const Rgb hot = danger ? kClose : lighter(kSteelBody, 0.3);
    const Rgb face = state == kNormal ? lighter(kSteelBody, 0.12) : state == kHot ? hot
                     : danger           ? kClosePressed
                                        : darker(kSteelBody, 0.2);
    fill(bmp, f, box, Gradient(darker(face, 0.45)));
    fill(bmp, f, roundRect(l + 1, t + 1, r - 1, b - 1, 2),
         Gradient({{0, lighter(face, 0.28)}, {0.5, face}, {1, darker(face, 0.08)}}, t + 1, b - 1));
    // The glyph's dark shadow one pixel down keeps it legible on every face.
    fill(bmp, f, glyph(cx, cy + 1, glyphSize), Gradient(darker(face, 0.5)), 0.6);
    fill(bmp, f, glyph(cx, cy, glyphSize), Gradient(kWhite));
    keyOutside(bmp, f, box);
}

// One button kind in the three sizes that the description chooses from by the button's size.
void addButtonGlyphs(ImageSet& set, const std::string& name, const GlyphShape& glyph, bool danger) {
    const auto painter = [&](double size) {
        return [=](TZelBitmap& bmp, const plat::Rect& f, int i) { paintCaptionButton(bmp, f, i, glyph, size, danger); };
    };
    set.Add("Blue\\" + name + "Glyph6.bmp", 10, 10, 8, kSteelBody, painter(4.0));
    set.Add("Blue\\" + name + "Glyph9.bmp", 10, 10, 8, kSteelBody, painter(5.0));
    set.Add("Blue\\" + name + "Glyph.bmp", 13, 14, 8, kSteelBody, painter(6.0));
}

}  // namespace

void addWindowImages(ImageSet& set) {
    set.Add("Blue\\FRAMECAPTION.bmp", kWide, 29, 2, kDesktopMatte,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintCaption(bmp, f, i == 0, 4, 7); });
    set.Add("Blue\\FRAMELEFT.bmp", 4, 20, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintSide(bmp, f, i == 0, false); });
    set.Add("Blue\\FRAMERIGHT.bmp", 4, 20, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintSide(bmp, f, i == 0, true); });
    set.Add("Blue\\FRAMEBOTTOM.bmp", kWide, 4, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintBottom(bmp, f, i == 0); });
    set.Add("Blue\\SMALLFRAMECAPTION.bmp", kWide, 20, 2, kDesktopMatte,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintCaption(bmp, f, i == 0, 3, 5); });
    set.Add("Blue\\SMALLFRAMELEFT.bmp", 3, 20, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintSide(bmp, f, i == 0, false); });
    set.Add("Blue\\SMALLFRAMERIGHT.bmp", 3, 20, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintSide(bmp, f, i == 0, true); });
    set.Add("Blue\\SMALLFRAMEBOTTOM.bmp", kWide, 3, 2, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintBottom(bmp, f, i == 0); });

    // The caption buttons' own background is one keyed pixel: the glyph images carry the look.
    set.AddOnKeyedGround("Blue\\MaxButton.bmp", 1, 1, 8, [](TZelBitmap&, const plat::Rect&, int) {});
    addButtonGlyphs(set, "Close", crossGlyph, true);
    addButtonGlyphs(set, "Max", maxGlyph, false);
    addButtonGlyphs(set, "Min", minGlyph, false);
    addButtonGlyphs(set, "Restore", restoreGlyph, false);
    addButtonGlyphs(set, "Help", helpGlyph, false);

    // Buttons of a maximized child window, drawn on a menu bar.
    const auto mdi = [](const GlyphShape& glyph, bool danger) {
        return [=](TZelBitmap& bmp, const plat::Rect& f, int i) { paintCaptionButton(bmp, f, i, glyph, 6.0, danger); };
    };
    set.Add("Blue\\MDICLOSE.bmp", 16, 16, 4, kFace, mdi(crossGlyph, true));
    set.Add("Blue\\MDIMIN.bmp", 16, 16, 4, kFace, mdi(minGlyph, false));
    set.Add("Blue\\MDIRESTORE.bmp", 16, 16, 4, kFace, mdi(restoreGlyph, false));
}
