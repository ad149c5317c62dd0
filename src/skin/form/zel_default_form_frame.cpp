// The frame's own geometry and look, and the painting of the frame into the window.
#include "skin/form/zel_default_form.h"

#include "platform/draw/icons.h"
#include "platform/os/codepage.h"
#include "platform/os/metrics.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/controls/zel_buffered_paint.h"
#include "skin/form/zel_form_fallback.h"

// The shadow is dropped while maximized, so a maximized frame keeps no shadow margin; with the
// shadow on, a size of 8 and a normal state, the result is 8.
int TZelDefaultForm::ShadowSize() const {
    return shadow_.Enabled() && windowState_ != TZelWindowState::wsMaximized ? shadow_.Size() : 0;
}

// The shadow is trimmed from the right and bottom edges only, and each side is clamped at zero:
// 300x200 with shadow 8 gives {0,0,292,192}, and a width of 5 gives a right edge of 0.
plat::Rect TZelDefaultForm::FrameRectOf(int width, int height) const {
    const int shadow = ShadowSize();
    return {0, 0, std::max(0, width - shadow), std::max(0, height - shadow)};
}

// With no shadow this is just CreateWindowRegion's result, which is nullopt in this class; with a
// shadow, that region or else the plain frame rect is widened by ZelShapeWithShadow.
std::optional<plat::Region> TZelDefaultForm::WindowShape() {
    std::optional<plat::Region> shape = CreateWindowRegion();
    const int shadow = ShadowSize();
    if (shadow == 0) return shape;
    return ZelShapeWithShadow(shape ? *shape : plat::Region(FrameRect()), shadow);
}

// Only the window's size is used, so the frame rect is in window coordinates with its origin at
// 0,0.
plat::Rect TZelDefaultForm::FrameRect() const {
    const plat::Rect r = plat::windowRect(Window());
    return FrameRectOf(r.width(), r.height());
}

// State codes: 3 for an inactive look, 2 while the left button is held and the pointer is still
// over the pressed part, 1 for hot when no move or size is running, and 0 otherwise, so dragging
// off a pressed button drops it to 0.
int TZelDefaultForm::ButtonState(int part) const {
    if (!activeLook_) return 3;
    if (leftHeld_ && pressed_ == part && hot_ == part) return 2;
    if (hot_ == part && !moving_) return 1;
    return 0;
}

// The caption goes from code page 1251 to UTF-16 here, so both the fallback and theme painters get
// text they can draw.
TZelWindowInfo TZelDefaultForm::WindowInfo() const {
    TZelWindowInfo info;
    info.Rect = FrameRect();
    info.Active = activeLook_ ? 1 : 0;
    info.Buttons = Buttons();
    info.Margin = kZelNullRect;
    info.Caption = plat::cp1251ToUtf16(Caption());
    info.DisabledNCArea = disabledNCArea_;
    return info;
}

std::optional<plat::Region> TZelDefaultForm::CreateWindowRegion() { return std::nullopt; }

plat::Rect TZelDefaultForm::CaptionButtonRect(int buttonKind) {
    return ZelFallbackButtonRect(borderStyle_, FrameRect(), Buttons(), buttonKind);
}

plat::Rect TZelDefaultForm::ClientRectOf(const plat::Rect& frame) { return ZelFallbackClientRect(borderStyle_, frame); }

// The work area grown by the client's left margin on every side, so that a maximized frame's
// border lies just beyond it.
plat::Rect TZelDefaultForm::MaximizedRect() {
    // For example, a client left of 4 and a work area of {0,0,1920,1040} give {-4,-4,1924,1044}.
    const int margin = ClientRectOf(FrameRect()).left;
    return WorkArea().inflate(margin, margin);
}

// A Client hit from the fallback can still become the size grip's corner.
int TZelDefaultForm::FramePartAt(plat::Point p) {
    return SizeGripPart(ZelFallbackPartAt(borderStyle_, FrameRect(), Buttons(), windowState_, p), p);
}

