/*
 * Reads and waits on time: with a back end installed every call goes to it (virtual time on the
 * headless one), otherwise to the monotonic system clock in nanoseconds.
 */
#include "platform/os/clock.h"

#include <cerrno>
#include <ctime>

#include "platform/backend.h"

namespace plat {

namespace {

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

std::uint64_t tickCount64() {
    if (hasBackend()) return backend().nowMs();
    return std::uint64_t(monotonicNs() / 1'000'000);
}

// Keeps the low 32 bits, so the value wraps after 2^32 ms, about 49.7 days.
std::uint32_t tickCount() { return std::uint32_t(tickCount64()); }

std::int64_t performanceCounter() {
    if (hasBackend()) return backend().counter();
    return monotonicNs();
}

std::int64_t performanceFrequency() {
    if (hasBackend()) return backend().counterFrequency();
    return 1'000'000'000;
}

void sleepMs(std::uint32_t ms) {
    if (hasBackend()) {
        backend().sleepMs(ms);
        return;
    }
    // 1500 ms becomes 1 s and 500000000 ns; nanosleep writes the unslept rest back into left, so a
    // signal only resumes the wait.
    timespec left{time_t(ms / 1000), long(ms % 1000) * 1'000'000};
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

}  // namespace plat
