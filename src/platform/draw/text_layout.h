// Breaking text into display lines for drawText and the word-wrapping memo: accelerator prefixes,
// line breaks, word breaking, tab stops, end ellipsis and right-to-left reading order.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/draw/fonts.h"

namespace plat::text {

struct Line {
    std::u16string text;
    std::vector<std::size_t> accelerators;  // positions in `text` drawn underlined ("&x")
    int width = 0;
};

// Tab stops every 8 average character widths with dt::ExpandTabs; 0: tabs are ordinary characters.
int tabWidth(const RenderFont& font, unsigned flags);
// Width of one line laid out from x = 0.
int lineWidth(const RenderFont& font, std::u16string_view text, int tabWidth);
// The advance of a character at `x` from the line's start.
int advanceAt(const RenderFont& font, char16_t c, int x, int tabWidth);

// Lays a text out by the dt:: flags; `width` is the room for word breaking and the end ellipsis.
std::vector<Line> layout(const RenderFont& font, std::u16string_view text, unsigned flags, int width);

}  // namespace plat::text
