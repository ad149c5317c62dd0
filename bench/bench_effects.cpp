// One transition frame of the main window (505 × 360, resolution 4) per effect: the effect's mask or
// moves, the composition into the work image and the copy to a window, beside a plain copy of the
// same frame to the window. The counter vs_copy is the frame's processor time in plain copies.
// Frames cycle through the progress 1..100, as a whole transition does. The program's own effects
// come first; the rest of the registry follows under Other/.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/window/user.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect.h"
#include "skin/effects/zel_transition_frame.h"
#include "transition_frames.h"

namespace {

constexpr int kWidth = 505, kHeight = 360;
constexpr const char* kProgramEffects[] = {"Plasma",           "Stream",           "DiamondFadeOut", "SmoothDown",
                                           "SmoothDiagonalIn", "SmoothDiagonalOut", "FadeCrossOut"};

// Two different images, a window and its device context.
struct Scene {
    Scene() {
        plat::setBackend(std::make_unique<plat::HeadlessBackend>(plat::Size{1024, 768}));
        plat::CreateParams params;
        params.style = plat::ws::Popup | plat::ws::Visible;
        params.width = kWidth;
        params.height = kHeight;
        window = plat::createWindow(params);
        dc = plat::getDc(window);
        for (TZelBitmap* image : {&a, &b, &work}) image->SetSize(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                a.ScanLine(y)[x] = MakePixel(x / 2, y / 2, 160, 255);
                b.ScanLine(y)[x] = MakePixel(200, (x + y) / 4, x / 3, 255);
            }
    }
    ~Scene() {
        plat::releaseDc(window, dc);
        plat::destroyWindow(window);
        plat::setBackend(nullptr);
    }
    void CopyFrame() { work.Draw(*dc, 0, 0); }

    TZelBitmap a, b, work;
    plat::HWnd window = nullptr;
    plat::Dc* dc = nullptr;
};

void PlainCopy(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.CopyFrame();
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}

void EffectFrame(benchmark::State& state, const AnsiString& name) {
    Scene scene;
    TZelAnimationRec settings(nullptr);
    settings.SetEffect(name);
    settings.SetResolution(4);
    static const double copy = SecondsPerCopy([&scene] { scene.CopyFrame(); });
    TimeTransitionFrames(state, settings, scene.a, scene.b, scene.work, [&scene] { scene.CopyFrame(); }, copy);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("PlainCopy", PlainCopy)->Unit(benchmark::kMicrosecond);
    for (const char* name : kProgramEffects)
        benchmark::RegisterBenchmark((std::string("Effect/") + name).c_str(),
                                     [name](benchmark::State& s) { EffectFrame(s, name); })
            ->Unit(benchmark::kMicrosecond);
    for (int i = 0; i < EffectProcs().Count(); ++i) {
        const TZelProcItem& item = EffectProcs().Items(i);
        const std::string bare = item.Name.substr(std::strlen(EffectKindPrefix(item.Kind)));
        if (std::find(std::begin(kProgramEffects), std::end(kProgramEffects), bare) != std::end(kProgramEffects))
            continue;
        benchmark::RegisterBenchmark(("Other/" + bare).c_str(),
                                     [name = item.Name](benchmark::State& s) { EffectFrame(s, name); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
