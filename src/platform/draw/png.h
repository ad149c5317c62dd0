// A PNG writer for surfaces: 8-bit RGB (or RGBA, keeping the alpha byte), no interlace, every row
// with filter 0, zlib-compressed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/draw/surface.h"

namespace plat {

enum class PngAlpha { Drop, Keep };
std::vector<std::uint8_t> encodePng(const Surface& surface, PngAlpha alpha = PngAlpha::Drop);  // empty for an empty surface
bool writePng(const std::string& path, const Surface& surface, PngAlpha alpha = PngAlpha::Drop);  // path in UTF-8

}  // namespace plat
