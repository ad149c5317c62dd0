/*
 * Paints the raised face that pressable parts share, along with the marks drawn on it. lookOf maps
 * each FaceState to a border and two gradient colours, and paintFace builds a bordered rounded
 * face from them. paintArrow and paintGrip draw marks whose colour follows the same state, and
 * glyphColor gives the mark colour that other painters use too.
 */
#include "faces.h"

#include <algorithm>

#include "palette.h"

using namespace themepaint;
using namespace palette;

namespace {

// The border colour and the gradient's top and bottom colours for one state.
struct Look {
    Rgb border, top, bottom;
};

Look lookOf(FaceState state) {
    switch (state) {
    case FaceState::Hot: return {kBorderHot, {248, 251, 255}, {210, 226, 245}};
    case FaceState::Pressed: return {darker(kFocus, 0.1), {192, 208, 229}, {220, 230, 243}};
    case FaceState::Disabled: return {kBorderDisabled, {244, 245, 248}, {238, 240, 244}};
    case FaceState::Focused: return {kFocus, {255, 255, 255}, {222, 228, 237}};
    case FaceState::Normal: break;
    }
    // Normal falls out of the switch into this default look, as would any value outside the
    // enumerators.
    return {kBorder, {255, 255, 255}, {222, 228, 237}};
}

}  // namespace

Rgb glyphColor(FaceState state) {
    // Disabled marks are light grey, hot marks a darkened accent, and every other state a dark
    // slate.
    return state == FaceState::Disabled ? Rgb{168, 175, 186} : state == FaceState::Hot ? darker(kAccent, 0.25) : Rgb{58, 72, 94};
}

void paintFace(TZelBitmap& bmp, const plat::Rect& f, FaceState state, double radius, bool keyCorners) {
    const Look look = lookOf(state);
    const double l = f.left, t = f.top, r = f.right, b = f.bottom;
    const Shape outer = roundRect(l, t, r, b, radius);
    fill(bmp, f, outer, Gradient(look.border));
    // The inner radius is one less so the inner edge follows the outer, but never below 0; a
    // radius of 0.5 gives 0.
    const double inner = std::max(radius - 1, 0.0);
    fill(bmp, f, roundRect(l + 1, t + 1, r - 1, b - 1, inner),
         Gradient({{0, look.top}, {0.5, mix(look.top, look.bottom, 0.35)}, {1, look.bottom}}, t + 1, b - 1));
    // Focused faces get a one-pixel accent ring just inside the border, and normal and hot faces a
    // white ring at 0.55 strength; pressed and disabled faces get no ring.
    if (state == FaceState::Focused)
        fill(bmp, f, outline(roundRect(l + 1, t + 1, r - 1, b - 1, inner), 1.0), Gradient(kAccentLight));
    else if (state != FaceState::Pressed && state != FaceState::Disabled)
        fill(bmp, f, outline(roundRect(l + 1, t + 1, r - 1, b - 1, inner), 1.0), Gradient(kWhite), 0.55);
    if (keyCorners) keyOutside(bmp, f, outer);
}

void paintArrow(TZelBitmap& bmp, const plat::Rect& f, Direction direction, FaceState state, double size) {
    // Pressed arrows shift half a pixel right and down.
    const double cx = (f.left + f.right) / 2.0 + (state == FaceState::Pressed ? 0.5 : 0.0);
    const double cy = (f.top + f.bottom) / 2.0 + (state == FaceState::Pressed ? 0.5 : 0.0);
    // w is half the base and h half the height: a size of 4 gives an arrow 8 wide and 4 tall, so a
    // down arrow has its base at cy - 2 and its tip at cy + 2.
    const double h = size / 2, w = size;
    std::vector<std::pair<double, double>> points;
    switch (direction) {
    case Direction::Up: points = {{cx - w, cy + h}, {cx + w, cy + h}, {cx, cy - h}}; break;
    case Direction::Down: points = {{cx - w, cy - h}, {cx + w, cy - h}, {cx, cy + h}}; break;
    case Direction::Left: points = {{cx + h, cy - w}, {cx + h, cy + w}, {cx - h, cy}}; break;
    case Direction::Right: points = {{cx - h, cy - w}, {cx - h, cy + w}, {cx + h, cy}}; break;
    }
    fill(bmp, f, polygon(points), Gradient(glyphColor(state)));
}

void paintGrip(TZelBitmap& bmp, const plat::Rect& f, bool vertical, FaceState state) {
    // On pixel centres, so that one-pixel lines stay crisp.
    const double cx = (f.left + f.right) / 2 + 0.5, cy = (f.top + f.bottom) / 2 + 0.5;
    const Rgb color = state == FaceState::Disabled ? kBorderDisabled : state == FaceState::Normal ? kBorder : kBorderHot;
    for (int i = -1; i <= 1; ++i) {
        const double o = i * 2.0;
        // When vertical is set the lines run horizontally; either way they sit 2 pixels apart at
        // offsets -2, 0 and 2, and each is 6 pixels long.
        const Shape line = vertical ? segment(cx - 3, cy + o, cx + 3, cy + o, 1.0) : segment(cx + o, cy - 3, cx + o, cy + 3, 1.0);
        fill(bmp, f, line, Gradient(color));
    }
}
