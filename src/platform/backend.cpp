// The back end in use.
#include <stdexcept>
#include "platform/window/internal.h"

namespace plat {

namespace {
// Holds the one active back end, which only setBackend replaces.
std::unique_ptr<Backend> g_backend;
}

Backend& backend() {
    if (!g_backend) throw std::logic_error("no display back end has been started");
    return *g_backend;
}

bool hasBackend() { return g_backend != nullptr; }

void setBackend(std::unique_ptr<Backend> b) {
    // Clears the window layer's state while the previous back end is still installed.
    resetUserState();
    g_backend = std::move(b);
}

}  // namespace plat
