// Speed of the drawing paths every repaint goes through: whole-frame copies and scaling, and text.
#include <benchmark/benchmark.h>

#include "platform/draw/gdi.h"
#include "platform/os/codepage.h"

namespace {

struct Pair {
    plat::Bitmap src{1024, 768}, dst{1024, 768};
    plat::Dc srcDc, dstDc;
    Pair() {
        srcDc.selectBitmap(&src);
        dstDc.selectBitmap(&dst);
    }
};

void FrameCopy(benchmark::State& state) {
    Pair p;
    for (auto _ : state) plat::bitBlt(p.dstDc, 0, 0, 1024, 768, &p.srcDc, 0, 0);
    // Bytes count 4 per pixel, so one call moves 1024 × 768 × 4 = 3,145,728 bytes.
    state.SetBytesProcessed(state.iterations() * 1024 * 768 * 4);
}
BENCHMARK(FrameCopy);

void FrameStretch(benchmark::State& state) {
    Pair p;
    // Only the 512 × 384 top-left quarter of the source is read and doubled to fill the whole
    // destination; the items count destination pixels, 786,432 per call.
    for (auto _ : state) plat::stretchBlt(p.dstDc, 0, 0, 1024, 768, p.srcDc, 0, 0, 512, 384);
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
BENCHMARK(FrameStretch);

void FrameTransparent(benchmark::State& state) {
    Pair p;
    for (auto _ : state) plat::transparentBlt(p.dstDc, 0, 0, 1024, 768, p.srcDc, 0, 0, 1024, 768, plat::rgb(0x7F, 0, 0x7F));
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
BENCHMARK(FrameTransparent);

void WrappedParagraph(benchmark::State& state) {
    plat::Bitmap bmp(300, 200);
    plat::Dc dc;
    dc.selectBitmap(&bmp);
    dc.setBkMode(plat::BkMode::Transparent);
    // The text is converted with plat::cp1251 before drawText, so the bytes drawn are code-page
    // 1251.
    const std::string text = plat::cp1251(
        "Имя происходит от древнего слова, означавшего свет и ясность; так звали детей, рождённых на "
        "рассвете, и верили, что имя приносит удачу в дороге и в делах.");
    for (auto _ : state) {
        // The rectangle is 255 wide inside the 300-wide bitmap, so WordBreak splits the paragraph
        // over several lines.
        plat::Rect r{0, 0, 255, 200};
        benchmark::DoNotOptimize(dc.drawText(text, r, plat::dt::WordBreak | plat::dt::NoPrefix));
    }
}
BENCHMARK(WrappedParagraph);

}  // namespace

BENCHMARK_MAIN();
