// Drawing into an effect mask without stepping through the part of a shape that lies outside it.
// Both drawers write exactly the cells that walking the whole shape would write; the big shapes of
// the smooth effects reach far beyond the mask, and walking them whole would cost more than the
// rest of a frame.
#pragma once
#include <cstdint>

namespace zeleffect {

// A midpoint circle whose outline points are written two cells wide, so that circles of
// consecutive radii leave no gaps; radius 0 writes the centre and its left and right neighbours.
void DrawMaskCircle(std::uint8_t* mask, int width, int height, int centreX, int centreY, int radius,
                    std::uint8_t value);

}  // namespace zeleffect
