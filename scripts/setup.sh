#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test. Safe to run again:
# packages already present are left alone and apt is not touched when nothing is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  zlib1g-dev libx11-dev libxext-dev libfreetype-dev libfontconfig-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # run
  7zip fonts-wine fonts-liberation2 fonts-dejavu-core xdg-utils
  # help file: its compiler, a viewer, and what tells xdg-open the file's type
  fp-utils xchm file
  # tests
  xvfb xdotool x11-utils openbox xclip
  # fuzzing (clang with its libFuzzer runtime)
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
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
