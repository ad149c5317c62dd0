// What the effect families share. First the edge profiles that tell the members of one family
// apart: a family draws a series of lines or outlines k = 0..n; its Slide member writes them all
// opaque, its Fade member at the frame's fade value, its Smooth member as a ramp falling from the
// front line k = 0 to 0 at k = n. Then the grid's proportions, the In members' inversion and the
// rounding that every formula uses.
#pragma once
#include <cstdint>

namespace zeleffect {

enum class TZelEdge { Slide, Fade, Smooth };

// The value of line k of a series.
class TZelSeries {
public:
    // A series of lines 0..n at progress p: the ramp steps down by 2p / n per line (2p for n = 0).
    TZelSeries(TZelEdge edge, int p, int n);
    // A Smooth ramp with a step of its own.
    static TZelSeries Ramp(int p, long double step);

    std::uint8_t operator()(int k) const;

private:
    TZelSeries(TZelEdge edge, int p, long double step) : edge_(edge), p_(p), step_(step) {}

    TZelEdge edge_;
    int p_;
    long double step_;
};

// How the shapes of a family keep the mask's proportions: the longer side M advances one cell per
// shape, the shorter by its share of it.
struct TZelAspect {
    TZelAspect(int width, int height);
    int Major;
    long double Fx, Fy;
};

// Turns what an Out member drew for 100 - p into its In member's frame at p: Slide and Fade show
// the final image where nothing was drawn, Smooth takes the complement of every cell.
void InvertMask(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);

using TZelFamilyProc = void (*)(std::uint8_t* mask, int width, int height, int p, TZelEdge edge);
// The In member of an Out family: nothing at p = 0, else the Out member for 100 - p inverted.
void DrawInverted(TZelFamilyProc out, std::uint8_t* mask, int width, int height, int p,
                  TZelEdge edge);

// The length of the grid's diagonal in cells.
long double GridDiagonal(int width, int height);

}  // namespace zeleffect
