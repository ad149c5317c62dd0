// Text output: glyph coverage blended onto the surface in the text colour, with the opaque
// background, underline, strike-out and accelerator underlines; drawText's alignment and clipping.
#include "platform/draw/fonts.h"
#include "platform/draw/gdi.h"
#include "platform/draw/raster.h"
#include "platform/os/codepage.h"
#include "platform/draw/text_layout.h"

namespace plat {
namespace {

// Per-channel mix with rounding: coverage 128 of 255 over 0 gives (32640+127)/255 = 128. Only the
// low three bytes are rebuilt, so a blended pixel's alpha byte is 0; full coverage returns color
// as is.
Pixel blend(Pixel under, Pixel color, unsigned coverage) {
    if (coverage >= 255) return color;
    const unsigned inverse = 255 - coverage;
    auto channel = [&](int shift) {
        const unsigned c = (color >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        return ((c * coverage + u * inverse + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Where one text line goes: its pen start on the baseline and the rectangles it may touch.
class LinePainter {
public:
    // Clip pieces: each device clip rect cut to the surface and the optional limit, with empty
    // ones dropped. It needs dc.surface() non-null and holds references, so it must not outlive
    // the font or the surface.
    LinePainter(const Dc& dc, const RenderFont& font, const Rect* limit) : font_(font), surface_(*dc.surface()) {
        Rect bounds = surface_.bounds();
        if (limit) bounds = bounds.intersect(*limit);
        for (const Rect& c : dc.deviceClip().rects()) {
            const Rect part = c.intersect(bounds);
            if (!part.empty()) parts_.push_back(part);
        }
    }

    // Draws a line whose cell's top-left corner is at (x, top); returns the damaged box.
    Rect draw(int x, int top, const text::Line& line, int tabs, Pixel color, const Pixel* background) {
        const TextMetrics& tm = font_.metrics();
        const Rect cell{x, top, x + line.width, top + tm.height};
        // A quick reject on the cell grown by the widest character and a line height, which allows
        // for glyphs and strokes that overhang it.
        if (parts_.empty() || !intersectsParts(cell.inflate(tm.maxCharWidth, tm.height))) return {};
        Rect touched;
        // The opaque background is filled first, so glyph edges blend onto it.
        if (background) touched = fill(cell, *background);
        const int baseline = top + tm.ascent;
        int penX = x;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char16_t c = line.text[i];
            // Tab stops count from the line's start, hence penX - x.
            const int advance = text::advanceAt(font_, c, penX - x, tabs);
            // An expanded tab only advances; with tabs at 0 it is drawn as a glyph.
            if (c != u'\t' || tabs == 0) touched = touched.unite(drawGlyph(font_.glyph(c), penX, baseline, color));
            for (std::size_t accel : line.accelerators)
                if (accel == i) touched = touched.unite(stroke(penX, penX + advance, baseline, {font_.underline().offset, 1}, color));
            penX += advance;
        }
        // Underline and strike-out run from the line start to the final pen position.
        if (font_.logFont().underline) touched = touched.unite(stroke(x, penX, baseline, font_.underline(), color));
        if (font_.logFont().strikeOut) touched = touched.unite(stroke(x, penX, baseline, font_.strikeOut(), color));
        return touched;
    }

private:
    bool intersectsParts(const Rect& r) const {
        for (const Rect& p : parts_)
            if (!p.intersect(r).empty()) return true;
        return false;
    }

    Rect fill(const Rect& r, Pixel p) {
        Rect touched;
        for (const Rect& part : parts_) {
            const Rect a = part.intersect(r);
            for (int y = a.top; y < a.bottom; ++y) std::fill_n(surface_.row(y) + a.left, a.width(), p);
            touched = touched.unite(a);
        }
        return touched;
    }

    Rect stroke(int x0, int x1, int baseline, const TextStroke& s, Pixel color) {
        return fill({x0, baseline + s.offset, x1, baseline + s.offset + s.thickness}, color);
    }

    Rect drawGlyph(const Glyph& g, int penX, int baseline, Pixel color) {
        // g.left is measured from the pen and g.top upward from the baseline; coverage holds
        // g.width bytes per row.
        const Rect box = Rect::fromSize(penX + g.left, baseline - g.top, g.width, g.height);
        Rect touched;
        for (const Rect& part : parts_) {
            const Rect a = part.intersect(box);
            if (a.empty()) continue;
            for (int y = a.top; y < a.bottom; ++y) {
                // The offset skips coverage rows and columns clipped away above and to the left.
                const std::uint8_t* cov = g.coverage.data() + std::size_t(y - box.top) * std::size_t(g.width) + (a.left - box.left);
                Pixel* out = surface_.row(y) + a.left;
                for (int i = 0; i < a.width(); ++i)
                    if (cov[i]) out[i] = blend(out[i], color, cov[i]);
            }
            touched = touched.unite(a);
        }
        return touched;
    }

    const RenderFont& font_;
    Surface& surface_;
    std::vector<Rect> parts_;
};

}  // namespace

int Dc::drawTextW(std::u16string_view text, Rect& r, unsigned flags) {
    const RenderFont& font = renderFontOf(*font_);
    const int lineHeight = font.metrics().height;
    const Rect box = toDevice(r);
    // r is in logical coordinates, and the layout uses the device box's width for wrapping and the
    // ellipsis.
    const std::vector<text::Line> lines = text::layout(font, text, flags, box.width());
    const int total = int(lines.size()) * lineHeight;
    // CalcRect only measures and writes the size back into r, without drawing. With WordBreak the
    // right edge stays, since the width was given. Clamping guards int overflow.
    if (flags & dt::CalcRect) {
        if (!(flags & dt::WordBreak)) {
            int widest = 0;
            for (const text::Line& line : lines) widest = std::max(widest, line.width);
            r.right = raster::clamped(std::int64_t(r.left) + widest);
        }
        r.bottom = raster::clamped(std::int64_t(r.top) + total);
        return total;
    }
    // With no surface, or with no lines, it returns the height without drawing.
    if (!surface() || lines.empty()) return total;

    int top = box.top;
    // Only single-line text is placed vertically; Bottom can start above the box when the text is
    // taller than it.
    if (flags & dt::SingleLine) {
        if (flags & dt::Bottom)
            top = box.bottom - total;
        else if (flags & dt::VCenter)
            top = box.top + (box.height() - total) / 2;
    }
    unsigned align = flags & (dt::Center | dt::Right);
    // Right-to-left reading turns left alignment into right alignment.
    if ((flags & dt::RtlReading) && align == dt::Left) align = dt::Right;

    LinePainter painter(*this, font, (flags & dt::NoClip) ? nullptr : &box);
    const Pixel color = resolvePixel(textColor_);
    const Pixel bk = resolvePixel(bkColor_);
    const Pixel* background = bkMode_ == BkMode::Opaque ? &bk : nullptr;
    const int tabs = text::tabWidth(font, flags);
    Rect touched;
    for (const text::Line& line : lines) {
        int x = box.left;
        if (align & dt::Right)
            x = box.right - line.width;
        else if (align & dt::Center)
            x = box.left + (box.width() - line.width) / 2;
        touched = touched.unite(painter.draw(x, top, line, tabs, color, background));
        top += lineHeight;
    }
    damage(touched);
    return total;
}

int Dc::drawText(std::string_view text, Rect& r, unsigned flags) { return drawTextW(cp1251ToUtf16(text), r, flags); }

void Dc::textOutW(Point p, std::u16string_view text) {
    if (!surface() || text.empty()) return;
    const RenderFont& font = renderFontOf(*font_);
    text::Line line;
    line.text.assign(text);
    // A single line with no prefix processing or tab expansion. The point is the cell's top-left,
    // and only the device clip limits it.
    line.width = text::lineWidth(font, text, 0);
    LinePainter painter(*this, font, nullptr);
    const Pixel bk = resolvePixel(bkColor_);
    const Point at = toDevice(p);
    damage(painter.draw(at.x, at.y, line, 0, resolvePixel(textColor_), bkMode_ == BkMode::Opaque ? &bk : nullptr));
}

void Dc::textOut(Point p, std::string_view text) { textOutW(p, cp1251ToUtf16(text)); }

Size Dc::textExtentW(std::u16string_view text) const {
    const RenderFont& font = renderFontOf(*font_);
    // Tabs are measured as ordinary characters; the height is the font's line height.
    return {text::lineWidth(font, text, 0), font.metrics().height};
}

Size Dc::textExtent(std::string_view text) const { return textExtentW(cp1251ToUtf16(text)); }

const TextMetrics& Dc::textMetrics() const { return font_->metrics(); }

// Word-wraps with prefixes off and returns only the line texts.
std::vector<std::u16string> wrapTextLines(const Font& font, std::u16string_view text, int width) {
    std::vector<std::u16string> out;
    for (text::Line& line : text::layout(renderFontOf(font), text, dt::WordBreak | dt::NoPrefix, width))
        out.push_back(std::move(line.text));
    return out;
}

}  // namespace plat
