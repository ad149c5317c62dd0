// Named rectangles of bitmaps and the owning list that finds bitmaps by name.
#include "skin/bitmap/zel_bitmap.h"

// Valid only with a bitmap and a nonzero area; e.g. Left 5, Right 1, Top 8, Bottom 2 gives sides
// -4 and -6, equal signs, so true.
bool TZelBitmapLink::IsValid() const {
    // A positive product of the two sides (so a rectangle inverted both ways counts), without
    // computing a product that can overflow.
    const std::int64_t width = std::int64_t(Right) - Left, height = std::int64_t(Bottom) - Top;
    return Bitmap && width != 0 && height != 0 && (width > 0) == (height > 0);
}

void TZelBitmapLink::Assign(const TPersistent& source) {
    // Any source that is not a link goes to the base Assign; a link copies every field, and both
    // links then point at the same bitmap.
    const auto* other = dynamic_cast<const TZelBitmapLink*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    Bitmap = other->Bitmap;
    Left = other->Left;
    Top = other->Top;
    Right = other->Right;
    Bottom = other->Bottom;
    Name = other->Name;
    EdgesTransparent = other->EdgesTransparent;
    CornersTransparent = other->CornersTransparent;
    CenterTransparent = other->CenterTransparent;
}

void TZelBitmapLink::AnalyzeMargins(const plat::Rect& margins) {
    // Flags are cleared first, so a link without a bitmap, or an empty or inverted rectangle that
    // the loops never enter, ends with all three false.
    EdgesTransparent = CornersTransparent = CenterTransparent = false;
    if (!Bitmap) return;
    const auto transparent = [](zel::Pixel p) {
        return p != 0x33333333u && (p == zel::kKeyColor || (p >> 24) != 255);
    };
    const bool noMargins = margins.left == 0 && margins.top == 0 && margins.right == 0 && margins.bottom == 0;
    // In 64 bits: the sides and margins may be anything a theme states.
    const std::int64_t width = std::int64_t(Right) - Left, height = std::int64_t(Bottom) - Top;
    for (int x = Left; x < Right; ++x) {
        for (int y = Top; y < Bottom; ++y) {
            // Opaque pixels change nothing; only transparent ones set a flag, and a flag once set
            // is never cleared.
            if (!transparent(Bitmap->GetPixel(x, y))) continue;
            if (noMargins) {
                CenterTransparent = true;
                // With no margins every transparent pixel counts as centre; the break ends only
                // this column, and later columns can set nothing but the same flag.
                break;
            }
            const std::int64_t rx = std::int64_t(x) - Left, ry = std::int64_t(y) - Top;
            // Positions are relative to the rectangle: with Left 10, Right 30 and side margins 4,
            // x 12 (rx 2) falls in the left margin and x 27 (rx 17, not below 16) in the right
            // one.
            const bool leftOrRight = rx < margins.left || rx >= width - margins.right;
            const bool topOrBottom = ry < margins.top || ry >= height - margins.bottom;
            if (leftOrRight && topOrBottom)
                CornersTransparent = true;
            else if (leftOrRight || topOrBottom)
                EdgesTransparent = true;
            else
                CenterTransparent = true;
        }
    }
}

TZelBitmap* TZelBitmapList::Items(int index) const {
    return index >= 0 && index < Count() ? items_[std::size_t(index)].get() : nullptr;
}

void TZelBitmapList::Add(std::unique_ptr<TZelBitmap> bitmap) { items_.push_back(std::move(bitmap)); }

// The first bitmap whose Name matches under SameText, so with duplicate names the earliest added
// wins; null when none matches.
TZelBitmap* TZelBitmapList::FindBitmap(std::string_view name) const {
    for (const auto& bitmap : items_)
        if (SameText(bitmap->Name, name)) return bitmap.get();
    return nullptr;
}

// A new link owned by the caller, pointing at a bitmap the list keeps; Name takes the bitmap's own
// spelling, the rectangle is copied unchecked (IsValid is the test) and the transparency flags
// keep their defaults.
std::unique_ptr<TZelBitmapLink> TZelBitmapList::FindLink(std::string_view name, const plat::Rect& rect) const {
    TZelBitmap* bitmap = FindBitmap(name);
    if (!bitmap) return nullptr;
    auto link = std::make_unique<TZelBitmapLink>();
    link->Bitmap = bitmap;
    link->Name = bitmap->Name;
    link->Left = rect.left;
    link->Top = rect.top;
    link->Right = rect.right;
    link->Bottom = rect.bottom;
    return link;
}
