// Drawing into an effect mask without stepping through the part of a shape that lies outside it.
// Both drawers write exactly the cells that walking the whole shape would write; the big shapes of
// the smooth effects reach far beyond the mask, and walking them whole would cost more than the
// rest of a frame.
#pragma once
#include <cstdint>

namespace zeleffect {

// The cells DrawMaskLine writes, found by walking only the run of steps that lies inside the mask.
void DrawMaskLineClipped(std::uint8_t* mask, int width, int height, int x1, int y1, int x2, int y2,
                         std::uint8_t value);

// A midpoint circle whose outline points are written two cells wide, so that circles of
// consecutive radii leave no gaps; radius 0 writes the centre and its left and right neighbours.
void DrawMaskCircle(std::uint8_t* mask, int width, int height, int centreX, int centreY, int radius,
                    std::uint8_t value);

}  // namespace zeleffect
