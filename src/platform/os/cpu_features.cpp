/*
 * Detects SIMD support once, on the first call, with the compiler's x86 built-ins; on other
 * processors every flag stays false.
 */
#include "platform/os/cpu_features.h"

namespace plat {

const CpuFeatures& cpuFeatures() {
    static const CpuFeatures features = [] {
        CpuFeatures f;
#if defined(__x86_64__) || defined(__i386__)
        // Initialises the built-in CPU data so the queries below give correct answers even if
        // called during static initialisation.
        __builtin_cpu_init();
        f.mmx = __builtin_cpu_supports("mmx");
        f.sse2 = __builtin_cpu_supports("sse2");
        f.ssse3 = __builtin_cpu_supports("ssse3");
        f.sse41 = __builtin_cpu_supports("sse4.1");
        f.avx2 = __builtin_cpu_supports("avx2");
#endif
        return f;
    }();
    return features;
}

}  // namespace plat
