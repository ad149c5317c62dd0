// One frame of the main window's appearance as the program plays it: the start image is the screen
// behind the window, the final image the window's own picture (translucent frame and background over
// that screen, every control, the key colour outside its shape); a frame is the effect's mask, the
// composition and the copy to the screen at the window's place. Beside it, a plain copy of the same
// size to the screen. The counter vs_copy is the frame's processor time in plain copies.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/Unit1.h"
#include "headless_program.h"
#include "platform/window/user.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_transition_frame.h"
#include "skin/form/zel_form.h"

namespace {

// The program's main window shown on the virtual screen, its two images and the screen context.
struct Appearance {
    Appearance() {
        StartHeadlessProgram();
        screen = plat::getDc(nullptr);
        Form1->Show();
        window = plat::windowRect(Form1->Handle());
        start.SetSize(window.width(), window.height());
        plat::bitBlt(*start.DC(), 0, 0, window.width(), window.height(), screen, window.left, window.top);
        Form1->ZelForm1->RenderShowImage(image);
        work.SetSize(window.width(), window.height());
    }
    ~Appearance() { plat::releaseDc(nullptr, screen); }
    void CopyFrame() { work.Draw(*screen, window.left, window.top); }

    plat::Dc* screen = nullptr;
    plat::Rect window;
    TZelBitmap start, image, work;
};

Appearance& Scene() {
    static Appearance scene;
    return scene;
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double SecondsPerCopy() {
    static const double seconds = [] {
        constexpr int kCopies = 1000;
        const double begin = CpuSeconds();
        for (int i = 0; i < kCopies; ++i) Scene().CopyFrame();
        return (CpuSeconds() - begin) / kCopies;
    }();
    return seconds;
}

void PlainCopy(benchmark::State& state) {
    for (auto _ : state) Scene().CopyFrame();
    state.SetBytesProcessed(state.iterations() * Scene().window.width() * Scene().window.height() * 4);
}

// Frames cycle through the progress 1..100, as the whole appearance does.
void AppearanceFrame(benchmark::State& state) {
    Appearance& scene = Scene();
    TZelAnimationRec& settings = Form1->ZelForm1->Animation().Rec();
    const TZelResolvedEffect effect = ResolveEffect(EffectProcs(), settings.Effect());
    if (!effect.Playable()) return state.SkipWithError("the main window's effect is not playable");
    TZelTransitionFrame frame;
    frame.Prepare(effect, settings, scene.window.width(), scene.window.height());
    const double copy = SecondsPerCopy();
    int p = 0;
    const double begin = CpuSeconds();
    for (auto _ : state) {
        p = p % 100 + 1;
        scene.start.DrawTo(scene.work, 0, 0);
        frame.Compose(scene.work, scene.image, settings, p);
        scene.CopyFrame();
    }
    state.counters["vs_copy"] = (CpuSeconds() - begin) / double(state.iterations()) / copy;
}

BENCHMARK(PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppearanceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
