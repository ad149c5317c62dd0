// A drawing object of the packed theme: what one section of the theme description says about a
// piece of a window or control (background, images, frames, sizing rule, colours), and the one
// drawing operation that lays its images into a rectangle.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/themes/zel_theme.h"

class TZelMemIniFile;

namespace msux {
// Background types.
constexpr int BgFill = 0, BgBorderFill = 1, BgImageFile = 2, BgNone = 3;
// Sizing types.
constexpr int SizeTile = 0, SizeStretch = 1, SizeTileVertical = 2, SizeTileHorizontal = 3, SizeTrueSize = 4,
              SizeBorderTileClientStretch = 5, SizeBorderStretchClientTile = 6;
// Image selection types.
constexpr int SelectNone = 0, SelectDpi = 1, SelectSize = 2;
// Glyph types.
constexpr int NoGlyph = 0, ImageGlyph = 1;
// Text shadow types.
constexpr int ShadowNone = 0, ShadowSingle = 1, ShadowContinuous = 2;
// Content alignment.
constexpr int AlignLeft = 0, AlignCenter = 1, AlignRight = 2;
}  // namespace msux

// Four margins in the order the description writes them.
struct TmsuxMargins {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    friend bool operator==(const TmsuxMargins&, const TmsuxMargins&) = default;
};

class TmsuxThemeObject {
public:
    TmsuxThemeObject();
    TmsuxThemeObject(const TmsuxThemeObject&) = delete;
    TmsuxThemeObject& operator=(const TmsuxThemeObject&) = delete;

    // Reads the object's own section; image paths are looked up in images, and an image not there
    // is appended empty. Raises EConvertError naming section and key for a non-numeric number or
    // colour.
    void Read(const TZelMemIniFile& ini, std::string_view section, TZelBitmapList& images);

    // Draws frame (1-based) into rect; kZelNullRect as clip means no clip.
    void Draw(plat::Dc& dc, const plat::Rect& rect, int frame, const plat::Rect& clip = kZelNullRect);
    // The frame rectangle of an image cut into ImageCount frames; the link's own when there is none.
    plat::Rect FrameRect(const TZelBitmapLink& link, int frame, bool limitToCount) const;
    // The alternative image chosen for a rectangle by the width of each candidate.
    TZelBitmapLink& SelectImageBySize(const plat::Rect& rect);

    // An object is defined when its section gave it at least one key.
    bool Defined() const { return !properties_.empty(); }
    // Every key read, lower-cased, with its value as written, in text order.
    const std::vector<std::pair<AnsiString, AnsiString>>& Properties() const { return properties_; }
    // The value of a key (any case), or null.
    const AnsiString* Property(std::string_view key) const;
    bool DrawWithFlags() const { return drawWithFlags_; }
    const TZelBitmapLink* LastDrawn() const { return lastDrawn_; }

    AnsiString Section;
    int BgType = msux::BgFill;
    plat::ColorRef FillColorHint = 0;
    plat::ColorRef FillColor = plat::kNoColor;
    plat::ColorRef TextColor = 0;
    plat::ColorRef BorderColor = 0;
    plat::ColorRef TransparentColor = plat::rgb(255, 0, 255);
    bool Transparent = false;
    int BorderSize = 0;
    int ImageSelectType = msux::SelectNone;
    TZelBitmapLink Image;
    TZelBitmapLink AltImages[3];
    TZelBitmapLink GlyphImage;
    int ImageCount = 1;
    bool HorizontalLayout = true;
    int SizingType = msux::SizeStretch;
    TmsuxMargins SizingMargins;
    bool GlyphTransparent = false;
    int GlyphType = msux::NoGlyph;
    int ContentAlignment = msux::AlignLeft;
    TmsuxMargins ContentMargins;
    TmsuxMargins CaptionMargins;
    int TextShadowType = msux::ShadowNone;
    plat::ColorRef TextShadowColor = plat::rgb(40, 40, 40);
    plat::Point TextShadowOffset{0, 0};

private:
    void SetField(const AnsiString& key, const AnsiString& value, TZelBitmapList& images);
    void SetImage(TZelBitmapLink& link, const AnsiString& path, TZelBitmapList& images, bool flagsSwitchOn);
    void KeyImage(TZelBitmapLink& link, bool switchesOn);
    void PrepareImages();
    void LayNinePieces(plat::Dc& dc, TZelBitmap& bitmap, const plat::Rect& src, const plat::Rect& dst,
                       const plat::Rect& clip);
    void DrawGlyph(plat::Dc& dc, TZelBitmapLink& link, const plat::Rect& area, int frame, const plat::Rect& clip);

    std::vector<std::pair<AnsiString, AnsiString>> properties_;
    bool drawWithFlags_ = false;
    const TZelBitmapLink* lastDrawn_ = nullptr;
};
