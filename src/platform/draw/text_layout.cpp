/*
 * Turns a UTF-16 string into display lines. layout first strips "&" prefixes into plain text with
 * a per-character accelerator flag. Unless single-line, it then splits the text at CR, LF or CRLF.
 * Each paragraph is either word-wrapped or kept whole, and each resulting line then gets the end
 * ellipsis and right-to-left reordering. Every width is summed through advanceAt, the same
 * function the painter in text.cpp steps with, so measured and drawn widths agree. Accelerator
 * positions travel with each line and are remapped whenever its text is cut or reordered.
 */
#include "platform/draw/text_layout.h"

#include <unicode/ubidi.h>

#include <memory>

namespace plat::text {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// A run of display characters with a parallel flag per character: underlined as an accelerator.
struct Marked {
    std::u16string text;
    std::vector<bool> underlined;
};

// "&x" underlines x, "&&" is a literal "&", a lone "&" at the end disappears.
Marked stripPrefixes(std::u16string_view s, bool process) {
    Marked m;
    m.text.reserve(s.size());
    // "&&a&b&" gives "&ab" with flags false, false, true, and the trailing "&" is dropped. With
    // process false the text is copied verbatim.
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool underline = false;
        if (process && s[i] == u'&') {
            if (++i == s.size()) break;
            underline = s[i] != u'&';
        }
        m.text += s[i];
        m.underlined.push_back(underline);
    }
    return m;
}

Line makeLine(const RenderFont& font, const Marked& source, std::size_t begin, std::size_t end, int tabs) {
    Line line;
    line.text.assign(source.text, begin, end - begin);
    // Accelerator indexes are rebased to the line's start; end is exclusive.
    for (std::size_t i = begin; i < end; ++i)
        if (source.underlined[i]) line.accelerators.push_back(i - begin);
    line.width = lineWidth(font, line.text, tabs);
    return line;
}

// Breaks one paragraph at blanks where it grows wider than `width`; a word that alone is wider
// breaks where it reaches the edge. Blanks at a break belong to neither line.
void wrap(const RenderFont& font, const Marked& para, std::size_t begin, std::size_t end, int width, int tabs,
          std::vector<Line>& out) {
    const std::u16string& s = para.text;
    // An empty paragraph still yields an empty line, so blank lines keep their height.
    if (begin == end) {
        out.push_back({});
        return;
    }
    std::size_t pos = begin;
    while (pos < end) {
        int x = 0;
        std::size_t j = pos, breakAt = std::u16string::npos;
        bool content = false, broke = false;
        while (j < end) {
            const int w = advanceAt(font, s[j], x, tabs);
            if (isBlank(s[j])) {
                // Records the latest blank that ends a word; leading blanks never count as a
                // break.
                if (content && !isBlank(s[j - 1])) breakAt = j;
                x += w;
                ++j;
                continue;
            }
            // j > pos keeps at least one character per line, so an over-wide character cannot loop
            // forever. Each char 10 wide with width 50: "ab cdef" breaks to "ab" and "cdef".
            if (x + w > width && j > pos) {
                if (breakAt != std::u16string::npos) {
                    out.push_back(makeLine(font, para, pos, breakAt, tabs));
                    pos = breakAt;
                    while (pos < end && isBlank(s[pos])) ++pos;
                } else {
                    out.push_back(makeLine(font, para, pos, j, tabs));
                    pos = j;
                }
                broke = true;
                break;
            }
            content = true;
            x += w;
            ++j;
        }
        // Blanks never trigger a break, so trailing blanks stay on the paragraph's last line.
        if (!broke) {
            out.push_back(makeLine(font, para, pos, end, tabs));
            pos = end;
        }
    }
}

void addEllipsis(const RenderFont& font, Line& line, int width, int tabs) {
    static constexpr std::u16string_view kEllipsis = u"...";
    const int ellipsisWidth = lineWidth(font, kEllipsis, tabs);
    while (!line.text.empty() && lineWidth(font, line.text, tabs) + ellipsisWidth > width) line.text.pop_back();
    std::erase_if(line.accelerators, [&](std::size_t i) { return i >= line.text.size(); });
    line.text += kEllipsis;
    line.width = lineWidth(font, line.text, tabs);
}

// Puts a line into right-to-left visual order (neutral characters at the ends move, brackets mirror).
void reorderRightToLeft(Line& line) {
    const int32_t length = int32_t(line.text.size());
    if (length == 0) return;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(length, 0, &status), &ubidi_close);
    // On any ICU failure the line is left in logical order, unchanged.
    if (U_FAILURE(status)) return;
    ubidi_setPara(bidi.get(), line.text.data(), length, UBIDI_RTL, nullptr, &status);
    std::u16string visual(line.text.size(), u'\0');
    const int32_t written = ubidi_writeReordered(bidi.get(), visual.data(), length, UBIDI_DO_MIRRORING, &status);
    // The check on written keeps the map the same length as the text before it is applied.
    if (U_FAILURE(status) || written != length) return;
    std::vector<int32_t> logicalToVisual(line.text.size());
    ubidi_getLogicalMap(bidi.get(), logicalToVisual.data(), &status);
    if (U_FAILURE(status)) return;
    // The logical-to-visual map keeps each underline on its own character after reordering.
    for (std::size_t& i : line.accelerators) i = std::size_t(logicalToVisual[i]);
    line.text = std::move(visual);
}

}  // namespace

int tabWidth(const RenderFont& font, unsigned flags) {
    // Average width 7 gives stops every 56 pixels.
    return (flags & dt::ExpandTabs) ? 8 * font.metrics().aveCharWidth : 0;
}

int advanceAt(const RenderFont& font, char16_t c, int x, int tabWidth) {
    // Next stop: x=60 with stops of 56 advances 52; a tab exactly on a stop advances a whole stop.
    if (c == u'\t' && tabWidth > 0) return (x / tabWidth + 1) * tabWidth - x;
    return font.advance(c);
}

int lineWidth(const RenderFont& font, std::u16string_view text, int tabWidth) {
    int x = 0;
    for (char16_t c : text) x += advanceAt(font, c, x, tabWidth);
    return x;
}

std::vector<Line> layout(const RenderFont& font, std::u16string_view text, unsigned flags, int width) {
    const int tabs = tabWidth(font, flags);
    const Marked all = stripPrefixes(text, !(flags & dt::NoPrefix));
    std::vector<Line> lines;
    const std::u16string& s = all.text;
    std::size_t begin = 0;
    while (begin < s.size()) {
        // CRLF counts as one break, so "a\n" is one line and "a\n\nb" is three. Empty text yields
        // no lines.
        std::size_t end = s.size(), next = s.size();
        if (!(flags & dt::SingleLine)) {
            const std::size_t found = s.find_first_of(u"\r\n", begin);
            if (found != std::u16string::npos) {
                end = found;
                next = found + ((s[found] == u'\r' && found + 1 < s.size() && s[found + 1] == u'\n') ? 2 : 1);
            }
        }
        if (flags & dt::WordBreak)
            wrap(font, all, begin, end, width, tabs, lines);
        else
            lines.push_back(makeLine(font, all, begin, end, tabs));
        begin = next;
    }
    for (Line& line : lines) {
        // The ellipsis cuts at the logical end, before reordering.
        if ((flags & dt::EndEllipsis) && line.width > width) addEllipsis(font, line, width, tabs);
        if (flags & dt::RtlReading) reorderRightToLeft(line);
    }
    return lines;
}

}  // namespace plat::text
