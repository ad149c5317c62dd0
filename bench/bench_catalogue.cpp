// The catalogue on the headless display: the whole start-up build and one lookup from the archiver
// run to the painted main window, with the real archiver on the sample archives of the program
// folder; and the start-up build of one archive of 100,000 names. The build's pause of 1 ms per
// name passes on the virtual clock here, so it is not in the figures; on a real display it adds
// that much time per name, and no processor time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
#include "headless_program.h"
#include "russian_names.h"

namespace {

// The program's windows, once per benchmark program, reading the program folder of the build.
struct ProgramWindows {
    ProgramWindows() { StartHeadlessProgram(); }
    // The archives and the archiver of one native folder (ending with '/'): none of the user's own.
    static ArchiveMemberReader Reader(const std::string& folder) {
        return ArchiveMemberReader(*Form2->OrvStarter1, *Form2->OrvFileCtrl1,
                                   narvil::ProgramFolders{folder, folder, "", ""});
    }
    static void Build(ArchiveMemberReader& reader) {
        for (TOrvListBox* records : {Form1->OrvListBox1, Form1->OrvListBox2}) records->Clear();
        Form1->ZelListBox1->Items().Clear();
        std::ostringstream notes;
        CatalogueBuilder(ProgramCatalogueParts(), reader, [](const Exception& e) { throw e; }, notes).Build();
    }

    const std::string distFolder = std::string(NARVIL_DIST_DIR) + "/";
};

// A program folder with one archive of `names` names in random order, and an archiver stand-in
// that only copies the index out, so that the archiver's own work stays out of the figures.
class LargeCatalogueFolder {
public:
    explicit LargeCatalogueFolder(int names)
        : path_(std::filesystem::temp_directory_path() / ("narvil-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
        std::ofstream(path_ / "names.oop");
        std::ofstream index(path_ / "index.txt", std::ios::binary);
        index << plat::cp1251("Составитель/Сто тысяч имён") << "\r\n";
        int id = 0;
        for (const std::string& name : russianNames(names)) index << name << ' ' << ++id << "\r\n";
        std::ofstream(path_ / "Rar.exe") << "#!/bin/sh\nexec cp index.txt 0.txt\n";
        std::filesystem::permissions(path_ / "Rar.exe", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    ~LargeCatalogueFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

const LargeCatalogueFolder& LargeFolder() {
    static const LargeCatalogueFolder folder(100000);
    return folder;
}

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
    ArchiveMemberReader reader = ProgramWindows::Reader(windows->distFolder);
    for (auto _ : state) ProgramWindows::Build(reader);
    state.counters["names"] = Form1->ZelListBox1->Items().Count();
}

// As at start-up: the progress window shows both bars while the main window waits hidden. The CPU
// time leaves out the archiver, which runs as a process of its own.
void BM_StartupBuildOfHundredThousandNames(benchmark::State& state) {
    ProgramWindows* windows = Windows(state);
    if (!windows) return;
    ArchiveMemberReader reader = ProgramWindows::Reader(LargeFolder().Folder());
    Form1->Hide();
    Form2->Show();
    for (auto _ : state) ProgramWindows::Build(reader);
    Form2->Hide();
    state.counters["names"] = Form1->ZelListBox1->Items().Count();
}

// End and Home in the shown name list of 100,000 names.
void BM_EndAndHomeInHundredThousandNames(benchmark::State& state) {
    ProgramWindows* windows = Windows(state);
    if (!windows) return;
    ArchiveMemberReader reader = ProgramWindows::Reader(LargeFolder().Folder());
    ProgramWindows::Build(reader);
    Form1->Show();
    TZelListBox& names = *Form1->ZelListBox1;
    for (auto _ : state) {
        names.SetItemIndex(names.Items().Count() - 1);
        plat::updateWindow(Form1->Handle());
        names.SetItemIndex(0);
        plat::updateWindow(Form1->Handle());
    }
    Form1->Hide();
}

void BM_Lookup(benchmark::State& state) {
    ProgramWindows* windows = Windows(state);
    if (!windows) return;
    ArchiveMemberReader reader = ProgramWindows::Reader(windows->distFolder);
    ProgramWindows::Build(reader);
    Form1->Show();
    plat::updateWindow(Form1->Handle());
    const EntryLookupParts parts = ProgramLookupParts();
    int row = 0;
    for (auto _ : state) {
        Form1->ZelListBox1->SetItemIndex(row);
        row = (row + 17) % Form1->ZelListBox1->Items().Count();
        LookUpEntry(parts, reader);
        plat::updateWindow(Form1->Handle());
    }
}

}  // namespace

BENCHMARK(BM_StartupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBuildOfHundredThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndAndHomeInHundredThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
