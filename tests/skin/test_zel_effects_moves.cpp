/*
 * Tests the built-in effects that move cells instead of masking them. Interlace and Corner fill a
 * per-cell table of source positions. Slide and Push draw straight into a work bitmap from a final
 * bitmap. RunMoves hands a zeroed table to the named effect's Move procedure, so any cell the
 * effect leaves alone reads as opacity 0. Paint fills both bitmaps with tagged pixels, so each
 * expected frame can name the image and position every pixel must come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "effect_mask_fixture.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"

namespace {

std::vector<TZelCellMove> RunMoves(const char* name, int width, int height, int p) {
    // The table is row-major, indexed y * width + x, and starts all zero, so a cell the effect
    // never writes counts as not shown.
    std::vector<TZelCellMove> moves(std::size_t(width * height), TZelCellMove{0, 0, 0});
    EffectNamed(name).Move(moves.data(), width, height, p);
    return moves;
}

// Pixels that name their image and position, so that a frame tells where each pixel came from.
constexpr zel::Pixel kStart = 0xFF100000, kFinal = 0xFF200000;
// The position sits in the low 16 bits and the image in higher bits. For example, Tag(kFinal, 75,
// 3) is 0xFF20034B. With x below 256 and y below 16, the fields never overlap.
zel::Pixel Tag(zel::Pixel image, int x, int y) { return image | zel::Pixel(y << 8 | x); }

void Paint(TZelBitmap& bitmap, zel::Pixel image, int width, int height) {
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, Tag(image, x, y));
}

}  // namespace

TEST(ZelMoveEffects, SourcesStayInsideTheGrid) {
    for (const char* name : {"Interlace", "Corner"})
        for (int w : {1, 2, 9, 127})
            for (int h : {1, 4, 91})
                for (int p : {0, 1, 30, 50, 99, 100}) {
                    // Every visible cell must be fully opaque and take its source from inside the
                    // grid, on grids as thin as one cell.
                    const auto moves = RunMoves(name, w, h, p);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const TZelCellMove& m = moves[std::size_t(y * w + x)];
                            if (m.Opacity == 0) continue;
                            ASSERT_EQ(m.Opacity, 255);
                            ASSERT_TRUE(m.Column >= 0 && m.Column < w && m.Row >= 0 && m.Row < h)
                                << name << " " << w << "x" << h << " p " << p << " cell " << x << "," << y;
                            // Every cell shows the final image where it belongs at the end.
                            if (p == 100) {
                                ASSERT_TRUE(m.Column == x && m.Row == y);
                            }
                        }
                    // At 0 no cell is visible, and at 100 all w * h cells are.
                    if (p == 0 || p == 100) {
                        ASSERT_EQ(std::count_if(moves.begin(), moves.end(), [](auto& m) { return m.Opacity != 0; }),
                                  p == 0 ? 0 : w * h);
                    }
                }
}

TEST(ZelMoveEffects, KnownMovesAtHalfWay) {
    // Even rows come in from the right, odd rows from the left, 5 of 10 cells still to go.
    const auto interlace = RunMoves("Interlace", 10, 2, 50);
    // On a 10 × 2 grid at 50, cells 0 to 4 of row 0 show final columns 5 to 9, and cell 5 is still
    // empty. Row 1 mirrors this: cell 10 (x 0) is empty, and cell 15 (x 5) shows column 0 of row
    // 1.
    EXPECT_EQ(interlace[0].Column, 5);
    EXPECT_EQ(interlace[4].Column, 9);
    EXPECT_EQ(interlace[5].Opacity, 0);
    EXPECT_EQ(interlace[10].Opacity, 0);
    EXPECT_EQ(interlace[15].Column, 0);
    EXPECT_EQ(interlace[15].Row, 1);
    // The final image's bottom-right part enters at the top-left corner.
    const auto corner = RunMoves("Corner", 11, 11, 50);
    // On 11 × 11 at 50, cell (0, 0) shows (5, 5) and cell (5, 5) shows column 10, while cell (6,
    // 0) lies outside the entering block.
    EXPECT_EQ(corner[0].Column, 5);
    EXPECT_EQ(corner[0].Row, 5);
    EXPECT_EQ(corner[5 * 11 + 5].Column, 10);
    EXPECT_EQ(corner[6].Opacity, 0);
}

TEST(ZelMoveEffects, SlideAndPushPerRotation) {
    struct TCase {
        const char* Name;
        TZelRotation Rotation;
        int P;
        std::function<zel::Pixel(int x, int y)> Expected;  // on a 100 × 40 frame
    };
    // For example, Slide with no rotation at 25 on width 100 puts final columns 75..99 into x
    // 0..24. Push at 50 also shifts the start image 50 columns right.
    const TCase cases[] = {
        {"Slide", TZelRotation::zrNone, 25, [](int x, int y) { return x < 25 ? Tag(kFinal, x + 75, y) : Tag(kStart, x, y); }},
        {"Slide", TZelRotation::zr180, 25, [](int x, int y) { return x >= 75 ? Tag(kFinal, x - 75, y) : Tag(kStart, x, y); }},
        {"Slide", TZelRotation::zr90, 25, [](int x, int y) { return y >= 30 ? Tag(kFinal, x, y - 30) : Tag(kStart, x, y); }},
        {"Slide", TZelRotation::zr270, 25, [](int x, int y) { return y < 10 ? Tag(kFinal, x, y + 30) : Tag(kStart, x, y); }},
        {"Push", TZelRotation::zrNone, 50, [](int x, int y) { return x < 50 ? Tag(kFinal, x + 50, y) : Tag(kStart, x - 50, y); }},
        {"Push", TZelRotation::zr180, 50, [](int x, int y) { return x >= 50 ? Tag(kFinal, x - 50, y) : Tag(kStart, x + 50, y); }},
        {"Push", TZelRotation::zr90, 25, [](int x, int y) { return y >= 30 ? Tag(kFinal, x, y - 30) : Tag(kStart, x, y + 10); }},
        {"Push", TZelRotation::zr270, 25, [](int x, int y) { return y < 10 ? Tag(kFinal, x, y + 30) : Tag(kStart, x, y - 10); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " rotation " + std::to_string(int(c.Rotation)));
        TZelBitmap work, finalImage;
        Paint(work, kStart, 100, 40);
        Paint(finalImage, kFinal, 100, 40);
        // Only the rotation is set on this record, and it picks the direction of travel.
        TZelAnimationRec animation(nullptr);
        animation.SetRotation(c.Rotation);
        EffectNamed(c.Name).Manual(work, finalImage, animation, c.P);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_EQ(work.GetPixel(x, y), c.Expected(x, y)) << x << "," << y;
    }
}
