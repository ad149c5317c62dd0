/*
 * Tests TZelEffectGrid and TZelTransitionFrame, which lay a procedure's cell mask or cell moves
 * over the image in tiles and, when asked, turn the grid. The test procedures record each call in
 * lastCall, and MarkOneCell marks the cell chosen by markX and markY. Frame builds a plain start
 * image kA, a final image kB and a work bitmap, then prepares the frame once. Each Compose copies
 * the start image into work and composes the final image over it at progress p. lastCall, markX
 * and markY are globals shared across tests, so each test sets the mark before composing.
 */
#include <gtest/gtest.h>

#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect_grid.h"
#include "skin/effects/zel_transition_frame.h"

namespace {

constexpr zel::Pixel kA = 0xFF0000AA, kB = 0xFF00BB00;

void Filled(TZelBitmap& image, int width, int height, zel::Pixel value) {
    image.SetSize(width, height);
    image.Fill(value);
}

// The procedures under test write what the test asks for and remember how they were called.
struct Call {
    int width = 0, height = 0, p = -1;
};
// Overwritten on every procedure call, so a test reads only the latest call.
Call lastCall;
// The cell MarkOneCell marks, in the procedure's own grid coordinates, which differ from the image
// grid under rotation.
int markX = 0, markY = 0;

void MarkOneCell(std::uint8_t* mask, int width, int height, int p) {
    lastCall = {width, height, p};
    // 255 makes this one cell show the final image fully.
    mask[markY * width + markX] = 255;
}

// Every cell shows the final image's cell to its right.
void ShiftLeft(TZelCellMove* moves, int width, int height, int p) {
    lastCall = {width, height, p};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) moves[y * width + x] = {255, std::int16_t(x + 1), std::int16_t(y)};
}

void RecordManual(TZelBitmap&, TZelBitmap& finalImage, const TZelAnimationRec&, int p) {
    lastCall = {finalImage.Width(), finalImage.Height(), p};
}

// The kind byte is the index of the procedure's alternative in TZelEffectProc, so mask, move and
// manual procedures each get their matching kind.
TZelProcItem Item(TZelEffectProc proc) { return {std::uint8_t(proc.index()), proc, "test"}; }

// One frame of the effect between plain images of kA and kB.
struct Frame {
    Frame(TZelResolvedEffect effect, int width, int height, int resolution, int tiles,
          TZelRotation rotation = TZelRotation::zrNone) {
        Filled(a, width, height, kA);
        Filled(b, width, height, kB);
        work.SetSize(width, height);
        settings.SetResolution(resolution);
        settings.SetTileCount(tiles);
        settings.SetRotation(rotation);
        // Resolution, tile count and rotation are set before Prepare, which receives the settings
        // and size together.
        frame.Prepare(effect, settings, width, height);
    }
    void Compose(int p) {
        // Redrawing the start image first gives every Compose the same background, so rows in a
        // loop never build on an earlier frame.
        a.DrawTo(work, 0, 0);
        frame.Compose(work, b, settings, p);
    }
    // Masking with 0xFFFFFF compares only the colour bytes and ignores alpha.
    bool ShowsB(int x, int y) const { return (work.GetPixel(x, y) & 0xFFFFFF) == (kB & 0xFFFFFF); }

    TZelBitmap a, b, work;
    TZelAnimationRec settings{nullptr};
    TZelTransitionFrame frame;
};

}  // namespace

