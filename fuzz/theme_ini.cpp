// The description of a packed theme: ini text whose sections become the theme's drawing objects,
// with a few images of the names the seeds use. Input: the ini text.
// A description the theme refuses must leave it sound to draw with; the text must read back as it
// was loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "property.h"
#include "theme_drawing.h"

namespace {

std::unique_ptr<TZelBitmap> image(const char* name, int width, int height) {
    auto bitmap = std::make_unique<TZelBitmap>();
    bitmap->Name = name;
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixel(x, y, (x + y) % 3 ? MakePixel(x * 20, y * 10, 90, 255) : MakePixel(255, 0, 255, 255));
    return bitmap;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TZelThemeMsStyles theme;
    theme.SetIniText(text);
    const AnsiString loaded = theme.IniText();
    TZelMemIniFile again;
    again.SetText(loaded);
    Require(again.Text() == loaded, "the text reads back as loaded");

    // Small images keep the runs quick: a hue shift visits every pixel.
    theme.AddImage(image("BLUE_BUTTON_BMP", 10, 25));
    theme.AddImage(image("BLUE_CAPTION_BMP", 24, 16));
    theme.AddImage(image("BLUE_GLYPH_BMP", 7, 16));
    theme.AddImage(image("BLUE_ARROWS_BMP", 9, 64));
    for (int hue : {0, 120}) {
        theme.DeltaHue = hue;
        try {
            theme.Rebuild();
        } catch (const EConvertError&) {
            // Refused: the objects stay blank and every operation must still be sound.
        }
        DrawEveryOperation(theme);
    }
    return 0;
}
