/*
 * Builds a typed prefix and searches the items for it. Type first asks Takes whether the key
 * belongs to the prefix, then starts a new prefix once the pause has passed, and finally hands
 * either the prefix or its lone first letter to Find, which walks the items round from a start.
 */
#include "skin/controls/zel_list_box_type_ahead.h"

#include "platform/os/codepage.h"
#include "platform/os/collation.h"

namespace {

constexpr char kBackspace = '\b';

// Letters are the characters with two cases, Cyrillic and Latin alike.
bool IsPrefixCharacter(char ch) {
    return plat::upperCp1251(ch) != plat::lowerCp1251(ch) || (ch >= '0' && ch <= '9') || ch == ' ' || ch == '-';
}

}  // namespace

// A prefix is being typed only within kPauseMs of the last key: after a key at 5000 ms, one at
// 6000 ms continues the prefix and one at 6001 ms starts a new one.
bool TZelTypeAhead::Typing(std::uint64_t nowMs) const { return !prefix_.empty() && nowMs - lastMs_ <= kPauseMs; }

bool TZelTypeAhead::Takes(char ch, std::uint64_t nowMs) const {
    return IsPrefixCharacter(ch) || (ch == kBackspace && Typing(nowMs));
}

int TZelTypeAhead::Type(char ch, std::uint64_t nowMs, int count, const TextAt& textAt, int current) {
    if (!Takes(ch, nowMs)) return -1;
    if (!Typing(nowMs)) prefix_.clear();
    lastMs_ = nowMs;
    if (ch == kBackspace) {
        // Takes accepts Backspace only while Typing, and Typing needs a non-empty prefix, so this
        // never pops from an empty string.
        prefix_.pop_back();
        return prefix_.empty() ? -1 : Find(prefix_, 0, count, textAt);
    }
    prefix_ += ch;
    const std::string_view first(prefix_.data(), 1);
    const bool oneLetterRepeated =
        prefix_.size() > 1 && plat::startsWithNoCase(AnsiString(prefix_.size(), prefix_[0]), prefix_);
    if (oneLetterRepeated) return Find(first, current + 1, count, textAt);
    return Find(prefix_, 0, count, textAt);
}

int TZelTypeAhead::Find(std::string_view prefix, int from, int count, const TextAt& textAt) {
    // A start out of range, such as current + 1 past the last item, wraps to 0; with count 0 the
    // loop never runs and the result is -1.
    if (from < 0 || from >= count) from = 0;
    for (int step = 0; step < count; ++step) {
        const int index = (from + step) % count;
        if (plat::startsWithNoCase(textAt(index), prefix)) return index;
    }
    return -1;
}
