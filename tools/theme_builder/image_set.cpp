/*
 * Builds each theme image as one bitmap of stacked frames. Add fills it with the ground colour,
 * has the painter draw each frame in its own rectangle, sets magenta as transparent and stores it
 * under its path. AddOnKeyedGround keys the face-coloured pixels each frame leaves.
 */
#include "image_set.h"

#include "palette.h"

void ImageSet::Add(std::string path, int width, int frameHeight, int frames, themepaint::Rgb matte,
                   const FramePainter& paint) {
    auto bmp = std::make_unique<TZelBitmap>();
    bmp->SetSize(width, frameHeight * frames);
    bmp->Fill(themepaint::opaque(matte));
    // Frame i covers rows i × frameHeight up to (i + 1) × frameHeight; with a height of 21, frame
    // 2 spans rows 42 to 63.
    for (int i = 0; i < frames; ++i) paint(*bmp, {0, i * frameHeight, width, (i + 1) * frameHeight}, i);
    // Stored already keyed, as a packed theme's images travel.
    bmp->SetTransparentColor(themepaint::opaque(themepaint::kMagenta));
    images_.push_back({std::move(path), std::move(bmp)});
}

void ImageSet::AddOnKeyedGround(std::string path, int width, int frameHeight, int frames, const FramePainter& paint) {
    Add(std::move(path), width, frameHeight, frames, palette::kFace,
        [&](TZelBitmap& bmp, const plat::Rect& frame, int index) {
            paint(bmp, frame, index);
            themepaint::keyColour(bmp, frame, palette::kFace);
        });
}
