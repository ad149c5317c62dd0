// Headers, status bars, docks and tool bars, tabs and the explorer bar: objects that this
// program's windows do not show, drawn so that the theme is whole for any program that wears it.
#include <functional>

#include "faces.h"
#include "image_set.h"
#include "palette.h"

using namespace themepaint;
using namespace palette;

namespace {

// A rectangle with corner radius 0, so plain fills go through the same shaped fill as the rounded
// parts.
Shape box(const plat::Rect& r) { return roundRect(r.left, r.top, r.right, r.bottom, 0); }

// A light band with a soft vertical gradient, as behind bars and headers.
void paintBand(TZelBitmap& bmp, const plat::Rect& f, bool vertical) {
    // The stops span f's width when vertical is set and its height otherwise, so a vertical band
    // shades across and a horizontal one shades downward.
    fill(bmp, f, box(f),
         Gradient({{0, {250, 251, 253}}, {1, {226, 231, 239}}}, vertical ? f.left : f.top, vertical ? f.right : f.bottom,
                  !vertical));
}

// Normal, hot and pressed header items: a band with a divider at the right.
void paintHeaderItem(TZelBitmap& bmp, const plat::Rect& f, int index) {
    // Index 0 is normal, 1 hot and 2 pressed: only the pressed item starts from a tinted top, and
    // each state has its own bottom colour.
    const Rgb top = index == 2 ? Rgb{214, 224, 238} : kWhite;
    const Rgb bottom = index == 1 ? Rgb{214, 228, 246} : index == 2 ? Rgb{232, 238, 246} : Rgb{230, 234, 241};
    fill(bmp, f, box(f), Gradient({{0, top}, {1, bottom}}, f.top, f.bottom));
    // The last row is a one-pixel rule, in the hot border colour for the hot item only.
    fillRect(bmp, {f.left, f.bottom - 1, f.right, f.bottom}, index == 1 ? kBorderHot : kBorder);
    // The divider takes the last column, inset 3 pixels at both ends.
    fillRect(bmp, {f.right - 1, f.top + 3, f.right, f.bottom - 3}, kBorderDisabled);
}

// Five dots 3 pixels apart through the centre, along x when vertical is set and along y otherwise;
// a 6 × 20 frame puts them at x = 3 and y = 4, 7, 10, 13, 16.
void paintDots(TZelBitmap& bmp, const plat::Rect& f, bool vertical) {
    const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
    for (int i = -2; i <= 2; ++i) {
        const double x = vertical ? cx + i * 3 : cx, y = vertical ? cy : cy + i * 3;
        // A white dot 0.7 pixels down and right goes first and the border-coloured dot over it,
        // leaving a light edge on its lower right.
        fill(bmp, f, circle(x + 0.7, y + 0.7, 0.9), Gradient(kWhite));
        fill(bmp, f, circle(x, y, 0.9), Gradient(kBorder));
    }
}

void paintChevron(TZelBitmap& bmp, const plat::Rect& f, int index, bool vertical) {
    // Three frames map to normal, hot and pressed; the normal chevron has no face, only its marks
    // on the ground.
    const FaceState state = index == 0 ? FaceState::Normal : index == 1 ? FaceState::Hot : FaceState::Pressed;
    if (state != FaceState::Normal) paintFace(bmp, f, state, 2);
    const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
    for (int i = 0; i < 2; ++i) {
        // Two marks, at offsets -2 and +2 from the centre.
        const double o = i * 4 - 2;
        // Vertical marks are V shapes pointing down and the others point right, each made of two
        // 1.3-wide segments meeting at the tip.
        const Shape mark = vertical ? unite(segment(cx - 3, cy + o - 1.5, cx, cy + o + 1.5, 1.3), segment(cx, cy + o + 1.5, cx + 3, cy + o - 1.5, 1.3))
                                    : unite(segment(cx + o - 1.5, cy - 3, cx + o + 1.5, cy, 1.3), segment(cx + o + 1.5, cy, cx + o - 1.5, cy + 3, 1.3));
        fill(bmp, f, mark, Gradient(glyphColor(state)));
    }
}

// Tool bar buttons are flat until the pointer comes: the normal and disabled frames show only their
// mark, drawn on the face and keyed through after, so that its edges blend with the face and not
// with the key colour.
void paintToolButton(TZelBitmap& bmp, const plat::Rect& f, int index, const std::function<void()>& mark = {}) {
    // Five frames in FaceState order: normal, hot, pressed, disabled, focused.
    const FaceState state = faceState(index, 5);
    const bool flat = state == FaceState::Normal || state == FaceState::Disabled;
    // Hot, pressed and focused frames get a face of radius 3 with keyed corners.
    if (!flat) paintFace(bmp, f, state, 3);
    if (mark) mark();
    if (flat) keyColour(bmp, f, kFace);
}

// Tabs: normal, hot, selected, disabled, focused; the selected tab is white and joins the body.
void paintTab(TZelBitmap& bmp, const plat::Rect& f, int index, bool leftEdge, bool rightEdge) {
    // The selected tab (index 2) starts at the frame's top and the others 2 pixels lower; b lies 3
    // pixels past the frame's bottom, so the shape's lower edge falls outside the frame.
    const double l = f.left, t = f.top + (index == 2 ? 0 : 2), r = f.right, b = f.bottom + 3;
    const Shape tab = roundTopRect(l, t, r, b, 3);
    const Rgb top = index == 1 ? Rgb{248, 251, 255} : kWhite;
    // White at the bottom of the selected tab matches the white body; hot is light blue, disabled
    // pale grey, and normal and focused grey-blue.
    const Rgb bottom = index == 2 ? kWhite : index == 1 ? Rgb{214, 228, 246} : index == 3 ? Rgb{240, 242, 245} : Rgb{226, 231, 238};
    // The whole tab takes the border colour first, and the inset shape over it leaves a one-pixel
    // border; hot and focused tabs use the hot border.
    fill(bmp, f, tab, Gradient(index == 1 || index == 4 ? kBorderHot : kBorder));
    // The gradient ends at the frame's bottom rather than at b, so it reaches its last colour on
    // the last visible row.
    fill(bmp, f, roundTopRect(l + 1, t + 1, r - 1, b, 2), Gradient({{0, top}, {1, bottom}}, t, f.bottom));
    // A two-pixel accent strip along the top of the selected tab, 2 pixels in from each side.
    if (index == 2) fillRect(bmp, {f.left + 2, f.top, f.right - 2, f.top + 2}, kAccent);
    // Only middle tabs that are not selected get a rule on their last row; the selected tab stays
    // open at the bottom.
    if (!leftEdge && !rightEdge && index != 2) fillRect(bmp, {f.left, f.bottom - 1, f.right, f.bottom}, kBorder);
    // Keying outside the tab clears the 2 pixels above an unselected tab and the ground beyond its
    // rounded corners.
    keyOutside(bmp, f, tab);
}

// A one-pixel border-coloured frame around a white inside.
void paintPane(TZelBitmap& bmp, const plat::Rect& f) {
    fill(bmp, f, box(f), Gradient(kBorder));
    fill(bmp, f, box({f.left + 1, f.top + 1, f.right - 1, f.bottom - 1}), Gradient(kWhite));
}

void paintGroupButton(TZelBitmap& bmp, const plat::Rect& f, int index, bool expand) {
    // Three frames: normal, hot, pressed; the state changes only the ring colour and the glyph
    // colour.
    const FaceState state = index == 0 ? FaceState::Normal : index == 1 ? FaceState::Hot : FaceState::Pressed;
    const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
    // In a 17-pixel frame the centre is 8.5, so a radius of 7.6 leaves 0.9 pixels of ground on
    // each side, which keyOutside keys.
    const Shape disc = circle(cx, cy, 7.6);
    fill(bmp, f, disc, Gradient(state == FaceState::Normal ? kBorder : kBorderHot));
    fill(bmp, f, circle(cx, cy, 6.6), Gradient({{0, kWhite}, {1, {222, 230, 242}}}, cy - 7, cy + 7));
    for (int i = 0; i < 2; ++i) {
        // Two chevrons 4 pixels apart; for collapse they move down half a pixel and d turns
        // negative, so their middle point is higher and they point up.
        const double o = i * 4 - 2 + (expand ? 0 : 0.5);
        const double d = expand ? 1.5 : -1.5;
        fill(bmp, f, unite(segment(cx - 3, cy + o - d, cx, cy + o + d, 1.4), segment(cx, cy + o + d, cx + 3, cy + o - d, 1.4)),
             Gradient(glyphColor(state)));
    }
    keyOutside(bmp, f, disc);
}

}  // namespace

