// The packed theme's window frames: client and caption rectangles, caption buttons, the region of
// keyed corners, hit testing, and the drawing of frame, caption text and buttons.
#include "platform/draw/raster.h"
#include "runtime/Graphics.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/theme_msux_sections.h"

using plat::Rect;

namespace {

// This kind is drawn as a tool window, with the small caption and frame objects and a close button
// only.
constexpr int kToolWindow = 6;

bool framed(int kind) { return kind == 0 || kind == 1; }
bool has(const TZelWindowInfo& info, int button) { return (info.Buttons & (1u << button)) != 0; }

// The caption text cut to the width: the longest start that fits with "..." after it.
WideString shortened(plat::Dc& dc, const WideString& text, int width) {
    // Shortening drops one character at a time from the end and measures again; when not even one
    // character fits with the dots, "..." alone is returned.
    if (dc.textExtentW(text).cx <= width) return text;
    const WideString dots = u"...";
    std::size_t keep = text.size();
    while (keep > 0 && dc.textExtentW(text.substr(0, keep) + dots).cx > width) --keep;
    return text.substr(0, keep) + dots;
}

}  // namespace

bool TZelThemeMsStyles::IsWindowDefined(int, const AnsiString&) {
    // Every object exists once the theme is built, whether or not its section was there.
    return !objects_.empty();
}

Rect TZelThemeMsStyles::WindowClientRect(int kind, const Rect& w, const AnsiString&) {
    if (!framed(kind) && kind != kToolWindow) return w;
    // In 64 bits: a window at the edge of the coordinate range must not wrap around.
    const std::int64_t border = BorderOf(kind), caption = CaptionHeightOf(kind);
    // Example: w = (0, 0, 200, 150) with border 4 and caption 22 gives (4, 26, 196, 146).
    return plat::raster::clampedRect(w.left + border, w.top + caption + border, w.right - border, w.bottom - border);
}

Rect TZelThemeMsStyles::WindowCaptionRect(int kind, const TZelWindowInfo& info, const AnsiString& object) {
    if (!framed(kind) && kind != kToolWindow) return TZelTheme::WindowCaptionRect(kind, info, object);
    const Rect c = WindowClientRect(kind, info.Rect, object);
    Rect caption{c.left, info.Rect.top + BorderOf(kind), c.right, c.top};
    const TmsuxThemeObject& captionObject = Obj(msuxsection::WindowCaption);
    // Margins apply only when the caption section set "captionmargins"; otherwise the zero margins
    // leave the band unchanged.
    const TmsuxMargins margins = captionObject.Property("captionmargins") ? captionObject.CaptionMargins : TmsuxMargins{};
    caption.left += margins.Left;
    caption.right -= margins.Right;
    // With a system menu, the text starts after a square as wide as the caption bar, plus the left
    // margin.
    if (framed(kind) && has(info, zelbutton::SysMenu)) caption.left = c.left + captionBarHeight_ + margins.Left;
    return caption;
}

Rect TZelThemeMsStyles::WindowButtonRect(int kind, const TZelWindowInfo& info, const AnsiString& object,
                                         int buttonKind) {
    // A button the window does not have has no place, so no hidden square answers a click.
    if (buttonKind < 0 || buttonKind >= zelbutton::RollUp || !has(info, buttonKind)) return kZelNullRect;
    if (!framed(kind) && !(kind == kToolWindow && buttonKind == zelbutton::Close)) return kZelNullRect;
    const Rect& w = info.Rect;
    const int border = BorderOf(kind);
    // Tool windows use the small caption bar less 2 pixels as the square's side, and framed
    // windows use the caption bar less the border width.
    const int side = kind == kToolWindow ? smallCaptionBarHeight_ - 2 : captionBarHeight_ - borderWidth_;
    const Rect r0{w.right - border - 1 - side, border + 1, w.right - border - 1, w.top + border + 1 + side};
    const auto movedLeft = [&](int steps) { return r0.offset(-steps * (side + 2), 0); };
    if (buttonKind == zelbutton::SysMenu) {
        const Rect c = WindowClientRect(kind, w, object);
        return {c.left, 5, c.left + side, side + 5};
    }
    // Slots lists the button groups from the rightmost place leftward, and each earlier group the
    // window has moves the button one step of side + 2 pixels. Example: with side 18, a button in
    // the third group with both earlier groups present moves 40 pixels left. Buttons of the same
    // group share one place.
    int steps = 0;
    for (std::uint16_t group : zelbutton::Slots) {
        if (group & (1u << buttonKind)) return movedLeft(steps);
        if (info.Buttons & group) ++steps;
    }
    // A kind found in no group gets no place.
    return kZelNullRect;
}

