#include "skin/controls/zel_buffered_paint.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"
#include "runtime/Graphics.h"
#include "skin/bitmap/zel_bitmap.h"

TZelBitmap& ZelSharedBuffer(plat::Size atLeast) {
    static TZelBitmap buffer;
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
    TZelBitmap own;
    TZelBitmap* buffer = &own;
    if (performance == TZelPerformance::pfSharedBuffer) {
        buffer = &ZelSharedBuffer(size);
    } else {
        own.SetSize(size.cx, size.cy);
    }
    if (buffer->Empty()) {
        paint();
        return;
    }
    {
        plat::DcStateSaver saved(*buffer->DC());
        TCanvasBinding binding(canvas, *buffer->DC());
        paint();
    }
    buffer->DrawRect(*target, 0, 0, {0, 0, size.cx, size.cy});
}

static const bool registered = RegisterEnum<TZelPerformance>({{"pfNoBuffer", TZelPerformance::pfNoBuffer},
                                                               {"pfSharedBuffer", TZelPerformance::pfSharedBuffer},
                                                               {"pfDoubleBuffer", TZelPerformance::pfDoubleBuffer}});
