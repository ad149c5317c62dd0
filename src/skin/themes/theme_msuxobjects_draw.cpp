// Drawing a theme object: cutting a frame out of its image, choosing among alternative images by
// size, and laying the frame into a rectangle by the sizing rule.
#include <algorithm>

#include "platform/draw/raster.h"
#include "skin/themes/theme_msuxobjects.h"

using plat::Rect;
using plat::raster::clampedRect;

namespace {

// kZelNullRect is the sentinel for "no clip".
bool hasClip(const Rect& clip) { return clip != kZelNullRect; }

// With a clip, a piece is drawn only when the clip lies entirely inside its destination.
bool clipAllows(const Rect& clip, const Rect& dst) {
    // Example: with clip (10,10,20,20), destination (0,0,50,50) is drawn, but (15,0,50,50) is
    // skipped, so a clip that straddles two pieces draws neither of them.
    return !hasClip(clip) ||
           (clip.left >= dst.left && clip.top >= dst.top && clip.right <= dst.right && clip.bottom <= dst.bottom);
}

// A piece that came out without width or height is widened by one pixel toward the inside of the
// whole rectangle, so that thin margins still show.
Rect widened(Rect piece, const Rect& whole) {
    // Example: with whole (0,0,50,50), a piece running from left 10 to right 10 becomes 10..11. A
    // zero-width piece already at the right edge, with right 50, grows leftward to 49..50 instead.
    if (piece.right - piece.left <= 0) {
        if (piece.right < whole.right)
            ++piece.right;
        else if (piece.left > whole.left)
            --piece.left;
    }
    if (piece.bottom - piece.top <= 0) {
        if (piece.bottom < whole.bottom)
            ++piece.bottom;
        else if (piece.top > 0)
            --piece.top;
    }
    return piece;
}

// The centre and the four edges only; LayNinePieces draws the corners on its own.
struct NinePieces {
    Rect centre, left, top, right, bottom;
};

// In 64 bits and held to the drawing range: margins are whatever the description says.
NinePieces split(const Rect& r, const TmsuxMargins& m) {
    // l and t are the inner left and top lines, and rr and b the inner right and bottom lines.
    // Example: r=(0,0,100,40) with margins L5 R5 T3 B3 gives centre (5,3,95,37), left (0,3,5,37),
    // top (5,0,95,3), right (95,3,100,37) and bottom (5,37,95,40). With all margins zero, left is
    // (0,0,0,40) and widens to (0,0,1,40).
    const std::int64_t l = std::int64_t(r.left) + m.Left, t = std::int64_t(r.top) + m.Top,
                       rr = std::int64_t(r.right) - m.Right, b = std::int64_t(r.bottom) - m.Bottom;
    return {widened(clampedRect(l, t, rr, b), r), widened(clampedRect(r.left, t, l, b), r),
            widened(clampedRect(l, r.top, rr, t), r), widened(clampedRect(rr, t, r.right, b), r),
            widened(clampedRect(l, b, rr, r.bottom), r)};
}

// Rejects frame rectangles that reach past the bitmap, such as an unclamped frame beyond
// ImageCount.
bool insideOf(const Rect& r, const TZelBitmap& bitmap) {
    return r.left >= 0 && r.top >= 0 && r.right <= bitmap.Width() && r.bottom <= bitmap.Height();
}

// The bitmap's flags as they were, put back when the drawing ends.
class FlagsSaver {
public:
    // Restores both flags on scope exit, including when a draw call throws, so Draw can clear them
    // just for this drawing.
    explicit FlagsSaver(TZelBitmap& bitmap) : bitmap_(bitmap), transparent_(bitmap.Transparent), alpha_(bitmap.AlphaBlend) {}
    ~FlagsSaver() {
        bitmap_.Transparent = transparent_;
        bitmap_.AlphaBlend = alpha_;
    }

private:
    TZelBitmap& bitmap_;
    bool transparent_, alpha_;
};

}  // namespace

