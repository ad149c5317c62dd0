// Push buttons, check boxes, radio buttons, group box, edit-like boxes, spin and combo buttons,
// progress bars and track bars.
#include "faces.h"
#include "image_set.h"
#include "palette.h"

using namespace themepaint;
using namespace palette;

namespace {

// Fills outer with the state's border colour and inner with a vertical gradient, then keys
// everything outside outer.
void paintBoxBack(TZelBitmap& bmp, const plat::Rect& f, FaceState state, const Shape& outer, const Shape& inner) {
    // Only four states arrive here; hot and pressed share the hot border.
    const Rgb border = state == FaceState::Disabled ? kBorderDisabled : state == FaceState::Normal ? kBorder : kBorderHot;
    const Rgb top = state == FaceState::Pressed ? Rgb{208, 220, 236} : state == FaceState::Disabled ? Rgb{242, 244, 247} : kWhite;
    const Rgb bottom = state == FaceState::Hot ? Rgb{226, 236, 248} : state == FaceState::Disabled ? Rgb{242, 244, 247}
                                                                                                 : Rgb{232, 236, 242};
    fill(bmp, f, outer, Gradient(border));
    // Stop 0 sits at f.top + 1 and stop 1 at f.bottom - 1, so the colour named bottom lies at the
    // upper edge: a normal box shades from grey-blue at the top to white at the bottom.
    fill(bmp, f, inner, Gradient({{0, bottom}, {1, top}}, f.top + 1, f.bottom - 1));
    keyOutside(bmp, f, outer);
}

// Frames 1-4 unchecked, 5-8 checked, 9-12 mixed.
void paintCheckBox(TZelBitmap& bmp, const plat::Rect& f, int index) {
    // faceState(index, 4) gives normal, hot, pressed or disabled, and index / 4 gives the value;
    // index 6 is pressed and checked.
    const FaceState state = faceState(index, 4);
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    paintBoxBack(bmp, f, state, roundRect(l, t, r, b, 2), roundRect(l + 1, t + 1, r - 1, b - 1, 1));
    const Rgb mark = state == FaceState::Disabled ? kGrayText : kAccent;
    if (index / 4 == 1) {
        // Two 1.9-wide strokes meet at (l + 5.5, t + 9): a short one down from the left and a long
        // one up to the right.
        const Shape tick = unite(segment(l + 3.2, t + 6.5, l + 5.5, t + 9, 1.9), segment(l + 5.5, t + 9, l + 9.8, t + 3.8, 1.9));
        fill(bmp, f, tick, Gradient(darker(mark, 0.1)));
    } else if (index / 4 == 2) {
        // The mixed mark is a filled inner rounded square inset 3.5 pixels, drawn at 0.85
        // strength.
        fill(bmp, f, roundRect(l + 3.5, t + 3.5, r - 3.5, b - 3.5, 1), Gradient(mark), 0.85);
    }
}

// Frames 1-4 unchecked, 5-8 checked.
void paintRadio(TZelBitmap& bmp, const plat::Rect& f, int index) {
    // Eight frames: indices 0-3 unchecked and 4-7 checked, each set in normal, hot, pressed and
    // disabled.
    const FaceState state = faceState(index, 4);
    const double cx = (f.left + f.right) / 2.0, cy = (f.top + f.bottom) / 2.0;
    // A 13 × 13 frame has its centre at 6.5, so a ring of radius 6.4 nearly meets each side.
    paintBoxBack(bmp, f, state, circle(cx, cy, 6.4), circle(cx, cy, 5.4));
    if (index >= 4) {
        const Rgb mark = state == FaceState::Disabled ? kGrayText : kAccent;
        // The dot shades from a lighter to a darker accent over its height.
        fill(bmp, f, circle(cx, cy, 2.6), Gradient({{0, lighter(mark, 0.3)}, {1, darker(mark, 0.15)}}, cy - 3, cy + 3));
    }
}

// A sunken rounded trough, light inside. Its corners keep the face colour: progress and track
// bars are opaque, nothing is painted behind them.
void paintTrough(TZelBitmap& bmp, const plat::Rect& f, bool vertical) {
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    // The whole trough takes the border colour first, and the inner shape inset one pixel leaves a
    // one-pixel rim.
    fill(bmp, f, roundRect(l, t, r, b, 3), Gradient(kBorder));
    // The stops span the height of a horizontal trough and the width of a vertical one, darkest at
    // the top or left edge.
    fill(bmp, f, roundRect(l + 1, t + 1, r - 1, b - 1, 2),
         Gradient({{0, {214, 220, 230}}, {0.35, {236, 240, 245}}, {1, {246, 248, 251}}}, vertical ? l : t, vertical ? r : b,
                  !vertical));
}

// The filled part of a progress bar: glossy steel blue, inset by one keyed pixel so that the
// trough's border stays visible around it.
void paintChunk(TZelBitmap& bmp, const plat::Rect& f, bool vertical) {
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    const Shape body = roundRect(l + 1, t + 1, r - 1, b - 1, 2);
    // Stops at 0.45 and 0.5 change sharply at the middle, so the first half is lighter than the
    // second.
    const Gradient gloss({{0, kAccentLight}, {0.45, lighter(kAccent, 0.2)}, {0.5, kAccent}, {1, darker(kAccent, 0.05)}},
                         vertical ? l + 1 : t + 1, vertical ? r - 1 : b - 1, !vertical);
    fill(bmp, f, body, gloss);
    keyOutside(bmp, f, body);
}

void paintThumb(TZelBitmap& bmp, const plat::Rect& f, int index, Direction pointing) {
    // Five frames in FaceState order.
    const FaceState state = faceState(index, 5);
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    const double cx = (l + r) / 2, cy = (t + b) / 2;
    std::vector<std::pair<double, double>> points;
    switch (pointing) {
    // Each case is a pentagon whose tip lies 6 pixels beyond its shoulders; the points are inset
    // half a pixel so the one-pixel outline sits on pixel centres.
    case Direction::Up: points = {{l + 0.5, t + 6}, {cx, t + 0.5}, {r - 0.5, t + 6}, {r - 0.5, b - 0.5}, {l + 0.5, b - 0.5}}; break;
    case Direction::Down: points = {{l + 0.5, t + 0.5}, {r - 0.5, t + 0.5}, {r - 0.5, b - 6}, {cx, b - 0.5}, {l + 0.5, b - 6}}; break;
    case Direction::Left: points = {{l + 6, t + 0.5}, {r - 0.5, t + 0.5}, {r - 0.5, b - 0.5}, {l + 6, b - 0.5}, {l + 0.5, cy}}; break;
    case Direction::Right: points = {{l + 0.5, t + 0.5}, {r - 6, t + 0.5}, {r - 0.5, cy}, {r - 6, b - 0.5}, {l + 0.5, b - 0.5}}; break;
    }
    const Shape shape = polygon(points);
    // The face keeps its corners because the pentagon, not the rounded rectangle, decides what is
    // keyed afterwards.
    paintFace(bmp, f, state, 2.5, false);
    // The outline is drawn over the face in the border colour, or in the disabled border colour
    // when disabled.
    fill(bmp, f, outline(shape, 1.0), Gradient(state == FaceState::Disabled ? kBorderDisabled : kBorder));
    keyOutside(bmp, f, shape);
}

}  // namespace

