// Pixel work of the skin bitmap, in pixels per second, beside memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/os/cpu_features.h"
#include "skin/bitmap/zel_bitmap.h"

using zel::Pixel;

namespace {

constexpr int kRow = 505;  // a row of the main window's frame

// The fixed seed 1 gives every run the same pixels. With withAlpha false the top byte is forced to
// 0xFF, so every pixel is opaque.
std::vector<Pixel> randomPixels(std::size_t n, bool withAlpha) {
    std::mt19937 random(1);
    std::vector<Pixel> v(n);
    for (auto& p : v) {
        p = Pixel(random());
        if (!withAlpha) p |= 0xFF000000u;
    }
    return v;
}

// A skin image's row: runs of opaque and of transparent pixels joined by short soft edges.
std::vector<Pixel> skinLikePixels(std::size_t n) {
    // Seed 2. Kind 0, about one draw in five, gives a short run of 1 to 4 pixels with random
    // alpha, the soft edge. Kinds 1 and 3 give 8 to 47 opaque pixels, and kinds 2 and 4 give as
    // many fully transparent ones.
    std::mt19937 random(2);
    std::vector<Pixel> v;
    while (v.size() < n) {
        const auto kind = random() % 5;
        const auto run = kind == 0 ? 1 + random() % 4 : 8 + random() % 40;
        // The run stops at n, so the vector holds exactly n pixels.
        for (std::size_t k = 0; k < run && v.size() < n; ++k) {
            const Pixel alpha = kind == 0 ? random() & 255 : kind % 2 ? 255 : 0;
            v.push_back((alpha << 24) | (Pixel(random()) & 0xFFFFFF));
        }
    }
    return v;
}

void fillRandom(TZelBitmap& b, int w, int h, bool withAlpha) {
    b.SetSize(w, h);
    const auto pixels = randomPixels(std::size_t(w) * std::size_t(h), withAlpha);
    // The w × h pixels are written in one block starting at Bits().
    std::memcpy(b.Bits(), pixels.data(), pixels.size() * sizeof(Pixel));
}

void Memcpy(benchmark::State& state) {
    const auto n = std::size_t(state.range(0));
    const auto src = randomPixels(n, true);
    std::vector<Pixel> dst(n);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), n * sizeof(Pixel));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // Items are pixels here as in RowBench, so the rates compare directly with the blends.
    state.SetItemsProcessed(state.iterations() * std::int64_t(n));
}

// range(1) picks the source: 0 random alpha (as in a fade, where every pixel is partial), 1 a skin
// image's row.
template <zel::RowFn Row>
void RowBench(benchmark::State& state) {
    const auto n = std::size_t(state.range(0));
    const auto src = state.range(1) == 0 ? randomPixels(n, true) : skinLikePixels(n);
    const auto base = randomPixels(n, false);
    // dst starts as a copy of the opaque base and is not reset, so from the second iteration on
    // each row works on the previous result.
    std::vector<Pixel> dst = base;
    for (auto _ : state) {
        Row(src.data(), dst.data(), int(n));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(n));
}

void BlendRowVector(benchmark::State& state) { RowBench<zel::blendRowVector>(state); }
void BlendRowVectorAvx2(benchmark::State& state) {
    // This skips before the AVX2 routine is ever called on a processor without it.
    if (!plat::cpuFeatures().avx2) return state.SkipWithError("no AVX2");
    RowBench<zel::blendRowVectorAvx2>(state);
}
void BlendRowPlain(benchmark::State& state) { RowBench<zel::blendRowPlain>(state); }
void KeyCopyRow(benchmark::State& state) { RowBench<zel::keyCopyRow>(state); }
void CopyRow(benchmark::State& state) { RowBench<zel::copyRow>(state); }

// StretchTo of a 505 x 360 image to a size scaled by range(0)/100, in destination pixels.
void StretchTo(benchmark::State& state) {
    TZelBitmap src, dst;
    fillRandom(src, 505, 360, true);
    // A nonzero range(1) sets AlphaBlend on the source, so each scale is measured with and without
    // it.
    src.AlphaBlend = state.range(1) != 0;
    // For example, 150 gives 757 × 540 (757.5 truncated) and 50 gives 252 × 180; the items count
    // these destination pixels.
    const int w = int(505 * state.range(0) / 100), h = int(360 * state.range(0) / 100);
    dst.SetSize(w, h);
    for (auto _ : state) {
        src.StretchTo(dst, {0, 0, w, h}, {0, 0, 505, 360});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void TileDraw(benchmark::State& state) {
    TZelBitmap tile, dst;
    fillRandom(tile, 16, 16, false);
    dst.SetSize(505, 360);
    for (auto _ : state) {
        // The 16 × 16 tile covers 505 × 360 in 31.56 columns by 22.5 rows, so the tiles at the
        // right and bottom edges are partial.
        tile.TileDraw(*dst.DC(), {0, 0, 505, 360}, {0, 0, 16, 16});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 505 * 360);
}

void DrawBehind(benchmark::State& state) {
    TZelBitmap front, back, scratch;
    fillRandom(front, 505, 360, true);
    fillRandom(back, 505, 360, false);
    scratch.SetSize(505, 360);
    for (auto _ : state) {
        // Refilling scratch from front each time gives DrawBehind the same input in every
        // iteration instead of its own earlier output.
        std::memcpy(scratch.Bits(), front.Bits(), std::size_t(505 * 360) * sizeof(Pixel));
        scratch.DrawBehind(back, 0, 0, {0, 0, 505, 360});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 505 * 360);
}

void ChangeHue(benchmark::State& state) {
    TZelBitmap image, scratch;
    fillRandom(image, 200, 200, false);
    scratch.SetSize(200, 200);
    for (auto _ : state) {
        // Refilling scratch keeps the shift of 40 from piling up across iterations.
        std::memcpy(scratch.Bits(), image.Bits(), std::size_t(200 * 200) * sizeof(Pixel));
        scratch.ChangeHue(40);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 200 * 200);
}

}  // namespace

BENCHMARK(Memcpy)->Arg(kRow)->Arg(505 * 360);
BENCHMARK(BlendRowVector)->Args({kRow, 0})->Args({kRow, 1});
// The third case runs the AVX2 blend over a whole frame of 181,800 pixels, the same count as
// Memcpy's second case.
BENCHMARK(BlendRowVectorAvx2)->Args({kRow, 0})->Args({kRow, 1})->Args({505 * 360, 0});
BENCHMARK(BlendRowPlain)->Args({kRow, 0})->Args({kRow, 1});
// KeyCopyRow and CopyRow run only on the random-alpha source.
BENCHMARK(KeyCopyRow)->Args({kRow, 0});
BENCHMARK(CopyRow)->Args({kRow, 0});
BENCHMARK(StretchTo)->Args({150, 0})->Args({50, 0})->Args({150, 1})->Args({50, 1});
BENCHMARK(TileDraw);
BENCHMARK(DrawBehind);
BENCHMARK(ChangeHue);

BENCHMARK_MAIN();
