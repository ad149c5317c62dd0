/*
 * Turns logical font requests into glyph bitmaps, using fontconfig to choose a face file and
 * FreeType to load and rasterise it. Faces from the bundled folders form their own font set, which
 * is searched first when it holds the requested family; otherwise the system configuration
 * chooses, with a fixed family as the last resort. RenderFont derives its metrics from the face's
 * tables once, at construction, and renders glyphs on first use, caching low code points in a
 * table and the rest in a map, and it synthesises bold and italic when the matched face lacks
 * them. createFont shares one RenderFont per distinct request and prunes unused ones once the
 * cache grows.
 */
#include "platform/draw/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/os/codepage.h"

namespace plat {
namespace {

// Where Debian's fonts-wine package puts its faces.
constexpr const char* kBundledFontFolders[] = {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/wine",
                                               "/usr/share/fonts/wine"};
// Tried when the requested family yields no face that opens.
constexpr const char* kLastFallbackFamily = "DejaVu Sans";
// A request height of 0 stands for this value, which as a negative height asks for an em of 11
// pixels.
constexpr int kDefaultHeight = -11;
constexpr int kMaxPixelSize = 1024;   // larger requests are served at this size
// Past this many entries, createFont drops fonts that no caller holds before adding a new one; the
// cache still grows beyond the limit when every font is in use.
constexpr std::size_t kCacheSoftLimit = 256;

// The FreeType library outlives every face: faces keep it alive through this shared handle.
std::shared_ptr<FT_LibraryRec_> freetype() {
    // Created on first use. A failed initialisation leaves a null handle, and every RenderFont
    // then falls back to placeholder metrics and blank glyphs.
    static std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return std::shared_ptr<FT_LibraryRec_>(lib, [](FT_Library l) {
            if (l) FT_Done_FreeType(l);
        });
    }();
    return library;
}

// The bundled faces form a font set of their own that is searched first for the families it
// holds: the system configuration hides bitmap-only faces such as "MS Sans Serif", and teaching it
// otherwise through configuration text leaks inside fontconfig.
FcFontSet*& bundledFonts() {
    // Everything is handed back to fontconfig at exit: it keeps offsets rather than pointers inside
    // its patterns, so leak checkers cannot see that they are still in use.
    static struct Session {
        FcFontSet* set = nullptr;
        // Runs at static destruction: the set is freed first, then fontconfig is shut down.
        ~Session() {
            if (set) FcFontSetDestroy(set);
            FcFini();
        }
    } session;
    return session.set;
}

// Runs once from initializeFonts after FcInit succeeds. Files are sorted so that faces enter the
// set in the same order on every run. The first query of a file reports how many faces it holds,
// which extends the loop. A face the set refuses is destroyed here, and file-system errors only
// skip a folder or an entry.
void loadBundledFonts() {
    FcFontSet* set = FcFontSetCreate();
    if (!set) return;
    std::error_code ec;
    for (const char* folder : kBundledFontFolders) {
        if (!std::filesystem::is_directory(folder, ec)) continue;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            int faces = 1;
            for (int id = 0; id < faces; ++id) {
                FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), unsigned(id), nullptr, &faces);
                if (face && !FcFontSetAdd(set, face)) FcPatternDestroy(face);
            }
        }
    }
    // Even an empty set is installed; holdsFamily then finds nothing in it.
    bundledFonts() = set;
}

// Compares case-insensitively against every family name a face lists, not only its first one.
bool holdsFamily(const FcFontSet* set, const std::string& familyUtf8) {
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(familyUtf8.c_str())) == 0) return true;
    }
    return false;
}

struct Match {
    std::string file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

// Bold is requested from weight 600 upwards, so 700 asks for bold and 500 for regular. An empty
// family adds no family, which leaves the choice to fontconfig's defaults. The bundled set is
// searched only when it holds the family; the system match is used when it does not, or when that
// search finds nothing.
std::optional<Match> matchFamily(const std::string& familyUtf8, int weight, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    if (!familyUtf8.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyUtf8.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = nullptr;
    if (FcFontSet* bundled = bundledFonts(); bundled && holdsFamily(bundled, familyUtf8)) {
        FcFontSet* sets[] = {bundled};
        found = FcFontSetMatch(nullptr, sets, 1, pattern, &result);
    }
    if (!found) found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    Match m;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file)
        m.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &m.weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &m.slant);
    // The file name was already copied into m.file, before the pattern that owns it is destroyed.
    FcPatternDestroy(found);
    // A match without a file path counts as no match.
    if (m.file.empty()) return std::nullopt;
    return m;
}

