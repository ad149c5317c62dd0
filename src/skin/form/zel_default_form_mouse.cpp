// Mouse input in a skinned frame: caption buttons that act on release over themselves, moving by
// the caption (with edge snapping), sizing by the edges, and the hot button that follows the pointer.
#include "skin/form/zel_default_form.h"

#include <algorithm>

namespace {

// Moves the edges that a sizing part names, within the least and the largest size; the opposite
// edges stay where they are.
plat::Rect sized(plat::Rect r, int part, int dx, int dy, plat::Size least, plat::Size most) {
    // The largest size is raised to the least where it is smaller, so no clamp below gets a low
    // bound above its high bound.
    most = {std::max(most.cx, least.cx), std::max(most.cy, least.cy)};
    const bool left = part == zelpart::Left || part == zelpart::TopLeft || part == zelpart::BottomLeft;
    const bool right = part == zelpart::Right || part == zelpart::TopRight || part == zelpart::BottomRight;
    const bool top = part == zelpart::Top || part == zelpart::TopLeft || part == zelpart::TopRight;
    const bool bottom = part == zelpart::Bottom || part == zelpart::BottomLeft || part == zelpart::BottomRight;
    // Example: with right at 500, least 100 and most 800, the left edge may lie in [-300,400]; if
    // left is 200, a dx of -50 gives 150, and a dx of +350 is clamped to 400.
    if (left) r.left = std::clamp(r.left + dx, r.right - most.cx, r.right - least.cx);
    if (right) r.right = std::clamp(r.right + dx, r.left + least.cx, r.left + most.cx);
    if (top) r.top = std::clamp(r.top + dy, r.bottom - most.cy, r.bottom - least.cy);
    if (bottom) r.bottom = std::clamp(r.bottom + dy, r.top + least.cy, r.top + most.cy);
    return r;
}

}  // namespace

// A double click on the caption maximizes, when allowed, and on the system menu it closes; other
// double clicks are pressed and at once released, so a caption button acts on them too.
void TZelDefaultForm::ButtonDown(plat::Point screen, bool dbl) {
    const plat::HWnd h = Window();
    const int part = FramePartAt(WindowPoint(screen));
    if (dbl && part == zelpart::Caption) {
        if (borderIcons_.Contains(TZelBorderIcon::biMaximize)) Maximize();
        return;
    }
    if (dbl && part == zelpart::SysMenu) {
        Close();
        return;
    }
    if (!activeLook_) plat::setActiveWindow(h);
    pressed_ = hot_ = part;
    leftHeld_ = true;
    pressScreen_ = screen;
    pressBounds_ = plat::windowRect(h);
    // Caption and every edge part sit in this numeric range, so pressing any of them starts a move
    // or size, with EnterSizeMove posted before it.
    if (part >= zelpart::Caption && part <= zelpart::BottomRight) {
        moving_ = true;
        outline_ = {};
        plat::postMessage(h, plat::msg::EnterSizeMove);
        paintSuspended_ = dragging_.DragMode() == TZelDragMode::dmOutline;
    }
    PaintFrame();
    // Capture keeps the release and the moves coming to this window even once the pointer is
    // outside it.
    plat::setCapture(h);
    if (dbl) ButtonUp(screen);
}

void TZelDefaultForm::PointerMoved(plat::Point screen) {
    if (moving_ && leftHeld_) {
        MoveOrSize(screen);
    } else {
        TrackHot(screen);
    }
}

void TZelDefaultForm::TrackHot(plat::Point screen) {
    const int part = FramePartAt(WindowPoint(screen));
    if (part == hot_) return;
    hot_ = part;
    PaintFrame();
}

