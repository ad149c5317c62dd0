#include "skin/effects/zel_effect_procs.h"

#include <cmath>
#include <cstdlib>

#include "runtime/SysUtils.h"

namespace zeleffect {

namespace {
std::uint32_t sharedSeed = 0;

std::uint32_t NextRandom(std::uint32_t& seed, std::uint32_t n) {
    seed = seed * 134775813u + 1u;
    return std::uint32_t((std::uint64_t(seed) * n) >> 32);
}
}  // namespace

long double RoundHalfEven(long double x) {
    // The default rounding mode is to nearest, ties to even; the program never changes it.
    return std::nearbyintl(x);
}

int FadeValue(int p) { return MulDiv(p, 255, 100); }

std::uint32_t Random(std::uint32_t n) { return NextRandom(sharedSeed, n); }
std::uint32_t RandomSeed() { return sharedSeed; }
void SetRandomSeed(std::uint32_t seed) { sharedSeed = seed; }

std::uint32_t TZelRandom::Next(std::uint32_t n) { return NextRandom(seed_, n); }

void DrawMaskLine(std::uint8_t* mask, int width, int height, int x1, int y1, int x2, int y2,
                  std::uint8_t value) {
    auto plot = [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) mask[y * width + x] = value;
    };
    const long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long n = adx > ady ? adx : ady;
    int x = x1, y = y1;
    plot(x, y);
    long long ex = 0, ey = 0;
    for (long long i = 0; i <= n; ++i) {
        ex += adx;
        ey += ady;
        bool moved = false;
        if (ex > n) { ex -= n; x += dx > 0 ? 1 : -1; moved = true; }
        if (ey > n) { ey -= n; y += dy > 0 ? 1 : -1; moved = true; }
        if (moved) plot(x, y);
    }
}

}  // namespace zeleffect