// Every image here is painted on a kFace ground except the combo button, whose ground is white.
void addButtonImages(ImageSet& set) {
    // 18 x 21 frames: normal, hot, pressed, disabled, focused; drawn with margins 8, 8, 3, 5.
    set.Add("Blue\\BUTTON.bmp", 18, 21, 5, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintFace(bmp, f, faceState(i, 5), 3); });
    // Twelve 13 × 13 frames: three check values times four states.
    set.Add("Blue\\CHECKBOX.bmp", 13, 13, 12, kFace, paintCheckBox);
    set.Add("Blue\\RADIOBUTTON.bmp", 13, 13, 8, kFace, paintRadio);
    // The group box frame: a thin rounded line around a keyed centre.
    set.Add("Blue\\GROUPBOX.bmp", 12, 12, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) {
        const Shape ring = outline(roundRect(f.left, f.top, f.right, f.bottom, 3.5), 1.0);
        // The ring grows slightly darker toward the bottom.
        fill(bmp, f, ring, Gradient({{0, {176, 188, 206}}, {1, {160, 172, 192}}}, f.top, f.bottom));
        keyOutside(bmp, f, ring);
    });

    // Makes one painter per arrow direction; with four frames, faceState(i, 5) gives normal, hot,
    // pressed and disabled.
    const auto spin = [](Direction d) {
        return [d](TZelBitmap& bmp, const plat::Rect& f, int i) {
            paintFace(bmp, f, faceState(i, 5), 2);
            paintArrow(bmp, f, d, faceState(i, 5), 3.0);
        };
    };
    set.Add("Blue\\SPINUP.bmp", 15, 10, 4, kFace, spin(Direction::Up));
    set.Add("Blue\\SPINDOWN.bmp", 15, 10, 4, kFace, spin(Direction::Down));
    // The horizontal pair uses a right arrow for up and a left arrow for down.
    set.Add("Blue\\SPINUPHORZ.bmp", 10, 15, 4, kFace, spin(Direction::Right));
    set.Add("Blue\\SPINDOWNHORZ.bmp", 10, 15, 4, kFace, spin(Direction::Left));
    set.Add("Blue\\COMBOBUTTON.bmp", 17, 20, 4, kWhite, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        paintFace(bmp, f, faceState(i, 5), 2);
        // The combo arrow takes the default size of 4.0, larger than the spin arrows' 3.0.
        paintArrow(bmp, f, Direction::Down, faceState(i, 5));
    });

    set.Add("Blue\\PROGRESSTRACK.bmp", 10, 10, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrough(bmp, f, false); });
    set.Add("Blue\\PROGRESSTRACKVERT.bmp", 10, 10, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrough(bmp, f, true); });
    set.Add("Blue\\PROGRESSCHUNK.bmp", 10, 10, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintChunk(bmp, f, false); });
    set.Add("Blue\\PROGRESSCHUNKVERT.bmp", 10, 10, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintChunk(bmp, f, true); });

    // The track is a thin 8 × 4 trough painted like the progress track.
    set.Add("Blue\\TRACK.bmp", 8, 4, 1, kFace, [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrough(bmp, f, false); });
    set.Add("Blue\\TRACKVERT.bmp", 4, 8, 1, kFace,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrough(bmp, f, true); });
    // Makes plain-face painters for the rectangular thumbs; both orientations use radius 3.
    const auto thumb = [](int rounded) {
        return [rounded](TZelBitmap& bmp, const plat::Rect& f, int i) { paintFace(bmp, f, faceState(i, 5), rounded); };
    };
    set.Add("Blue\\TRACKBARTHUMB.bmp", 11, 21, 5, kFace, thumb(3));
    set.Add("Blue\\TRACKBARTHUMBVERT.bmp", 21, 11, 5, kFace, thumb(3));
    // Makes painters for thumbs whose tip points toward the given side.
    const auto pointed = [](Direction d) {
        return [d](TZelBitmap& bmp, const plat::Rect& f, int i) { paintThumb(bmp, f, i, d); };
    };
    set.Add("Blue\\TRACKBARTHUMBTOP.bmp", 11, 21, 5, kFace, pointed(Direction::Up));
    set.Add("Blue\\TRACKBARTHUMBBOTTOM.bmp", 11, 21, 5, kFace, pointed(Direction::Down));
    set.Add("Blue\\TRACKBARTHUMBLEFT.bmp", 21, 11, 5, kFace, pointed(Direction::Left));
    set.Add("Blue\\TRACKBARTHUMBRIGHT.bmp", 21, 11, 5, kFace, pointed(Direction::Right));
}