void TZelDefaultForm::MoveOrSize(plat::Point screen) {
    // Offsets are taken from the press point and applied to the bounds saved at press, so no error
    // builds up over many moves.
    const int dx = screen.x - pressScreen_.x, dy = screen.y - pressScreen_.y;
    plat::Rect r;
    if (pressed_ == zelpart::Caption) {
        if (!dragging_.Moveable() || windowState_ == TZelWindowState::wsMaximized) return;
        r = pressBounds_.offset(dx, dy);
        // Snapping is worked out on the frame without its shadow, and the same shift is then
        // applied to the whole window rect.
        if (gravitation_.Enabled() && gravitation_.SnapToDesktop()) {
            const int shadow = ShadowSize();
            const plat::Rect frame{r.left, r.top, r.right - shadow, r.bottom - shadow};
            const plat::Rect snapped = ZelGravitate(frame, WorkArea(), gravitation_.Size());
            r = r.offset(snapped.left - frame.left, snapped.top - frame.top);
        }
    } else if (ZelIsSizingPart(pressed_)) {
        if (!dragging_.Sizeable() || windowState_ != TZelWindowState::wsNormal) return;
        r = sized(pressBounds_, pressed_, dx, dy, MinTrackSize(), MaxTrackSize());
    } else {
        return;
    }
    if (dragging_.DragMode() == TZelDragMode::dmOutline) {
        // Inverting twice restores the screen; outline_ starts empty on a press, and an empty rect
        // draws nothing, so the first move only draws.
        DrawOutline(outline_);  // the old one goes (the outline inverts)
        outline_ = r;
        DrawOutline(outline_);
        return;
    }
    TakeBounds(r);
    plat::paintPending();
    TrackHot(screen);
}

// Four strips 2 pixels wide are inverted on the screen DC; the side strips skip the corners, so no
// pixel is inverted twice and a second call erases exactly.
void TZelDefaultForm::DrawOutline(const plat::Rect& r) {
    if (r.empty()) return;
    plat::Dc* dc = plat::getDc(nullptr);
    if (!dc) return;
    constexpr int kWidth = 2;
    dc->invertRect({r.left, r.top, r.right, r.top + kWidth});
    dc->invertRect({r.left, r.bottom - kWidth, r.right, r.bottom});
    dc->invertRect({r.left, r.top + kWidth, r.left + kWidth, r.bottom - kWidth});
    dc->invertRect({r.right - kWidth, r.top + kWidth, r.right, r.bottom - kWidth});
    plat::releaseDc(nullptr, dc);
}

void TZelDefaultForm::ButtonUp(plat::Point screen) {
    if (!leftHeld_) return;
    const int part = FramePartAt(WindowPoint(screen));
    const int pressed = pressed_;
    // The outline is read before EndFramePress clears and erases it; the window then takes those
    // bounds.
    const plat::Rect outline = moving_ ? outline_ : plat::Rect{};
    EndFramePress();
    if (!outline.empty()) TakeBounds(outline);
    // A caption button acts only when it is released over the same part that was pressed.
    if (part == pressed && ZelIsCaptionButton(part)) ButtonAction(part);
}

void TZelDefaultForm::EndFramePress() {
    const plat::HWnd h = Window();
    // The flag is read before clearing, so ExitSizeMove is posted only to pair an earlier
    // EnterSizeMove.
    const bool wasMoving = moving_;
    leftHeld_ = moving_ = false;
    pressed_ = 0;
    DrawOutline(outline_);
    outline_ = {};
    paintSuspended_ = false;
    if (wasMoving) plat::postMessage(h, plat::msg::ExitSizeMove);
    // Capture is released only while this window holds it.
    if (plat::capture() == h) plat::releaseCapture();
    PaintFrame();
}

void TZelDefaultForm::ButtonAction(int part) {
    switch (part) {
        case zelpart::Close: Close(); break;
        case zelpart::Help: Help(); break;
        case zelpart::Minimize: Minimize(); break;
        case zelpart::Maximize: Maximize(); break;
        case zelpart::RollUp: RollUp(); break;
        case zelpart::Tray: MinimizeToTray(); break;
        case zelpart::SysMenu: {
            const plat::Rect icon = CaptionButtonRect(zelbutton::SysMenu);
            const plat::Rect window = plat::windowRect(Window());
            // The menu opens at the icon's bottom-left corner, turned into screen coordinates.
            systemMenuAt_ = plat::Point{window.left + icon.left, window.top + icon.bottom};
            ShowSystemMenu();
            break;
        }
        default: break;
    }
}

// A hot caption button goes back to normal once the pointer has left it, even when the window
// heard nothing of the pointer leaving.
void TZelDefaultForm::HoverTick() {
    if (IsLoading() || IsDestroying() || leftHeld_ || !ZelIsCaptionButton(hot_)) return;
    TrackHot(plat::cursorPos());
}
