// The contract between the transition engine and the effect procedures: what a procedure is
// handed each frame, and the shared helpers every procedure computes with. A procedure fills a
// cleared grid of cells for progress p (0..100); the engine turns that grid into pixels.
#pragma once
#include <cstdint>

class TZelBitmap;
class TZelAnimationRec;

// One cell of a SLIDE frame: the destination cell shows source cell (Column, Row) at Opacity
// (0 = no move).
struct TZelCellMove {
    std::uint8_t Opacity;
    std::int16_t Column;
    std::int16_t Row;
};

// FADE: mask of width × height cells, row-major; 0 shows the start image, 255 the final image.
using TEffectMaskProc = void (*)(std::uint8_t* mask, int width, int height, int p);
// SLIDE: a move record per destination cell, row-major.
using TEffectMoveProc = void (*)(TZelCellMove* moves, int width, int height, int p);
// MANUAL: the work image holds the start image on entry; the procedure draws the frame itself.
using TEffectManualProc = void (*)(TZelBitmap& work, TZelBitmap& finalImage,
                                   const TZelAnimationRec& animation, int p);

namespace zeleffect {

// Round to nearest, ties to even, on extended precision (the current rounding mode, which the
// program never changes, so no floating-point environment is saved per call: the effects round
// thousands of times a frame).
int RoundHalfEven(long double x);
// The fade value of progress p: MulDiv(p, 255, 100).
int FadeValue(int p);

// The program's shared generator: seed := seed × 134775813 + 1 (mod 2^32); Random(n) is the high
// 32 bits of seed × n.
std::uint32_t Random(std::uint32_t n);
std::uint32_t RandomSeed();
void SetRandomSeed(std::uint32_t seed);

// A generator with the same formula and a seed of its own, for effects whose pattern must not
// depend on, or disturb, the shared sequence.
class TZelRandom {
public:
    explicit TZelRandom(std::uint32_t seed) : seed_(seed) {}
    std::uint32_t Next(std::uint32_t n);

private:
    std::uint32_t seed_;
};

// Writes value into the cells of the line from (x1, y1) to (x2, y2); cells outside are skipped,
// and only the run of steps inside the mask is walked (the smooth effects' lines reach far out).
void DrawMaskLine(std::uint8_t* mask, int width, int height, int x1, int y1, int x2, int y2,
                  std::uint8_t value);

}  // namespace zeleffect
