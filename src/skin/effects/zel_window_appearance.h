// What a window's appearance and translucency are made of: the screen pixels behind the window,
// the blend of a window's pixels over them, and the appearance played on the screen.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/draw/region.h"
#include "platform/types.h"

namespace plat {
class Dc;
}
class TZelBitmap;
class TZelAnimationRec;
class TWinControl;

// The screen behind a window's rectangle as it was when last taken. A new rectangle that overlaps
// the last one reads only the strips it adds from the screen: under the overlap the screen shows
// the window itself, so the old pixels are the true ones there.
class TZelBackgroundSnapshot {
public:
    TZelBackgroundSnapshot();
    ~TZelBackgroundSnapshot();
    void Capture(const plat::Rect& screenRect);
    // The next capture reads its whole rectangle from the screen.
    void Forget() { rect_ = {}; }
    // Empty until the first capture.
    const TZelBitmap& Pixels() const { return *pixels_; }
    const plat::Rect& ScreenRect() const { return rect_; }
    // The pixels into a bitmap of their size.
    void CopyTo(TZelBitmap& into) const;

private:
    std::unique_ptr<TZelBitmap> pixels_;
    plat::Rect rect_;
};

// Blends the area of image at the opacity (0..255) over behind, where the image's top-left lies
// at behindAt; the result is opaque.
void ZelBlendOver(TZelBitmap& image, const plat::Rect& area, int opacity, const TZelBitmap& behind,
                  plat::Point behindAt);
// The drop shadow of a window of the image's size whose frame is size pixels smaller on the right
// and bottom: a dark grey band of that width along the right and bottom edges, lighter towards its
// outer edges and corners, blended over behind (which lies at the image's top-left). The two outer
// corners of the band, beside the frame's top-right and bottom-left corners, stay transparent. The
// frame is drawn over it afterwards.
void ZelDrawShadow(TZelBitmap& image, const plat::Rect& client, int size, const TZelBitmap& behind);
// Paints the control with all its children into the image with its top-left at the point.
void ZelPaintControlInto(TWinControl& control, TZelBitmap& image, plat::Point at);
// Runs paint on a plain context that shows the area (in the painting's coordinates) and puts the
// pixels into the image with the area's top-left at the point. A skin bitmap's own context would take
// the buffered paints of controls as pixel copies that ignore the origin and clip of each child.
void ZelPaintThroughPlainDc(TZelBitmap& image, plat::Point at, const plat::Rect& area,
                            const std::function<void(plat::Dc&)>& paint);
// A window's shape with its drop shadow: the frame's shape united with a copy of it moved size
// pixels right and down.
plat::Region ZelShapeWithShadow(plat::Region frameShape, int size);
// Readies a window's picture as the end of its appearance: opaque, and the key colour wherever the
// shape (when the window has one) leaves the screen behind showing.
void ZelFinishShowImage(TZelBitmap& image, const std::optional<plat::Region>& shape);
// Plays the animation on the screen at the point, from start to image; returns after the last
// frame. Nothing plays when the effect is unknown or the two differ in size. Holding input leaves
// keys and clicks queued meanwhile (a popup menu takes them once it is open).
enum class TZelInputWhilePlaying { Handle, Hold };
void ZelPlayOnScreen(TZelBitmap& start, TZelBitmap& image, plat::Point at, TZelAnimationRec& animation,
                     TZelInputWhilePlaying input = TZelInputWhilePlaying::Handle);