// Converts design units to pixels, rounding to nearest. For example, 1854 units at 12 ppem with a
// 2048-unit em gives 10.86, so 11. A zero em size gives 0.
int scaled(long fontUnits, int ppem, int unitsPerEm) {
    return unitsPerEm > 0 ? int(std::lround(double(fontUnits) * ppem / unitsPerEm)) : 0;
}

// Coverage of a rendered FreeType bitmap as one byte per pixel.
std::vector<std::uint8_t> coverageOf(const FT_Bitmap& bm) {
    const int w = int(bm.width), h = int(bm.rows);
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        std::uint8_t* dst = out.data() + std::size_t(y) * std::size_t(w);
        // Monochrome rows pack eight pixels per byte, high bit first; each set bit becomes full
        // coverage.
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < w; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Grey levels are stretched to 0..255; with 4 greys a value of 2 becomes 170. Other
            // pixel modes leave zero coverage.
            const int levels = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
            for (int x = 0; x < w; ++x) dst[x] = std::uint8_t(src[x] * 255 / levels);
        }
    }
    return out;
}

// Slants a glyph bitmap by a quarter pixel per row above the baseline (faces without an italic
// outline still look italic).
void slantBitmap(Glyph& g) {
    // Row y sits g.top - y pixels above the baseline and shifts by a quarter of that, truncated
    // toward zero. For example, top 9 and height 12 give maxShift 2 and minShift 0, so the bitmap
    // grows by 2 columns: row 0 moves 2 and row 11 moves 0.
    const int maxShift = std::max(0, g.top) / 4;
    const int minShift = std::min(0, g.top - g.height + 1) / 4;
    const int extra = maxShift - minShift;
    if (extra == 0 || g.width == 0) return;
    const int newWidth = g.width + extra;
    std::vector<std::uint8_t> out(std::size_t(newWidth) * std::size_t(g.height));
    for (int y = 0; y < g.height; ++y) {
        const int shift = (g.top - y) / 4 - minShift;
        std::copy_n(g.coverage.begin() + std::ptrdiff_t(y) * g.width, g.width,
                    out.begin() + std::ptrdiff_t(y) * newWidth + shift);
    }
    g.coverage = std::move(out);
    g.width = newWidth;
    // Moving the left edge by the leftmost shift keeps the baseline row where it was on screen.
    g.left += minShift;
}

// Thickens a glyph by one pixel to the right, the way bold is made up for faces without a bold cut.
void emboldenBitmap(Glyph& g) {
    if (g.width > 0) {
        const int newWidth = g.width + 1;
        std::vector<std::uint8_t> out(std::size_t(newWidth) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < newWidth; ++x) {
                // Each pixel takes the larger of its own coverage and its left neighbour's.
                const std::uint8_t here = x < g.width ? g.coverage[std::size_t(y * g.width + x)] : 0;
                const std::uint8_t left = x > 0 ? g.coverage[std::size_t(y * g.width + x - 1)] : 0;
                out[std::size_t(y * newWidth + x)] = std::max(here, left);
            }
        g.coverage = std::move(out);
        g.width = newWidth;
    }
    // The advance grows even for an empty glyph, matching the +1 that the constructor adds to the
    // average and maximum widths.
    g.advance += 1;
}

}  // namespace

// Starts fontconfig and loads the bundled faces once, even when several threads call at the same
// time; if FcInit fails, no bundled set is loaded.
void initializeFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (FcInit()) loadBundledFonts();
    });
}

// Holds the library handle so that FreeType outlives this face; fakeBold and fakeItalic tell
// render() to synthesise the style.
struct RenderFont::Face {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    bool fakeBold = false, fakeItalic = false;

