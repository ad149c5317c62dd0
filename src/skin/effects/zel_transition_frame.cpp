/*
 * Composes the frames of one transition into a work image that already holds the start image.
 * Prepare must run first: it copies the effect and settings, sizes the grid and allocates only the
 * buffers the effect's kind needs. Compose then fills a mask or a list of cell moves from the
 * effect's procedure at progress p. ComposeMask blends the final image through the mask.
 * ComposeMoves copies cells of the final image to their new places. Manual procedures draw for
 * themselves, and Release frees every buffer.
 */
#include "skin/effects/zel_transition_frame.h"

#include <algorithm>

#include "skin/bitmap/zel_bitmap.h"

namespace {

using zel::Pixel;

// Replaces the contents with size value-initialised elements, so every buffer starts each
// transition zeroed whatever it held before.
template <class T>
void Reallocate(std::vector<T>& buffer, int size) {
    buffer.assign(std::size_t(size), T{});
}

template <class T>
void Free(std::vector<T>& buffer) {
    // Swapping with an empty vector gives back the capacity too, which clear() would keep.
    std::vector<T>().swap(buffer);
}

// Per pixel along one axis, the mask cell shown there by tiles of `tileLength` pixels that each
// stretch `cells` cells.
void MapAxis(std::vector<int>& cellOf, int pixels, int cells, int tileLength) {
    const int step = StretchStep(cells, tileLength);
    cellOf.resize(std::size_t(pixels));
    // The index wraps every tileLength pixels, so each tile maps its pixels onto the same run of
    // cells.
    for (int i = 0; i < pixels; ++i) cellOf[std::size_t(i)] = StretchCell(i % tileLength, step);
}

// Key-coloured pixels get alpha 0, in a form the compiler vectorises (a select, not a branch).
void ClearKeyAlpha(TZelBitmap& image) {
    Pixel* pixels = image.Bits();
    const std::ptrdiff_t count = std::ptrdiff_t(image.Width()) * image.Height();
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Pixel rgb = pixels[i] & 0x00FFFFFFu;
        // A pixel whose colour is the key colour keeps its colour with alpha 0; every other pixel,
        // alpha included, stays as it was.
        pixels[i] = rgb == zel::kKeyColor ? rgb : pixels[i];
    }
}

}  // namespace

void TZelTransitionFrame::Prepare(const TZelResolvedEffect& effect, const TZelAnimationRec& settings, int width,
                                  int height) {
    // Buffers left by a previous effect of another kind are freed; only those this kind needs come
    // back below.
    Release();
    effect_ = effect;
    rotation_ = settings.Rotation();
    resolution_ = settings.Resolution();
    tileCount_ = settings.TileCount();
    grid_ = TZelEffectGrid::For(width, height, resolution_, tileCount_);
    const int cells = grid_.Cells();
    // With no item the kind counts as a fade, so the pixel maps below are still allocated.
    const std::uint8_t kind = effect.Item ? effect.Item->Kind : std::uint8_t(ekFade);
    // The luminance map is the record's picture stretched to the grid's processing size. The low
    // byte of each pixel is kept per cell in maskB_, which then holds it for the whole transition.
    if (effect.Bitmap) {
        Reallocate(maskA_, cells);
        Reallocate(maskB_, cells);
        const TZelGridRotation rotation(rotation_, grid_);
        TZelBitmap picture, luminance;
        picture.Assign(settings.Bitmap());
        picture.AlphaBlend = picture.Transparent = false;
        luminance.SetSize(rotation.ProcWidth(), rotation.ProcHeight());
        luminance.Fill(0);
        picture.StretchTo(luminance, {0, 0, luminance.Width(), luminance.Height()},
                          {0, 0, picture.Width(), picture.Height()});
        for (int k = 0; k < cells; ++k) maskB_[std::size_t(k)] = std::uint8_t(luminance.Bits()[k] & 0xFF);
        // maskA_ only needs its size here; FillBitmapMask rewrites every cell of it each frame
        // from maskB_.
        maskA_ = maskB_;
    } else if (kind == ekFade) {
        Reallocate(maskA_, cells);
        // Unrotated fades fill maskA_ directly; maskB_ is scratch only when cells must be mapped
        // through the rotation.
        if (rotation_ != TZelRotation::zrNone) Reallocate(maskB_, cells);
    } else if (kind == ekSlide) {
        // Slide effects use only the move list, not the masks or pixel maps.
        Reallocate(moves_, cells);
    }
    // Every mask-based frame needs the pixel-to-cell maps and the scratch rows, so they are
    // allocated here and composing stays allocation-free.
    if (effect.Bitmap || kind == ekFade) {
        MapAxis(cellOfColumn_, width, grid_.Columns, resolution_ * grid_.Columns);
        MapAxis(cellOfRow_, height, grid_.Rows, resolution_ * grid_.Rows);
        Reallocate(uniformRow_, grid_.Rows);
        Reallocate(alphaRow_, width);
        Reallocate(keyedRow_, width);
    }
}

