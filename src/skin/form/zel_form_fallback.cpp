/*
 * Computes and paints the frame's own look from platform metrics and system colours. The border
 * style sets the frame thickness and caption height, and from those come the client rectangle, the
 * caption bar and the caption button squares. The part finder and the frame painter both build on
 * the same rectangle functions, so a change to the button layout moves hit-testing and painting
 * together. Borderless and bordered styles get zero metrics, so they have no caption and no
 * buttons, and their client area is the whole frame.
 */
#include "skin/form/zel_form_fallback.h"

#include "platform/os/metrics.h"
#include "platform/os/system_colors.h"

namespace {

using plat::Rect;

// How far a corner zone reaches along each edge from its corner. With width 300, x below 20 or at
// 280 and beyond counts as a corner.
constexpr int kCornerReach = 20;
constexpr int kButtonGap = 2;

struct Metrics {
    int frameX = 0, frameY = 0, caption = 0;
};

// Zero metrics for bsNone and bsBorder make the caption rectangle empty, and with it every button
// rectangle. Tool windows take the small caption height.
Metrics metricsOf(TZelBorderStyle style) {
    if (style == TZelBorderStyle::bsNone || style == TZelBorderStyle::bsBorder) return {};
    Metrics m;
    m.frameX = plat::systemMetric(plat::sm::CxFrame);
    m.frameY = plat::systemMetric(plat::sm::CyFrame);
    m.caption = plat::systemMetric(style == TZelBorderStyle::bsToolWindow ? plat::sm::CySmCaption : plat::sm::CyCaption);
    return m;
}

// Linear blend per channel from a toward b by num/den: num 0 gives a, and num equal to den gives
// b. Integer division truncates toward a, and den must not be zero.
plat::ColorRef mix(plat::ColorRef a, plat::ColorRef b, int num, int den) {
    auto channel = [&](int ca, int cb) { return ca + (cb - ca) * num / den; };
    return plat::rgb(channel(plat::redOf(a), plat::redOf(b)), channel(plat::greenOf(a), plat::greenOf(b)),
                     channel(plat::blueOf(a), plat::blueOf(b)));
}

}  // namespace

Rect ZelFallbackClientRect(TZelBorderStyle style, const Rect& frame) {
    const Metrics m = metricsOf(style);
    Rect r{frame.left + m.frameX, frame.top + m.frameY + m.caption, frame.right - m.frameX, frame.bottom - m.frameY};
    // The clamp makes a frame smaller than its borders give an empty rectangle at the inner edge
    // instead of an inverted one.
    r.right = std::max(r.left, r.right);
    r.bottom = std::max(r.top, r.bottom);
    return r;
}

Rect ZelFallbackCaptionRect(TZelBorderStyle style, const Rect& frame) {
    const Metrics m = metricsOf(style);
    // With no caption height there is no bar, and the empty result empties every button rectangle
    // too.
    if (m.caption <= 0) return {};
    return {frame.left + m.frameX, frame.top + m.frameY, frame.right - m.frameX, frame.top + m.frameY + m.caption};
}

Rect ZelFallbackButtonRect(TZelBorderStyle style, const Rect& frame, std::uint16_t buttons, int kind) {
    // Out-of-range kinds and kinds whose bit is clear in buttons give an empty rectangle.
    if (kind < 0 || kind >= zelbutton::Count || !(buttons & (1u << kind))) return {};
    const Rect bar = ZelFallbackCaptionRect(style, frame);
    // Buttons are squares kept 2 pixels inside the bar: a caption of 18 gives side 14, with the
    // top at bar.top + 2.
    const int side = bar.height() - 4;
    if (side <= 0) return {};
    const int top = bar.top + 2;
    // The system menu sits at the left end, outside the right-aligned run.
    if (kind == zelbutton::SysMenu) return Rect::fromSize(bar.left + 2, top, side, side);
    int right = bar.right - 2;
    // Slots run from the right edge inward. A slot can cover several kinds, and it moves the next
    // slot left by side + kButtonGap only when one of its kinds is present, so absent buttons
    // leave no gap. With side 14 and right 298, the first present slot spans 284..298 and the next
    // ends at 282.
    for (std::uint16_t slot : zelbutton::Slots) {
        if (slot & (1u << kind)) return {right - side, top, right, top + side};
        if (buttons & slot) right -= side + kButtonGap;
    }
    // A present kind that no slot covers gets no place.
    return {};
}

