/*
 * Paints a caption with the 3D text effect inside a bevel and, when the fill paints and the label
 * is enabled, replaces the face-coloured pixels of that caption with the gradient under them.
 * Setters that change the text's size go through LayoutChanged, which resizes the label to its
 * text and then invalidates; the others only invalidate. Bevel and effect changes relayout, while
 * fill changes only repaint. AdjustBounds is skipped while loading and runs once from Loaded.
 */
#include "components/OrvLabelFill.h"
#include <algorithm>
#include "runtime/ClassRegistry.h"

TOrvLabelFill::TOrvLabelFill(TComponent* owner) : TGraphicControl(owner) {
    SetParentFont(false);
    Font().SetName("Arial");
    Font().SetSize(28);
    SetBounds(0, 0, 65, 17);
    auto relayout = [this](TObject*) { LayoutChanged(); };
    bevel_.OnChange = relayout;
    fontFX_.OnChange = relayout;
    fillObject_.OnChange = [this](TObject*) { Invalidate(); };
}

void TOrvLabelFill::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    LayoutChanged();
}

void TOrvLabelFill::SetAlignment(TOrvAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void TOrvLabelFill::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TOrvLabelFill::SetBrushBackColor(TColor color) {
    if (color == brushBackColor_) return;
    brushBackColor_ = color;
    Invalidate();
}

void TOrvLabelFill::SetMultiLine(bool multiLine) {
    if (multiLine == multiLine_) return;
    multiLine_ = multiLine;
    LayoutChanged();
}

void TOrvLabelFill::SetShowAccelChar(bool show) {
    if (show == showAccelChar_) return;
    showAccelChar_ = show;
    LayoutChanged();
}

void TOrvLabelFill::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TOrvLabelFill::TextChanged() { LayoutChanged(); }

void TOrvLabelFill::FontChanged() { LayoutChanged(); }

void TOrvLabelFill::EnabledChanged() { Invalidate(); }

void TOrvLabelFill::LayoutChanged() {
    AdjustBounds();
    Invalidate();
}

unsigned TOrvLabelFill::TextFlags() const {
    static constexpr unsigned kAlignment[] = {
        plat::dt::Left,
        plat::dt::Center,
        plat::dt::Right,
        plat::dt::VCenter,
        plat::dt::Center | plat::dt::VCenter,
        plat::dt::Right | plat::dt::VCenter,
        plat::dt::Bottom,
        plat::dt::Center | plat::dt::Bottom,
        plat::dt::Right | plat::dt::Bottom,
    };
    // kAlignment is indexed by the enum's position, so its nine entries must stay in
    // TOrvAlignment's order.
    unsigned flags = kAlignment[int(alignment_)] | plat::dt::ExpandTabs;
    // One line unless several are asked for, also when sizing itself: a label that wrapped at its
    // starting width would never grow to its text.
    flags |= multiLine_ ? plat::dt::WordBreak : plat::dt::SingleLine;
    // Without NoPrefix an ampersand marks the next letter and is itself not drawn.
    if (!showAccelChar_) flags |= plat::dt::NoPrefix;
    return flags;
}

TColor TOrvLabelFill::FaceColor() const {
    const TOrvThreeDStyle style = fontFX_.Style();
    // The PColor styles paint the face in the label's own Color instead of the font colour.
    const bool labelColor = style == TOrvThreeDStyle::tdPColorSunken || style == TOrvThreeDStyle::tdPColorRaised;
    return labelColor ? Color() : Font().Color();
}

std::shared_ptr<plat::Font> TOrvLabelFill::TextFont() const {
    plat::LogFont lf = Font().LogFont();
    // With antialiasing off, the face pixels keep exactly the face colour, which Paint matches by
    // exact value.
    lf.antialiased = false;
    return plat::createFont(lf);
}

void TOrvLabelFill::AdjustBounds() {
    if (!autoSize_ || IsLoading()) return;
    const AnsiString& own = Caption();
    // An empty caption, or a lone ampersand that the prefix rule hides, is measured as one space
    // so the label keeps the height of a line.
    const AnsiString text = own.empty() || (showAccelChar_ && own == "&") ? AnsiString(" ") : own;
    // The frame is the bevel on each side plus one pixel each side: a bevel of 2 gives 6.
    const int frame = 2 * (bevel_.Extent() + 1), effect = fontFX_.Extent();
    plat::Dc dc;
    dc.selectFont(TextFont());
    // The width left for the text is the current width less frame and effect, never negative; with
    // WordBreak it sets where lines break.
    plat::Rect r{0, 0, std::max(0, Width() - frame - effect), 0};
    dc.drawText(text, r, TextFlags() | plat::dt::CalcRect);
    // A text of 40×16 with effect 2 and frame 6 makes the label 48×24.
    SetBounds(Left(), Top(), r.width() + effect + frame, r.height() + effect + frame);
}

void TOrvLabelFill::Paint() {
    plat::Dc& dc = *Canvas().Handle();
    const int bevel = bevel_.Extent();
    const plat::Rect area = ClientRect().inflate(-bevel, -bevel);
    const AnsiString text = Caption();
    const TColor face = FaceColor();

    // A fill that does not paint, or a disabled label, draws the effect straight to the canvas,
    // greyed when disabled.
    if (!fillObject_.Paints() || !Enabled()) {
        plat::DcStateSaver saved(dc);
        dc.selectFont(TextFont());
        fontFX_.Draw(dc, text, area, TextFlags(), face, Enabled());
        return;
    }
    if (!transparent_) dc.fillRect(ClientRect(), Color());
    const int w = area.width(), h = area.height();
    if (w <= 0 || h <= 0) return;

    // Caption and gradient are drawn into two bitmaps the size of the area inside the bevel, the
    // caption over BrushBackColor.
    plat::Bitmap picture(w, h), fill(w, h);
    plat::Dc pictureDc, fillDc;
    pictureDc.selectBitmap(&picture);
    fillDc.selectBitmap(&fill);
    pictureDc.fillRect({0, 0, w, h}, brushBackColor_);
    pictureDc.selectFont(TextFont());
    // enabled is passed as true because a disabled label has already returned above.
    fontFX_.Draw(pictureDc, text, {0, 0, w, h}, TextFlags(), face, true);
    fillObject_.Paint(fillDc, {0, 0, w, h});

    // The faces take the fill where it lies under them; highlight and shadow keep their colours.
    const plat::Pixel facePixel = plat::resolvePixel(face) & 0x00FFFFFFu;
    plat::Surface& letters = picture.surface();
    const plat::Surface& gradient = fill.surface();
    for (int y = 0; y < h; ++y) {
        plat::Pixel* row = letters.row(y);
        const plat::Pixel* under = gradient.row(y);
        for (int x = 0; x < w; ++x)
            if ((row[x] & 0x00FFFFFFu) == facePixel) row[x] = under[x];
    }
    // Pixels still in BrushBackColor are left out, which drops the background and also any caption
    // pixel of exactly that colour.
    plat::transparentBlt(dc, area.left, area.top, w, h, pictureDc, 0, 0, w, h, brushBackColor_);
}

static const bool registered =
    RegisterEnum<TOrvAlignment>({{"agTopLeft", TOrvAlignment::agTopLeft},
                                 {"agTopCenter", TOrvAlignment::agTopCenter},
                                 {"agTopRight", TOrvAlignment::agTopRight},
                                 {"agCenterLeft", TOrvAlignment::agCenterLeft},
                                 {"agCenter", TOrvAlignment::agCenter},
                                 {"agCenterRight", TOrvAlignment::agCenterRight},
                                 {"agBottomLeft", TOrvAlignment::agBottomLeft},
                                 {"agBottomCenter", TOrvAlignment::agBottomCenter},
                                 {"agBottomRight", TOrvAlignment::agBottomRight}}) &&
    RegisterClass<TOrvLabelFill>("TOrvLabelFill", "TGraphicControl")
        .Property("AutoSize", &TOrvLabelFill::SetAutoSize)
        .Property("Alignment", &TOrvLabelFill::SetAlignment)
        .Property("Transparent", &TOrvLabelFill::SetTransparent)
        .Property("BrushBackColor", &TOrvLabelFill::SetBrushBackColor)
        .Property("MultiLine", &TOrvLabelFill::SetMultiLine)
        .Property("ShowAccelChar", &TOrvLabelFill::SetShowAccelChar)
        .Object("Bevel", &TOrvLabelFill::Bevel)
        .Object("FontFX", &TOrvLabelFill::FontFX)
        .Object("FillObject", &TOrvLabelFill::FillObject)
        .Done();
