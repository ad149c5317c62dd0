#!/usr/bin/env bash
# Fails when an include points up the layers: platform → runtime → components → skin → app, and
# inside the skin form → menus → controls → {effects, themes} → bitmap.
# Usage: include_direction.sh SRC_DIR
set -uo pipefail
src=${1:?usage: include_direction.sh SRC_DIR}

# folder (under src/) | include prefixes it must not name
rules=(
  "platform|runtime/ components/ skin/ app/"
  "runtime|components/ skin/ app/"
  "components|skin/ app/"
  "skin|app/"
  "skin/bitmap|skin/themes/ skin/effects/ skin/controls/ skin/menus/ skin/form/"
  "skin/themes|skin/controls/ skin/menus/ skin/form/"
  "skin/effects|skin/controls/ skin/menus/ skin/form/"
  "skin/controls|skin/menus/ skin/form/"
  "skin/menus|skin/form/"
)

status=0
for rule in "${rules[@]}"; do
  folder=${rule%%|*}
  for forbidden in ${rule#*|}; do
    while IFS= read -r hit; do
      echo "wrong direction: $hit (src/$folder must not include $forbidden)"
      status=1
    done < <(cd "$src" && grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+[\"<]$forbidden" "$folder" \
                 --include='*.h' --include='*.cpp' 2>/dev/null)
  done
done
exit $status
