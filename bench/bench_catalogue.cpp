// The catalogue with the real archiver on the sample archives of the program folder, on the
// headless display: the whole start-up build, and one lookup from the archiver run to the painted
// main window. The build's pause of 1 ms per name passes on the virtual clock here, so it is not
// in the build's figure; on a real display it adds that much per name.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <sstream>
#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/catalogue/CatalogueBuilder.h"
#include "app/catalogue/EntryLookup.h"
#include "platform/platform.h"
#include "platform/window/user.h"

namespace {

// The program's windows, once per benchmark program, reading the program folder of the build.
struct ProgramWindows {
    ProgramWindows() {
        std::string error;
        plat::PlatformOptions options;
        options.headless = true;
        if (!plat::initializePlatform(options, error)) throw std::runtime_error(error);
        narvil::CreateProgramWindows();
        Form2->Timer1->SetEnabled(false);
        // Only the program folder's archives: none of the user's own.
        const std::string folder = std::string(NARVIL_DIST_DIR) + "/";
        reader = std::make_unique<ArchiveMemberReader>(*Form2->OrvStarter1, *Form2->OrvFileCtrl1,
                                                       narvil::ProgramFolders{folder, folder, "", ""});
    }
    void Build() {
        for (TOrvListBox* records : {Form1->OrvListBox1, Form1->OrvListBox2}) records->Clear();
        Form1->ZelListBox1->Items().Clear();
        std::ostringstream notes;
        CatalogueBuilder(ProgramCatalogueParts(), *reader, [](const Exception& e) { throw e; }, notes)
            .Build();
    }

    std::unique_ptr<ArchiveMemberReader> reader;
};

ProgramWindows* Windows(benchmark::State& state) {
    if (!std::filesystem::exists(std::filesystem::path(NARVIL_DIST_DIR) / "Rar.exe")) {
        state.SkipWithError("the program folder is not built (target narvil_dist)");
        return nullptr;
    }
    static ProgramWindows windows;
    return &windows;
}

void BM_StartupBuild(benchmark::State& state) {
    ProgramWindows* windows = Windows(state);
    if (!windows) return;
    for (auto _ : state) windows->Build();
    state.counters["names"] = Form1->ZelListBox1->Items().Count();
}

void BM_Lookup(benchmark::State& state) {
    ProgramWindows* windows = Windows(state);
    if (!windows) return;
    windows->Build();
    Form1->Show();
    plat::updateWindow(Form1->Handle());
    const EntryLookupParts parts = ProgramLookupParts();
    int row = 0;
    for (auto _ : state) {
        Form1->ZelListBox1->SetItemIndex(row);
        row = (row + 17) % Form1->ZelListBox1->Items().Count();
        LookUpEntry(parts, *windows->reader);
        plat::updateWindow(Form1->Handle());
    }
}

}  // namespace

BENCHMARK(BM_StartupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
