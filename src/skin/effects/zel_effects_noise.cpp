// Noise: cells shown in a random order fixed by the grid size, streams falling from the top with
// random delays, and a plasma of interfering sine waves. Each pattern depends only on the grid's
// size, so every frame of a transition, and every transition of that size, draws the same one.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/SysUtils.h"
#include "skin/effects/zel_effect_families.h"

namespace zeleffect {

namespace {

// The cells of an N-cell grid in the order in which a generator seeded with N first draws them.
// Computing it costs about N ln N draws, so the orders of the last few grid sizes are kept: a
// frame then only writes the cells it shows.
const std::vector<std::int32_t>& CellOrder(std::uint32_t cells) {
    struct Entry {
        std::uint32_t Cells = 0;
        std::vector<std::int32_t> Order;
    };
    thread_local std::array<Entry, 4> kept;
    thread_local std::size_t nextToReplace = 0;
    for (const Entry& entry : kept)
        if (entry.Cells == cells && !entry.Order.empty()) return entry.Order;

    Entry& entry = kept[nextToReplace];
    nextToReplace = (nextToReplace + 1) % kept.size();
    entry.Cells = cells;
    entry.Order.clear();
    entry.Order.reserve(cells);
    std::vector<bool> drawn(cells, false);
    TZelRandom random(cells);
    while (entry.Order.size() < cells) {
        const std::uint32_t cell = random.Next(cells);
        if (drawn[cell]) continue;
        drawn[cell] = true;
        entry.Order.push_back(std::int32_t(cell));
    }
    return entry.Order;
}

std::uint32_t CellCount(int width, int height) { return std::uint32_t(width) * std::uint32_t(height); }

// The first count cells of the order, each given the value its column asks for.
template <class ValueOfCell>
void ShowFirstCells(std::uint32_t cells, int count, ValueOfCell valueOf) {
    const std::vector<std::int32_t>& order = CellOrder(cells);
    count = std::clamp(count, 0, int(order.size()));
    for (int i = 0; i < count; ++i) valueOf(order[std::size_t(i)]);
}

struct TZelPlasmaTables {
    std::array<int, 512> Sine{}, Cosine{}, Gradient{};

    TZelPlasmaTables() {
        for (int k = 0; k < 512; ++k) {
            const long double angle = 2 * std::numbers::pi_v<long double> * k / 512;
            Sine[std::size_t(k)] = (int(std::trunc(std::sin(angle) * 256)) + 256) & 511;
            Cosine[std::size_t(k)] = (int(std::trunc(std::cos(angle) * 256)) + 256) & 511;
        }
        // A periodic ramp through thirteen key values, 0 and 255 plateaus joined by slopes.
        constexpr int key[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        constexpr int step = (12 * 65536) / 511;
        for (int i = 0; i < 511; ++i) {
            const int pos = i * step, k = pos >> 16, f = pos & 65535;
            const int lo = key[k], hi = key[std::min(k + 1, 12)], wa = 65536 - f;
            Gradient[std::size_t(i)] = 2 * wa < step ? hi : 2 * f < step ? lo : (lo * wa + hi * f) >> 16;
        }
        Gradient[511] = 255;
    }
};

}  // namespace

void Pixel(std::uint8_t* mask, int width, int height, int p) {
    if (p == 0) return;
    const std::uint32_t cells = CellCount(width, height);
    ShowFirstCells(cells, RoundHalfEven(cells * (p / 100.0L)), [&](std::int32_t cell) { mask[cell] = 255; });
}

void PixelFade(std::uint8_t* mask, int width, int height, int p) {
    if (p == 0) return;
    const std::uint32_t cells = CellCount(width, height);
    const auto value = std::uint8_t(RoundHalfEven(p / 100.0L * 255));
    ShowFirstCells(cells, RoundHalfEven((long double)cells * p / 100), [&](std::int32_t cell) { mask[cell] = value; });
}

void PixelLine(std::uint8_t* mask, int width, int height, int p) {
    if (p == 0) return;
    // The shown cells fade in column by column, the left columns first.
    const long double step = width * 0.1L / p;
    const int lastColumn = std::min(RoundHalfEven(p / 100.0L * (2 * width - 1)), width - 1);
    thread_local std::vector<std::uint8_t> columnValue;
    columnValue.assign(std::size_t(std::max(lastColumn + 1, 0)), 0);
    for (int i = 0; i <= lastColumn; ++i) {
        const int o = std::max(RoundHalfEven(2.0L * p - i * step), 0);
        columnValue[std::size_t(i)] = std::uint8_t(std::min(RoundHalfEven(o / 100.0L * 255), 255));
    }
    const std::uint32_t cells = CellCount(width, height);
    ShowFirstCells(cells, RoundHalfEven((long double)cells * p / 100), [&](std::int32_t cell) {
        const int column = cell % width;
        if (column <= lastColumn) mask[cell] = columnValue[std::size_t(column)];
    });
}

void Stream(std::uint8_t* mask, int width, int height, int p) {
    // Each column starts after its own delay, the delays smoothed so that neighbours start close.
    thread_local std::vector<int> head;
    head.resize(std::size_t(width));
    TZelRandom random(CellCount(width, height));
    for (int& h : head) h = -int(random.Next(80));
    for (int pass = 1; pass <= 8; ++pass)
        for (int x = pass; x <= width - 1 - pass; ++x) {
            const std::size_t i = std::size_t(x);
            head[i] = (head[i - 1] + 2 * head[i] + head[i + 1]) / 4;
        }
    // A column's head moves down a row per step once its delay has passed; rows it passed stay shown.
    const int steps = MulDiv(height + 79, p, 100) + 1;
    for (int x = 0; x < width; ++x) {
        const int rows = std::clamp(steps + head[std::size_t(x)], 0, height);
        for (int y = 0; y < rows; ++y) mask[(long long)y * width + x] = 255;
    }
}

void Plasma(std::uint8_t* mask, int width, int height, int p) {
    static const TZelPlasmaTables tables;
    const int t = MulDiv(2 * p, 255, 100);
    for (int y = 0; y < height; ++y) {
        const int wave = tables.Sine[std::size_t(y & 511)], offset = tables.Cosine[std::size_t(y & 511)];
        std::uint8_t* row = mask + (long long)y * width;
        for (int x = 0; x < width; ++x) {
            const int index = (tables.Sine[std::size_t((wave + x) & 511)] + offset) & 511;
            row[x] = std::uint8_t(std::clamp(t - tables.Gradient[std::size_t(index)], 0, 255));
        }
    }
}

}  // namespace zeleffect
