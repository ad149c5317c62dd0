// The effect procedures, by family. A line or shape family is one routine for its Slide, Fade and
// Smooth members, told apart by the edge profile; the registry's table binds each member to its
// routine and profile. Every routine is called with the cleared mask or table of a grid of at
// least one cell and p in 0..100.
#pragma once
#include <cstdint>

#include "skin/effects/zel_effect_edge.h"
#include "skin/effects/zel_effect_procs.h"

namespace zeleffect {

// Sweeps of straight lines.
void FillFade(std::uint8_t* mask, int width, int height, int p);
void LinesDown(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void LinesIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void LinesOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void LinesDiagonal(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void LinesDiagonalIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void LinesDiagonalOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void CrossOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void CrossIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void RectOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void RectIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);

// Circles, diamonds and the clock hand.
void CircleOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void CircleIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void CircleCorner(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void DiamondOut(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void DiamondIn(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
void Rotate(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);

// Noise: patterns fixed by the grid size, the same in every frame of a transition.
void Pixel(std::uint8_t* mask, int width, int height, int p);
void PixelFade(std::uint8_t* mask, int width, int height, int p);
void PixelLine(std::uint8_t* mask, int width, int height, int p);
void Stream(std::uint8_t* mask, int width, int height, int p);
void Plasma(std::uint8_t* mask, int width, int height, int p);

// Cell moves and whole-image moves.
void Interlace(TZelCellMove* moves, int width, int height, int p);
void Corner(TZelCellMove* moves, int width, int height, int p);
void Slide(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& animation, int p);
void Push(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& animation, int p);

}  // namespace zeleffect
