/*
 * Sizes a transition's cell grid and maps cells between the procedure's turned grid and the
 * image's grid.
 */
#include "skin/effects/zel_effect_grid.h"

TZelEffectGrid TZelEffectGrid::For(int width, int height, int resolution, int tileCount) {
    // Each division truncates: 800 px with R = 2 and T = 4 gives 800 / 2 / 4 + 1 = 101 columns.
    return {width / resolution / tileCount + 1, height / resolution / tileCount + 1};
}

TZelCell TZelGridRotation::GridCell(TZelCell p) const {
    const int c = grid_.Columns, l = grid_.Rows;
    switch (rotation_) {
        case TZelRotation::zr90: return {p.Y, l - 1 - p.X};
        case TZelRotation::zr180: return {c - 1 - p.X, l - 1 - p.Y};
        case TZelRotation::zr270: return {c - 1 - p.Y, p.X};
        case TZelRotation::zrNone: break;
    }
    return p;
}

TZelCell TZelGridRotation::ProcCell(TZelCell cell) const {
    const int c = grid_.Columns, l = grid_.Rows;
    switch (rotation_) {
        // Inverse of GridCell: for zr90, GridCell(x, y) = (y, l-1-x), and this maps that cell back
        // to (x, y).
        case TZelRotation::zr90: return {l - 1 - cell.Y, cell.X};
        case TZelRotation::zr180: return {c - 1 - cell.X, l - 1 - cell.Y};
        case TZelRotation::zr270: return {cell.Y, c - 1 - cell.X};
        case TZelRotation::zrNone: break;
    }
    return cell;
}
