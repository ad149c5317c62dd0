// Sorted insertion into the name-record list: the cost of one catalogue name record as the list
// grows. Records look like the catalogue's ("name id archive"), with Russian names made of
// syllables in random order.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#include "components/OrvListBox.h"
#include "russian_names.h"

namespace {

// Each name with an id and one of four archive numbers.
std::vector<AnsiString> russianNameRecords(int count) {
    std::vector<AnsiString> records;
    int id = 0;
    for (const AnsiString& name : russianNames(count)) {
        ++id;
        records.push_back(name + " " + std::to_string(id) + " " + std::to_string(id % 4));
    }
    return records;
}

void BM_SortedInsertion(benchmark::State& state) {
    const auto records = russianNameRecords(int(state.range(0)));
    for (auto _ : state) {
        TOrvListItems items;
        items.SetSorted(true);
        for (const AnsiString& r : records) items.Add(r);
        benchmark::DoNotOptimize(items.Count());
    }
    const auto inserted = double(state.iterations()) * double(records.size());
    state.counters["per_insertion"] = benchmark::Counter(inserted, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SortedInsertion)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