void TZelTransitionFrame::Release() {
    Free(maskA_);
    Free(maskB_);
    Free(moves_);
    Free(cellOfColumn_);
    Free(cellOfRow_);
    Free(uniformRow_);
    Free(alphaRow_);
    Free(keyedRow_);
}

void TZelTransitionFrame::Compose(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& settings, int p) {
    // An empty work image or images of different sizes leave work untouched.
    if (work.Empty() || work.Width() != finalImage.Width() || work.Height() != finalImage.Height()) return;
    const TZelGridRotation rotation(rotation_, grid_);
    if (effect_.Bitmap) {
        FillBitmapMask(rotation, p);
        ComposeMask(work, finalImage);
        return;
    }
    // Neither a bitmap nor an item: nothing is drawn and work keeps the start image.
    if (!effect_.Item) return;
    const TZelEffectProc& proc = effect_.Item->Proc;
    if (const auto* mask = std::get_if<TEffectMaskProc>(&proc)) {
        FillFadeMask(*mask, rotation, p);
        ComposeMask(work, finalImage);
    } else if (const auto* move = std::get_if<TEffectMoveProc>(&proc)) {
        // The list is reset each frame, so cells the procedure leaves alone keep opacity 0 and
        // ComposeMoves skips them.
        std::fill(moves_.begin(), moves_.end(), TZelCellMove{});
        (*move)(moves_.data(), rotation.ProcWidth(), rotation.ProcHeight(), p);
        ComposeMoves(work, finalImage, rotation);
    } else if (const auto* manual = std::get_if<TEffectManualProc>(&proc)) {
        // The manual procedure receives the final image with its key-coloured pixels already at
        // alpha 0.
        ClearKeyAlpha(finalImage);
        (*manual)(work, finalImage, settings, p);
    }
}

void TZelTransitionFrame::ComposeFinal(TZelBitmap& work, TZelBitmap& finalImage) {
    // Alpha is set to 255 first and then cleared for the key colour, so only key-coloured pixels
    // let the work image show through the blended draw.
    finalImage.SetAlpha(255);
    ClearKeyAlpha(finalImage);
    finalImage.AlphaBlend = true;
    finalImage.DrawTo(work, 0, 0);
}

void TZelTransitionFrame::FillFadeMask(TEffectMaskProc proc, const TZelGridRotation& rotation, int p) {
    // The mask is cleared each frame, so any cell the procedure does not write stays 0 and shows
    // the start image.
    std::fill(maskA_.begin(), maskA_.end(), 0);
    if (rotation_ == TZelRotation::zrNone) {
        proc(maskA_.data(), grid_.Columns, grid_.Rows, p);
        return;
    }
    std::fill(maskB_.begin(), maskB_.end(), 0);
    // When rotated, the procedure fills maskB_ in its own processing coordinates. Each grid cell
    // then reads its value back through ProcIndex.
    proc(maskB_.data(), rotation.ProcWidth(), rotation.ProcHeight(), p);
    for (int y = 0; y < grid_.Rows; ++y)
        for (int x = 0; x < grid_.Columns; ++x)
            maskA_[std::size_t(y * grid_.Columns + x)] = maskB_[std::size_t(rotation.ProcIndex({x, y}))];
}

void TZelTransitionFrame::FillBitmapMask(const TZelGridRotation& rotation, int p) {
    // A cell of luminance d shows from p = (255 - d) / 5.1 on and is whole 50 points later.
    const int shift = MulDiv(510, p, 100) - 255;
    for (int y = 0; y < grid_.Rows; ++y)
        for (int x = 0; x < grid_.Columns; ++x) {
            const int d = maskB_[std::size_t(rotation.ProcIndex({x, y}))];
            // Clamping keeps the value in 0..255. For d = 100 at p = 60 (shift 51), the cell is
            // 151.
            maskA_[std::size_t(y * grid_.Columns + x)] = std::uint8_t(std::clamp(d + shift, 0, 255));
        }
}

