/*
 * Picks the headless or X11 back end from the options, installs it, then sets up fonts. Shutdown
 * clears the back end.
 */
#include "platform.h"
#include "backend.h"
#include "platform/draw/fonts.h"
#include "headless/headless_backend.h"
#include "x11/x11_backend.h"

namespace plat {

bool initializePlatform(const PlatformOptions& options, std::string& error) {
    std::unique_ptr<Backend> chosen;
    if (options.headless) {
        // Rejected here, before any back end is made.
        if (options.screen.cx <= 0 || options.screen.cy <= 0) {
            error = "the virtual screen needs a positive width and height";
            return false;
        }
        chosen = std::make_unique<HeadlessBackend>(options.screen);
    } else {
        // On failure makeX11Backend is the one that fills error.
        chosen = makeX11Backend(error);
        if (!chosen) return false;
    }
    setBackend(std::move(chosen));
    // Called after setBackend, with the back end already installed.
    initializeFonts();
    return true;
}

void shutdownPlatform() { setBackend(nullptr); }

}  // namespace plat