int TZelThemeMsStyles::WindowHitTest(int kind, const TZelWindowInfo& info, const AnsiString& object, int y, int x) {
    const int code = TZelTheme::WindowHitTest(kind, info, object, y, x);
    if (!framed(kind) && kind != kToolWindow) return code;
    const Rect c = WindowClientRect(kind, info.Rect, "default");
    const Rect band{c.left, borderWidth_, c.right, c.top};
    // Codes 0 and 3 from the base test become 1 inside the band above the client area and between
    // its left and right edges; all other codes pass through unchanged.
    return (code == 3 || code == 0) && band.contains({x, y}) ? 1 : code;
}

std::optional<plat::Region> TZelThemeMsStyles::WindowRegion(int kind, const Rect& w, const AnsiString& object) {
    if (w.empty() || (!framed(kind) && kind != kToolWindow)) return std::nullopt;
    const bool small = kind == kToolWindow;
    const Rect c = WindowClientRect(kind, w, object);
    // The region starts as the client rectangle. Each frame piece is drawn onto a bitmap filled
    // with zel::kKeyColor, and the shape that CreateRegion returns for it, placed at (x, y), is
    // added.
    plat::Region region(c);
    const auto add = [&](int section, int width, int height, int x, int y) {
        // Pieces of zero or negative size add nothing.
        if (width <= 0 || height <= 0) return;
        TZelBitmap piece;
        piece.SetSize(width, height);
        piece.Fill(zel::kKeyColor);
        // The region always uses frame 1 of each object, whatever the window's state.
        Obj(section).Draw(*piece.DC(), {0, 0, width, height}, 1);
        if (std::optional<plat::Region> shape = piece.CreateRegion(x, y)) region |= *shape;
    };
    const int sideHeight = c.bottom - c.top - w.top;
    add(small ? msuxsection::WindowSmallCaption : msuxsection::WindowCaption, w.width(), c.top - w.top, 0, 0);
    add(small ? msuxsection::WindowSmallFrameLeft : msuxsection::WindowFrameLeft, c.left - w.left, sideHeight, 0, c.top);
    add(small ? msuxsection::WindowSmallFrameRight : msuxsection::WindowFrameRight, w.right - c.right, sideHeight,
        c.right, c.top);
    add(small ? msuxsection::WindowSmallFrameBottom : msuxsection::WindowFrameBottom, w.width(), w.bottom - c.bottom, 0,
        c.bottom);
    return region;
}

void TZelThemeMsStyles::DrawWindow(int kind, TCanvas& canvas, const AnsiString& object, const TZelWindowInfo& info) {
    if ((!framed(kind) && kind != kToolWindow) || info.Rect.empty()) return;
    const bool small = kind == kToolWindow;
    plat::Dc& dc = ZelCanvasDc(canvas);
    // Active windows use frame 1 of each object, and all other windows use frame 2.
    const int frame = info.Active ? 1 : 2;
    const Rect& w = info.Rect;
    const Rect c = WindowClientRect(kind, w, object);
    // The caption piece is skipped when the window has a non-empty margin with a non-zero top.
    if (info.Margin.empty() || info.Margin.top == 0)
        Obj(small ? msuxsection::WindowSmallCaption : msuxsection::WindowCaption)
            .Draw(dc, {w.left, w.top, w.right, c.top}, frame);
    // The sides run from the client's top to its bottom, and the bottom piece spans the full width
    // below the client.
    Obj(small ? msuxsection::WindowSmallFrameLeft : msuxsection::WindowFrameLeft)
        .Draw(dc, {w.left, c.top, c.left, c.bottom}, frame);
    Obj(small ? msuxsection::WindowSmallFrameRight : msuxsection::WindowFrameRight)
        .Draw(dc, {c.right, c.top, w.right, c.bottom}, frame);
    Obj(small ? msuxsection::WindowSmallFrameBottom : msuxsection::WindowFrameBottom)
        .Draw(dc, {w.left, c.bottom, w.right, w.bottom}, frame);
}

