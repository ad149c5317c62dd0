/*
 * Holds the shared random generator and the rounding and fade helpers; TZelRandom runs the same
 * step on a seed of its own.
 */
#include "skin/effects/zel_effect_procs.h"

#include <cmath>

#include "runtime/SysUtils.h"

namespace zeleffect {

namespace {
std::uint32_t sharedSeed = 0;

std::uint32_t NextRandom(std::uint32_t& seed, std::uint32_t n) {
    seed = seed * 134775813u + 1u;
    // The high 32 bits of seed × n lie in 0..n-1 for n > 0; e.g. a new seed of 2^31 with n = 10
    // gives 5, and n = 0 gives 0.
    return std::uint32_t((std::uint64_t(seed) * n) >> 32);
}
}  // namespace

int RoundHalfEven(long double x) { return int(std::llrint(x)); }

int FadeValue(int p) { return MulDiv(p, 255, 100); }

std::uint32_t Random(std::uint32_t n) { return NextRandom(sharedSeed, n); }
std::uint32_t RandomSeed() { return sharedSeed; }
void SetRandomSeed(std::uint32_t seed) { sharedSeed = seed; }

std::uint32_t TZelRandom::Next(std::uint32_t n) { return NextRandom(seed_, n); }

}  // namespace zeleffect
