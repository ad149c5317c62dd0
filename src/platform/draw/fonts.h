// Fonts: finding faces through the font configuration and rendering glyphs with FreeType.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/draw/gdi.h"

namespace plat {

// Makes the bundled metric-compatible faces ("Tahoma", "MS Sans Serif", "Marlett") known to the font
// configuration. Safe to call more than once; createFont calls it on first use.
void initializeFonts();

// A rendered glyph: grey coverage 0..255, `width` × `height` values row by row, whose top-left
// corner lies `left` pixels right of the pen and `top` pixels above the baseline.
struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

// A line drawn along with the text: its top lies `offset` pixels below the baseline (negative: above).
struct TextStroke {
    int offset = 0, thickness = 1;
};

// The font objects that createFont hands out.
class RenderFont final : public Font {
public:
    explicit RenderFont(const LogFont& lf);
    ~RenderFont() override;
    RenderFont(const RenderFont&) = delete;
    RenderFont& operator=(const RenderFont&) = delete;

    const LogFont& logFont() const override { return logFont_; }
    const TextMetrics& metrics() const override { return metrics_; }
    std::string resolvedFile() const override { return file_; }

    // Glyphs are rendered once and kept.
    const Glyph& glyph(char16_t c) const;
    int advance(char16_t c) const { return glyph(c).advance; }
    const TextStroke& underline() const { return underline_; }
    const TextStroke& strikeOut() const { return strikeOut_; }

private:
    struct Face;
    Glyph render(char16_t c) const;

    LogFont logFont_;
    TextMetrics metrics_;
    TextStroke underline_, strikeOut_;
    std::string file_;
    std::unique_ptr<Face> face_;
    // The first code points (Latin and Cyrillic) sit in a table, the rest in a map.
    static constexpr char16_t kTableSize = 0x500;
    mutable std::vector<Glyph> table_;
    mutable std::vector<bool> inTable_;
    mutable std::unordered_map<char16_t, Glyph> others_;
};

// The rendering side of a font; a Font not made by createFont is served by the default font.
const RenderFont& renderFontOf(const Font& font);

}  // namespace plat
