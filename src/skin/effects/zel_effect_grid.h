// The cell grid of a transition: an effect sees the image as cells of R × R pixels, one grid
// repeated over T × T tiles, possibly turned by a rotation. These helpers turn cells into pixels.
#pragma once
#include <cstdint>

#include "skin/effects/zel_animation.h"

struct TZelCell {
    int X, Y;
    bool operator==(const TZelCell&) const = default;
};

// Columns W div R div T + 1 and rows H div R div T + 1: a tile of whole cells covers W and H.
struct TZelEffectGrid {
    int Columns = 0, Rows = 0;
    static TZelEffectGrid For(int width, int height, int resolution, int tileCount);
    int Cells() const { return Columns * Rows; }
};

// The grid an effect procedure fills, seen turned by the rotation: a quarter turn swaps its width
// and height. One convention serves every kind of effect.
class TZelGridRotation {
public:
    TZelGridRotation(TZelRotation rotation, TZelEffectGrid grid) : rotation_(rotation), grid_(grid) {}
    bool Turned() const { return rotation_ == TZelRotation::zr90 || rotation_ == TZelRotation::zr270; }
    int ProcWidth() const { return Turned() ? grid_.Rows : grid_.Columns; }
    int ProcHeight() const { return Turned() ? grid_.Columns : grid_.Rows; }
    // Where the procedure's cell lands on the image's grid, and the inverse.
    TZelCell GridCell(TZelCell proc) const;
    TZelCell ProcCell(TZelCell cell) const;
    int ProcIndex(TZelCell cell) const {
        const TZelCell p = ProcCell(cell);
        return p.Y * ProcWidth() + p.X;
    }

private:
    TZelRotation rotation_;
    TZelEffectGrid grid_;
};

// The 16.16 step of a stretch of `cells` over `length` pixels, and the cell under the pixel at
// `offset` from the start.
inline int StretchStep(int cells, int length) { return int((std::int64_t(cells) << 16) / length); }
inline int StretchCell(int offset, int step) { return int((std::int64_t(offset) * step) >> 16); }
