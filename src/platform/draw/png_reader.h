// A PNG reader for images made elsewhere (theme authors' editors): 8-bit samples in every colour
// type (grey, RGB, palette, grey with alpha, RGBA), palette transparency, all five row filters,
// no interlace. Anything else is refused with a message that says what.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/draw/surface.h"

namespace plat {

// Fills image with the pixels, alpha included (255 where the file has none). On failure answers
// false with error set, image left empty.
bool decodePng(const std::uint8_t* data, std::size_t size, Surface& image, std::string& error);

}  // namespace plat
