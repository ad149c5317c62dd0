// A packed theme as a ".theme" file or a theme list item carries it: the magic, then a zlib stream
// with the name, the description and the images. Input: the packed bytes; an input without the
// magic is taken as the inflated content and packed first, so that mutations reach its reader.
// A refused theme must be left empty; a loaded one must draw, and write itself back to bytes that
// load to the same name, description and images.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#include <zlib.h>
#include "property.h"
#include "theme_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TZelThemeMsStyles theme;
    TMemoryStream stream;
    if (size >= 7 && std::memcmp(data, "ZLMSSTL", 7) == 0) {
        stream.WriteBuffer(data, std::int64_t(size));
    } else {
        std::vector<Bytef> packed(compressBound(uLong(size)));
        uLongf packedSize = uLongf(packed.size());
        compress2(packed.data(), &packedSize, data, uLong(size), 1);
        stream.WriteBuffer("ZLMSSTL", 7);
        stream.WriteBuffer(packed.data(), std::int64_t(packedSize));
    }
    stream.SetPosition(0);
    try {
        if (!theme.LoadFromStream(stream)) return 0;
    } catch (const Exception&) {
        Require(theme.ImageCount() == 0 && theme.IniText().empty(), "a refused theme is empty");
        DrawEveryOperation(theme);
        return 0;
    }
    DrawEveryOperation(theme);

    TMemoryStream written;
    theme.SaveToStream(written);
    written.SetPosition(0);
    TZelThemeMsStyles again;
    Require(again.LoadFromStream(written), "a written theme loads");
    Require(again.Name == theme.Name && again.IniText() == theme.IniText(), "name and description read back");
    // Images pair up by position: names may repeat, and empty images (appended for keys that name
    // no image) are not written.
    int next = 0;
    for (int i = 0; i < theme.ImageCount(); ++i) {
        const TZelBitmap& image = *theme.Images().Items(i);
        if (image.Empty()) continue;
        Require(next < again.ImageCount(), "every image is written");
        const TZelBitmap& copy = *again.Images().Items(next++);
        Require(copy.Name == image.Name && copy.Width() == image.Width() && copy.Height() == image.Height(),
                "images read back");
    }
    return 0;
}