// Each call gives the path, frame width, frame height, frame count, ground colour and painter; the
// image is the frames stacked one above another.
void addBarImages(ImageSet& set) {
    set.Add("Blue\\HEADERITEM.bmp", 12, 20, 3, kFace, paintHeaderItem);
    // The header background reuses the normal header item frame.
    set.Add("Blue\\HEADERBACKGROUND.bmp", 8, 20, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintHeaderItem(bmp, f, 0); });

    set.Add("Blue\\STATUSBACKGROUND.bmp", 8, 22, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        paintBand(bmp, f, false);
        // A one-pixel line along the top row separates the status bar from what is above it.
        fillRect(bmp, {f.left, f.top, f.right, f.top + 1}, kBorderDisabled);
    });
    // On keyed ground everything still in the face colour becomes transparent, so the pane shows
    // only its right divider.
    set.AddOnKeyedGround("Blue\\STATUSPANE.bmp", 8, 22, 1, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        fillRect(bmp, {f.right - 1, f.top + 4, f.right, f.bottom - 3}, kBorderDisabled);
    });
    set.AddOnKeyedGround("Blue\\STATUSGRIPPER.bmp", 12, 12, 1, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        // A triangle of six dots: row 0 has the last column, row 1 the last two and row 2 all
        // three, spaced 3.5 pixels apart.
        for (int row = 0; row < 3; ++row)
            for (int col = 2 - row; col < 3; ++col) {
                const double x = f.left + 2.5 + col * 3.5, y = f.top + 2.5 + row * 3.5;
                // The same raised dot as paintDots, with a 0.8-pixel offset and radius 1.
                fill(bmp, f, circle(x + 0.8, y + 0.8, 1.0), Gradient(kWhite));
                fill(bmp, f, circle(x, y, 1.0), Gradient(kBorder));
            }
    });

    set.Add("Blue\\REBARBACKGROUND.bmp", 8, 26, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintBand(bmp, f, false); });
    set.AddOnKeyedGround("Blue\\REBARGRIPPER.bmp", 6, 20, 1,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintDots(bmp, f, false); });
    set.AddOnKeyedGround("Blue\\REBARGRIPPERVERT.bmp", 20, 6, 1,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintDots(bmp, f, true); });
    set.Add("Blue\\REBARCHEVRON.bmp", 14, 20, 3, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintChevron(bmp, f, i, false); });
    set.Add("Blue\\REBARCHEVRONVERT.bmp", 20, 14, 3, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintChevron(bmp, f, i, true); });

    // The plain button and the split button share one painter that has no mark.
    const auto plainToolButton = [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintToolButton(bmp, f, i); };
    set.Add("Blue\\TOOLBARBUTTON.bmp", 22, 22, 5, kFace, plainToolButton);
    set.Add("Blue\\TOOLBARDROPDOWN.bmp", 13, 22, 5, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        // The mark lambda captures bmp, f and i by reference; paintToolButton calls it before it
        // returns.
        paintToolButton(bmp, f, i, [&] { paintArrow(bmp, f, Direction::Down, faceState(i, 5), 3.0); });
    });
    set.Add("Blue\\TOOLBARSPLIT.bmp", 22, 22, 5, kFace, plainToolButton);
    // A dark column with a white column to its right makes an etched line, inset 3 pixels at each
    // end.
    set.AddOnKeyedGround("Blue\\TOOLBARSEPARATOR.bmp", 6, 22, 1, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        fillRect(bmp, {f.left + 2, f.top + 3, f.left + 3, f.bottom - 3}, kBorderDisabled);
        fillRect(bmp, {f.left + 3, f.top + 3, f.left + 4, f.bottom - 3}, kWhite);
    });

    // The plain, left-edge and right-edge tabs differ only in whether paintTab draws the bottom
    // rule.
    set.Add("Blue\\TABITEM.bmp", 16, 21, 5, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintTab(bmp, f, i, false, false); });
    set.Add("Blue\\TABITEMLEFTEDGE.bmp", 16, 21, 5, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintTab(bmp, f, i, true, false); });
    set.Add("Blue\\TABITEMRIGHTEDGE.bmp", 16, 21, 5, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintTab(bmp, f, i, false, true); });
    set.Add("Blue\\TABPANE.bmp", 12, 12, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) { paintPane(bmp, f); });

    set.Add("Blue\\EXPLORERBAR.bmp", 16, 64, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        fill(bmp, f, box(f), Gradient({{0, {214, 224, 238}}, {1, {176, 196, 222}}}, f.top, f.bottom));
    });
    set.Add("Blue\\EXPLORERGROUPHEAD.bmp", 16, 25, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        const Shape head = roundTopRect(f.left, f.top, f.right, f.bottom, 4);
        // The head shades from white into blue across its width and is keyed outside its rounded
        // top.
        fill(bmp, f, head, Gradient({{0, kWhite}, {1, {206, 220, 240}}}, f.left, f.right, false));
        keyOutside(bmp, f, head);
    });
    set.Add("Blue\\EXPLORERGROUPCOLLAPSE.bmp", 17, 17, 3, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintGroupButton(bmp, f, i, false); });
    set.Add("Blue\\EXPLORERGROUPEXPAND.bmp", 17, 17, 3, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintGroupButton(bmp, f, i, true); });
    // With three frames, faceState(i, 5) reaches only normal, hot and pressed, and the normal
    // frame is a bare cross on keyed ground.
    set.Add("Blue\\EXPLORERHEADERCLOSE.bmp", 16, 16, 3, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
        paintToolButton(bmp, f, i, [&] {
            // Two 1.5-wide diagonals spanning 6 pixels each way through the centre make the cross.
            fill(bmp, f, unite(segment(cx - 3, cy - 3, cx + 3, cy + 3, 1.5), segment(cx - 3, cy + 3, cx + 3, cy - 3, 1.5)),
                 Gradient(glyphColor(faceState(i, 5))));
        });
    });
}
