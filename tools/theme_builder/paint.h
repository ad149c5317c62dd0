// Anti-aliased shapes and gradients drawn into skin bitmaps, for the theme's images. Shapes are
// signed distance functions (negative inside, in pixels), so one coverage rule serves every shape.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "skin/bitmap/zel_bitmap.h"

namespace themepaint {

struct Rgb {
    int r = 0, g = 0, b = 0;
};
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black
zel::Pixel opaque(Rgb c);

// The colour that the packed theme turns into the key colour.
constexpr Rgb kMagenta{255, 0, 255};

using Shape = std::function<double(double x, double y)>;
Shape roundRect(double left, double top, double right, double bottom, double radius);
// Only the top corners rounded; the bottom runs out square.
Shape roundTopRect(double left, double top, double right, double bottom, double radius);
Shape circle(double cx, double cy, double radius);
Shape segment(double x0, double y0, double x1, double y1, double width);
// A convex polygon given clockwise or counter-clockwise.
Shape polygon(std::vector<std::pair<double, double>> points);
Shape unite(Shape a, Shape b);
// The band of the given width just inside the shape's edge.
Shape outline(Shape s, double width);

// Colour stops along a range of y (or x), positions 0..1 in ascending order.
struct Stop {
    double at;
    Rgb color;
};
class Gradient {
public:
    Gradient(std::initializer_list<Stop> stops, double from, double to, bool vertical = true);
    explicit Gradient(Rgb solid);
    Rgb At(double x, double y) const;

private:
    std::vector<Stop> stops_;
    double from_ = 0, to_ = 1;
    bool vertical_ = true;
};

// Blends the paint over the pixels of clip by the shape's coverage and the given opacity.
void fill(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape, const Gradient& paint, double opacity = 1.0);
// The same for images with a transparent background (the program's icon): the paint is laid over
// the pixels as a layer, their alpha included, so edges stay soft against any desktop.
void fillOver(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape, const Gradient& paint, double opacity = 1.0);
void fillRect(TZelBitmap& bmp, const plat::Rect& rect, Rgb color);
// Pixels of clip of exactly that colour become magenta: the ground a mark was drawn on.
void keyColour(TZelBitmap& bmp, const plat::Rect& clip, Rgb ground);
// Pixels of clip that the shape covers less than half become magenta: the theme keys them out.
// Partly covered pixels keep their blend with whatever was under them (the matte).
void keyOutside(TZelBitmap& bmp, const plat::Rect& clip, const Shape& shape);

}  // namespace themepaint