    // The destructor body runs before the library member is released, so the face is freed while
    // its library still exists.
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

RenderFont::RenderFont(const LogFont& lf) : logFont_(lf) {
    initializeFonts();
    // keyOf maps 0 the same way, so a zero height and the default height share one cache entry.
    if (logFont_.height == 0) logFont_.height = kDefaultHeight;
    const bool bold = lf.weight >= 600;

    auto library = freetype();
    std::optional<Match> match = matchFamily(cp1251ToUtf8(lf.face), lf.weight, lf.italic);
    FT_Face ftFace = nullptr;
    // A face that fails to open, or no match at all, falls through to the fallback family.
    if (library && match && FT_New_Face(library.get(), match->file.c_str(), match->index, &ftFace) != 0) ftFace = nullptr;
    if (library && !ftFace) {
        match = matchFamily(kLastFallbackFamily, lf.weight, lf.italic);
        if (match && FT_New_Face(library.get(), match->file.c_str(), match->index, &ftFace) != 0) ftFace = nullptr;
    }

    // Pixel size from the magnitude of the request, held within 1..1024: -13 and 13 both give 13
    // here, though a positive height is rescaled below.
    const int requested = std::clamp(std::abs(logFont_.height), 1, kMaxPixelSize);
    if (!ftFace) {
        // Nothing to render with: text takes room but shows nothing.
        metrics_.ascent = requested * 4 / 5;
        metrics_.descent = requested - metrics_.ascent;
        metrics_.height = requested;
        metrics_.aveCharWidth = std::max(1, requested / 2);
        metrics_.maxCharWidth = requested;
        return;
    }
    face_ = std::make_unique<Face>();
    face_->library = library;
    face_->face = ftFace;
    // Bold is synthesised only when it was requested and the matched face is lighter than
    // demibold; italic only when it was requested and the face is upright (an oblique face counts
    // as slanted).
    face_->fakeBold = bold && match->weight < FC_WEIGHT_DEMIBOLD;
    face_->fakeItalic = lf.italic && match->slant == FC_SLANT_ROMAN;
    file_ = match->file;

    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2));
    const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_HHEA));
    const int upem = ftFace->units_per_EM;
    // Cell height in font units: the OS/2 ascent plus descent, or the face's ascender minus its
    // descender when that table is missing or sums to zero.
    const long cellUnits = os2 && os2->usWinAscent + os2->usWinDescent > 0 ? long(os2->usWinAscent) + os2->usWinDescent
                                                                         : long(ftFace->ascender) - ftFace->descender;
    int ppem = requested;
    if (FT_IS_SCALABLE(ftFace)) {
        // A positive height asks for the whole cell, a negative one for the em.
        if (logFont_.height > 0 && cellUnits > 0) ppem = std::clamp(scaled(logFont_.height, upem, int(cellUnits)), 1, kMaxPixelSize);
        FT_Set_Pixel_Sizes(ftFace, 0, FT_UInt(ppem));
        const long ascUnits = os2 ? long(os2->usWinAscent) : long(ftFace->ascender);
        const long descUnits = os2 ? long(os2->usWinDescent) : -long(ftFace->descender);
        metrics_.ascent = scaled(ascUnits, ppem, upem);
        metrics_.descent = scaled(descUnits, ppem, upem);
        metrics_.height = metrics_.ascent + metrics_.descent;
        // Internal leading is the part of the cell beyond the em, never negative.
        metrics_.internalLeading = std::max(0, metrics_.height - ppem);
        if (hhea)
            metrics_.externalLeading = std::max(
                0, scaled(long(hhea->Ascender) - hhea->Descender + hhea->Line_Gap - cellUnits, ppem, upem));
        metrics_.maxCharWidth = scaled(ftFace->max_advance_width, ppem, upem);
        if (os2 && os2->xAvgCharWidth > 0) metrics_.aveCharWidth = scaled(os2->xAvgCharWidth, ppem, upem);
        // A requested average width stretches the glyphs horizontally.
        if (logFont_.width > 0 && metrics_.aveCharWidth > 0) {
            const int xppem = std::clamp(scaled(logFont_.width, ppem, metrics_.aveCharWidth), 1, kMaxPixelSize);
            FT_Set_Pixel_Sizes(ftFace, FT_UInt(xppem), FT_UInt(ppem));
            metrics_.maxCharWidth = scaled(ftFace->max_advance_width, xppem, upem);
            metrics_.aveCharWidth = logFont_.width;
        }
        // Offsets count downward from the baseline: the underline's is positive and the
        // strike-out's negative. Each thickness is at least one pixel.
        underline_ = {scaled(-ftFace->underline_position, ppem, upem),
                      std::max(1, scaled(ftFace->underline_thickness, ppem, upem))};
        if (os2 && os2->yStrikeoutSize > 0)
            strikeOut_ = {-scaled(os2->yStrikeoutPosition, ppem, upem), std::max(1, scaled(os2->yStrikeoutSize, ppem, upem))};
        else
            strikeOut_ = {-metrics_.ascent / 3, underline_.thickness};
    } else if (ftFace->num_fixed_sizes > 0) {
        // Bitmap faces: the strike closest to the request; for these faces the em is the ascent.
        int best = 0, bestDistance = -1;
        for (int i = 0; i < ftFace->num_fixed_sizes; ++i) {
            if (FT_Select_Size(ftFace, i) != 0) continue;
            const int asc = int(ftFace->size->metrics.ascender >> 6), desc = int(-ftFace->size->metrics.descender >> 6);
            const int distance = std::abs((logFont_.height < 0 ? asc : asc + desc) - requested);
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        FT_Select_Size(ftFace, best);
        metrics_.ascent = int(ftFace->size->metrics.ascender >> 6);
        metrics_.descent = int(-ftFace->size->metrics.descender >> 6);
        metrics_.height = metrics_.ascent + metrics_.descent;
        metrics_.internalLeading = metrics_.descent;
        metrics_.maxCharWidth = int(ftFace->size->metrics.max_advance >> 6);
        ppem = int(ftFace->size->metrics.y_ppem);
        underline_ = {std::max(1, metrics_.descent / 2), 1};
        strikeOut_ = {-metrics_.ascent / 3, 1};
    }
    // Faces without an OS/2 average, such as bitmap faces, take the advance of 'x', at least 1.
    if (metrics_.aveCharWidth <= 0) metrics_.aveCharWidth = std::max(1, advance(u'x'));
    if (face_->fakeBold) {
        metrics_.aveCharWidth += 1;
        metrics_.maxCharWidth += 1;
    }
    // The maximum width is never less than the average.
    metrics_.maxCharWidth = std::max(metrics_.maxCharWidth, metrics_.aveCharWidth);
    // Keeps the underline inside the descent; with descent 3 and thickness 1 the offset is capped
    // at 2.
    underline_.offset = std::clamp(underline_.offset, 0, std::max(0, metrics_.descent - underline_.thickness));
}

