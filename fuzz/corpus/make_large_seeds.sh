#!/usr/bin/env bash
# Writes the seeds too large to keep in the repository (git ignores them): a theme description of
# 20,000 sections, as text and packed, for the description reader to stay linear on. scripts/fuzz.sh
# runs it before it copies the seeds.
set -euo pipefail
cd "$(dirname "$0")"

words() { local v; for v; do printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) \
  $((v >> 16 & 255)) $((v >> 24 & 255)))"; done; }
text() { words ${#1}; printf %s "$1"; }

many=$(for ((i = 0; i < 20000; i++)); do printf '[S%d]\r\nKey=1\r\n' $i; done)
printf %s "$many" >theme_ini/many_sections.ini
{ printf ZLMSSTL
  { text "Many"; text "$many"; words 0; } |
    python3 -c 'import sys, zlib; sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read(), 1))'; } \
  >theme_stream/many_sections.bin
