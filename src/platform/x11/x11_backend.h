// The back end that shows top-level windows on an X server.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Opens the display named by $DISPLAY; nullptr with a readable reason in `error` when it cannot.
std::unique_ptr<Backend> makeX11Backend(std::string& error);

}  // namespace plat