// The rect is empty with no window, when the form is not sizeable or not normal, or when the
// client is smaller than one scroll-bar width and height; otherwise it is the client's
// bottom-right corner.
plat::Rect TZelDefaultForm::SizeGripRect() {
    const plat::HWnd h = Window();
    if (!h || !dragging_.Sizeable() || windowState_ != TZelWindowState::wsNormal) return {};
    const plat::Rect client = plat::clientRectInWindow(h);
    const int width = plat::systemMetric(plat::sm::CxVScroll), height = plat::systemMetric(plat::sm::CyHScroll);
    if (client.width() < width || client.height() < height) return {};
    return {client.right - width, client.bottom - height, client.right, client.bottom};
}

// Only a Client hit inside the grip is remapped, to BottomRight, so that dragging the grip sizes
// from that corner.
int TZelDefaultForm::SizeGripPart(int part, plat::Point p) {
    return part == zelpart::Client && dragging_.Sizeable() && SizeGripRect().contains(p) ? zelpart::BottomRight : part;
}

void TZelDefaultForm::DrawSizeGrip(TCanvas& canvas, const plat::Rect& rect) {
    ZelCanvasDc(canvas).drawFrameControl(rect, plat::FrameControl::Scroll, plat::dfcs::ScrollSizeGrip | plat::dfcs::Transparent);
}

// The border is drawn first, then each button kind in turn; a kind with an empty rect has no
// button, and the system menu slot shows the window icon.
void TZelDefaultForm::DrawFrame(TCanvas& canvas) {
    plat::Dc& dc = ZelCanvasDc(canvas);
    const TZelWindowInfo info = WindowInfo();
    ZelFallbackDrawFrame(dc, borderStyle_, info);
    for (int kind = 0; kind < zelbutton::Count; ++kind) {
        const plat::Rect r = ZelFallbackButtonRect(borderStyle_, info.Rect, info.Buttons, kind);
        if (r.empty()) continue;
        if (kind == zelbutton::SysMenu) {
            DrawWindowIcon(canvas, r);
        } else {
            ZelFallbackDrawButton(dc, r, kind, ButtonState(ZelPartOfButton(kind)));
        }
    }
}

// The form's shown icon, or else the stock application icon, is copied row by row into an
// alpha-blended bitmap and then drawn at the small-icon size, centred in the button; a 20x20
// button with a 16x16 icon gets a 2-pixel inset on each side.
void TZelDefaultForm::DrawWindowIcon(TCanvas& canvas, const plat::Rect& button) {
    if (!form_ || button.empty()) return;
    const int width = plat::systemMetric(plat::sm::CxSmIcon), height = plat::systemMetric(plat::sm::CySmIcon);
    const plat::Surface* image = form_->ShownIcon().Empty() ? nullptr : &form_->ShownIcon().Image();
    const plat::Surface stock = image ? plat::Surface() : plat::defaultApplicationIcon(width);
    if (!image) image = &stock;
    TZelBitmap icon;
    icon.SetSize(image->width(), image->height());
    if (icon.Empty()) return;
    for (int y = 0; y < image->height(); ++y) std::copy_n(image->row(y), image->width(), icon.ScanLine(y));
    icon.AlphaBlend = true;
    icon.StretchDraw(ZelCanvasDc(canvas), plat::Rect::fromSize(button.left + (button.width() - width) / 2,
                                                             button.top + (button.height() - height) / 2, width, height));
}

// An override of DrawFrame may throw; the qualified call then skips virtual dispatch, so the base
// class's plain frame is drawn instead.
void TZelDefaultForm::DrawFrameOrPlain(TCanvas& canvas) {
    try {
        DrawFrame(canvas);
    } catch (const std::exception&) {
        TZelDefaultForm::DrawFrame(canvas);
    }
}

void TZelDefaultForm::DrawClientBackground(TCanvas& canvas, const plat::Rect& rect) {
    ZelCanvasDc(canvas).fillRect(rect, WindowColor());
}

