// Sorted insertion into the name-record list: the cost of one catalogue name record as the list
// grows. Records look like the catalogue's ("name id archive"), with Russian names made of
// syllables in random order.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>
#include "components/OrvListBox.h"
#include "platform/os/codepage.h"

namespace {

std::vector<AnsiString> russianNameRecords(int count) {
    static const char* const starts[] = {"Ал", "Бо", "Ве", "Гле", "Да", "Ев", "Жа", "За", "Ил", "Ка", "Лю",
                                         "Ми", "На", "Оль", "Пё", "Ра", "Св", "Та", "Фё", "Юр", "Яр"};
    static const char* const middles[] = {"ек", "ри", "ла", "до", "сла", "ми", "ё", "на", "ти", "ро"};
    static const char* const ends[] = {"а", "ий", "ор", "ан", "ея", "на", "ёна", "слав", "ик", "ия"};
    std::vector<AnsiString> records;
    std::uint32_t seed = 1;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 134775813u + 1u;
        return std::uint32_t((std::uint64_t(seed) * n) >> 32);
    };
    for (int i = 0; i < count; ++i) {
        std::string name = starts[next(std::size(starts))];
        for (std::uint32_t k = next(3); k > 0; --k) name += middles[next(std::size(middles))];
        name += ends[next(std::size(ends))];
        records.push_back(plat::cp1251(name) + " " + std::to_string(next(100000) + 1) + " " +
                          std::to_string(next(4)));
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
