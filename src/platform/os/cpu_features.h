// Processor features, read once, for choosing the pixel rows' fast paths.
#pragma once

namespace plat {

struct CpuFeatures {
    bool mmx = false, sse2 = false, ssse3 = false, sse41 = false, avx2 = false;
};
const CpuFeatures& cpuFeatures();

}  // namespace plat
