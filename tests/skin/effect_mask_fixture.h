// Runs a built-in effect by name on a grid of cells fenced by guard bytes, so that a test sees
// both what the effect drew and whether it wrote outside its grid.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "skin/effects/zel_effect_list.h"

inline const TZelEffectEntry& EffectNamed(std::string_view name) {
    for (const TZelEffectEntry& entry : zeleffect::BuiltinEffects())
        if (name == entry.Name) return entry;
    ADD_FAILURE() << "no effect " << name;
    return zeleffect::BuiltinEffects().front();
}

struct TMaskRun {
    int Width, Height;
    std::vector<std::uint8_t> Cells;
    bool GuardsIntact;

    std::uint8_t At(int x, int y) const { return Cells[std::size_t(y * Width + x)]; }
    bool All(std::uint8_t value) const {
        return std::all_of(Cells.begin(), Cells.end(), [&](std::uint8_t c) { return c == value; });
    }
};

inline TMaskRun RunMask(TEffectMaskProc proc, int width, int height, int p) {
    constexpr std::size_t kGuard = 64;
    constexpr std::uint8_t kFence = 0xA5;
    const std::size_t cells = std::size_t(width) * std::size_t(height);
    std::vector<std::uint8_t> buffer(cells + 2 * kGuard, kFence);
    std::fill_n(buffer.begin() + kGuard, cells, std::uint8_t(0));
    proc(buffer.data() + kGuard, width, height, p);
    const bool intact = std::all_of(buffer.begin(), buffer.begin() + kGuard, [](auto c) { return c == kFence; }) &&
                        std::all_of(buffer.end() - kGuard, buffer.end(), [](auto c) { return c == kFence; });
    return {width, height, {buffer.begin() + kGuard, buffer.end() - kGuard}, intact};
}

inline TMaskRun RunMask(std::string_view name, int width, int height, int p) {
    return RunMask(EffectNamed(name).Mask, width, height, p);
}
