/*
 * Converts between Windows-1251 bytes, UTF-16 and UTF-8, and gives the code page's upper and lower
 * case. Decoding goes through decodeByte alone, and encoding reverses it with a 64K-entry table
 * built once from decodeByte, so the two directions agree. UTF-8 is read and written by local
 * helpers that replace bad input rather than fail. The case tables are built once from ICU's case
 * mapping of each decoded character, then encoded back to bytes.
 */
#include "platform/os/codepage.h"

#include <unicode/uchar.h>

#include <array>
#include <memory>

namespace plat {

namespace {

// Characters of bytes 0x80..0xBF; 0x98 has none. Bytes 0xC0..0xFF are U+0410..U+044F in order.
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Marks a byte with no character and undecodable UTF-8; it is not itself in the code page, so it
// encodes back as the fallback.
constexpr char16_t kUnmapped = 0xFFFD;

constexpr char16_t decodeByte(unsigned char c) {
    // Example: 0xC5 gives 0x0410 + 5 = 0x0415; 0x98 finds 0 in the table and gives kUnmapped.
    if (c < 0x80) return c;
    if (c >= 0xC0) return char16_t(0x0410 + (c - 0xC0));
    char16_t u = kHighHalf[c - 0x80];
    return u ? u : kUnmapped;
}

// Every UTF-16 unit that a byte stands for, back to the byte (0: none; NUL is handled apart).
const std::array<unsigned char, 0x10000>& encodeTable() {
    // Built on first use and kept on the heap rather than in a local array; every entry starts at
    // 0, meaning no byte.
    static const auto table = [] {
        auto t = std::make_unique<std::array<unsigned char, 0x10000>>();
        t->fill(0);
        // Byte 0 is left out: its entry would be 0, which already means none, so utf16ToCp1251
        // tests NUL before the lookup.
        for (int c = 1; c < 256; ++c) {
            char16_t u = decodeByte(static_cast<unsigned char>(c));
            if (u != kUnmapped) (*t)[u] = static_cast<unsigned char>(c);
        }
        return t;
    }();
    return *table;
}

// Decodes one code point at s[i], advancing i; returns -1 for an invalid sequence (one byte skipped).
long decodeUtf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra;
    long cp, min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return -1;
    }
    // The sequence needs extra bytes after i; if they run past the end only the lead byte is
    // consumed.
    if (i + std::size_t(extra) >= s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms (0xC0 0x80 gives 0, below min 0x80), values beyond U+10FFFF and surrogate
    // code points are all rejected.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += extra + 1;
    return cp;
}

// Writes cp as 1 to 4 bytes; callers here pass values up to 0x10FFFF and replace lone surrogates
// first.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char16_t cp1251ToUtf16(unsigned char c) { return decodeByte(c); }

char utf16ToCp1251(char16_t c, char fallback) {
    // NUL must be tested apart, because a 0 in the table already means that no byte exists.
    if (c == 0) return 0;
    unsigned char b = encodeTable()[c];
    return b ? char(b) : fallback;
}

std::u16string cp1251ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char c : s) out += decodeByte(static_cast<unsigned char>(c));
    return out;
}

std::string utf16ToCp1251(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        // A surrogate pair is one character outside the code page: one fallback for both halves.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
        // For a pair, c is still the high half, which has no byte, so the pair yields a single
        // fallback.
        out += utf16ToCp1251(c);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char c : s) appendUtf8(out, decodeByte(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1251(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        long cp = decodeUtf8(s, i);
        // Code points above 0xFFFF can never be in the code page, so they become '?' without a
        // lookup.
        out += (cp < 0 || cp > 0xFFFF) ? '?' : utf16ToCp1251(char16_t(cp));
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kUnmapped;  // a lone surrogate has no UTF-8 form
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        long cp = decodeUtf8(s, i);
        if (cp < 0) {
            out += kUnmapped;
        } else if (cp >= 0x10000) {
            // The reverse of the pair arithmetic: 0x1F600 - 0x10000 = 0xF600 gives 0xD800 + 0x3D =
            // 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

namespace {

struct CaseTables {
    std::array<char, 256> upper, lower;
};

// Case pairs of the code page, taken from the Unicode case of each byte's character; a character
// whose other case is outside the code page (µ) keeps its byte.
const CaseTables& caseTables() {
    static const CaseTables tables = [] {
        CaseTables t;
        for (int c = 0; c < 256; ++c) {
            char16_t u = decodeByte(static_cast<unsigned char>(c));
            // u_toupper and u_tolower map single characters only; a result outside the code page
            // encodes as fallback 0.
            char up = u == kUnmapped ? char(c) : utf16ToCp1251(char16_t(u_toupper(u)), 0);
            char lo = u == kUnmapped ? char(c) : utf16ToCp1251(char16_t(u_tolower(u)), 0);
            // Byte 0 keeps 0 legitimately; any other 0 means the case partner has no byte, so the
            // byte stays its own partner.
            t.upper[c] = (up || c == 0) ? up : char(c);
            t.lower[c] = (lo || c == 0) ? lo : char(c);
        }
        return t;
    }();
    return tables;
}

}  // namespace

// After the first call each lookup is one table index; the cast keeps bytes 0x80..0xFF from
// becoming negative indices.
char upperCp1251(char c) { return caseTables().upper[static_cast<unsigned char>(c)]; }
char lowerCp1251(char c) { return caseTables().lower[static_cast<unsigned char>(c)]; }

}  // namespace plat
