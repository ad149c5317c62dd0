/*
 * Builds a table of RGB colours on every property change and paints it as one filled shape per
 * table entry. Change picks the two-colour pair or the colour list, passes it to OrvBlendColors
 * and then calls Changed, so listeners see the new table. Paint clips to the rectangle, moves the
 * origin to its corner and draws stripes, nested squares, ellipses, corner rectangles or diagonal
 * bands whose size grows with the entry's index.
 */
#include "components/OrvGradient.h"
#include <algorithm>
#include <cstdlib>
#include "runtime/ClassRegistry.h"

namespace {

// n / d rounded to the nearest integer, halves away from zero (d > 0); exact, so that the table and
// the shapes come out the same on every machine.
int roundedQuotient(long long n, long long d) {
    // Adding d to twice |n| before dividing by 2d rounds the magnitude half up: 7/2 gives (14 +
    // 2)/4 = 4, and -7/2 gives -4.
    const long long q = (2 * std::llabs(n) + d) / (2 * d);
    return int(n < 0 ? -q : q);
}

int channel(TColor c, int shift) { return int((c >> shift) & 0xFF); }

TColor blend(TColor from, TColor to, int j, int last) {
    TColor out = 0;
    for (int shift : {0, 8, 16}) {
        const int a = channel(from, shift), b = channel(to, shift);
        // The lone entry of a one-entry segment is its start colour.
        const int v = last > 0 ? roundedQuotient((long long)a * last + (long long)j * (b - a), last) : a;
        out |= TColor(v) << shift;
    }
    return out;
}

// R(k × size / n), the extent of shape k along one side.
int part(int k, int size, int n) { return roundedQuotient((long long)k * size, n); }

}  // namespace

std::vector<TColor> OrvBlendColors(const std::vector<TColor>& colors, int length) {
    std::vector<TColor> table;
    if (colors.size() < 2 || length <= 0) return table;
    for (std::size_t k = 0; k + 1 < colors.size(); ++k) {
        const TColor from = ColorToRGB(colors[k]), to = ColorToRGB(colors[k + 1]);
        // Each segment after the first starts at j = 1, so three colours with length 4 give 4 + 3
        // = 7 entries, with the shared middle colour listed once.
        for (int j = k == 0 ? 0 : 1; j < length; ++j) table.push_back(blend(from, to, j, length - 1));
    }
    return table;
}

// The default table is built at once, so Table has 16 entries before any property is set.
TOrvGradient::TOrvGradient() { Change(); }

void TOrvGradient::Assign(const TPersistent& source) {
    const auto* g = dynamic_cast<const TOrvGradient*>(&source);
    if (!g) {
        TOrvObject::Assign(source);
        return;
    }
    style_ = g->style_;
    colorCount_ = g->colorCount_;
    twoColors_ = g->twoColors_;
    color_ = g->color_;
    endColor_ = g->endColor_;
    colorList_ = g->colorList_;
    Change();
}

void TOrvGradient::SetStyle(TOrvGradientStyle style) {
    if (style == style_) return;
    style_ = style;
    Change();
}

void TOrvGradient::SetColorCount(int count) {
    // Counts outside 2..236 are clamped first: 1 becomes 2, and a repeat of the clamped value
    // fires nothing.
    count = std::clamp(count, kMinColorCount, kMaxColorCount);
    if (count == colorCount_) return;
    colorCount_ = count;
    Change();
}

void TOrvGradient::SetTwoColors(bool twoColors) {
    if (twoColors == twoColors_) return;
    twoColors_ = twoColors;
    Change();
}

void TOrvGradient::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Change();
}

void TOrvGradient::SetEndColor(TColor color) {
    if (color == endColor_) return;
    endColor_ = color;
    Change();
}

void TOrvGradient::SetColorList(const std::vector<TColor>& colors) {
    // There is no equality test here: setting the same list again still rebuilds the table and
    // notifies.
    colorList_ = colors;
    Change();
}

void TOrvGradient::Change() {
    // The segment length divides by the number of listed colours, not by the number of segments.
    table_ = twoColors_ ? OrvBlendColors({color_, endColor_}, colorCount_)
                        : OrvBlendColors(colorList_, colorList_.empty() ? 0 : colorCount_ / int(colorList_.size()));
    Changed();
}

