/*
 * Composes a control's paint off-screen and copies it to the target context. The performance value
 * picks one of three routes: no buffer, a bitmap made for this one call, or the process-wide
 * bitmap from ZelSharedBuffer, which only grows. A static flag marks the shared bitmap busy while
 * a paint runs in it, so a paint nested inside falls back to a bitmap of its own.
 */
#include "skin/controls/zel_buffered_paint.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"
#include "runtime/Graphics.h"
#include "skin/bitmap/zel_bitmap.h"

TZelBitmap& ZelSharedBuffer(plat::Size atLeast) {
    static TZelBitmap buffer;
    // Each side grows to the larger of the current and the asked size and never shrinks: a 200x30
    // buffer asked for 80x50 becomes 200x50.
    if (buffer.Empty() || buffer.Width() < atLeast.cx || buffer.Height() < atLeast.cy)
        buffer.SetSize(std::max(buffer.Empty() ? 0 : buffer.Width(), atLeast.cx),
                       std::max(buffer.Empty() ? 0 : buffer.Height(), atLeast.cy));
    return buffer;
}

void ZelPaintBuffered(TCanvas& canvas, plat::Size size, TZelPerformance performance,
                      const std::function<void()>& paint) {
    plat::Dc* target = canvas.Handle();
    if (!target || size.cx <= 0 || size.cy <= 0) return;
    if (performance == TZelPerformance::pfNoBuffer) {
        paint();
        return;
    }
    // A control painted inside another's paint (a child of a control that composes in the shared
    // buffer) must not draw over the pixels being composed there: it takes a bitmap of its own.
    static bool sharedInUse = false;
    const bool shared = performance == TZelPerformance::pfSharedBuffer && !sharedInUse;
    TZelBitmap own;
    TZelBitmap* buffer = &own;
    if (shared) {
        buffer = &ZelSharedBuffer(size);
    } else {
        own.SetSize(size.cx, size.cy);
    }
    if (buffer->Empty()) {
        paint();
        return;
    }
    {
        // When the block ends, even by an exception, this puts the flag back to its value on
        // entry, so only the outermost shared paint clears it.
        struct Claim {
            bool& flag;
            bool held;
            ~Claim() { flag = held; }
        } claim{sharedInUse, sharedInUse};
        if (shared) sharedInUse = true;
        plat::DcStateSaver saved(*buffer->DC());
        TCanvasBinding binding(canvas, *buffer->DC());
        paint();
    }
    // Only the top-left part of the size asked for is copied, because the shared buffer may be
    // larger.
    buffer->DrawRect(*target, 0, 0, {0, 0, size.cx, size.cy});
}

static const bool registered = RegisterEnum<TZelPerformance>({{"pfNoBuffer", TZelPerformance::pfNoBuffer},
                                                               {"pfSharedBuffer", TZelPerformance::pfSharedBuffer},
                                                               {"pfDoubleBuffer", TZelPerformance::pfDoubleBuffer}});
