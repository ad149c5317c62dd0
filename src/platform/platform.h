// Start-up of the platform: choosing and starting a back end.
#pragma once
#include <string>
#include "types.h"

namespace plat {

struct PlatformOptions {
    bool headless = false;
    Size screen{1024, 768};  // headless only
};

// Starts the back end and the font configuration. On failure returns false and fills `error`
// (for example when there is no display and no headless mode was asked for).
bool initializePlatform(const PlatformOptions& options, std::string& error);
void shutdownPlatform();

}  // namespace plat
