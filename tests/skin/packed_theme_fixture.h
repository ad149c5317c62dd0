// Small packed themes for the tests: a description in ini text and images made from a function of
// the pixel position.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "skin/themes/theme_msux.h"

// Fills every pixel from the callback, row by row, so a test can make patterns where position
// decides the colour.
inline std::unique_ptr<TZelBitmap> MakeImage(const char* name, int width, int height,
                                             const std::function<zel::Pixel(int x, int y)>& pixel) {
    auto image = std::make_unique<TZelBitmap>();
    image->Name = name;
    image->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->SetPixel(x, y, pixel(x, y));
    return image;
}

inline std::unique_ptr<TZelBitmap> SolidImage(const char* name, int width, int height, zel::Pixel color) {
    return MakeImage(name, width, height, [color](int, int) { return color; });
}

// Moves each argument into the vector in order; a unique_ptr cannot be copied out of an
// initializer list, so this builds the list MakeTheme takes.
template <class... Images>
std::vector<std::unique_ptr<TZelBitmap>> ImageList(Images... images) {
    std::vector<std::unique_ptr<TZelBitmap>> list;
    (list.push_back(std::move(images)), ...);
    return list;
}

// A theme built from the text and images as an authoring tool builds one.
inline std::unique_ptr<TZelThemeMsStyles> MakeTheme(std::string_view ini,
                                                    std::vector<std::unique_ptr<TZelBitmap>> images = {},
                                                    const char* name = "Test") {
    auto theme = std::make_unique<TZelThemeMsStyles>();
    theme->Name = name;
    theme->SetIniText(ini);
    for (auto& image : images) theme->AddImage(std::move(image));
    // Rebuild runs once both the text and the images are in, so objects that name images can find
    // them.
    theme->Rebuild();
    return theme;
}

// Saves the theme into memory and returns the packed bytes.
inline std::vector<std::uint8_t> Packed(TZelThemeMsStyles& theme) {
    TMemoryStream stream;
    theme.SaveToStream(stream);
    return stream.Bytes();
}

inline TMemoryStream StreamOf(const std::vector<std::uint8_t>& bytes) {
    TMemoryStream stream;
    // An empty byte vector writes nothing; the position goes back to 0 so a reader starts at the
    // beginning.
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    stream.SetPosition(0);
    return stream;
}
