// Clocks: real time on X11 and in plain processes, virtual time on the headless back end.
#pragma once
#include <cstdint>

namespace plat {

std::uint32_t tickCount();            // milliseconds, wraps
std::uint64_t tickCount64();
std::int64_t performanceCounter();
std::int64_t performanceFrequency();
void sleepMs(std::uint32_t ms);        // advances the virtual clock on the headless back end

}  // namespace plat
