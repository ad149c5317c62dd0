// Speed of the name list's repaints: the whole list (10 visible rows, double buffered, as on the
// main window), one change of the hot row (the repaint that follows the pointer), and beside them a
// plain copy of a window of the same size.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/os/codepage.h"
#include "runtime/Application.h"
#include "skin/controls/zel_list_box.h"

namespace {

constexpr int kWidth = 169, kHeight = 164;

// A headless display with a form holding the main window's name list, filled with 200 names.
struct NameList {
    TForm* form = nullptr;
    TZelListBox* list = nullptr;
    plat::Bitmap pixels{kWidth, kHeight};
    plat::Dc memory;

    NameList() {
        plat::setBackend(std::make_unique<plat::HeadlessBackend>());
        Application = new TApplication(nullptr);
        Application->CreateForm(form);
        form->SetBounds(100, 100, 300, 250);
        list = new TZelListBox(form);
        list->SetBounds(8, 16, kWidth, kHeight);
        list->SetParent(form);
        for (int i = 0; i < 200; ++i) list->Items().Add(plat::cp1251("Имя номер ") + std::to_string(i));
        list->SetItemIndex(3);
        form->Show();
        memory.selectBitmap(&pixels);
    }
    ~NameList() {
        delete Application;
        Application = nullptr;
        plat::setBackend(nullptr);
    }
};

void FullListPaint(benchmark::State& state) {
    NameList n;
    for (auto _ : state) n.list->PaintTo(n.memory);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(FullListPaint);

void HotRowChange(benchmark::State& state) {
    NameList n;
    int row = 0;
    for (auto _ : state) {
        // The pointer moves to the next row; the list repaints at once.
        row = (row + 1) % 10;
        n.list->Perform(plat::msg::MouseMove, 0, plat::makeLParam(40, 2 + row * 16 + 8));
    }
}
BENCHMARK(HotRowChange);

void WindowCopyOfTheSameSize(benchmark::State& state) {
    plat::Bitmap src{kWidth, kHeight}, dst{kWidth, kHeight};
    plat::Dc srcDc, dstDc;
    srcDc.selectBitmap(&src);
    dstDc.selectBitmap(&dst);
    for (auto _ : state) plat::bitBlt(dstDc, 0, 0, kWidth, kHeight, &srcDc, 0, 0);
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(WindowCopyOfTheSameSize);

}  // namespace

BENCHMARK_MAIN();
