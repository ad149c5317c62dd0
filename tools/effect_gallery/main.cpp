// effect_gallery: renders transition effects between two sample images at chosen progress values
// and writes one PNG contact sheet, a row per effect labelled with its name.
//   effect_gallery [options] [EFFECT...]      no EFFECT: every selectable name
//     -o FILE.png          the sheet (default effect_gallery.png)
//     --progress LIST      comma-separated values 0..100 (default 0,25,50,75,100)
//     --size WxH           of each frame (default 160x120)
//     --resolution N       pixels per mask cell (default 2)
//     --tiles N            tiles per side (default 1)
//     --rotation DEGREES   0, 90, 180 or 270 (default 0)
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/draw/png.h"
#include "runtime/Graphics.h"
#include "runtime/Strings.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect.h"
#include "skin/effects/zel_transition_frame.h"

namespace {

// The label column is kLabelWidth wide, frames sit kGap apart both ways, and kHeaderHeight leaves
// room for the "p = " labels; with defaults and five values the sheet is 220 + 5 × 168 = 1060
// pixels wide.
constexpr int kLabelWidth = 220, kGap = 8, kHeaderHeight = 22;
constexpr zel::Pixel kBackground = 0xFFF4F4F4;

struct Options {
    std::string output = "effect_gallery.png";
    std::vector<int> progress{0, 25, 50, 75, 100};
    int width = 160, height = 120, resolution = 2, tiles = 1;
    TZelRotation rotation = TZelRotation::zrNone;
    std::vector<AnsiString> effects;
};

// Throws std::invalid_argument naming the option and the text when the text is not a number or
// lies outside low..high, both ends included.
int ParseNumber(const std::string& text, int low, int high, const char* what) {
    int value = 0;
    if (!TryStrToInt(text, value) || value < low || value > high)
        throw std::invalid_argument(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ": " + text);
    return value;
}

Options Parse(int argc, char** argv) {
    Options o;
    // Steps i onto the option's value and returns it, so the loop continues after the value; an
    // option given as the last argument throws instead.
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o") {
            o.output = value(i);
        } else if (arg == "--progress") {
            // The defaults are dropped first, so the given list replaces them rather than adding
            // to them.
            o.progress.clear();
            std::stringstream list(value(i));
            for (std::string item; std::getline(list, item, ',');) o.progress.push_back(ParseNumber(item, 0, 100, "progress"));
            if (o.progress.empty()) throw std::invalid_argument("--progress needs at least one value");
        } else if (arg == "--size") {
            const std::string size = value(i);
            // Splits at the first 'x': "320x240" gives width 320 and height 240; without an 'x' it
            // is an error.
            const auto x = size.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--size is WIDTHxHEIGHT: " + size);
            o.width = ParseNumber(size.substr(0, x), 8, 2000, "width");
            o.height = ParseNumber(size.substr(x + 1), 8, 2000, "height");
        } else if (arg == "--resolution") {
            o.resolution = ParseNumber(value(i), 1, 10, "resolution");
        } else if (arg == "--tiles") {
            o.tiles = ParseNumber(value(i), 1, 20, "tiles");
        } else if (arg == "--rotation") {
            // The degrees are divided by 90, so 180 gives TZelRotation(2).
            o.rotation = TZelRotation(ParseNumber(value(i), 0, 270, "rotation") / 90);
        } else if (arg.starts_with("-")) {
            throw std::invalid_argument("unknown option " + arg);
        } else {
            o.effects.push_back(arg);
        }
    }
    // With no name given, the sheet has a row for each name EffectNames lists.
    if (o.effects.empty()) o.effects = EffectNames().ToVector();
    return o;
}

// The start image: cool blue with a fine grid; the final image: warm stripes with a dark disc, so
// that every part of a frame tells which image it shows.
void DrawSamples(TZelBitmap& a, TZelBitmap& b, int width, int height) {
    a.SetSize(width, height);
    b.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Grid lines every 16 pixels over a blue whose green part grows from top to bottom.
            const bool grid = x % 16 == 0 || y % 16 == 0;
            a.ScanLine(y)[x] = grid ? MakePixel(230, 240, 255, 255) : MakePixel(40, 80 + y * 100 / height, 170, 255);
            // The disc is centred with a radius of a quarter of the shorter side, 30 pixels at
            // 160x120; the stripes are diagonal bands 10 pixels wide.
            const int dx = x - width / 2, dy = y - height / 2, r = std::min(width, height) / 4;
            const bool disc = dx * dx + dy * dy < r * r;
            const bool stripe = (x + y) / 10 % 2 == 0;
            b.ScanLine(y)[x] = disc ? MakePixel(90, 30, 20, 255)
                                    : stripe ? MakePixel(250, 170, 40, 255) : MakePixel(235, 120, 30, 255);
        }
}