void TZelThemeMsStyles::DrawWindowClient(int, TCanvas& canvas, const AnsiString&, const Rect& rect) {
    ZelCanvasDc(canvas).fillRect(rect, Color(clBtnFace));
}

void TZelThemeMsStyles::DrawWindowCaption(int kind, TCanvas& canvas, const AnsiString&, const Rect& rect,
                                          const TZelWindowInfo& info) {
    Rect r = rect;
    if (framed(kind)) {
        int groups = 0;
        for (std::uint16_t group : zelbutton::Slots) groups += (info.Buttons & group) ? 1 : 0;
        // Each button group present reserves one caption-bar square. Example: width 300, border 4,
        // caption 20 and two groups give 252 as available, and a rectangle reaching past that gets
        // 252 as its right edge.
        const int available = info.Rect.width() - 2 * borderWidth_ - captionBarHeight_ * groups;
        if (r.width() > available) r.right = available;
    }
    if (r.empty()) return;
    const TmsuxThemeObject& caption = Obj(kind == kToolWindow ? msuxsection::WindowSmallCaption : msuxsection::WindowCaption);
    const TmsuxThemeObject& state = Obj(info.Active ? msuxsection::WindowCaptionActive : msuxsection::WindowCaptionInactive);
    TFont& font = Fonts().Font(info.Active ? zelfont::CaptionTextNormal : zelfont::CaptionTextInactive);
    plat::Dc& dc = ZelCanvasDc(canvas);
    // The caller's font and text colour stay as they were.
    const plat::DcStateSaver saved(dc);
    dc.selectFont(font.Handle());
    TZelTextInfo text;
    text.Rect = r;
    // The text is shortened after the font is selected, so it is measured in the caption font.
    text.Text = shortened(dc, info.Caption, r.width());
    // Centre and right alignment in the caption object map to the text's centre and right; any
    // other value gives left.
    text.Alignment = caption.ContentAlignment == msux::AlignCenter  ? zeltext::Center
                     : caption.ContentAlignment == msux::AlignRight ? zeltext::CenterRight
                                                                    : zeltext::CenterLeft;
    text.Flags = zeltext::SingleLine | zeltext::NoPrefix;
    // The shadow is drawn first, offset by the state object's TextShadowOffset and coloured with
    // the caption object's TextShadowColor, so the text drawn afterwards covers it.
    if (state.TextShadowType == msux::ShadowSingle) {
        TZelTextInfo shadow = text;
        shadow.Rect = r.offset(state.TextShadowOffset.x, state.TextShadowOffset.y);
        dc.setTextColor(Obj(msuxsection::WindowCaption).TextShadowColor);
        DrawText(dc, shadow);
    }
    dc.setTextColor(font.Color());
    DrawText(dc, text);
}

void TZelThemeMsStyles::DrawWindowButton(int kind, TCanvas& canvas, const AnsiString& object,
                                         const TZelCaptionButtonInfo& info) {
    if (info.Rect.empty()) return;
    int section = -1;
    // Tool windows draw only the close button, and kinds that are neither framed nor tool windows
    // draw nothing.
    if (kind == kToolWindow) {
        if (info.Kind == zelbutton::Close) section = msuxsection::WindowSmallCloseButton;
    } else if (framed(kind)) {
        switch (info.Kind) {
        // The system menu button is drawn by the base theme rather than by an object.
        case zelbutton::SysMenu: TZelTheme::DrawWindowButton(kind, canvas, object, info); return;
        case zelbutton::Close: section = msuxsection::WindowCloseButton; break;
        case zelbutton::Help: section = msuxsection::WindowHelpButton; break;
        case zelbutton::Minimize: section = msuxsection::WindowMinButton; break;
        case zelbutton::RestoreFromMin:
        case zelbutton::RestoreFromMax:
        // Both restore kinds and RollDown share the restore button's object.
        case zelbutton::RollDown: section = msuxsection::WindowRestoreButton; break;
        case zelbutton::Maximize: section = msuxsection::WindowMaxButton; break;
        default: break;
        }
    }
    // Frames are numbered from 1, so state 0 draws frame 1.
    if (section >= 0) Obj(section).Draw(ZelCanvasDc(canvas), info.Rect, info.State + 1);
}
