#!/usr/bin/env bash
# Writes the seeds that are not UTF-8 text: skin bitmap records, theme item data and Windows-1251
# texts. The files are kept beside it; run it again after changing it.
set -euo pipefail
cd "$(dirname "$0")"

# Bytes given as numbers, and little-endian 32-bit words.
bytes() { local format="" v; for v; do format+=$(printf '\\x%02x' $((v & 255))); done; printf "$format"; }
words() { local v; for v; do bytes $((v)) $((v >> 8)) $((v >> 16)) $((v >> 24)); done; }
cp1251() { printf %s "$1" | iconv -f UTF-8 -t CP1251; }

# A bitmap record: name, width, height, pixels.
record() {
  local name=$1 width=$2 height=$3
  shift 3
  words ${#name}
  printf %s "$name"
  words "$width" "$height" "$@"
}
record AB 1 -3 1 2 3 >zel_bitmap_record/bottom_up.bin
{ record BLUE_BUTTON_BMP 2 2 0xFF000000 0x007F007F 0x80FFFFFF 0x33333333; record blue_button_bmp 3 1 2 1 4; } \
  >zel_bitmap_record/two_records.bin
record empty 0 0 >zel_bitmap_record/no_pixels.bin

# Theme list item data: empty; packed (name, size, unused high half of the size, data); a theme
# object in the form the theme tests register a class for.
bytes 0 >theme_item/empty.bin
{ bytes 2; words 3; printf Abc; words 3 0xEFBEADDE; printf xyz; } >theme_item/packed.bin
{ bytes 2; words 4; printf Only; words 9 0; printf TEST; bytes 4; printf Only; } >theme_item/packed_theme.bin
{ bytes 1; printf TEST; bytes 6; printf Inline; } >theme_item/theme_object.bin

# Texts as the program reads them: an archive index (Windows-1251, CR LF), mixed line ends with the
# byte that has no character and a NUL; an archive and entry in Windows-1251.
head -n 5 ../../data/folk/index.txt | sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 >string_list/index_cp1251.txt
{ cp1251 $'Анна\rборис\n\nВера\r\nанна'; bytes 0x98 0; printf tail; } >string_list/line_ends.txt
cp1251 $'Славянские_имена.oop\nАнна' >archiver_arguments/cyrillic.txt

# Catalogue files: an index with an empty line, a NUL, then an entry with a line long enough to
# wrap and a line break at its end; an index of a lone header over an entry of empty lines.
mkdir -p catalogue_files
{ cp1251 $'Клуб/Имена\r\nАнна 1\r\n\r\nБорис 2\r\n'; bytes 0
  cp1251 $'Первая строка текста, довольно длинная, чтобы перенестись на следующую строку списка.\r\n\r\nВторая.\r\n'; } \
  >catalogue_files/index_and_entry.bin
{ printf 'P/D'; bytes 0; printf '\r\n\r\n'; } >catalogue_files/header_only.bin

# Packed themes: the magic, then a zlib stream at level 1 of the name, the description, the image
# count and the image entries (record, name again, Transparent byte, AlphaBlend byte).
packed() { printf ZLMSSTL; python3 -c 'import sys, zlib; sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read(), 1))'; }
text() { words ${#1}; printf %s "$1"; }
entry() {
  local name=$1 width=$2 height=$3 transparent=$4 alpha=$5 fill=$6 i
  words ${#name}; printf %s "$name"; words "$width" "$height"
  for ((i = 0; i < width * (height < 0 ? -height : height); i++)); do words $((fill + i * 0x010203)); done
  text "$name"; bytes "$transparent" "$alpha"
}
description=$(cat theme_ini/sentinel_like.ini)
{ text "Sentinel X"; text "$description"; words 4
  entry BLUE_BUTTON_BMP 2 10 0 0 0xFF3060A0; entry BLUE_CAPTION_BMP 3 4 0 0 0xFF0050E0
  entry BLUE_GLYPH_BMP 2 8 1 0 0xFF7F007F; entry BLUE_ARROWS_BMP 1 16 0 1 0x80204060; } | packed \
  >theme_stream/small_theme.bin
{ text "Empty"; text ""; words 0; } | packed >theme_stream/no_images.bin
# The same content unpacked: the target packs what does not start with the magic.
{ text "Sentinel X"; text "$description"; words 2
  entry BLUE_BUTTON_BMP 2 10 0 0 0xFF3060A0; entry BLUE_GLYPH_BMP 2 8 1 0 0xFF7F007F; } >theme_stream/content.bin
{ text "Bottom up"; text $'[Button.Pushbutton]\r\nImageFile=b\r\nImageCount=2\r\n'; words 1
  entry B 2 -2 0 0 0xFF00FF00; } | packed >theme_stream/bottom_up.bin

# A window metric far out of range, and two images of one name.
{ text "Wide"; text $'[SysMetrics]\r\nBorderWidth=-2147483648\r\n'"$description"; words 2
  entry BLUE_BUTTON_BMP 2 10 0 0 0xFF3060A0; entry BLUE_CAPTION_BMP 3 4 0 0 0xFF0050E0; } | packed \
  >theme_stream/bad_metric.bin
{ text "Twins"; text "$description"; words 2
  entry BLUE_BUTTON_BMP 2 10 0 0 0xFF3060A0; entry BLUE_BUTTON_BMP 3 4 0 0 0xFF0050E0; } | packed \
  >theme_stream/duplicate_names.bin

# PNG files: a 2 x 2 RGBA image with an up-filtered row, and a palette image with transparency.
mkdir -p png_reader
bytes 137 80 78 71 13 10 26 10 0 0 0 13 73 72 68 82 0 0 0 2 0 0 0 2 8 6 0 0 0 114 182 13 36 0 0 0 26 73 68 65 84 120 156 99 248 207 240 255 127 61 67 61 3 19 35 19 51 11 43 27 59 7 0 58 86 4 34 230 250 201 228 0 0 0 0 73 69 78 68 174 66 96 130 >png_reader/rgba.png
bytes 137 80 78 71 13 10 26 10 0 0 0 13 73 72 68 82 0 0 0 2 0 0 0 1 8 3 0 0 0 195 252 143 184 0 0 0 6 80 76 84 69 10 20 30 40 50 60 213 27 180 233 0 0 0 1 116 82 78 83 128 173 94 91 70 0 0 0 11 73 68 65 84 120 156 99 100 96 4 0 0 7 0 3 78 113 191 127 0 0 0 0 73 69 78 68 174 66 96 130 >png_reader/palette.png

# Catalogue folders as people write them for the packer (UTF-8): index.txt, a NUL, 1.txt. One that
# packs, one with a character outside Windows-1251, one with a byte that is not UTF-8.
mkdir -p packer_source
{ printf 'Клуб/Имена\nДобрыня 1\n'; bytes 0; printf 'Защитник.\n\nВторой абзац.\n'; } >packer_source/valid.bin
{ printf 'a/b\nИмλя 1\n'; bytes 0; printf x; } >packer_source/greek.bin
{ printf 'a/b\nИмя 1\n'; bytes 0; printf 'Анна'; bytes 0xFF 10; } >packer_source/broken_utf8.bin
