// The frames of one transition: the effect's grid buffers and the composition of a frame from the
// start image (already in the work image) and the final image. Everything a frame needs is
// allocated by Prepare, so that composing a frame allocates nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "skin/bitmap/zel_pixel_rows.h"
#include "skin/effects/zel_effect.h"
#include "skin/effects/zel_effect_grid.h"

class TZelBitmap;
class TZelAnimationRec;

class TZelTransitionFrame {
public:
    // For images of width × height; the bitmap animation reads its luminance map here.
    void Prepare(const TZelResolvedEffect& effect, const TZelAnimationRec& settings, int width, int height);
    // Composes progress p (0..100) into work, which holds the start image, and sets the final
    // image's AlphaBlend flag. Move and manual effects also write the final image's alpha.
    void Compose(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& settings, int p);
    void Release();
    // The whole final image over work: full alpha, and none for its key colour.
    static void ComposeFinal(TZelBitmap& work, TZelBitmap& finalImage);

    TZelEffectGrid Grid() const { return grid_; }
    // The mask of the last FADE or bitmap frame, row-major over the grid.
    const std::vector<std::uint8_t>& Mask() const { return maskA_; }

private:
    void ComposeMask(TZelBitmap& work, TZelBitmap& finalImage);
    void ComposeMoves(TZelBitmap& work, TZelBitmap& finalImage, const TZelGridRotation& rotation);
    void FillFadeMask(TEffectMaskProc proc, const TZelGridRotation& rotation, int p);
    void FillBitmapMask(const TZelGridRotation& rotation, int p);

    // Taken when the transition starts; later changes of the record do not reach a running one.
    TZelResolvedEffect effect_;
    TZelRotation rotation_ = TZelRotation::zrNone;
    int resolution_ = 1, tileCount_ = 1;
    TZelEffectGrid grid_;
    std::vector<std::uint8_t> maskA_, maskB_;
    std::vector<TZelCellMove> moves_;
    // Per pixel column and row of the image, the mask cell it shows; per mask row, its one value
    // or -1 when the row holds several.
    std::vector<int> cellOfColumn_, cellOfRow_;
    std::vector<int> uniformRow_;
    // One pixel row: the mask row's alpha per pixel, and the final image's row with it.
    std::vector<zel::Pixel> alphaRow_, keyedRow_;
};