int ZelFallbackPartAt(TZelBorderStyle style, const Rect& frame, std::uint16_t buttons, TZelWindowState state,
                      plat::Point p) {
    // Points outside the frame report client.
    if (!frame.contains(p)) return zelpart::Client;
    const Rect client = ZelFallbackClientRect(style, frame);
    int part = zelpart::Client;
    // Above the client area the default is caption. Button hits overwrite it, and in the normal
    // state the edge checks overwrite again; left and right are checked last, so they win.
    if (p.y < client.top) part = zelpart::Caption;
    static constexpr std::pair<int, int> kButtonParts[] = {
        {zelbutton::SysMenu, zelpart::SysMenu},     {zelbutton::Close, zelpart::Close},
        {zelbutton::Minimize, zelpart::Minimize},   {zelbutton::RestoreFromMin, zelpart::Minimize},
        {zelbutton::Maximize, zelpart::Maximize},   {zelbutton::RestoreFromMax, zelpart::Maximize},
        {zelbutton::Help, zelpart::Help},           {zelbutton::RollUp, zelpart::RollUp},
        {zelbutton::RollDown, zelpart::RollUp},     {zelbutton::Tray, zelpart::Tray}};
    // Pairs that share one part, such as Minimize and RestoreFromMin, map to the same code. Absent
    // kinds have empty rectangles and never match.
    for (auto [kind, code] : kButtonParts)
        if (ZelFallbackButtonRect(style, frame, buttons, kind).contains(p)) part = code;
    // Maximized, minimized, rolled-up and tray windows have no sizing zones.
    if (state != TZelWindowState::wsNormal) return part;
    const Metrics m = metricsOf(style);
    const int width = frame.width(), height = frame.height();
    auto along = [](int pos, int length, int first, int middle, int last) {
        if (pos < kCornerReach) return first;
        if (pos >= length - kCornerReach) return last;
        return middle;
    };
    // Only the frame thickness above the caption is the top edge; the caption rows below it stay
    // caption or button.
    if (p.y < client.top - m.caption)
        part = along(p.x, width, zelpart::TopLeft, zelpart::Top, zelpart::TopRight);
    if (p.y >= client.bottom)
        part = along(p.x, width, zelpart::BottomLeft, zelpart::Bottom, zelpart::BottomRight);
    // Left and right are measured along the height, so a point on the left border within 20 pixels
    // of the top is TopLeft even below the caption.
    if (p.x < client.left) part = along(p.y, height, zelpart::TopLeft, zelpart::Left, zelpart::BottomLeft);
    if (p.x >= client.right) part = along(p.y, height, zelpart::TopRight, zelpart::Right, zelpart::BottomRight);
    return part;
}

