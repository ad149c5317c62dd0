/*
 * Turns value strings from the theme description into colours, margins, points, booleans, numbers,
 * fonts and image keys. Colours, margins and points are split by the Tokens scanner, which each
 * reader calls once per expected field. Fonts are split on commas alone, and the other readers
 * work on the trimmed whole value.
 */
#include "skin/themes/theme_msux_values.h"

#include <algorithm>
#include <vector>

namespace msux {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '(' || c == ')' || c == ',' || c == ':' || c == ';' || c == '=';
}

// Splits the value into tokens: blanks before a token are skipped, a token ends at its separator
// (which is consumed), and is trimmed.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    AnsiString Next() {
        while (!text_.empty() && static_cast<unsigned char>(text_.front()) <= ' ') text_.remove_prefix(1);
        std::size_t end = 0;
        while (end < text_.size() && !isSeparator(text_[end])) ++end;
        AnsiString token = Trim(text_.substr(0, end));
        // min stops the last token, which has no separator after it, from moving past the end of
        // the text.
        text_.remove_prefix(std::min(end + 1, text_.size()));
        return token;
    }

private:
    std::string_view text_;
};

}  // namespace

plat::ColorRef ReadColor(std::string_view value) {
    Tokens tokens(value);
    int channels[3] = {};
    for (int& channel : channels) {
        const AnsiString token = tokens.Next();
        // Example: "300 -5" gives 255, 0 and 0, because the missing third token leaves blue at 0.
        if (!token.empty()) channel = std::clamp(StrToInt(token), 0, 255);
    }
    return plat::rgb(channels[0], channels[1], channels[2]);
}

TmsuxMargins ReadMargins(std::string_view value) {
    Tokens tokens(value);
    int numbers[4] = {};
    for (int& number : numbers)
        if (!TryStrToInt(tokens.Next(), number)) return {};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

plat::Point ReadPoint(std::string_view value) {
    Tokens tokens(value);
    plat::Point point{0, 0};
    if (!TryStrToInt(tokens.Next(), point.x) || !TryStrToInt(tokens.Next(), point.y)) return {0, 0};
    return point;
}

bool ReadBoolean(std::string_view value) {
    const AnsiString lower = LowerCase(Trim(value));
    return lower == "true" || lower == "1" || lower == "yes";
}

int ReadNumber(std::string_view value) { return StrToInt(Trim(value)); }

TFontValue ReadFont(std::string_view value) {
    std::vector<AnsiString> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        fields.push_back(Trim(value.substr(start, comma == std::string_view::npos ? value.npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    TFontValue font;
    // fields always has at least one entry, since the loop pushes before it can stop.
    font.Name = fields[0];
    if (fields.size() > 1) font.Size = ReadNumber(fields[1]);
    const auto styled = [&](std::size_t field) { return fields.size() > field && !fields[field].empty(); };
    font.Bold = styled(2);
    font.Italic = styled(3);
    font.Underline = styled(4);
    font.StrikeOut = styled(5);
    return font;
}

AnsiString ImageKey(std::string_view path) {
    AnsiString key(path);
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Example: "a.b" stays "A.B" because the '.' needs two more characters after it, while
        // "x.bm" gives "X_BM".
        if (key[i] == '\\')
            key[i] = '_';
        else if (key[i] == '.' && i + 2 < key.size() && (key[i + 1] == 'B' || key[i + 1] == 'b'))
            key[i] = '_';
    }
    return UpperCase(Trim(key));
}

}  // namespace msux