// Order matters: the shadow is laid from the snapshot first, the frame is drawn over it, and only
// then, when translucent, the four strips around the client (top, bottom, left, right) are blended
// with the snapshot, leaving the client itself untouched.
void TZelDefaultForm::ComposeFrame(TZelBitmap& image) {
    const plat::Rect c = plat::clientRectInWindow(Window());
    if (const int shadow = ShadowSize()) ZelDrawShadow(image, c, shadow, snapshot_.Pixels());
    DrawFrameOrPlain(image.Canvas());
    if (!Translucent()) return;
    const plat::Rect frame = FrameRect();
    for (const plat::Rect& strip : {plat::Rect{0, 0, frame.right, c.top}, plat::Rect{0, c.bottom, frame.right, frame.bottom},
                                    plat::Rect{0, c.top, c.left, c.bottom}, plat::Rect{c.right, c.top, frame.right, c.bottom}})
        ZelBlendOver(image, strip, blending_.Value(), snapshot_.Pixels(), {0, 0});
}

void TZelDefaultForm::PaintFrame() {
    const plat::HWnd h = Window();
    // Outline dragging suspends painting here, so the frame is not redrawn under the inverted
    // outline.
    if (paintSuspended_ || !h || !Attached()) return;
    const plat::Rect window = plat::windowRect(h);
    const plat::Rect whole{0, 0, window.width(), window.height()};
    const plat::Rect client = plat::clientRectInWindow(h);
    const bool shadow = ShadowSize() > 0;
    // With a zero-size window, or a client at the window origin and no shadow, there is no frame
    // to paint.
    if (whole.empty() || (client.left == 0 && client.top == 0 && !shadow)) return;
    plat::WindowDcScope scope(h);
    plat::Dc* dc = scope.dc();
    if (!dc) return;
    plat::DcStateSaver saved(*dc);
    // The client is clipped out so frame painting never covers client content; the saver restores
    // the clip when the function returns.
    dc->excludeClipRect(client);
    TCanvasBinding binding(canvas_, *dc);

    // A translucent or shadowed frame is always composed whole: its pixels are blended over the
    // screen behind.
    if (Translucent() || shadow) {
        TZelBitmap composed;
        composed.SetSize(whole.width(), whole.height());
        ComposeFrame(composed);
        composed.Draw(*dc, 0, 0);
        return;
    }
    if (performance_ == TZelFormPerformance::pfPersistentBuffer) {
        // The persistent buffer only grows and never shrinks; just the window-sized corner is
        // copied out.
        if (!persistentBuffer_) persistentBuffer_ = std::make_unique<TZelBitmap>();
        if (persistentBuffer_->Width() < whole.width() || persistentBuffer_->Height() < whole.height())
            persistentBuffer_->SetSize(whole.width(), whole.height());
        DrawFrameOrPlain(persistentBuffer_->Canvas());
        persistentBuffer_->DrawRect(*dc, 0, 0, whole);
        return;
    }
    if (performance_ != TZelFormPerformance::pfNoBuffer) {
        // Any buffered mode other than shared maps to a double buffer.
        const TZelPerformance buffer = performance_ == TZelFormPerformance::pfSharedBuffer
                                           ? TZelPerformance::pfSharedBuffer
                                           : TZelPerformance::pfDoubleBuffer;
        ZelPaintBuffered(canvas_, {whole.width(), whole.height()}, buffer, [&] { DrawFrameOrPlain(canvas_); });
        return;
    }
    // Only the caption strip is composed off-screen: it changes most and shows flicker most.
    const plat::Rect strip{0, 0, whole.width(), std::min(whole.height(), client.top + 50)};
    // The strip reaches 50 pixels below the client's top, capped at the window height: a client
    // top of 30 in a window 400 high gives a strip 80 high.
    TZelBitmap top;
    top.SetSize(strip.width(), strip.height());
    DrawFrameOrPlain(top.Canvas());
    {
        // The rest of the frame is drawn straight to the window with the strip clipped out; the
        // inner saver restores the clip before the strip image is copied over it.
        plat::DcStateSaver outsideStrip(*dc);
        dc->excludeClipRect(strip);
        DrawFrameOrPlain(canvas_);
    }
    top.Draw(*dc, 0, 0);
}
