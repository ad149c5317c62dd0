/*
 * Draws a caption several times at small offsets, each in a chosen colour, so that later drawings
 * cover earlier ones and the last one, in the face colour, lies on top. Draw turns the style into
 * a list of offsets and colours, gives up the effect's extent on the right of the rectangle and
 * draws the list in order with a transparent background. The outline style instead strokes the
 * letters' edges through two off-screen bitmaps. Each setter clamps or compares its value and
 * calls Changed only on a real change.
 */
#include "components/OrvFxCaption.h"
#include <algorithm>
#include <vector>
#include "runtime/ClassRegistry.h"

namespace {

// One drawing of the text: where it lies from the rectangle's corner, and its colour.
struct Drawing {
    int x, y;
    TColor color;
};

// How far the drawings reach past the face, in pixels. Sunken and raised use the light depth only,
// the shadowed and PColor styles stack light on shadow, and shadow and extrude use the shadow
// depth: light 1 and shadow 2 give 3 for tdSunkenShadow. None and outline add nothing.
int extentOf(TOrvThreeDStyle style, int light, int shadow) {
    using enum TOrvThreeDStyle;
    switch (style) {
        case tdSunken:
        case tdRaised: return light;
        case tdSunkenShadow:
        case tdRaisedShadow:
        case tdPColorSunken:
        case tdPColorRaised: return light + shadow;
        case tdShadow:
        case tdExtrude:
        case tdExtrudeEnh: return shadow;
        case tdNone:
        case tdOutline: break;
    }
    return 0;
}

// A linear blend per channel at step k of steps, truncated by integer division; a steps value
// below 1 counts as 1 so it never divides by zero. From 0 to 255 at step 1 of 4 gives 63 in each
// channel.
TColor mix(TColor from, TColor to, int k, int steps) {
    from = ColorToRGB(from), to = ColorToRGB(to);
    TColor out = 0;
    for (int shift : {0, 8, 16}) {
        const int a = int((from >> shift) & 0xFF), b = int((to >> shift) & 0xFF);
        out |= TColor(a + (b - a) * k / std::max(1, steps)) << shift;
    }
    return out;
}

// Strokes the outline of the text with a pen `width` wide: the pixels of the letters that lie
// within half the pen of a pixel outside them.
void drawOutline(plat::Dc& dc, std::string_view text, const plat::Rect& r, unsigned flags, TColor face, int width) {
    const int w = r.width(), h = r.height();
    // An empty rectangle returns before any bitmap is made.
    if (w <= 0 || h <= 0) return;
    plat::Bitmap mask(w, h), stroke(w, h);
    plat::Dc maskDc, strokeDc;
    maskDc.selectBitmap(&mask);
    maskDc.selectFont(dc.font());
    maskDc.setBkMode(plat::BkMode::Transparent);
    // The text goes down in white, so a letter pixel reads non-zero in `inside` below.
    maskDc.setTextColor(clWhite);
    plat::Rect local{0, 0, w, h};
    maskDc.drawText(text, local, flags);

    // Flipping the lowest bit always gives a colour other than the pen's, so transparentBlt can
    // drop every pixel that was not stroked.
    const TColor key = ColorToRGB(face) ^ 1;  // any colour but the pen's
    strokeDc.selectBitmap(&stroke);
    strokeDc.fillRect(local, key);
    const plat::Pixel pen = plat::resolvePixel(face);
    const plat::Surface& letters = mask.surface();
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (letters.row(y)[x] & 0xFFFFFF) != 0;
    };
    // reach is half the pen width and at least 1: width 5 gives 2, so a letter pixel takes the pen
    // when any pixel in its 5×5 neighbourhood lies outside the letters or off the bitmap.
    const int reach = std::max(1, width / 2);
    for (int y = 0; y < h; ++y) {
        plat::Pixel* row = stroke.surface().row(y);
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            bool edge = false;
            for (int dy = -reach; dy <= reach && !edge; ++dy)
                for (int dx = -reach; dx <= reach && !edge; ++dx) edge = !inside(x + dx, y + dy);
            if (edge) row[x] = pen;
        }
    }
    // Only the stroked pixels reach dc; everything still in the key colour is left transparent.
    plat::transparentBlt(dc, r.left, r.top, w, h, strokeDc, 0, 0, w, h, key);
}

}  // namespace

