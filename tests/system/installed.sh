#!/usr/bin/env bash
# The installed program, as a package puts it: `cmake --install` into a temporary root made
# read-only, run headless by an ordinary user whose home and XDG folders are temporary. The sample
# names are listed, a lookup shows a meaning, nothing under the root changes and no extracted file
# stays in the user's cache; archives of the user's own join the list, one of a sample's name in
# its place. The desktop entry and the metainfo file pass their validators.
# Arguments: the program, the program folder (its build folder is installed).
set -uo pipefail
dist=$2
build=$(dirname "$dist")
fail() { echo "FAIL: $*"; exit 1; }
for tool in 7zz desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "skip: $tool is missing (bash scripts/setup.sh test)"; exit 77; }
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
root=$work/root
usr=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"

for file in bin/narvil bin/narvil_pack lib/narvil/Rar.exe share/narvil/Help.chm share/man/man1/narvil.1.gz \
            share/applications/ru.narvil.Narvil.desktop share/metainfo/ru.narvil.Narvil.metainfo.xml; do
  [ -s "$usr/$file" ] || fail "not installed: $file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$usr/share/icons/hicolor/${size}x$size/apps/ru.narvil.Narvil.png" ] || fail "no icon of $size px"
done
desktop-file-validate "$usr/share/applications/ru.narvil.Narvil.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/ru.narvil.Narvil.metainfo.xml" >"$work/as.log" 2>&1 \
  || fail "metainfo: $(cat "$work/as.log")"

# An ordinary user: root may write anywhere, which would hide a write beside the installed files.
home=$work/home
mkdir -p "$home/data/narvil" "$home/cache" "$home/config"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod -R a-w "$root"
snapshot() { (cd "$root" && find . -printf '%p %m %s %T@\n' | sort); }
before=$(snapshot)
run() {  # script
  (cd "$home" && printf '%b' "$1" | "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" \
     XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" "$usr/bin/narvil" --headless --script - 2>&1)
}
source "$(dirname "$0")/lib/headless.bash"

names=0
for index in "$dist"/../../data/*/index.txt; do names=$(( names + $(wc -l < "$index") - 1 )); done
expect_clean() {  # output
  ! echo "$1" | grep '^msgbox' || fail "an error was shown: $1"
  [ "$(snapshot)" = "$before" ] || fail "the installed tree changed: $(diff <(echo "$before") <(snapshot))"
  left=$(find "$home/cache" -type f)
  [ -z "$left" ] || fail "left in the cache: $left"
  [ ! -e "$home/cache/narvil" ] || [ "$(stat -c %a "$home/cache/narvil")" = 700 ] || fail "the cache folder is not private"
}

out=$(run 'wait 800\ndump\nclick Form1.ZelListBox1 20 40\nwait 50\ndump\nquit\n') || fail "exit code $?: $out"
[ "$(echo "$out" | grep '^Form1.ZelListBox1 ' | head -n 1 | field count)" = "$names" ] || fail "sample names: $out"
meaning=$(echo "$out" | grep '^Form1.ZelListBox2 ' | tail -n 1)
[ "$(echo "$meaning" | field count)" -gt 0 ] && ! echo "$meaning" | grep -q 'Для начала' || fail "no meaning: $meaning"
expect_clean "$out"

# Two archives of the user's own, packed with the installed packer: a new one, whose name sorts
# first, and one named like a sample archive, which takes that archive's place.
pack() {  # archive, index line with the name, meaning
  mkdir -p "$work/$1"
  printf '%s\n%s\n' "Я сам/Мои имена" "$2" >"$work/$1/index.txt"
  printf '%s\n' "$3" >"$work/$1/1.txt"
  "$usr/bin/narvil_pack" "$work/$1" "$work/$1.oop" >/dev/null || fail "packing $1"
  cp "$work/$1.oop" "$home/data/narvil/" && chmod a+r "$home/data/narvil/$1.oop"
}
pack mine "Аабира 1" "Моё собственное значение."
pack folk "Яромила 1" "Вместо народных имён."
folk=$(( $(wc -l < "$dist/../../data/folk/index.txt") - 1 ))
out=$(run 'wait 800\nclick Form1.ZelListBox1 20 8\nwait 50\ndump\nquit\n') || fail "exit code $? with own archives: $out"
list=$(echo "$out" | grep '^Form1.ZelListBox1 ')
[ "$(echo "$list" | field count)" = $(( names - folk + 2 )) ] || fail "own archives not in the list: $list"
echo "$list" | grep -q '"Аабира"' && echo "$list" | grep -q '"Яромила"' || fail "own names missing: $list"
echo "$out" | grep '^Form1.ZelListBox2 ' | grep -q 'Моё собственное значение' || fail "own name not looked up: $out"
expect_clean "$out"
echo ok
