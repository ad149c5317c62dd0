/*
 * Keeps images of one fixed size, each a cut or padded copy of what is added, and draws them by
 * index. Changing either side drops every image, so images must be added after the size is set.
 */
#include "skin/bitmap/zel_image_list.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"

TZelImageList::TZelImageList(TComponent* owner) : TComponent(owner) {}

TZelImageList::~TZelImageList() = default;

void TZelImageList::SetWidth(int width) {
    width = std::clamp(width, 1, kMaxSide);
    if (width == width_) return;
    width_ = width;
    Clear();
}

void TZelImageList::SetHeight(int height) {
    height = std::clamp(height, 1, kMaxSide);
    if (height == height_) return;
    height_ = height;
    Clear();
}

int TZelImageList::Add(const TZelBitmap& image) {
    auto copy = std::make_unique<TZelBitmap>();
    copy->SetSize(width_, height_);
    // Areas the source does not cover stay 0, so a smaller image ends up padded with transparent
    // pixels.
    copy->Fill(0);
    if (!image.Empty()) {
        const int w = std::min(width_, image.Width()), h = std::min(height_, image.Height());
        for (int y = 0; y < h; ++y) std::copy_n(image.ScanLine(y), w, copy->ScanLine(y));
    }
    copy->AlphaBlend = true;
    images_.push_back(std::move(copy));
    return Count() - 1;
}

TZelBitmap* TZelImageList::Image(int index) const {
    return index >= 0 && index < Count() ? images_[std::size_t(index)].get() : nullptr;
}

void TZelImageList::Draw(plat::Dc& dc, int x, int y, int index) const {
    if (TZelBitmap* image = Image(index)) image->Draw(dc, x, y);
}

// Stored Width and Height go through the setters, so loaded sizes are clamped and clear the list.
static const bool registered = RegisterClass<TZelImageList>("TZelImageList", "TComponent")
                                   .Property("Width", &TZelImageList::SetWidth)
                                   .Property("Height", &TZelImageList::SetHeight)
                                   .Done();