// Every row fits (size / tiles) / resolution + 1 with integer division. For example, 99 wide with
// 4 tiles at resolution 3 gives 99 / 4 = 24, then 24 / 3 = 8, plus one is 9 columns.
TEST(EffectGrid, CoversTheImageWithWholeCellsPerTile) {
    const struct {
        int width, height, resolution, tiles, columns, rows;
    } cases[] = {
        {505, 360, 4, 1, 127, 91},
        {100, 50, 1, 2, 51, 26},
        {1, 1, 1, 1, 2, 2},
        {7, 3, 10, 1, 1, 1},
        {99, 33, 3, 4, 9, 3},
        {40, 40, 1, 20, 3, 3},
    };
    for (const auto& c : cases) {
        const TZelEffectGrid grid = TZelEffectGrid::For(c.width, c.height, c.resolution, c.tiles);
        EXPECT_EQ(grid.Columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(grid.Rows, c.rows) << c.width << "x" << c.height;
    }
}

// The 90° and 270° turns swap the grid's sizes for the procedure. zr180 sends (1, 2) to (10 − 1 −
// 1, 4 − 1 − 2) = (8, 1), and the inner loops check that ProcCell and GridCell undo each other for
// all 40 cells.
TEST(EffectGrid, RotationTurnsTheProcedureGridOneWayForEveryKind) {
    const TZelEffectGrid grid{10, 4};
    const struct {
        TZelRotation rotation;
        int procWidth;
        TZelCell landsAt;  // of the procedure's cell (1, 2)
    } cases[] = {
        {TZelRotation::zrNone, 10, {1, 2}},
        {TZelRotation::zr90, 4, {2, 2}},
        {TZelRotation::zr180, 10, {8, 1}},
        {TZelRotation::zr270, 4, {7, 1}},
    };
    for (const auto& c : cases) {
        const TZelGridRotation rotation(c.rotation, grid);
        EXPECT_EQ(rotation.ProcWidth(), c.procWidth);
        EXPECT_EQ(rotation.ProcWidth() * rotation.ProcHeight(), 40);
        EXPECT_EQ(rotation.GridCell({1, 2}), c.landsAt) << int(c.rotation);
        for (int y = 0; y < grid.Rows; ++y)
            for (int x = 0; x < grid.Columns; ++x) ASSERT_EQ(rotation.GridCell(rotation.ProcCell({x, y})), (TZelCell{x, y}));
    }
}

TEST(TransitionFrame, RepeatsTheMaskOverTilesAndDropsWhatLiesBeyond) {
    const TZelProcItem item = Item(&MarkOneCell);
    markX = 0, markY = 0;
    // With two tiles each way, the 51 × 26 cell tile repeats every 51 pixels across and every 26
    // down. The third copies would start at 102 and 52, beyond the 100 × 50 image, so four marked
    // pixels remain.
    Frame f({&item, false}, 100, 50, 1, 2);
    ASSERT_EQ(f.frame.Grid().Columns, 51);
    ASSERT_EQ(f.frame.Grid().Rows, 26);
    f.Compose(40);
    EXPECT_EQ(lastCall.p, 40);
    int shown = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) shown += f.ShowsB(x, y);
    EXPECT_EQ(shown, 4);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{51, 0}, std::pair{0, 26}, std::pair{51, 26}}) EXPECT_TRUE(f.ShowsB(x, y)) << x << "," << y;
}

TEST(TransitionFrame, CellsCoverResolutionSquaresAndTheLastOneIsClipped) {
    const TZelProcItem item = Item(&MarkOneCell);
    // Cell (126, 89) at resolution 4 covers pixels 504 to 507 across and 356 to 359 down. Of
    // these, only column 504 lies inside the 505 × 360 image.
    markX = 126, markY = 89;
    Frame f({&item, false}, 505, 360, 4, 1);
    f.Compose(50);
    EXPECT_TRUE(f.ShowsB(504, 359));
    EXPECT_TRUE(f.ShowsB(504, 356));
    EXPECT_FALSE(f.ShowsB(503, 355));
}

TEST(TransitionFrame, CellsStretchInTruncatedSixteenDotSixteenSteps) {
    // Resolution 3 steps by 21845 / 65536 of a cell per pixel, so the first cell covers four pixels.
    const TZelProcItem item = Item(&MarkOneCell);
    markX = 1, markY = 1;
    // Cell 1 starts at pixel 4, since 4 × 21845 = 87380 and shifting right by 16 gives 1. It ends
    // at pixel 6, since 6 × 21845 = 131070 is still below 131072, while pixel 7 gives 152915 and
    // so falls in cell 2.
    Frame f({&item, false}, 12, 12, 3, 1);
    f.Compose(50);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(f.ShowsB(x, y), x >= 4 && x <= 6 && y >= 4 && y <= 6) << x << "," << y;
}

