// A PNG writer for surfaces: 8-bit RGB, no interlace, every row with filter 0, zlib-compressed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/draw/surface.h"

namespace plat {

std::vector<std::uint8_t> encodePng(const Surface& surface);  // empty for an empty surface
bool writePng(const std::string& path, const Surface& surface);  // path in UTF-8

}  // namespace plat