// Frames are equal slices along the layout axis, and integer division drops the remainder.
// Example: width 100, 3 frames, horizontal, frame 2 gives step 33 and (33,0,66,h). With
// limitToCount, frame 5 becomes 3 and gives (66,0,99,h); without it, frame 5 gives (132,0,165,h),
// which insideOf then rejects.
Rect TmsuxThemeObject::FrameRect(const TZelBitmapLink& link, int frame, bool limitToCount) const {
    const int count = ImageCount;
    if (count <= 0 || frame <= 0 || !link.Bitmap) return link.Rect();
    if (limitToCount) frame = std::min(frame, count);
    const std::int64_t width = link.Bitmap->Width(), height = link.Bitmap->Height();
    // A frame beyond the image is held at the integer range; the drawing then finds it outside.
    const auto at = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    if (HorizontalLayout) {
        const std::int64_t step = width / count;
        return {at((frame - 1) * step), 0, at(frame * step), at(height)};
    }
    const std::int64_t step = height / count;
    return {0, at((frame - 1) * step), at(width), at(frame * step)};
}

// AltImages[0] is the starting choice even when invalid, so callers check IsValid. Candidates 1
// and 2 replace the choice whenever narrower than the room, so the last one that fits wins.
// Example: room 80 with widths 60 and 70 picks AltImages[2]; with 60 and 90 it picks AltImages[1].
TZelBitmapLink& TmsuxThemeObject::SelectImageBySize(const Rect& rect) {
    TZelBitmapLink* choice = &AltImages[0];
    const std::int64_t room = std::int64_t(rect.right) - rect.left - ContentMargins.Left - ContentMargins.Right;
    for (int i = 1; i < 3; ++i)
        if (AltImages[i].IsValid() && AltImages[i].Bitmap->Width() < room) choice = &AltImages[i];
    return *choice;
}

// Source and destination are split with the same margins, so each source piece maps onto its
// matching destination piece. SizeStretch stretches everything, BorderTileClientStretch stretches
// only the centre, BorderStretchClientTile stretches only the edges, and the remaining types tile
// everything.
void TmsuxThemeObject::LayNinePieces(plat::Dc& dc, TZelBitmap& bitmap, const Rect& s, const Rect& d,
                                     const Rect& clip) {
    const TmsuxMargins& m = SizingMargins;
    const NinePieces from = split(s, m), to = split(d, m);
    const bool stretchCentre = SizingType == msux::SizeStretch || SizingType == msux::SizeBorderTileClientStretch;
    const bool stretchEdges = SizingType == msux::SizeStretch || SizingType == msux::SizeBorderStretchClientTile;
    const auto lay = [&](const Rect& src, const Rect& dst, bool stretch) {
        if (!clipAllows(clip, dst)) return;
        if (stretch)
            bitmap.StretchDraw(dc, dst, src);
        else
            bitmap.TileDraw(dc, dst, src);
    };
    // Without a clip an empty source centre is skipped; with a clip the centre is always offered
    // to clipAllows.
    if (hasClip(clip) || !from.centre.empty()) lay(from.centre, to.centre, stretchCentre);
    lay(from.top, to.top, stretchEdges);
    lay(from.bottom, to.bottom, stretchEdges);
    lay(from.left, to.left, stretchEdges);
    lay(from.right, to.right, stretchEdges);
    // Corners at their own size: source corner rectangles placed at the destination's corners.
    const std::int64_t sl = s.left, st = s.top, sr = s.right, sb = s.bottom;
    const Rect right = clampedRect(std::int64_t(d.right) - m.Right, d.top, d.right, d.bottom);
    const Rect bottom = clampedRect(d.left, std::int64_t(d.bottom) - m.Bottom, d.right, d.bottom);
    bitmap.DrawRect(dc, d.left, d.top, clampedRect(sl, st, sl + m.Left, st + m.Top));
    bitmap.DrawRect(dc, right.left, d.top, clampedRect(sr - m.Right, st, sr, st + m.Top));
    bitmap.DrawRect(dc, d.left, bottom.top, clampedRect(sl, sb - m.Bottom, sl + m.Left, sb));
    bitmap.DrawRect(dc, right.left, bottom.top, clampedRect(sr - m.Right, sb - m.Bottom, sr, sb));
}

