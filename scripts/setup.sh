#!/usr/bin/env bash
# Installs the Debian packages the project needs: always what building and running the program
# take, and on request what testing (`test`) or fuzzing (`fuzz`) takes on top:
#   bash scripts/setup.sh [test] [fuzz]
# Safe to run again: apt is not touched when nothing is missing. apt runs as root, or through sudo.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  zlib1g-dev libx11-dev libxext-dev libfreetype-dev libfontconfig-dev libicu-dev
  # run
  7zip fonts-wine fonts-liberation2 fonts-dejavu-core xdg-utils
  # help file: its compiler, a viewer, and what tells xdg-open the file's type
  fp-utils xchm file
)
for extra in "$@"; do
  case $extra in
    test) packages+=(
            libgtest-dev libgmock-dev libbenchmark-dev
            xvfb xdotool x11-utils openbox xclip
            # the installed desktop entry and metainfo file are checked with these
            desktop-file-utils appstream) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "setup.sh: unknown part '$extra' (known: test, fuzz)" >&2; exit 2 ;;
  esac
done

# One query for all: starting dpkg-query per package would make every start slow.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '$1 == "ii" {print $2}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Help → "Справочная система" opens Help.chm with xdg-open; give the type a viewer when nothing else
# has claimed it, and leave a choice already made alone.
help_type=application/vnd.ms-htmlhelp
if [ -z "$(xdg-mime query default "$help_type" 2>/dev/null)" ]; then
  xdg-mime default xchm.desktop "$help_type"
fi
