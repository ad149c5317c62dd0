// The platform's stock images, drawn in code.
#pragma once
#include "platform/draw/surface.h"

namespace plat {

// The icon of a program that has none of its own: a small window with a blue caption bar, on a
// transparent square of the size (pixels with alpha; 16 or more draws it on whole pixels).
Surface defaultApplicationIcon(int size);

}  // namespace plat
