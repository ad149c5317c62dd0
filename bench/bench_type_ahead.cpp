// Reaching a name by typing in a catalogue of 100,000 names on the headless display: one typed
// letter that jumps across the name list, from the key to the painted main window, with the lookup
// that follows it but without the archiver (the entry text comes from memory).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/catalogue/EntryLookup.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/os/codepage.h"
#include "platform/platform.h"
#include "platform/window/keyboard.h"
#include "platform/window/user.h"
#include "runtime/Application.h"

#include "headless_program.h"

namespace {

constexpr int kNames = 100'000;

// The archiver's part of a lookup, left out: every entry has the same two paragraphs.
class EntryFromMemory : public ArchiveMemberReader {
public:
    using ArchiveMemberReader::ArchiveMemberReader;
    void Read(const AnsiString&, const AnsiString&, const AnsiString&, TStrings& lines) override {
        lines.SetText(plat::cp1251(
            "Имя пришло из старинных книг и значит «светлая», «ясная».\r\n\r\n"
            "Носители имени общительны, любят книги и долгие прогулки, легко находят друзей.\r\n"));
    }
};

// Names of a capital and three small letters, in alphabet order, so that "А" jumps to the top and
// "Я" near the bottom.
AnsiString NameNumber(int n) {
    static const AnsiString capitals = plat::cp1251("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ");
    static const AnsiString small = plat::cp1251("абвгдежзиклмнопрстуфхцчшщэюя");
    const int perCapital = kNames / int(capitals.size()) + 1;
    const int rest = n % perCapital;
    const int base = int(small.size());
    AnsiString name(1, capitals[std::size_t(n / perCapital)]);
    for (int k = base * base; k >= 1; k /= base) name += small[std::size_t(rest / k % base)];
    return name;
}

// The program's windows over the catalogue.
struct LargeCatalogue {
    LargeCatalogue() {
        StartHeadlessProgram();
        reader = std::make_unique<EntryFromMemory>(*Form2->OrvStarter1, *Form2->OrvFileCtrl1, narvil::ProgramFolders{});
        Form1->OrvListBox2->Items().Add(plat::cp1251("Клуб/Много имён/") + IntToStr(kNames) + "/large.oop");
        Form1->OrvListBox1->SetSorted(false);
        TStringList names;
        Form1->OrvListBox1->Items().BeginUpdate();
        for (int n = 0; n < kNames; ++n) {
            names.Add(NameNumber(n));
            Form1->OrvListBox1->Items().Add(NameNumber(n) + " " + IntToStr(n + 1) + " 0");
        }
        Form1->OrvListBox1->Items().EndUpdate();
        Form1->ZelListBox1->Items().AddStrings(names);
        Form1->ZelListBox1->OnClick = [this](TObject*) { LookUpEntry(ProgramLookupParts(), *reader); };
        Form1->Show();
        Form1->ZelListBox1->SetFocus();
        Application->ProcessMessages();
    }

    std::unique_ptr<EntryFromMemory> reader;
};

// Made once for all measurements.
void Catalogue() { static LargeCatalogue catalogue; }

void Type(char letter) {
    plat::input::key(plat::keyOfCharacter(letter).vk, true, letter);
    plat::input::key(plat::keyOfCharacter(letter).vk, false, 0);
    Application->ProcessMessages();
    plat::updateWindow(Form1->Handle());
}

// A new prefix after a pause of more than a second.
void Pause() {
    dynamic_cast<plat::HeadlessBackend&>(plat::backend()).advanceClockTo(plat::backend().nowMs() + 1100);
}

// From the first name with "Я", near the bottom, to the top and back.
void TypedLetterJumpsAcrossTheList(benchmark::State& state) {
    Catalogue();
    const AnsiString letters = plat::cp1251("ЯА");
    std::size_t next = 0;
    for (auto _ : state) {
        Pause();
        Type(letters[next++ % letters.size()]);
    }
    state.counters["index"] = Form1->ZelListBox1->ItemIndex();
}
BENCHMARK(TypedLetterJumpsAcrossTheList)->Unit(benchmark::kMillisecond);

// The same letter again: the next name with it, one row further.
void TypedLetterStepsToTheNextName(benchmark::State& state) {
    Catalogue();
    const char letter = plat::cp1251("м")[0];
    Pause();
    for (auto _ : state) Type(letter);
    state.counters["index"] = Form1->ZelListBox1->ItemIndex();
}
BENCHMARK(TypedLetterStepsToTheNextName)->Unit(benchmark::kMillisecond);

// No name begins with "Ъ": every name is compared, and nothing moves.
void TypedLetterMatchingNothing(benchmark::State& state) {
    Catalogue();
    const char letter = plat::cp1251("Ъ")[0];
    for (auto _ : state) {
        Pause();
        Type(letter);
    }
}
BENCHMARK(TypedLetterMatchingNothing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
