// The PNG reader, as narvil-theme uses it on an author's images. Input: a file's bytes.
// A decoded image must survive writing with its alpha and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "platform/draw/png.h"
#include "platform/draw/png_reader.h"
#include "property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::Surface image;
    std::string error;
    if (!plat::decodePng(data, size, image, error)) {
        Require(image.width() == 0 && !error.empty(), "a refused file leaves no image and a reason");
        return 0;
    }
    const std::vector<std::uint8_t> png = plat::encodePng(image, plat::PngAlpha::Keep);
    plat::Surface again;
    Require(plat::decodePng(png.data(), png.size(), again, error), "a written image reads back");
    Require(again.width() == image.width() && again.height() == image.height() &&
                std::memcmp(again.data(), image.data(), std::size_t(image.width()) * image.height() * 4) == 0,
            "a written image reads back unchanged");
    return 0;
}
