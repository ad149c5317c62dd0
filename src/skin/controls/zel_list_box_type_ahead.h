// Finding an item by typing its start, as in file managers: typed letters, digits, blanks and
// hyphens make a prefix that picks the first item beginning with it (letter case ignored, letters
// told apart as the list sorts them); after a pause of more than a second a new prefix begins.
// Backspace shortens the prefix, and one letter typed over and over steps through the items that
// begin with it.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/Strings.h"

class TZelTypeAhead {
public:
    using TextAt = std::function<std::string_view(int index)>;

    static constexpr std::uint64_t kPauseMs = 1000;

    // Whether typing `ch` at `nowMs` goes to the prefix: a prefix character, or Backspace while a
    // prefix is being typed.
    bool Takes(char ch, std::uint64_t nowMs) const;
    // Types `ch` at `nowMs` into the prefix and returns the item it picks among `count` items, or -1
    // when it picks none (and the selection stays where it is). `current` is the selected item.
    int Type(char ch, std::uint64_t nowMs, int count, const TextAt& textAt, int current);

private:
    bool Typing(std::uint64_t nowMs) const;
    // The first item from `from` on, round to the ones before it, that begins with `prefix`.
    static int Find(std::string_view prefix, int from, int count, const TextAt& textAt);

    AnsiString prefix_;
    std::uint64_t lastMs_ = 0;
};
