// The images of a theme as the generator makes them: each under the path that the theme
// description writes, its frames one above the other, painted over a matte and then keyed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paint.h"

using FramePainter = std::function<void(TZelBitmap& bmp, const plat::Rect& frame, int index)>;

struct ThemeImage {
    std::string path;  // as the description writes it, "Blue\BUTTON.bmp"
    std::unique_ptr<TZelBitmap> bitmap;
};

class ImageSet {
public:
    // The matte stands for what the image will usually lie on: edges that are partly covered blend
    // with it, so that keyed shapes show no fringe of the key colour.
    void Add(std::string path, int width, int frameHeight, int frames, themepaint::Rgb matte,
             const FramePainter& paint);
    // For marks that stand on whatever lies below: painted over the face colour, then every pixel
    // still of exactly that colour is keyed, so edges blend towards the light face they mostly sit on.
    void AddOnKeyedGround(std::string path, int width, int frameHeight, int frames, const FramePainter& paint);
    std::vector<ThemeImage>& Images() { return images_; }

private:
    std::vector<ThemeImage> images_;
};

// The images of "Sentinel X", by kind of object.
void addWindowImages(ImageSet& set);
void addButtonImages(ImageSet& set);
void addScrollImages(ImageSet& set);
void addBarImages(ImageSet& set);
