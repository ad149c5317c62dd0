// Scroll bar arrows, thumbs, grippers and tracks. Arrow and thumb frames go normal, hot, pressed,
// disabled; the sixteen arrow frames are up, down, left and right in turn.
#include "faces.h"
#include "image_set.h"
#include "palette.h"

using namespace themepaint;
using namespace palette;

namespace {

// The scroll bar's thickness: arrows and thumbs are drawn at the size they are shown, as a
// stretch by one pixel would drop the middle line, which is the arrow's tip.
constexpr int kBar = 16;
// The thumb's frame along the bar: never more than the shortest thumb (two thirds of the
// thickness), so that the frame is only ever stretched up and keeps its outline at both ends.
constexpr int kThumb = 10;

// Arrows and thumbs sit one pixel inside the track so that a light gutter frames them.
plat::Rect inset(const plat::Rect& f) { return {f.left + 1, f.top + 1, f.right - 1, f.bottom - 1}; }

void paintTrack(TZelBitmap& bmp, const plat::Rect& f, bool vertical, bool lower) {
    const Rgb edge = lower ? Rgb{206, 213, 224} : Rgb{214, 220, 229};
    const Rgb middle = lower ? Rgb{226, 231, 238} : kTrack;
    fill(bmp, f, roundRect(f.left, f.top, f.right, f.bottom, 0),
         Gradient({{0, edge}, {0.3, middle}, {0.7, middle}, {1, lighter(middle, 0.3)}}, vertical ? f.left : f.top,
                  vertical ? f.right : f.bottom, !vertical));
}

}  // namespace

void addScrollImages(ImageSet& set) {
    static constexpr Direction kArrows[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    set.Add("Blue\\SCROLLARROWS.bmp", kBar, kBar, 16, kTrack, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        const FaceState state = faceState(i, 4);
        paintFace(bmp, inset(f), state, 2.5, false);
        paintArrow(bmp, f, kArrows[i / 4], state, 3.5);
    });
    set.Add("Blue\\SCROLLTHUMBHORZ.bmp", kThumb, kBar, 4, kTrack, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        paintFace(bmp, inset(f), faceState(i, 4), 2.5, false);
    });
    set.Add("Blue\\SCROLLTHUMBVERT.bmp", kBar, kThumb, 4, kTrack, [](TZelBitmap& bmp, const plat::Rect& f, int i) {
        paintFace(bmp, inset(f), faceState(i, 4), 2.5, false);
    });
    // Grippers are drawn at their own size in the thumb's middle, so their ground is keyed.
    set.AddOnKeyedGround("Blue\\SCROLLGRIPHORZ.bmp", 8, 8, 4,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintGrip(bmp, f, false, faceState(i, 4)); });
    set.AddOnKeyedGround("Blue\\SCROLLGRIPVERT.bmp", 8, 8, 4,
            [](TZelBitmap& bmp, const plat::Rect& f, int i) { paintGrip(bmp, f, true, faceState(i, 4)); });
    set.Add("Blue\\SCROLLTRACKHORZ.bmp", 8, kBar, 1, kTrack,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrack(bmp, f, false, false); });
    set.Add("Blue\\SCROLLTRACKVERT.bmp", kBar, 8, 1, kTrack,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrack(bmp, f, true, false); });
    set.Add("Blue\\SCROLLSHAFTHORZ.bmp", 8, kBar, 1, kTrack,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrack(bmp, f, false, true); });
    set.Add("Blue\\SCROLLSHAFTVERT.bmp", kBar, 8, 1, kTrack,
            [](TZelBitmap& bmp, const plat::Rect& f, int) { paintTrack(bmp, f, true, true); });
}