void TOrvFxCaption::Assign(const TPersistent& source) {
    const auto* f = dynamic_cast<const TOrvFxCaption*>(&source);
    if (!f) {
        TOrvObject::Assign(source);
        return;
    }
    style_ = f->style_;
    lightColor_ = f->lightColor_;
    shadowColor_ = f->shadowColor_;
    lightDepth_ = f->lightDepth_;
    shadowDepth_ = f->shadowDepth_;
    orientation_ = f->orientation_;
    disabledStyle_ = f->disabledStyle_;
    // All seven fields are copied before a single Changed, so listeners see one change, not seven.
    Changed();
}

void TOrvFxCaption::SetStyle(TOrvThreeDStyle style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TOrvFxCaption::SetLightColor(TColor color) {
    if (color == lightColor_) return;
    lightColor_ = color;
    Changed();
}

void TOrvFxCaption::SetShadowColor(TColor color) {
    if (color == shadowColor_) return;
    shadowColor_ = color;
    Changed();
}

void TOrvFxCaption::SetLightDepth(int depth) {
    // Depths are held to a byte: -3 becomes 0 and 300 becomes 255, and the test against the
    // clamped value makes a repeated out-of-range value fire nothing.
    depth = std::clamp(depth, 0, 255);
    if (depth == lightDepth_) return;
    lightDepth_ = depth;
    Changed();
}

void TOrvFxCaption::SetShadowDepth(int depth) {
    depth = std::clamp(depth, 0, 255);
    if (depth == shadowDepth_) return;
    shadowDepth_ = depth;
    Changed();
}

void TOrvFxCaption::SetOrientation(TOrvThreeDOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    Changed();
}

void TOrvFxCaption::SetDisabledStyle(TOrvDisabledStyle style) {
    if (style == disabledStyle_) return;
    disabledStyle_ = style;
    Changed();
}

int TOrvFxCaption::Extent() const { return extentOf(style_, lightDepth_, shadowDepth_); }

void TOrvFxCaption::Draw(plat::Dc& dc, std::string_view text, const plat::Rect& r, unsigned flags, TColor face,
                         bool enabled) const {
    using enum TOrvThreeDStyle;
    TOrvThreeDStyle style = style_;
    // dsAuto and dsStandard grey only the face and keep the style, ds3d also forces the sunken
    // look, and dsNone draws a disabled caption as if enabled.
    if (!enabled && disabledStyle_ != TOrvDisabledStyle::dsNone) {
        face = clGrayText;
        if (disabledStyle_ == TOrvDisabledStyle::ds3d) style = tdSunken;
    }
    // Each list is drawn in order, so the face, always last, covers highlight and shadow where
    // they overlap.
    const int l = lightDepth_, s = shadowDepth_, ls = l + s;
    std::vector<Drawing> drawings;
    switch (style) {
        case tdNone: drawings = {{0, 0, face}}; break;
        case tdSunken: drawings = {{l, l, lightColor_}, {0, 0, face}}; break;
        case tdRaised: drawings = {{0, 0, lightColor_}, {l, l, face}}; break;
        case tdSunkenShadow:
        // With light 1 and shadow 2: shadow at (0,0), highlight at (3,3), face at (2,2).
        case tdPColorSunken: drawings = {{0, 0, shadowColor_}, {ls, ls, lightColor_}, {s, s, face}}; break;
        case tdRaisedShadow:
        case tdPColorRaised: drawings = {{ls, ls, shadowColor_}, {0, 0, lightColor_}, {l, l, face}}; break;
        case tdShadow: drawings = {{s, s, shadowColor_}, {0, 0, face}}; break;
        // The shadow depth serves as the pen width, and the box moves half of it right and down: a
        // width of 4 shifts it by 2.
        case tdOutline: drawOutline(dc, text, r.offset(s / 2, s / 2), flags, face, s); return;
        case tdExtrude:
        case tdExtrudeEnh: {
            // The copies trail towards the named corner, the farthest first, and the face covers
            // the start of the run.
            using enum TOrvThreeDOrientation;
            const bool left = orientation_ == toBottomLeft || orientation_ == toTopLeft;
            const bool up = orientation_ == toTopLeft || orientation_ == toTopRight;
            // When the run trails left or up, the face starts s pixels in from that edge so the
            // copies stay in the rectangle. With s 3 toward the top left the copies fall at (0,0),
            // (1,1), (2,2) and the face at (3,3).
            const int dx = left ? -1 : 1, dy = up ? -1 : 1, x = left ? s : 0, y = up ? s : 0;
            for (int k = s; k >= 1; --k) {
                // For tdExtrudeEnh the farthest copy is pure shadow colour and each nearer one
                // moves toward the light colour: with s 4 the copies take steps 0, 1, 2 and 3 of
                // 4.
                const TColor copy = style == tdExtrudeEnh ? mix(shadowColor_, lightColor_, s - k, s) : shadowColor_;
                drawings.push_back({x + k * dx, y + k * dy, copy});
            }
            drawings.push_back({x, y, face});
            break;
        }
    }
    plat::Rect area = r;
    // Extrude already places its face inside the rectangle; the other styles shift their drawings
    // right and down, so they give up their extent on the right.
    if (style != tdExtrude && style != tdExtrudeEnh) area.right -= extentOf(style, l, s);

    // The saver keeps the background mode and text colours set below to this call.
    plat::DcStateSaver saved(dc);
    dc.setBkMode(plat::BkMode::Transparent);
    for (const Drawing& d : drawings) {
        plat::Rect at = area.offset(d.x, d.y);
        dc.setTextColor(d.color);
        dc.drawText(text, at, flags);
    }
}

static const bool registered =
    RegisterEnum<TOrvThreeDStyle>({{"tdNone", TOrvThreeDStyle::tdNone},
                                   {"tdSunken", TOrvThreeDStyle::tdSunken},
                                   {"tdRaised", TOrvThreeDStyle::tdRaised},
                                   {"tdSunkenShadow", TOrvThreeDStyle::tdSunkenShadow},
                                   {"tdRaisedShadow", TOrvThreeDStyle::tdRaisedShadow},
                                   {"tdPColorSunken", TOrvThreeDStyle::tdPColorSunken},
                                   {"tdPColorRaised", TOrvThreeDStyle::tdPColorRaised},
                                   {"tdShadow", TOrvThreeDStyle::tdShadow},
                                   {"tdOutline", TOrvThreeDStyle::tdOutline},
                                   {"tdExtrude", TOrvThreeDStyle::tdExtrude},
                                   {"tdExtrudeEnh", TOrvThreeDStyle::tdExtrudeEnh}}) &&
    RegisterEnum<TOrvThreeDOrientation>({{"toBottomLeft", TOrvThreeDOrientation::toBottomLeft},
                                         {"toBottomRight", TOrvThreeDOrientation::toBottomRight},
                                         {"toTopLeft", TOrvThreeDOrientation::toTopLeft},
                                         {"toTopRight", TOrvThreeDOrientation::toTopRight}}) &&
    RegisterEnum<TOrvDisabledStyle>({{"dsAuto", TOrvDisabledStyle::dsAuto},
                                     {"dsStandard", TOrvDisabledStyle::dsStandard},
                                     {"ds3d", TOrvDisabledStyle::ds3d},
                                     {"dsNone", TOrvDisabledStyle::dsNone}}) &&
    RegisterClass<TOrvFxCaption>("TOrvFxCaption", "TGraphicsObject")
        .Property("Style", &TOrvFxCaption::SetStyle)
        .Property("LightColor", &TOrvFxCaption::SetLightColor)
        .Property("ShadowColor", &TOrvFxCaption::SetShadowColor)
        .Property("LightDepth", &TOrvFxCaption::SetLightDepth)
        .Property("ShadowDepth", &TOrvFxCaption::SetShadowDepth)
        .Property("Orientation", &TOrvFxCaption::SetOrientation)
        .Property("DisabledStyle", &TOrvFxCaption::SetDisabledStyle)
        .Done();