void TOrvGradient::Paint(plat::Dc& dc, const plat::Rect& r) const {
    const int n = int(table_.size()), w = r.width(), h = r.height();
    if (n == 0 || w <= 0 || h <= 0) return;
    plat::DcStateSaver saved(dc);
    // With the clip at r and the origin at its corner, every shape is given in coordinates from 0
    // to w and h, and the parts of ellipses and bands that reach past r are cut off.
    dc.intersectClipRect(r);
    const plat::Point origin = dc.origin();
    dc.setOrigin({origin.x + r.left, origin.y + r.top});
    // A null pen leaves only the brush, so ellipses and polygons get no outline colour.
    dc.setPen({plat::PenStyle::Null, 0, 0});

    const int cx = w / 2, cy = h / 2;
    // Later shapes cover earlier ones: the largest (last colour) first, except for the stripes.
    for (int step = 0; step < n; ++step) {
        using enum TOrvGradientStyle;
        const bool stripes = style_ == gstHorizontal || style_ == gstVertical;
        // Nested shapes go from the largest index down so the smaller ones stay visible; stripes
        // do not overlap and go in table order.
        const int i = stripes ? step : n - 1 - step;
        const TColor color = table_[std::size_t(i)];
        // With w 100 and 16 entries, entry 0 reaches 6 and entry 1 reaches 13 (12.5 rounded away
        // from zero).
        const int pw = part(i + 1, w, n), ph = part(i + 1, h, n);
        dc.setBrush({plat::BrushStyle::Solid, color});
        switch (style_) {
            case gstHorizontal: dc.fillRect({part(i, w, n), 0, pw, h}, color); break;
            case gstVertical: dc.fillRect({0, part(i, h, n), w, ph}, color); break;
            case gstSquare: {
                // For even sizes the last entry's half-extents equal cx and cy, so the largest
                // square starts at the corner.
                const int hw = pw / 2, hh = ph / 2;
                dc.fillRect({cx - hw, cy - hh, cx + hw + 1, cy + hh + 1}, color);
                break;
            }
            case gstElliptic: {
                // Semi-axes of 10/14 of the extent, about 0.71: with w 140 the largest semi-axis
                // is 100 against a half-width of 70. Since 0.5/0.71 squared twice is just under 1,
                // the largest ellipse covers the corners.
                const int a = roundedQuotient(10LL * pw, 14), b = roundedQuotient(10LL * ph, 14);
                dc.ellipse({cx - a, cy - b, cx + a, cy + b});
                break;
            }
            case gstTopLeft: dc.fillRect({0, 0, pw, ph}, color); break;
            case gstTopRight: dc.fillRect({w - pw, 0, w, ph}, color); break;
            case gstBottomLeft: dc.fillRect({0, h - ph, pw, h}, color); break;
            case gstBottomRight: dc.fillRect({w - pw, h - ph, w, h}, color); break;
            case gstTopRightDiagonal: {
                const int c = 2 * pw, d = 2 * ph;
                // Each band is a parallelogram from the top-right corner, twice the entry's
                // extent, starting one pixel past the right edge; larger bands go first so the
                // smaller ones lie on top nearer the corner.
                dc.polygon({{w + 1, 0}, {w + 1 - c, 0}, {w + 1, d}, {w + 1 + c, d}});
                break;
            }
            case gstTopLeftDiagonal: {
                const int c = 2 * pw, d = 2 * ph;
                dc.polygon({{-1, 0}, {c - 1, 0}, {-1, d}, {-1 - c, d}});
                break;
            }
        }
    }
}

static const bool registered =
    RegisterEnum<TOrvGradientStyle>({{"gstHorizontal", TOrvGradientStyle::gstHorizontal},
                                     {"gstVertical", TOrvGradientStyle::gstVertical},
                                     {"gstSquare", TOrvGradientStyle::gstSquare},
                                     {"gstElliptic", TOrvGradientStyle::gstElliptic},
                                     {"gstTopLeft", TOrvGradientStyle::gstTopLeft},
                                     {"gstTopRight", TOrvGradientStyle::gstTopRight},
                                     {"gstBottomLeft", TOrvGradientStyle::gstBottomLeft},
                                     {"gstBottomRight", TOrvGradientStyle::gstBottomRight},
                                     {"gstTopLeftDiagonal", TOrvGradientStyle::gstTopLeftDiagonal},
                                     {"gstTopRightDiagonal", TOrvGradientStyle::gstTopRightDiagonal}}) &&
    RegisterClass<TOrvGradient>("TOrvGradient", "TGraphicsObject")
        .Property("Style", &TOrvGradient::SetStyle)
        .Property("ColorCount", &TOrvGradient::SetColorCount)
        .Property("TwoColors", &TOrvGradient::SetTwoColors)
        .Property("Color", &TOrvGradient::SetColor)
        .Property("EndColor", &TOrvGradient::SetEndColor)
        .Custom("ColorList",
                [](TOrvGradient& g, const TValue& v, TLoadContext& ctx) {
                    if (v.kind != TValue::Kind::List) registry_detail::WrongKind(v, ctx, "a list of colours");
                    std::vector<TColor> colors;
                    // Each list item is read as an integer and taken as a colour, and SetColorList
                    // then rebuilds the table.
                    for (const TValue& item : v.list) colors.push_back(TColor(registry_detail::ToInteger(item, ctx)));
                    g.SetColorList(colors);
                })
        .Done();