// The frame is not held to the count, so a frame past ImageCount falls outside the bitmap and
// draws nothing. The glyph is centred with integer division: an area 100 wide and a glyph 20 wide
// give x = left + 40. With GlyphTransparent set, the Transparent flag is set on the shared bitmap
// and stays set after this call.
void TmsuxThemeObject::DrawGlyph(plat::Dc& dc, TZelBitmapLink& link, const Rect& area, int frame, const Rect& clip) {
    if (!link.IsValid() || frame <= 0 || ImageCount <= 0) return;
    const Rect g = FrameRect(link, frame, false);
    if (g.empty() || !insideOf(g, *link.Bitmap)) return;
    const int x = area.left + (area.width() - g.width()) / 2, y = area.top + (area.height() - g.height()) / 2;
    if (!clipAllows(clip, Rect::fromSize(x, y, g.width(), g.height()))) return;
    if (GlyphTransparent) link.Bitmap->Transparent = true;
    link.Bitmap->DrawRect(dc, x, y, g);
}

// BgNone returns before the glyph pass. For BgBorderFill, each pass frames d and then shrinks it
// by one pixel, stopping early once d is empty. Example: rect (0,0,20,20) with BorderSize 2 frames
// (0,0,20,20) and (1,1,19,19), then fills (2,2,18,18), and the glyph is centred in that inner
// rectangle.
void TmsuxThemeObject::Draw(plat::Dc& dc, const Rect& rect, int frame, const Rect& clip) {
    Rect d = rect;
    switch (BgType) {
    case msux::BgNone:
        return;
    case msux::BgFill:
        if (FillColor != plat::kNoColor) dc.fillRect(d, FillColor);
        break;
    case msux::BgBorderFill:
        for (int i = 0; i < BorderSize && !d.empty(); ++i) {
            if (BorderColor != plat::kNoColor) dc.frameRect(d, BorderColor);
            d = d.inflate(-1, -1);
        }
        if (FillColor != plat::kNoColor) dc.fillRect(d, FillColor);
        break;
    // Every other BgType draws an image. The alternatives are chosen by size only for SelectDpi
    // without an image glyph.
    default: {
        TZelBitmapLink& link = ImageSelectType == msux::SelectDpi && GlyphType != msux::ImageGlyph
                                   ? SelectImageBySize(d)
                                   : Image;
        if (!link.IsValid()) return;
        const Rect s = FrameRect(link, frame, true);
        // The drawn frame rectangle is written back into the link, so LastDrawn reports the frame
        // from the latest call.
        link.Left = s.left;
        link.Top = s.top;
        link.Right = s.right;
        link.Bottom = s.bottom;
        TZelBitmap& bitmap = *link.Bitmap;
        if (!s.empty() && insideOf(s, bitmap)) {
            FlagsSaver flags(bitmap);
            // Without drawWithFlags_, the image is drawn opaque; FlagsSaver restores the flags
            // afterwards.
            if (!drawWithFlags_) bitmap.Transparent = bitmap.AlphaBlend = false;
            if (SizingType == msux::SizeTrueSize) {
                const Rect at = Rect::fromSize(d.left + (d.width() - s.width()) / 2,
                                               d.top + (d.height() - s.height()) / 2, s.width(), s.height());
                if (clipAllows(clip, at)) bitmap.DrawRect(dc, at.left, at.top, s);
            } else if (SizingType != msux::SizeTileVertical && SizingType != msux::SizeTileHorizontal) {
                LayNinePieces(dc, bitmap, s, d, clip);
            }
        }
        // Set whenever the link is valid, even when its frame lay outside the bitmap and nothing
        // was drawn.
        lastDrawn_ = &link;
        break;
    }
    }
    // The glyph goes into d, which is already shrunk by any border. The alternative is chosen by
    // the width of the original rect, and for both select types, unlike the image choice above.
    if (GlyphType != msux::ImageGlyph) return;
    DrawGlyph(dc, GlyphImage, d, frame, clip);
    if (ImageSelectType == msux::SelectDpi || ImageSelectType == msux::SelectSize)
        DrawGlyph(dc, SelectImageBySize(rect), d, frame, clip);
}
