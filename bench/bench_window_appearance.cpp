// One frame of the main window's appearance as the program plays it: the start image is the screen
// behind the window, the final image the window's own picture (translucent frame and background over
// that screen, every control, the key colour outside its shape); a frame is the effect's mask, the
// composition and the copy to the screen at the window's place. Beside it, a plain copy of the same
// size to the screen. The counter vs_copy is the frame's processor time in plain copies.
#include <benchmark/benchmark.h>

#include "app/Unit1.h"
#include "headless_program.h"
#include "platform/window/user.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/form/zel_form.h"
#include "transition_frames.h"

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

void PlainCopy(benchmark::State& state) {
    for (auto _ : state) Scene().CopyFrame();
    state.SetBytesProcessed(state.iterations() * Scene().window.width() * Scene().window.height() * 4);
}

void AppearanceFrame(benchmark::State& state) {
    Appearance& scene = Scene();
    static const double copy = SecondsPerCopy([&scene] { scene.CopyFrame(); });
    TimeTransitionFrames(state, Form1->ZelForm1->Animation().Rec(), scene.start, scene.image, scene.work,
                         [&scene] { scene.CopyFrame(); }, copy);
}

BENCHMARK(PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppearanceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
