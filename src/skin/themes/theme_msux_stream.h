// The packed form of a theme: the magic "ZLMSSTL", then one zlib stream holding the theme's name,
// its description and its images, each image a skin bitmap record followed by its name again and
// its two flag bytes.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/Streams.h"
#include "skin/bitmap/zel_bitmap.h"

namespace msux {

constexpr std::string_view kMagic = "ZLMSSTL";
// The most a packed theme may inflate to: far above any real theme, far below what would hurt.
constexpr std::uint64_t kInflatedCeiling = 64ull << 20;

struct TPackedContent {
    AnsiString Name;
    AnsiString IniText;
    std::vector<std::unique_ptr<TZelBitmap>> Images;
};

// Whether the next seven bytes are the magic (the stream moves past what was read).
bool ReadMagic(TStream& stream);
// Reads a packed theme from the stream's position. False when the magic is wrong (nothing more is
// read). Damaged or inconsistent data, and content that would inflate past the ceiling, raise
// EReadError naming what was wrong; bytes after the zlib stream are left unread. packed, when
// given, receives the packed bytes that were read.
bool ReadPackedTheme(TStream& stream, TPackedContent& content, TMemoryStream* packed);
// Writes the packed form; bitmaps without pixels are left out, as no reader could take them.
void WritePackedTheme(TStream& stream, std::string_view name, std::string_view iniText, const TZelBitmapList& images);

}  // namespace msux
