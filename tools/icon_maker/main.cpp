// narvil_icon_maker <folder>
// The program's icon, in the theme's colours: a reference book whose steel-blue cover, like the
// window caption, carries a white "Н". Each size is drawn from the shapes, not scaled from another,
// so that 16 px stays crisp.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "paint.h"
#include "palette.h"
#include "platform/draw/png.h"

namespace fs = std::filesystem;
using namespace themepaint;
using namespace palette;

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr const char* kIconName = "ru.narvil.Narvil";

// Drawn on a grid of 16 units, so that the small sizes land on whole pixels.
void drawIcon(TZelBitmap& bmp, int size) {
    bmp.SetSize(size, size);
    bmp.Fill(MakePixel(0, 0, 0, 0));
    const double u = size / 16.0;
    const double line = std::max(1.0, 0.75 * u);  // the width of an edge
    const plat::Rect all{0, 0, size, size};

    // The edges of the pages show below and to the right of the cover; from 48 px, a page's line too.
    const Shape pages = roundRect(2 * u, 2 * u, 16 * u, 16 * u, 2 * u);
    fillOver(bmp, all, pages, Gradient(kBorder));
    fillOver(bmp, all, roundRect(2 * u + line, 2 * u + line, 16 * u - line, 16 * u - line, 2 * u - line),
             Gradient({{0.0, kWhite}, {1.0, kTrack}}, 2 * u, 16 * u));
    if (size >= 48) fillOver(bmp, all, outline(roundRect(2 * u, 2 * u, 15 * u, 15 * u, 2 * u), line / 2), Gradient(kBorder), 0.7);

    // The cover with its gloss, and the darker spine on the left.
    const Shape cover = roundRect(0, 0, 14 * u, 14 * u, 2 * u);
    const Shape inside = roundRect(line, line, 14 * u - line, 14 * u - line, std::max(2 * u - line, 0.0));
    fillOver(bmp, all, cover, Gradient(kSteelOutline));
    fillOver(bmp, all, inside,
             Gradient({{0.0, kSteelGlossTop}, {0.44, kSteelGlossEnd}, {0.5, kSteelBody}, {1.0, kSteelBottom}}, 0, 14 * u));
    const Shape spine = [inside, u](double x, double y) { return std::max(inside(x, y), x - 4 * u); };
    fillOver(bmp, all, spine, Gradient({{0.0, kSteelInner}, {1.0, kSteelOutline}}, 0, 4 * u, false), 0.8);

    // The letter: two stems and a bar; a shadow below it once there are pixels enough to show one.
    const auto letter = [u](double dy) {
        return unite(unite(roundRect(5 * u, 3 * u + dy, 7 * u, 11 * u + dy, 0.3 * u),
                           roundRect(10 * u, 3 * u + dy, 12 * u, 11 * u + dy, 0.3 * u)),
                     roundRect(6 * u, 6 * u + dy, 11 * u, 8 * u + dy, 0));
    };
    if (size >= 32) fillOver(bmp, all, letter(0.35 * u), Gradient(kSteelOutline), 0.6);
    fillOver(bmp, all, letter(0), Gradient({{0.0, kWhite}, {1.0, kFace}}, 3 * u, 11 * u));
}

bool writeIcon(const TZelBitmap& bmp, const fs::path& file) {
    plat::Surface surface(bmp.Width(), bmp.Height());
    for (int y = 0; y < bmp.Height(); ++y) std::copy(bmp.ScanLine(y), bmp.ScanLine(y) + bmp.Width(), surface.row(y));
    return plat::writePng(file.string(), surface, plat::PngAlpha::Keep);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: narvil_icon_maker <folder>\n";
        return 2;
    }
    try {
        for (int size : kSizes) {
            const fs::path folder = fs::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            fs::create_directories(folder);
            const fs::path file = folder / (std::string(kIconName) + ".png");
            TZelBitmap icon;
            drawIcon(icon, size);
            if (!writeIcon(icon, file)) {
                std::cerr << "narvil_icon_maker: cannot write " << file << "\n";
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "narvil_icon_maker: " << e.what() << "\n";
        return 1;
    }
}
