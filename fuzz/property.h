// A property that a target checks on every input: when it breaks, the run stops as on a crash.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
