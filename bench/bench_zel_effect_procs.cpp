// One frame of every built-in effect procedure for the main window (505 × 360 pixels, 4 pixels per
// cell: a 127 × 91 grid), progress cycling through 1..100, beside a plain copy of the frame. The
// engine's composition comes on top of these; this shows what the procedures themselves cost.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect_list.h"

namespace {

constexpr int kWidth = 505, kHeight = 360, kColumns = 127, kRows = 91;

void PlainCopy(benchmark::State& state) {
    std::vector<zel::Pixel> from(std::size_t(kWidth * kHeight), 0xFF336699), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(zel::Pixel));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopy)->Name("PlainCopy505x360");

void Frame(benchmark::State& state, const TZelEffectEntry& effect) {
    std::vector<std::uint8_t> mask(std::size_t(kColumns * kRows));
    std::vector<TZelCellMove> moves(mask.size());
    TZelBitmap work, finalImage;
    TZelAnimationRec animation(nullptr);
    if (effect.Manual) {
        work.SetSize(kWidth, kHeight);
        finalImage.SetSize(kWidth, kHeight);
        finalImage.Fill(0xFF996633);
    }
    int p = 0;
    for (auto _ : state) {
        p = p % 100 + 1;
        if (effect.Mask) {
            std::memset(mask.data(), 0, mask.size());
            effect.Mask(mask.data(), kColumns, kRows, p);
        } else if (effect.Move) {
            std::memset(static_cast<void*>(moves.data()), 0, moves.size() * sizeof(TZelCellMove));
            effect.Move(moves.data(), kColumns, kRows, p);
        } else {
            effect.Manual(work, finalImage, animation, p);
        }
        benchmark::DoNotOptimize(mask.data());
        benchmark::DoNotOptimize(moves.data());
        benchmark::ClobberMemory();
    }
}

const bool registered = [] {
    for (const TZelEffectEntry& effect : zeleffect::BuiltinEffects())
        benchmark::RegisterBenchmark((std::string("Effect/") + effect.Name).c_str(),
                                     [&effect](benchmark::State& state) { Frame(state, effect); });
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