void ZelFallbackDrawFrame(plat::Dc& dc, TZelBorderStyle style, const TZelWindowInfo& info) {
    using plat::sysColor;
    namespace color = plat::color;
    const Rect& frame = info.Rect;
    // Nothing is drawn for an empty rectangle or for bsNone.
    if (frame.empty() || style == TZelBorderStyle::bsNone) return;
    dc.fillRect(frame, sysColor(color::BtnFace));
    // bsBorder gets a one-line outline and no caption.
    if (style == TZelBorderStyle::bsBorder) {
        dc.frameRect(frame, sysColor(color::WindowFrame));
        return;
    }
    dc.frameRect(frame, sysColor(color::DkShadow3d));
    // The edge is inset one pixel so the outline drawn just before stays visible.
    dc.drawEdge(frame.inflate(-1, -1), true, true);

    const Rect bar = ZelFallbackCaptionRect(style, frame);
    if (bar.empty()) return;
    const plat::ColorRef from = sysColor(info.Active ? color::ActiveCaption : color::InactiveCaption);
    const plat::ColorRef to = sysColor(info.Active ? color::GradientActiveCaption : color::GradientInactiveCaption);
    // A run of colour across the bar, in strips of a few pixels.
    constexpr int kStrip = 4;
    // Each 4-pixel strip takes the blend at its left offset: in a 200-pixel bar, the strip at
    // offset 100 is half way from the caption colour to its gradient colour. The max keeps the
    // divisor at least 1.
    for (int x = bar.left; x < bar.right; x += kStrip)
        dc.fillRect({x, bar.top, std::min(x + kStrip, bar.right), bar.bottom},
                    mix(from, to, x - bar.left, std::max(1, bar.width())));

    // Text starts after a square as wide as the bar is high when the system menu is shown, and it
    // ends 4 pixels before the leftmost present button.
    int textLeft = bar.left + 4;
    if (info.Buttons & (1u << zelbutton::SysMenu)) textLeft += bar.height();
    int textRight = bar.right - 2;
    for (int kind = 0; kind < zelbutton::Count; ++kind) {
        if (kind == zelbutton::SysMenu) continue;
        const Rect b = ZelFallbackButtonRect(style, frame, info.Buttons, kind);
        if (!b.empty()) textRight = std::min(textRight, b.left - 4);
    }
    plat::LogFont lf;
    lf.face = style == TZelBorderStyle::bsToolWindow ? plat::nonClientFonts().smallCaption : plat::nonClientFonts().caption;
    lf.height = plat::nonClientFonts().height;
    lf.weight = 700;
    dc.selectFont(plat::createFont(lf));
    dc.setBkMode(plat::BkMode::Transparent);
    dc.setTextColor(sysColor(info.Active ? color::CaptionText : color::InactiveCaptionText));
    Rect text{textLeft, bar.top, textRight, bar.bottom};
    // The text is skipped when the buttons leave no room for it.
    if (!text.empty())
        dc.drawTextW(info.Caption, text, plat::dt::SingleLine | plat::dt::VCenter | plat::dt::NoPrefix | plat::dt::EndEllipsis);
}

void ZelFallbackDrawButton(plat::Dc& dc, const Rect& rect, int kind, int state) {
    using plat::sysColor;
    namespace color = plat::color;
    if (rect.empty()) return;
    const bool pressed = state == 2;
    // A hot button blends its face half way to the highlight colour. A pressed button flips the
    // edge flag and shifts its glyph one pixel right and down.
    const plat::ColorRef face = state == 1 ? mix(sysColor(color::BtnFace), sysColor(color::BtnHighlight), 1, 2)
                                           : sysColor(color::BtnFace);
    dc.fillRect(rect, face);
    dc.drawEdge(rect, !pressed, true);
    // The glyph stays -1 for SysMenu, RollUp, RollDown and Tray, which have no platform caption
    // glyph.
    int glyph = -1;  // a caption glyph of the platform
    switch (kind) {
        case zelbutton::Close: glyph = int(plat::dfcs::CaptionClose); break;
        case zelbutton::Minimize: glyph = int(plat::dfcs::CaptionMin); break;
        case zelbutton::Maximize: glyph = int(plat::dfcs::CaptionMax); break;
        case zelbutton::RestoreFromMin:
        case zelbutton::RestoreFromMax: glyph = int(plat::dfcs::CaptionRestore); break;
        case zelbutton::Help: glyph = int(plat::dfcs::CaptionHelp); break;
        default: break;
    }
    const plat::ColorRef ink = sysColor(state == 3 ? color::GrayText : color::BtnText);
    Rect inner = rect.inflate(-2, -2);
    if (pressed) inner = inner.offset(1, 1);
    if (glyph >= 0) {
        TZelTheme::DrawColoredFrameControl(dc, inner, plat::FrameControl::Caption, unsigned(glyph), ink);
    } else if (kind == zelbutton::RollUp || kind == zelbutton::RollDown || kind == zelbutton::Tray) {
        const int cx = (inner.left + inner.right) / 2, cy = (inner.top + inner.bottom) / 2;
        dc.fillRect({cx - 3, cy - 1, cx + 3, cy + 1}, ink);
    }
}