// The final image is blended over the work image row by row, with the mask as its alpha and none
// for its key colour. Its pixels go through a scratch row rather than its own alpha channel, which
// no one reads between frames. Rows of 0 leave the start image; rows of 255 are keyed copies.
void TZelTransitionFrame::ComposeMask(TZelBitmap& work, TZelBitmap& finalImage) {
    const int columns = grid_.Columns;
    for (int y = 0; y < grid_.Rows; ++y) {
        const std::uint8_t* row = maskA_.data() + std::ptrdiff_t(y) * columns;
        // A row is uniform when every cell equals its first. A one-column row checks an empty
        // range and is therefore always uniform.
        const bool uniform = std::all_of(row + 1, row + columns, [&](std::uint8_t v) { return v == row[0]; });
        uniformRow_[std::size_t(y)] = uniform ? row[0] : -1;
    }
    const int width = finalImage.Width();
    const zel::RowFn blend = zel::blendForm().row;
    Pixel* alpha = alphaRow_.data();
    Pixel* keyed = keyedRow_.data();
    // The mask row last expanded into alpha; pixel rows that fall in the same cell row reuse it
    // without expanding again.
    int expanded = -1;
    for (int y = 0; y < finalImage.Height(); ++y) {
        const int cellRow = cellOfRow_[std::size_t(y)];
        const int uniform = uniformRow_[std::size_t(cellRow)];
        const Pixel* pixels = finalImage.ScanLine(y);
        // A row at mask 0 keeps the start image.
        if (uniform == 0) continue;
        if (uniform == 255) {
            zel::keyCopyRow(pixels, work.ScanLine(y), width);
            continue;
        }
        if (uniform > 0) {
            // A uniform partial row fills alpha with its single value. That overwrites any
            // expanded row, so the cache is reset.
            std::fill_n(alpha, width, Pixel(uniform) << 24);
            expanded = -1;
        } else if (cellRow != expanded) {
            const std::uint8_t* mask = maskA_.data() + std::ptrdiff_t(cellRow) * columns;
            for (int x = 0; x < width; ++x) alpha[x] = Pixel(mask[cellOfColumn_[std::size_t(x)]]) << 24;
            expanded = cellRow;
        }
        zel::keyedAlphaRow(pixels, alpha, keyed, width);
        blend(keyed, work.ScanLine(y), width);
    }
    // The flag tells later drawing of the final image to honour its alpha.
    finalImage.AlphaBlend = true;
}

// Each destination cell shows its source cell of the final image, within the same tile; later
// tiles win where tiles overlap.
void TZelTransitionFrame::ComposeMoves(TZelBitmap& work, TZelBitmap& finalImage, const TZelGridRotation& rotation) {
    const int width = finalImage.Width(), height = finalImage.Height();
    // Tiles are one pixel wider than an even share so that they cover the image. With width 100
    // and 3 tiles, each is 34 pixels wide, at 0, 34 and 68, and the last is cut to 100 by the
    // intersection.
    const int r = resolution_, tileWidth = width / tileCount_ + 1, tileHeight = height / tileCount_ + 1;
    for (int ty = 0; ty < tileCount_; ++ty)
        for (int tx = 0; tx < tileCount_; ++tx) {
            const plat::Rect tile = plat::Rect::fromSize(tx * tileWidth, ty * tileHeight, tileWidth, tileHeight)
                                        .intersect({0, 0, width, height});
            for (int cy = 0; cy < grid_.Rows; ++cy)
                for (int cx = 0; cx < grid_.Columns; ++cx) {
                    // Moves are indexed in the procedure's rotated coordinates, while cx and cy
                    // walk the grid.
                    const TZelCellMove& move = moves_[std::size_t(rotation.ProcIndex({cx, cy}))];
                    if (move.Opacity == 0) continue;
                    // The source cell is mapped back from procedure coordinates to grid
                    // coordinates.
                    const TZelCell source = rotation.GridCell({move.Column, move.Row});
                    // The columns of the cell whose destination lies in the image and whose source
                    // lies in the tile.
                    const int dx0 = tx * tileWidth + cx * r, sx0 = tx * tileWidth + source.X * r;
                    const int first = std::max(0, tile.left - sx0);
                    // For example, r = 4 with the destination 2 pixels from the image's right edge
                    // gives last = 2, so only 2 of the cell's 4 columns are copied.
                    const int last = std::min({r, width - dx0, tile.right - sx0});
                    for (int oy = 0; oy < r && first < last; ++oy) {
                        const int dy = ty * tileHeight + cy * r + oy, sy = ty * tileHeight + source.Y * r + oy;
                        // Destination rows below the image end this cell; later offsets would lie
                        // further down.
                        if (dy >= height) break;
                        if (sy < tile.top || sy >= tile.bottom) continue;
                        Pixel* out = work.ScanLine(dy);
                        Pixel* in = finalImage.ScanLine(sy);
                        for (int ox = first; ox < last; ++ox) {
                            Pixel& from = in[sx0 + ox];
                            // Source pixels with alpha 0 leave the destination as it is.
                            if ((from >> 24) == 0) continue;
                            if (move.Opacity == 255) {
                                out[dx0 + ox] = from;
                            } else {
                                // The cell's opacity is written into the final image's pixel
                                // itself before it is blended over the destination.
                                from = (from & 0x00FFFFFFu) | Pixel(move.Opacity) << 24;
                                out[dx0 + ox] = BlendPixel(from, out[dx0 + ox]);
                            }
                        }
                    }
                }
        }
}
