// Text of the theme: alignment by measuring, right-to-left reading, turned text, and the coloured
// frame-control glyph.
#include "runtime/Graphics.h"
#include "skin/themes/zel_theme.h"

// Packs the alignment as column * 3 + row, with columns left, centre, right and rows top, middle,
// bottom each numbered 0 to 2. Right with Bottom gives 2 * 3 + 2 = 8. Center wins over Right, and
// VCenter over Bottom, when both are set.
TZelTextInfo MakeTextInfo(const plat::Rect& rect, const WideString& text, unsigned flags) {
    TZelTextInfo info;
    info.Rect = rect;
    info.Text = text;
    const int column = (flags & plat::dt::Center) ? 1 : (flags & plat::dt::Right) ? 2 : 0;
    const int row = (flags & plat::dt::VCenter) ? 1 : (flags & plat::dt::Bottom) ? 2 : 0;
    info.Alignment = std::uint8_t(column * 3 + row);
    if (flags & plat::dt::RtlReading) info.Flags |= zeltext::RightToLeft;
    if (flags & plat::dt::NoPrefix) info.Flags |= zeltext::NoPrefix;
    if (flags & plat::dt::SingleLine) info.Flags |= zeltext::SingleLine;
    if (flags & plat::dt::WordBreak) info.Flags |= zeltext::WordBreak;
    return info;
}

namespace {

// Turns the theme's text flags back into draw-text flags and returns the alignment through
// `alignment`. For right-to-left text, alignments up to zeltext::BottomLeft are raised by 6. In
// the column * 3 + row packing this keeps the row and moves column 0 to column 2, so 1 becomes 7
// and the text sits against the right edge.
unsigned platformFlags(const TZelTextInfo& info, std::uint8_t& alignment) {
    unsigned flags = 0;
    alignment = info.Alignment;
    if (info.Flags & zeltext::RightToLeft) {
        flags |= plat::dt::RtlReading;
        if (alignment <= zeltext::BottomLeft) alignment = std::uint8_t(alignment + 6);
    }
    if (info.Flags & zeltext::NoPrefix) flags |= plat::dt::NoPrefix;
    if (info.Flags & zeltext::WordBreak) flags |= plat::dt::WordBreak;
    if (info.Flags & zeltext::SingleLine) flags |= plat::dt::SingleLine;
    return flags;
}

// The rectangle of the text measured from the top-left of `box` and moved to its alignment.
plat::Rect alignedTextRect(plat::Dc& dc, const WideString& text, const plat::Rect& box, std::uint8_t alignment,
                           unsigned flags) {
    // CalcRect only measures: `measured` keeps the box's top-left and takes the text's size, and
    // nothing is drawn. The spare room is then split by column and row. A 100-wide box with
    // 40-wide text moves 30 when centred and 60 when right-aligned. Text larger than the box gives
    // negative spare room and moves up or left.
    plat::Rect measured = box;
    dc.drawTextW(text, measured, flags | plat::dt::CalcRect);
    const int column = alignment / 3, row = alignment % 3;
    const int spareWidth = box.width() - measured.width(), spareHeight = box.height() - measured.height();
    const int dx = column == 0 ? 0 : column == 1 ? spareWidth / 2 : spareWidth;
    const int dy = row == 0 ? 0 : row == 1 ? spareHeight / 2 : spareHeight;
    return measured.offset(dx, dy);
}

// Draws the text turned a quarter (clockwise or counter-clockwise) through key-coloured bitmaps.
void drawTurnedText(plat::Dc& dc, const TZelTextInfo& info, std::uint8_t alignment, unsigned flags) {
    const int width = info.Rect.width(), height = info.Rect.height();
    if (width <= 0 || height <= 0) return;
    TZelBitmap upright, turned;
    // The upright bitmap has width and height swapped, so the text is laid out along the side that
    // becomes vertical once turned. Filling with the key colour marks every pixel the text does
    // not touch.
    upright.SetSize(height, width);
    upright.Fill(zel::kKeyColor);
    plat::Dc& canvas = *upright.DC();
    canvas.selectFont(dc.font());
    canvas.setTextColor(dc.textColor());
    canvas.setBkMode(plat::BkMode::Transparent);
    plat::Rect box{0, 0, height, width};
    // Only centred text is measured and moved; every other alignment is drawn from the box's
    // top-left. The measured box is grown by 2 pixels above and below before drawing.
    if (alignment == zeltext::Center) box = alignedTextRect(canvas, info.Text, box, alignment, flags).inflate(0, 2);
    canvas.drawTextW(info.Text, box, flags);

    turned.SetSize(width, height);
    turned.Fill(zel::kKeyColor);
    const bool clockwise = info.Orientation == zeltext::TurnedClockwise;
    // Turning clockwise, upright row y becomes a column counted back from the right edge;
    // counter-clockwise, upright column x becomes a row counted back from the bottom. Key-coloured
    // pixels are skipped, so they keep the fill of `turned`.
    for (int y = 0; y < upright.Height(); ++y) {
        for (int x = 0; x < upright.Width(); ++x) {
            const zel::Pixel p = upright.GetPixel(x, y);
            if (p == zel::kKeyColor) continue;
            if (clockwise)
                turned.SetPixel(width - y, x, p);
            else
                turned.SetPixel(y, height - x, p);
        }
    }
    turned.Transparent = true;
    turned.Draw(dc, info.Rect.left, info.Rect.top);
}

}  // namespace

// Turned text goes through bitmaps. Horizontal text at the top-left alignment is drawn straight
// into a copy of the rectangle; any other horizontal alignment is measured and moved first.
void TZelTheme::DrawText(plat::Dc& dc, const TZelTextInfo& info) {
    dc.setBkMode(plat::BkMode::Transparent);
    std::uint8_t alignment = 0;
    const unsigned flags = platformFlags(info, alignment);
    if (info.Orientation != zeltext::Horizontal) {
        drawTurnedText(dc, info, alignment, flags);
    } else if (alignment == zeltext::TopLeft) {
        plat::Rect r = info.Rect;
        dc.drawTextW(info.Text, r, flags);
    } else {
        plat::Rect r = alignedTextRect(dc, info.Text, info.Rect, alignment, flags);
        dc.drawTextW(info.Text, r, flags);
    }
}

// Draws the platform glyph into a bitmap the size of the rectangle, then recolours it. Pixels of
// value zero become `color` at full alpha and all others become the key colour, before the bitmap
// is drawn at the rectangle's top-left.
void TZelTheme::DrawColoredFrameControl(plat::Dc& dc, const plat::Rect& rect, plat::FrameControl kind,
                                        unsigned state, plat::ColorRef color) {
    if (rect.empty()) return;
    TZelBitmap glyph;
    glyph.SetSize(rect.width(), rect.height());
    glyph.DC()->drawFrameControl({0, 0, rect.width(), rect.height()}, kind, state);
    const zel::Pixel stroke = ColorToPixel(color, 255);
    // The pixel count is multiplied as std::ptrdiff_t, so a large bitmap does not overflow int.
    zel::Pixel* end = glyph.Bits() + std::ptrdiff_t(glyph.Width()) * glyph.Height();
    for (zel::Pixel* p = glyph.Bits(); p != end; ++p) *p = *p == 0 ? stroke : zel::kKeyColor;
    glyph.Transparent = true;
    glyph.Draw(dc, rect.left, rect.top);
}
