// A list of images of one size, each a 32-bit skin bitmap drawn through its alpha: the glyphs of
// menu items and buttons. Descriptions store its size; the images are added at run time.
#pragma once
#include <memory>
#include <vector>

#include "runtime/Classes.h"
#include "skin/bitmap/zel_bitmap.h"

class TZelImageList : public TComponent {
public:
    explicit TZelImageList(TComponent* owner);
    ~TZelImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list, whose images all have its size. Sides are kept within
    // 1..kMaxSide, so that a stored size can never make a menu's measure overflow.
    static constexpr int kMaxSide = 1024;
    void SetWidth(int width);
    void SetHeight(int height);

    int Count() const { return int(images_.size()); }
    // Adds a copy of image, cut or padded with transparent pixels to the list's size, drawn
    // through its alpha; answers its index.
    int Add(const TZelBitmap& image);
    void Clear() { images_.clear(); }
    // The image at index, or null outside the list.
    TZelBitmap* Image(int index) const;
    // Draws the image at index with its top-left corner at x, y; nothing outside the list.
    void Draw(plat::Dc& dc, int x, int y, int index) const;

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<std::unique_ptr<TZelBitmap>> images_;
};
