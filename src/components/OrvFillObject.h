// TOrvFillObject: what fills the letters of a gradient label. Only the gradient fill paints; the
// brush and picture fills have nothing to paint with, so a label with one of them draws plainly.
#pragma once
#include "components/OrvGradient.h"

enum class TOrvFillStyle { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };

class TOrvFillObject : public TOrvObject {
public:
    TOrvFillObject();
    void Assign(const TPersistent& source) override;

    TOrvFillStyle Style() const { return style_; }
    void SetStyle(TOrvFillStyle style);
    TOrvGradient& Gradient() { return gradient_; }
    const TOrvGradient& Gradient() const { return gradient_; }

    // Whether Paint puts anything down.
    bool Paints() const { return style_ == TOrvFillStyle::sfGradient; }
    void Paint(plat::Dc& dc, const plat::Rect& r) const;

private:
    TOrvFillStyle style_ = TOrvFillStyle::sfNone;
    TOrvGradient gradient_;
};