TEST(TransitionFrame, RotatedMaskProceduresSeeTheTurnedGrid) {
    const TZelProcItem item = Item(&MarkOneCell);
    markX = 1, markY = 2;
    Frame f({&item, false}, 10, 4, 1, 1, TZelRotation::zr90);  // 11 × 5 cells
    f.Compose(10);
    // Turned by 90°, the 11 × 5 grid reaches the procedure as 5 wide and 11 high.
    EXPECT_EQ(lastCall.width, 5);
    EXPECT_EQ(lastCall.height, 11);
    // The procedure's cell (1, 2) appears at pixel (2, 3), while the unturned position (1, 2)
    // keeps the start image.
    EXPECT_TRUE(f.ShowsB(2, 3));
    EXPECT_FALSE(f.ShowsB(1, 2));
}

TEST(TransitionFrame, KeyColourOfTheFinalImageKeepsTheStartImage) {
    const TZelProcItem item = Item(&MarkOneCell);
    markX = 0, markY = 0;
    // A 4 × 4 image at resolution 4 has a 2 × 2 cell grid whose cell (0, 0) covers every pixel,
    // and p = 100 shows it fully.
    Frame f({&item, false}, 4, 4, 4, 1);
    f.b.SetPixel(1, 1, 0xFF000000 | zel::kKeyColor);
    f.Compose(100);
    EXPECT_TRUE(f.ShowsB(0, 0));
    // The key-coloured pixel of the final image keeps kA exactly, and Compose leaves AlphaBlend
    // set on the final image.
    EXPECT_EQ(f.work.GetPixel(1, 1), kA);
    EXPECT_TRUE(f.b.AlphaBlend);
}

TEST(TransitionFrame, MovesShowSourceCellsWithinTheTile) {
    const TZelProcItem item = Item(&ShiftLeft);
    Frame f({&item, false}, 8, 2, 2, 1);  // 5 × 2 cells of 2 × 2 pixels
    // Row 0 of the final image carries its x in the blue byte, so each moved pixel tells where it
    // came from.
    for (int x = 0; x < 8; ++x) f.b.SetPixel(x, 0, 0xFF000000 | zel::Pixel(x));
    f.Compose(30);
    EXPECT_EQ(lastCall.p, 30);
    // Cell 0 shows source cell 1, so pixel (0, 0) gets the final image's pixel (2, 0), which is 2.
    // Pixel 5 sits in cell 2, which shows cell 3, so it gets pixel 7.
    EXPECT_EQ(f.work.GetPixel(0, 0), 0xFF000002u);
    EXPECT_EQ(f.work.GetPixel(5, 0), 0xFF000007u);
    // The source of the last whole cell lies beyond the image: the start image stays.
    EXPECT_EQ(f.work.GetPixel(6, 0), kA);
    EXPECT_EQ(f.work.GetPixel(7, 1), kA);
}

TEST(TransitionFrame, ManualProceduresGetTheFinalImageWithItsKeyColourTransparent) {
    const TZelProcItem item = Item(&RecordManual);
    Frame f({&item, false}, 6, 3, 1, 1);
    f.b.SetPixel(2, 2, 0xFF000000 | zel::kKeyColor);
    f.Compose(75);
    EXPECT_EQ(lastCall.p, 75);
    EXPECT_EQ(lastCall.width, 6);
    // After Compose the key-coloured pixel reads as the bare kKeyColor, with its alpha byte
    // cleared, while its neighbour stays kB.
    EXPECT_EQ(f.b.GetPixel(2, 2), zel::kKeyColor);
    EXPECT_EQ(f.b.GetPixel(1, 2), kB);
}

TEST(TransitionFrame, BitmapAnimationShowsBrightCellsFirst) {
    // {nullptr, true} is a resolved bitmap animation with no procedure item.
    Frame f({nullptr, true}, 4, 1, 1, 1);  // 5 × 2 cells
    TZelBitmap picture;
    Filled(picture, 5, 2, 0xFF0000FF);
    picture.SetPixel(0, 0, 0xFF000000);
    f.settings.SetBitmap(picture);
    // Prepare runs again after SetBitmap, because the constructor's Prepare ran before the picture
    // was set.
    f.frame.Prepare({nullptr, true}, f.settings, 4, 1);
    const struct {
        int p, dark, bright;
    } cases[] = {{0, 0, 0}, {30, 0, 153}, {50, 0, 255}, {60, 51, 255}, {100, 255, 255}};
    for (const auto& c : cases) {
        f.Compose(c.p);
        EXPECT_EQ(f.frame.Mask()[0], c.dark) << c.p;
        EXPECT_EQ(f.frame.Mask()[1], c.bright) << c.p;
    }
}