// The bitmap animation's picture: a radial luminance ramp, bright in the middle.
void DrawLuminance(TZelAnimationRec& settings) {
    TZelBitmap picture;
    picture.SetSize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // d is a quarter of the squared distance from the centre, capped at 255: white at (32,
            // 32), black from (0, 32) on, where 1024 / 4 reaches the cap.
            const int d = std::min(255, ((x - 32) * (x - 32) + (y - 32) * (y - 32)) / 4);
            picture.ScanLine(y)[x] = MakePixel(255 - d, 255 - d, 255 - d, 255);
        }
    settings.SetBitmap(picture);
}

void Label(TZelBitmap& sheet, int x, int y, const AnsiString& text) {
    TCanvas& canvas = sheet.Canvas();
    // A clear brush leaves the sheet's background around the letters instead of a box under them.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().SetName("Tahoma");
    canvas.Font().SetHeight(-12);
    canvas.Font().SetColor(clBlack);
    canvas.TextOut(x, y, text);
}

// One frame at each progress value, as the transition engine composes it.
void RenderRow(TZelBitmap& sheet, int top, const Options& o, const AnsiString& name, TZelBitmap& a,
               TZelBitmap& b, TZelAnimationRec& settings) {
    // The settings carry the effect's name along with the resolution, tiles, rotation and picture
    // set in main, and the frame is prepared from them below.
    settings.SetEffect(name);
    const TZelResolvedEffect effect = ResolveEffect(EffectProcs(), name);
    const int middle = top + o.height / 2;
    Label(sheet, kGap, middle - 15, name);
    if (!effect.Playable()) {
        Label(sheet, kGap, middle, "no such effect");
        return;
    }
    // The random effect resolves to one real effect, so the row says which one this run drew.
    if (name == kZelRandomEffect) Label(sheet, kGap, middle, "this time: " + effect.Item->Name);
    TZelTransitionFrame frame;
    frame.Prepare(effect, settings, o.width, o.height);
    TZelBitmap work;
    work.SetSize(o.width, o.height);
    for (std::size_t i = 0; i < o.progress.size(); ++i) {
        // b's alpha and blend flag are reset before each frame, so each Compose starts from the
        // same opaque final image whatever state an earlier call may have left.
        b.SetAlpha(255);
        b.AlphaBlend = false;
        // work is refilled with the start image each time before Compose brings in the final image
        // at that progress.
        a.DrawTo(work, 0, 0);
        frame.Compose(work, b, settings, o.progress[i]);
        // Frame i goes to column i right of the labels: at the defaults, i = 2 lands at x = 220 +
        // 2 × 168 = 556.
        work.DrawTo(sheet, kLabelWidth + int(i) * (o.width + kGap), top);
    }
}

void WriteSheet(const TZelBitmap& sheet, const std::string& path) {
    plat::Surface surface(sheet.Width(), sheet.Height());
    for (int y = 0; y < sheet.Height(); ++y)
        std::copy(sheet.ScanLine(y), sheet.ScanLine(y) + sheet.Width(), surface.row(y));
    // Throws when the PNG cannot be written, so main reports it and exits with 1.
    if (!plat::writePng(path, surface)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Parse errors reach the same catch as rendering and writing errors, so each ends as one
        // message on stderr and exit code 1.
        const Options o = Parse(argc, argv);
        TZelBitmap a, b, sheet;
        DrawSamples(a, b, o.width, o.height);
        // One settings object serves every row; only the effect name changes between them.
        TZelAnimationRec settings(nullptr);
        settings.SetResolution(o.resolution);
        settings.SetTileCount(o.tiles);
        settings.SetRotation(o.rotation);
        DrawLuminance(settings);

        const int columns = int(o.progress.size()), rows = int(o.effects.size());
        sheet.SetSize(kLabelWidth + columns * (o.width + kGap), kHeaderHeight + rows * (o.height + kGap));
        sheet.Fill(kBackground);
        for (int i = 0; i < columns; ++i)
            Label(sheet, kLabelWidth + i * (o.width + kGap), 4, "p = " + std::to_string(o.progress[std::size_t(i)]));
        for (int r = 0; r < rows; ++r)
            RenderRow(sheet, kHeaderHeight + r * (o.height + kGap), o, o.effects[std::size_t(r)], a, b, settings);
        WriteSheet(sheet, o.output);
        std::cout << o.output << ": " << rows << " effects at " << columns << " progress values\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "effect_gallery: " << e.what() << "\n";
        return 1;
    }
}
