// Timing transition frames against plain copies of the frame: processor time of this thread, so
// that the ratios hold on a busy machine too.
#pragma once
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_transition_frame.h"

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Processor seconds of one copy of the frame, measured over many.
inline double SecondsPerCopy(const std::function<void()>& copyFrame) {
    constexpr int kCopies = 1000;
    const double begin = CpuSeconds();
    for (int i = 0; i < kCopies; ++i) copyFrame();
    return (CpuSeconds() - begin) / kCopies;
}

// Frames of the effect from start to image, as the engine draws them: the start into work, the
// effect's frame composed over it, work copied out. Progress cycles through 1..100, as a whole
// transition does; the counter vs_copy is a frame's time in copies.
inline void TimeTransitionFrames(benchmark::State& state, TZelAnimationRec& settings, TZelBitmap& start,
                                 TZelBitmap& image, TZelBitmap& work, const std::function<void()>& copyFrame,
                                 double secondsPerCopy) {
    const TZelResolvedEffect effect = ResolveEffect(EffectProcs(), settings.Effect());
    if (!effect.Playable()) return state.SkipWithError("no such effect");
    TZelTransitionFrame frame;
    frame.Prepare(effect, settings, work.Width(), work.Height());
    int p = 0;
    const double begin = CpuSeconds();
    for (auto _ : state) {
        p = p % 100 + 1;
        start.DrawTo(work, 0, 0);
        frame.Compose(work, image, settings, p);
        copyFrame();
    }
    state.counters["vs_copy"] = (CpuSeconds() - begin) / double(state.iterations()) / secondsPerCopy;
}
