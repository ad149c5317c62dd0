// The plain frame of the default window procedure: its size from the style bits and the system
// metrics, hit testing, painting, and the mouse loops that move or size a window by its frame and
// track a pressed caption button.
#include "platform/os/system_colors.h"
#include "platform/os/metrics.h"
#include "platform/window/internal.h"

namespace plat {

namespace {

constexpr int kSizingCorner = 16;  // how far along an edge the corner sizing zones reach

// A zero member means that part of the frame is absent.
struct FrameMetrics {
    int x = 0, y = 0;  // frame thickness
    int caption = 0;   // caption bar height
    int edge = 0;      // sunken client edge
};

// The frame thickness is picked in order: a thick frame, else a dialog frame for captions and
// dialog styles, else one pixel for a plain border, else none.
FrameMetrics frameMetrics(std::uint32_t style, std::uint32_t exStyle) {
    FrameMetrics f;
    // The caption style spans more than one bit, so all of them must be set.
    const bool caption = (style & ws::Caption) == ws::Caption;
    if (style & ws::ThickFrame) {
        f.x = systemMetric(sm::CxFrame);
        f.y = systemMetric(sm::CyFrame);
    } else if (caption || (style & ws::DlgFrame) || (exStyle & wsx::DlgModalFrame)) {
        f.x = systemMetric(sm::CxDlgFrame);
        f.y = systemMetric(sm::CyDlgFrame);
    } else if (style & ws::Border) {
        f.x = f.y = 1;
    }
    // Tool windows get the small caption height.
    if (caption) f.caption = systemMetric((exStyle & wsx::ToolWindow) ? sm::CySmCaption : sm::CyCaption);
    if (exStyle & wsx::ClientEdge) f.edge = systemMetric(sm::CxEdge);
    return f;
}

struct CaptionLayout {
    Rect bar, close, max, min;  // window coordinates; empty when absent
};

// Rectangles are in window coordinates, with the bar inside the frame on its left, top and right.
CaptionLayout captionLayout(const Window* w) {
    CaptionLayout l;
    const FrameMetrics f = frameMetrics(w->style, w->exStyle);
    if (f.caption <= 0) return l;
    const int width = w->rect.width();
    l.bar = {f.x, f.y, width - f.x, f.y + f.caption};
    // Without a system menu the caption has no buttons.
    if (!(w->style & ws::SysMenu)) return l;
    const bool tool = w->exStyle & wsx::ToolWindow;
    // With a caption height of 18, buttons are 14 high and 16 wide (14 for tool windows) and start
    // 2 pixels below the top of the bar.
    const int bh = std::max(0, f.caption - 4);
    const int bw = tool ? bh : bh + 2;
    const int top = l.bar.top + 2;
    int right = l.bar.right - 2;
    l.close = {right - bw, top, right, top + bh};
    // Either box style gives both minimize and maximize buttons; tool windows only ever get the
    // close button.
    if (!tool && (w->style & (ws::MinimizeBox | ws::MaximizeBox))) {
        right = l.close.left - 2;
        l.max = {right - bw, top, right, top + bh};
        l.min = {l.max.left - bw, top, l.max.left, top + bh};
    }
    return l;
}

// The point is in window coordinates; the corner zones reach kSizingCorner along each edge, so
// with width 300 and frame 4 the point (290, 2) gives TopRight and (2, 10) gives TopLeft.
LResult sizingHit(const Window* w, const FrameMetrics& f, Point p) {
    const int width = w->rect.width(), height = w->rect.height();
    const bool left = p.x < f.x, right = p.x >= width - f.x;
    const bool top = p.y < f.y, bottom = p.y >= height - f.y;
    if (top || bottom) {
        if (p.x < kSizingCorner) return top ? hit::TopLeft : hit::BottomLeft;
        if (p.x >= width - kSizingCorner) return top ? hit::TopRight : hit::BottomRight;
        return top ? hit::Top : hit::Bottom;
    }
    if (left || right) {
        if (p.y < kSizingCorner) return left ? hit::TopLeft : hit::TopRight;
        if (p.y >= height - kSizingCorner) return left ? hit::BottomLeft : hit::BottomRight;
        return left ? hit::Left : hit::Right;
    }
    return hit::Nowhere;
}

// Each call creates a new bold font from the non-client fonts.
std::shared_ptr<Font> captionFont(bool small) {
    const NonClientFonts& fonts = nonClientFonts();
    LogFont lf;
    lf.face = small ? fonts.smallCaption : fonts.caption;
    lf.height = fonts.height;
    lf.weight = 700;
    return createFont(lf);
}

void drawCaption(Dc& dc, const Window* w, const CaptionLayout& l) {
    const bool active = w->frameActive;
    dc.fillRect(l.bar, sysColor(active ? color::ActiveCaption : color::InactiveCaption));
    // The caption text ends 2 pixels before the leftmost button shown.
    int textRight = l.bar.right - 2;
    for (const Rect& b : {l.close, l.max, l.min}) {
        if (b.empty()) continue;
        textRight = std::min(textRight, b.left - 2);
    }
    Rect text{l.bar.left + 3, l.bar.top, textRight, l.bar.bottom};
    dc.selectFont(captionFont(w->exStyle & wsx::ToolWindow));
    dc.setBkMode(BkMode::Transparent);
    dc.setTextColor(sysColor(active ? color::CaptionText : color::InactiveCaptionText));
    dc.drawText(w->text, text, dt::SingleLine | dt::VCenter | dt::NoPrefix | dt::EndEllipsis);
    auto button = [&](const Rect& r, unsigned kind, LResult code) {
        if (r.empty()) return;
        // A button is drawn pushed while its hit code is the window's pressed button.
        dc.drawFrameControl(r, FrameControl::Caption, kind | (w->pressedButton == code ? dfcs::Pushed : 0u));
    };
    button(l.close, dfcs::CaptionClose, hit::Close);
    button(l.max, (w->style & ws::Maximize) ? dfcs::CaptionRestore : dfcs::CaptionMax, hit::MaxButton);
    button(l.min, dfcs::CaptionMin, hit::MinButton);
}

// The test relies on each group of message numbers lying in one unbroken range.
bool isInputMessage(Msg m) {
    return (m >= msg::NcMouseMove && m <= msg::NcRButtonUp) || (m >= msg::KeyDown && m <= msg::SysChar) ||
           (m >= msg::MouseMove && m <= msg::MouseLeave);
}

// Runs a modal loop while `w` holds the capture: mouse moves and the left button's release go to
// the callbacks, other input is dropped, everything else (paints, timers, posted) is dispatched.
// Escape cancels. Returns the release point, or nothing when cancelled or interrupted.
template <class OnMove>
std::optional<Point> trackWithCapture(Window* w, OnMove onMove) {
    // The loop ends when the window dies, loses the capture to another window, gets the button
    // release, or sees Escape.
    setCapture(w);
    std::optional<Point> released;
    Message m;
    while (w->alive && capture() == w) {
        if (!getMessage(m)) {
            // A quit taken here is posted again so that the enclosing message loop also ends.
            postQuitMessage(int(m.wParam));
            break;
        }
        if (m.message == msg::MouseMove) {
            onMove(m.pt);
        } else if (m.message == msg::LButtonUp) {
            released = m.pt;
            break;
        } else if (m.message == msg::KeyDown && m.wParam == WParam(vk::Escape)) {
            break;
        } else if (!isInputMessage(m.message)) {
            dispatchMessage(m);
        }
    }
    // The capture is released only if this window still holds it.
    if (capture() == w) releaseCapture();
    return released;
}

// For Left with start {100, 100, 400, 300} and dx 250, left becomes 350; with a minimum width of
// 100, left is pulled back to 300 and the right edge stays put.
Rect draggedRect(const Rect& start, LResult code, int dx, int dy) {
    Rect r = start;
    const bool moveLeft = code == hit::Left || code == hit::TopLeft || code == hit::BottomLeft;
    const bool moveRight = code == hit::Right || code == hit::TopRight || code == hit::BottomRight;
    const bool moveTop = code == hit::Top || code == hit::TopLeft || code == hit::TopRight;
    const bool moveBottom = code == hit::Bottom || code == hit::BottomLeft || code == hit::BottomRight;
    // A caption drag moves the whole rectangle, with no size limits.
    if (code == hit::Caption) return start.offset(dx, dy);
    if (moveLeft) r.left += dx;
    if (moveRight) r.right += dx;
    if (moveTop) r.top += dy;
    if (moveBottom) r.bottom += dy;
    const int minWidth = systemMetric(sm::CxMinTrack), minHeight = systemMetric(sm::CyMinTrack);
    // The edge that moves is pulled back, so the fixed edge never shifts.
    if (r.width() < minWidth) (moveLeft ? r.left = r.right - minWidth : r.right = r.left + minWidth);
    if (r.height() < minHeight) (moveTop ? r.top = r.bottom - minHeight : r.bottom = r.top + minHeight);
    return r;
}

void dragFrame(Window* w, LResult code, Point start) {
    // A maximized window cannot be moved by its caption.
    if (code == hit::Caption && (w->style & ws::Maximize)) return;
    const Rect startRect = w->rect;
    sendMessage(w, msg::EnterSizeMove);
    auto place = [w](const Rect& r) {
        setWindowPos(w, nullptr, r.left, r.top, r.width(), r.height(), swp::NoZOrder | swp::NoActivate);
        // Pending paints run at each step so the window is redrawn during the drag.
        paintPending();
    };
    const bool done = trackWithCapture(w, [&](Point p) {
        // Offsets are taken from the press point and applied to the starting rectangle, so they
        // never add up across moves.
        place(draggedRect(startRect, code, p.x - start.x, p.y - start.y));
    }).has_value();
    // A cancelled or interrupted drag puts the window back where it started.
    if (!done && w->alive) place(startRect);
    sendMessage(w, msg::ExitSizeMove);
}

WParam commandOfButton(const Window* w, LResult button) {
    if (button == hit::Close) return syscmd::Close;
    if (button == hit::MinButton) return syscmd::Minimize;
    // Any other button toggles between maximized and restored.
    return (w->style & ws::Maximize) ? syscmd::Restore : syscmd::Maximize;
}

// The button shows pressed only while the pointer is over it, and the command is sent only if the
// release lands on the same button.
void trackCaptionButton(Window* w, LResult button) {
    auto repaintWith = [w](LResult pressed) {
        if (w->pressedButton == pressed) return;
        w->pressedButton = pressed;
        sendMessage(w, msg::NcPaint, 1);
    };
    // Hit testing goes through the window's procedure, so its own hit codes count.
    auto hitAt = [w](Point p) { return sendMessage(w, msg::NcHitTest, 0, makeLParam(p.x, p.y)); };
    repaintWith(button);
    const std::optional<Point> released =
        trackWithCapture(w, [&](Point p) { repaintWith(hitAt(p) == button ? button : 0); });
    // A window destroyed during the loop gets no repaint and no command.
    if (!w->alive) return;
    repaintWith(0);
    if (released && hitAt(*released) == button)
        sendMessage(w, msg::SysCommand, commandOfButton(w, button), makeLParam(released->x, released->y));
}

}  // namespace

// For window {0, 0, 200, 100}, frame 4, caption 18 and edge 2, the client rectangle is {6, 24,
// 194, 94}.
Rect defaultClientRect(const Rect& windowRect, std::uint32_t style, std::uint32_t exStyle) {
    const FrameMetrics f = frameMetrics(style, exStyle);
    Rect r{windowRect.left + f.x + f.edge, windowRect.top + f.y + f.caption + f.edge,
           windowRect.right - f.x - f.edge, windowRect.bottom - f.y - f.edge};
    // A frame larger than the window leaves an empty rectangle rather than an inverted one.
    r.right = std::max(r.left, r.right);
    r.bottom = std::max(r.top, r.bottom);
    return r;
}

LResult defaultHitTest(Window* w, Point screen) {
    const Rect onScreen = windowRectOnScreen(w);
    const Point p{screen.x - onScreen.left, screen.y - onScreen.top};
    // The point is moved into window coordinates; points outside the window give Nowhere.
    if (!Rect{0, 0, onScreen.width(), onScreen.height()}.contains(p)) return hit::Nowhere;
    if (w->client.offset(-w->rect.left, -w->rect.top).contains(p)) return hit::Client;
    const CaptionLayout l = captionLayout(w);
    if (l.close.contains(p)) return hit::Close;
    if (l.max.contains(p)) return hit::MaxButton;
    if (l.min.contains(p)) return hit::MinButton;
    // Sizing zones exist only for thick frames of windows that are not maximized.
    if ((w->style & ws::ThickFrame) && !(w->style & ws::Maximize)) {
        const LResult sizing = sizingHit(w, frameMetrics(w->style, w->exStyle), p);
        if (sizing != hit::Nowhere) return sizing;
    }
    // A frame point that is neither a button, a sizing zone nor the caption bar counts as border.
    if (l.bar.contains(p)) return hit::Caption;
    return hit::Border;
}

void paintDefaultFrame(Window* w) {
    const Rect whole{0, 0, w->rect.width(), w->rect.height()};
    const Rect client = w->client.offset(-w->rect.left, -w->rect.top);
    // A window whose client area covers it entirely, or an empty window, has no frame to paint.
    if (client == whole || whole.empty()) return;
    WindowDcScope scope(w);
    Dc* dc = scope.dc();
    if (!dc) return;
    // The client area is clipped out so the frame fill does not cover its pixels.
    dc->excludeClipRect(client);
    const FrameMetrics f = frameMetrics(w->style, w->exStyle);
    // Captions and frames thicker than one pixel get the face fill and a raised edge; a one-pixel
    // border gets a plain outline.
    if (f.caption > 0 || f.x > 1) {
        dc->fillRect(whole, sysColor(color::BtnFace));
        dc->drawEdge(whole, true);
    } else if (f.x == 1) {
        dc->frameRect(whole, sysColor(color::WindowFrame));
    }
    // The sunken client edge is drawn just outside the client area.
    if (f.edge > 0) dc->drawEdge(client.inflate(f.edge, f.edge), false);
    const CaptionLayout l = captionLayout(w);
    if (!l.bar.empty()) drawCaption(*dc, w, l);
}

void defaultFrameButtonDown(Window* w, LResult code, Point screen) {
    // The sizing codes are taken as one unbroken range from Left to BottomRight.
    if (code == hit::Caption || (code >= hit::Left && code <= hit::BottomRight)) {
        dragFrame(w, code, screen);
    } else if (code == hit::Close || code == hit::MinButton || code == hit::MaxButton) {
        trackCaptionButton(w, code);
    }
}

}  // namespace plat
