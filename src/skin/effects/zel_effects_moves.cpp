// Effects that move the images instead of fading them: rows sliding in from alternate sides, the
// final image sliding in from the top-left corner, and the final image sliding over the start
// image or pushing it out.
#include "runtime/SysUtils.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect_families.h"

namespace zeleffect {

namespace {

// The direction in which the final image travels; a rotation turns it as it turns a mask.
struct TZelTravel {
    int Dx, Dy;
};

TZelTravel TravelOf(TZelRotation rotation) {
    switch (rotation) {
        case TZelRotation::zr90: return {0, -1};
        case TZelRotation::zr180: return {-1, 0};
        case TZelRotation::zr270: return {0, 1};
        case TZelRotation::zrNone: break;
    }
    return {1, 0};
}

int Travelled(const TZelBitmap& work, TZelTravel travel, int p) {
    return MulDiv(travel.Dx != 0 ? work.Width() : work.Height(), p, 100);
}

void DrawEntering(TZelBitmap& work, TZelBitmap& finalImage, TZelTravel travel, int travelled) {
    finalImage.AlphaBlend = true;
    finalImage.DrawTo(work, travel.Dx * (travelled - work.Width()), travel.Dy * (travelled - work.Height()));
}

// Moves the work image's content by the distance travelled, each pixel read before it is overwritten.
void Shift(TZelBitmap& work, TZelTravel travel, int travelled) {
    const int width = work.Width(), height = work.Height();
    if (travel.Dx != 0) {
        const int kept = width - travelled;
        const int from = travel.Dx > 0 ? 0 : travelled, to = travel.Dx > 0 ? travelled : 0;
        for (int y = 0; y < height; ++y) zel::copyRow(work.ScanLine(y) + from, work.ScanLine(y) + to, kept);
        return;
    }
    if (travel.Dy < 0) {
        for (int y = 0; y + travelled < height; ++y) zel::copyRow(work.ScanLine(y + travelled), work.ScanLine(y), width);
    } else {
        for (int y = height - 1; y >= travelled; --y) zel::copyRow(work.ScanLine(y - travelled), work.ScanLine(y), width);
    }
}

}  // namespace

void Interlace(TZelCellMove* moves, int width, int height, int p) {
    if (p == 0) return;
    const int shift = MulDiv(100 - p, width, 100);
    for (int y = 0; y < height; ++y) {
        const int offset = y % 2 == 0 ? shift : -shift;
        for (int x = 0; x < width; ++x) {
            const int source = x + offset;
            // A row's cells that have not entered the grid yet leave the start image.
            if (source < 0 || source >= width) continue;
            moves[(long long)y * width + x] = {255, std::int16_t(source), std::int16_t(y)};
        }
    }
}

void Corner(TZelCellMove* moves, int width, int height, int p) {
    if (p == 0) return;
    const int c = MulDiv(width - 1, p, 100), e = MulDiv(height - 1, p, 100);
    for (int j = 0; j <= e; ++j)
        for (int i = 0; i <= c; ++i)
            moves[(long long)j * width + i] = {255, std::int16_t(width - 1 - c + i), std::int16_t(height - 1 - e + j)};
}

void Slide(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& animation, int p) {
    const TZelTravel travel = TravelOf(animation.Rotation());
    DrawEntering(work, finalImage, travel, Travelled(work, travel, p));
}

void Push(TZelBitmap& work, TZelBitmap& finalImage, const TZelAnimationRec& animation, int p) {
    const TZelTravel travel = TravelOf(animation.Rotation());
    const int travelled = Travelled(work, travel, p);
    Shift(work, travel, travelled);
    DrawEntering(work, finalImage, travel, travelled);
}

}  // namespace zeleffect
