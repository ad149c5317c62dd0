// The skin bitmap: a 32-bit top-down pixel surface that is at the same time a memory device
// context, so that both direct pixel work and ordinary drawing can be done on it. Its two flags
// tell how its pixels go onto another surface: copied, copied except the key colour, or blended
// by per-pixel alpha. Drawing between two skin bitmaps never goes through the platform's blits.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/draw/region.h"
#include "platform/types.h"
#include "runtime/Classes.h"
#include "runtime/Streams.h"
#include "skin/bitmap/zel_pixel_rows.h"

class TCanvas;

class TZelBitmap : public TPersistent {
public:
    TZelBitmap();
    ~TZelBitmap() override;
    TZelBitmap(const TZelBitmap&) = delete;
    TZelBitmap& operator=(const TZelBitmap&) = delete;

    // Negative sizes are made positive; a zero size or the current size changes nothing.
    // Raises Exception on failure, leaving the bitmap empty (Width and Height keep their values).
    void SetSize(int width, int height);
    bool Empty() const { return !bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    zel::Pixel* Bits() { return bits_; }
    const zel::Pixel* Bits() const { return bits_; }
    // The memory device context with the pixels selected; nullptr while empty.
    plat::Dc* DC() const { return dc_.get(); }
    // A canvas bound to the memory DC, created on first use.
    TCanvas& Canvas();
    // The bitmap whose memory DC this is, or nullptr.
    static TZelBitmap* FromDC(const plat::Dc* dc);

    void Assign(const TPersistent& source) override;

    // Unchecked access.
    zel::Pixel* ScanLine(int y) { return bits_ + std::ptrdiff_t(y) * width_; }
    const zel::Pixel* ScanLine(int y) const { return bits_ + std::ptrdiff_t(y) * width_; }
    zel::Pixel* PixelPtr(int x, int y) { return ScanLine(y) + x; }
    // Checked access: reads outside give 0, writes outside are dropped.
    zel::Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, zel::Pixel value);

    void Fill(zel::Pixel value);
    void FillRect(const plat::Rect& rect, zel::Pixel value);
    void SetAlpha(std::uint8_t alpha);
    void SetAlphaRect(std::uint8_t alpha, const plat::Rect& rect);
    void CheckAlphaBlend();
    void SetTransparentColor(zel::Pixel color);
    void FlipVertical();
    void ChangeHue(int delta);
    void ChangeBrightness(int delta);
    // One-pixel-high rectangles for every run of non-key pixels, shifted by the offsets;
    // nothing for an empty bitmap.
    std::optional<plat::Region> CreateRegion(int dx, int dy) const;

    // Onto a device context (the pixel path when it is another skin bitmap's memory DC).
    void Draw(plat::Dc& dc, int x, int y);
    void DrawRect(plat::Dc& dc, int x, int y, const plat::Rect& src);
    void StretchDraw(plat::Dc& dc, const plat::Rect& dst);
    void StretchDraw(plat::Dc& dc, const plat::Rect& dst, const plat::Rect& src);
    void TileDraw(plat::Dc& dc, const plat::Rect& dst, const plat::Rect& src);
    // Only tiles that meet the clip are drawn; an empty clip draws every tile.
    void TileDraw(plat::Dc& dc, const plat::Rect& dst, const plat::Rect& src, const plat::Rect& clip);

    // Onto another skin bitmap, pixels only.
    void DrawTo(TZelBitmap& target, int x, int y);
    void DrawTo(TZelBitmap& target, int x, int y, const plat::Rect& src);
    void StretchTo(TZelBitmap& target, const plat::Rect& dst, const plat::Rect& src);
    // Puts this bitmap behind src of the source: empty pixels here take the source's, partly
    // transparent ones are blended over it, opaque ones stay.
    void DrawBehind(const TZelBitmap& source, int x, int y, const plat::Rect& src);

    // The bitmap record: name, width, height, pixels (little-endian). A height not above zero
    // means the rows were stored bottom row first. A record without pixels changes only the name.
    // Raises EReadError for a record longer than the stream, leaving the bitmap unchanged.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromModule(const AnsiString& fileName, const AnsiString& resourceName);

    AnsiString Name;
    bool AlphaBlend = false;   // wins over Transparent
    bool Transparent = false;

private:
    zel::RowMode Mode() const;
    void Release();
    // Takes over the other bitmap's pixels and memory DC, leaving it empty.
    void TakeStore(TZelBitmap& other);
    void StretchInto(zel::Pixel* target, int targetWidth, int targetHeight, const plat::Rect& dst,
                     const plat::Rect& src) const;
    void DrawThroughDc(plat::Dc& dc, const plat::Rect& dst, const plat::Rect& src);

    zel::Pixel* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<plat::Bitmap> bitmap_;
    std::unique_ptr<plat::Dc> dc_;
    std::unique_ptr<TCanvas> canvas_;
};

// A named rectangle inside a bitmap that it does not own.
class TZelBitmapLink : public TPersistent {
public:
    bool IsValid() const;
    void Assign(const TPersistent& source) override;
    // Sets the three transparency flags from the pixels of the rectangle; margins hold the four
    // margin widths as Left, Top, Right, Bottom.
    void AnalyzeMargins(const plat::Rect& margins);
    plat::Rect Rect() const { return {Left, Top, Right, Bottom}; }

    TZelBitmap* Bitmap = nullptr;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    AnsiString Name;
    bool EdgesTransparent = false;
    bool CornersTransparent = false;
    bool CenterTransparent = false;
};

// An owning list of bitmaps found by name.
class TZelBitmapList {
public:
    int Count() const { return int(items_.size()); }
    TZelBitmap* Items(int index) const;  // nullptr outside 0..Count-1
    void Add(std::unique_ptr<TZelBitmap> bitmap);
    void Clear() { items_.clear(); }
    // The first bitmap of that name, letter case ignored.
    TZelBitmap* FindBitmap(std::string_view name) const;
    std::unique_ptr<TZelBitmapLink> FindLink(std::string_view name, const plat::Rect& rect) const;

private:
    std::vector<std::unique_ptr<TZelBitmap>> items_;
};

// Colour helpers. A colour value has red in the low byte, a pixel in the third byte.
zel::Pixel ColorToPixel(plat::ColorRef color, std::uint8_t alpha);
plat::ColorRef PixelToColor(zel::Pixel pixel);
zel::Pixel MakePixel(int r, int g, int b, int a);
inline zel::Pixel BlendPixel(zel::Pixel src, zel::Pixel dst) { return zel::blendPixel(src, dst); }
zel::Pixel HueShift(zel::Pixel pixel, int delta);
zel::Pixel BrightnessShift(zel::Pixel pixel, int delta);
