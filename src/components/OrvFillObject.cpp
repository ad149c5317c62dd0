/*
 * Forwards each change of the owned gradient to this fill's own listeners, copies style and
 * gradient on Assign, and paints only when the style is the gradient one. The static registration
 * makes the style enum and the Style and Gradient properties known to the class registry under
 * TGraphicsObject.
 */
#include "components/OrvFillObject.h"
#include "runtime/ClassRegistry.h"

TOrvFillObject::TOrvFillObject() {
    // The gradient's change handler is what passes its edits on to whoever listens to this fill,
    // so Assign needs no Changed call of its own.
    gradient_.OnChange = [this](TObject*) { Changed(); };
}

void TOrvFillObject::Assign(const TPersistent& source) {
    const auto* f = dynamic_cast<const TOrvFillObject*>(&source);
    if (!f) {
        TOrvObject::Assign(source);
        return;
    }
    style_ = f->style_;
    gradient_.Assign(f->gradient_);  // tells the owner through the gradient's change
}

void TOrvFillObject::SetStyle(TOrvFillStyle style) {
    // Setting the same style again fires nothing, so listeners only hear of real edits.
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TOrvFillObject::Paint(plat::Dc& dc, const plat::Rect& r) const {
    if (style_ == TOrvFillStyle::sfGradient) gradient_.Paint(dc, r);
}

static const bool registered =
    RegisterEnum<TOrvFillStyle>({{"sfNone", TOrvFillStyle::sfNone},
                                 {"sfBrushBitmap", TOrvFillStyle::sfBrushBitmap},
                                 {"sfBrush", TOrvFillStyle::sfBrush},
                                 {"sfBitmap", TOrvFillStyle::sfBitmap},
                                 {"sfBitmapList", TOrvFillStyle::sfBitmapList},
                                 {"sfGradient", TOrvFillStyle::sfGradient}}) &&
    RegisterClass<TOrvFillObject>("TOrvFillObject", "TGraphicsObject")
        .Property("Style", &TOrvFillObject::SetStyle)
        .Object("Gradient", static_cast<TOrvGradient& (TOrvFillObject::*)()>(&TOrvFillObject::Gradient))
        .Done();
