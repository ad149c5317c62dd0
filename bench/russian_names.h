// Russian-looking names made of syllables in a fixed pseudo-random order, as Windows-1251 text:
// the catalogue's names without its data files.
#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>
#include "platform/os/codepage.h"

// Builds count names, each a start syllable, zero to two middles and an end, always from seed 1,
// so equal counts give equal lists and a longer list begins with a shorter one.
inline std::vector<std::string> russianNames(int count) {
    static const char* const starts[] = {"Ал", "Бо", "Ве", "Гле", "Да", "Ев", "Жа", "За", "Ил", "Ка", "Лю",
                                         "Ми", "На", "Оль", "Пё", "Ра", "Св", "Та", "Фё", "Юр", "Яр"};
    static const char* const middles[] = {"ек", "ри", "ла", "до", "сла", "ми", "ё", "на", "ти", "ро"};
    static const char* const ends[] = {"а", "ий", "ор", "ан", "ея", "на", "ёна", "слав", "ик", "ия"};
    std::vector<std::string> names;
    std::uint32_t seed = 1;
    // Advances the 32-bit state and maps it onto 0..n-1 by keeping the high half of seed times n;
    // seed 2^31 with n 10 gives 5.
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 134775813u + 1u;
        return std::uint32_t((std::uint64_t(seed) * n) >> 32);
    };
    for (int i = 0; i < count; ++i) {
        std::string name = starts[next(std::size(starts))];
        for (std::uint32_t k = next(3); k > 0; --k) name += middles[next(std::size(middles))];
        name += ends[next(std::size(ends))];
        // The joined name is converted to Windows-1251 once, as a whole.
        names.push_back(plat::cp1251(name));
    }
    return names;
}