RenderFont::~RenderFont() = default;

// Glyphs below kTableSize go into a table allocated on first use and never resized afterwards; the
// rest go into a map. Either way a glyph is rendered only once, and the returned reference stays
// valid while the font lives.
const Glyph& RenderFont::glyph(char16_t c) const {
    if (c < kTableSize) {
        if (table_.empty()) {
            table_.resize(kTableSize);
            inTable_.assign(kTableSize, false);
        }
        if (!inTable_[c]) {
            table_[c] = render(c);
            inTable_[c] = true;
        }
        return table_[c];
    }
    auto it = others_.find(c);
    if (it == others_.end()) it = others_.emplace(c, render(c)).first;
    return it->second;
}

Glyph RenderFont::render(char16_t c) const {
    Glyph g;
    // Without a face every glyph is blank but advances by the average width, matching the
    // placeholder metrics.
    if (!face_) {
        g.advance = metrics_.aveCharWidth;
        return g;
    }
    FT_Face face = face_->face;
    const FT_UInt index = FT_Get_Char_Index(face, c);
    const bool scalable = FT_IS_SCALABLE(face);
    const bool smooth = logFont_.antialiased;
    const FT_Int32 target = smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    // Scalable faces load outlines only, hinted for grey or monochrome output; a load failure
    // returns an empty glyph with zero advance.
    if (FT_Load_Glyph(face, index, scalable ? FT_LOAD_NO_BITMAP | target : FT_LOAD_DEFAULT) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    bool slantLater = face_->fakeItalic;
    // Shearing the outline before rendering takes the place of the bitmap slant.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && face_->fakeItalic) {
        const FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // x += 0.2 y
        FT_Outline_Transform(&slot->outline, &shear);
        slantLater = false;
    }
    // Glyphs from fixed strikes arrive already rendered; a render failure returns the empty glyph.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(slot->bitmap.width);
    g.height = int(slot->bitmap.rows);
    // The advance is in 26.6 fixed point, and adding 32 rounds it to the nearest pixel: 455 (7.1
    // px) gives 7.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.coverage = coverageOf(slot->bitmap);
    // Emboldening runs on the slanted bitmap, so its added column follows the slant.
    if (slantLater) slantBitmap(g);
    if (face_->fakeBold) emboldenBitmap(g);
    return g;
}

namespace {

using FontKey = std::tuple<std::string, int, int, int, int, bool, bool, bool, int, bool>;

// Two requests share a font when every field agrees once the face name is lowered and height 0 is
// mapped to the default, so face names that differ only in case meet.
FontKey keyOf(const LogFont& lf) {
    std::string face;
    for (char ch : lf.face) face += lowerCp1251(ch);  // face names ignore case
    return {face, lf.height == 0 ? kDefaultHeight : lf.height, lf.width, lf.escapement, lf.weight,
            lf.italic, lf.underline, lf.strikeOut, lf.charset, lf.antialiased};
}

}  // namespace

// An equal key returns the cached font. Otherwise, once the soft limit is reached, every entry
// held by the cache alone is dropped before the new font is added; fonts still in use stay.
std::shared_ptr<Font> createFont(const LogFont& lf) {
    static std::map<FontKey, std::shared_ptr<RenderFont>> cache;
    const FontKey key = keyOf(lf);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= kCacheSoftLimit)
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto font = std::make_shared<RenderFont>(lf);
    cache.emplace(key, font);
    return font;
}

// Fonts not made by createFont are drawn with the default font, which is created once and kept for
// the program's life.
const RenderFont& renderFontOf(const Font& font) {
    if (auto* own = dynamic_cast<const RenderFont*>(&font)) return *own;
    static const std::shared_ptr<Font> fallback = createFont(LogFont{});
    return static_cast<const RenderFont&>(*fallback);
}

}  // namespace plat
