#!/usr/bin/env bash
# Where the program finds its files, end to end in script mode: portable folders whose names
# Windows-1251 cannot spell, a missing archiver, an installed tree that cannot be written with
# archives of the user's own beside it. Arguments: the program, the program folder, the source folder.
set -uo pipefail
dist=$2 source=$3
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/lib/headless.bash"
need_program_folder

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
cd "$work"
unset XDG_DATA_HOME XDG_CACHE_HOME
# Folders that cannot be written stop no one running as root: then the program runs as nobody.
as_user() { if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi; }

names_in() { local n=0 index; for index in "$@"; do n=$(( n + $(wc -l < "$index") - 1 )); done; echo $n; }
# A dump before the build, one after it and one after a click on the third name.
tour() { printf 'dump\nwait 800\ndump\nclick Form1.ZelListBox1 20 40\nwait 20\ndump\nquit\n' | "$@" --headless --script - 2>&1; }
# Checks the tour's output $1 for $2 names, a meaning and no message box.
expect_catalogue() {
  local out=$1 names=$2 what=$3
  echo "$out" | grep -q '^msgbox ' && fail "$what: a message box: $(echo "$out" | grep '^msgbox ')"
  [ "$(echo "$out" | grep '^Form1.ZelListBox1 ' | sed -n 2p | field count)" = "$names" ] || fail "$what: not $names names: $out"
  local meaning
  meaning=$(echo "$out" | grep '^Form1.ZelListBox2 ' | sed -n 3p)
  [ "$(echo "$meaning" | field count)" -gt 0 ] && ! echo "$meaning" | grep -q 'Для начала' || fail "$what: no meaning: $meaning"
}
all=$(names_in "$source"/data/*/index.txt)

# Portable folders named outside Windows-1251, started from elsewhere.
for name in café 名前; do
  cp -a "$dist" "$work/$name"
  before=$(ls -A "$work/$name")
  out=$(tour "$work/$name/narvil") || fail "$name: exit code $?: $out"
  expect_catalogue "$out" "$all" "$name"
  [ "$(echo "$out" | grep '^Form2.FileListBox1 ' | head -n 1 | field count)" = 0 ] || fail "$name: the dump read the folder"
  [ "$(ls -A "$work/$name")" = "$before" ] || fail "$name: files left: $(ls -A "$work/$name")"
done

# Without the archiver: a box naming it and the system's reason, then the file that did not come
# out, then the main window.
cp -a "$dist" "$work/bare" && rm "$work/bare/Rar.exe"
out=$(printf 'wait 800\ndump\nkey Enter\nwait 20\ndump\nkey Enter\nwait 800\ndump\nquit\n' | "$work/bare/narvil" --headless --script - 2>&1) \
  || fail "no archiver: exit code $?: $out"
boxes=$(echo "$out" | grep '^msgbox ')
[ "$(echo "$boxes" | wc -l)" -eq 2 ] || fail "no archiver: not two boxes: $out"
echo "$boxes" | sed -n 1p | grep -q "«$work/bare/Rar.exe»: No such file or directory" || fail "no archiver: first box: $boxes"
echo "$boxes" | sed -n 2p | grep -q "Cannot open file .*0.txt" || fail "no archiver: second box: $boxes"
echo "$out" | grep '^Form1 ' | tail -n 1 | grep -q ' visible=1 ' || fail "no archiver: no main window"

# An installed tree that cannot be written, relocated under a folder of its own; the user's own
# archives: one of a new name joins, one of an installed name takes its place.
prefix=$work/root/usr
mkdir -p "$prefix/bin" "$prefix/lib/narvil" "$prefix/share/narvil"
cp "$dist/narvil" "$prefix/bin/" && cp "$dist/Rar.exe" "$prefix/lib/narvil/" && cp "$dist"/*.oop "$prefix/share/narvil/"
export HOME=$work/home
mkdir -p "$HOME/.local/share/narvil"
cp "$dist/slavic.oop" "$HOME/.local/share/narvil/mine.oop"
cp "$dist/bible.oop" "$HOME/.local/share/narvil/folk.oop"
chmod -R a-w "$work/root"
chown -R 65534:65534 "$HOME" 2>/dev/null
tree=$(find "$work/root" -printf '%p %s %T@\n' | sort)
out=$(as_user env HOME="$HOME" bash -c "$(declare -f tour); tour '$prefix/bin/narvil'") || fail "installed: exit code $?: $out"
d=$source/data
expect_catalogue "$out" $(( all + $(names_in "$d/slavic/index.txt" "$d/bible/index.txt") - $(names_in "$d/folk/index.txt") )) installed
[ "$(find "$work/root" -printf '%p %s %T@\n' | sort)" = "$tree" ] || fail "installed: the tree changed"
[ "$(stat -c %a "$HOME/.cache/narvil")" = 700 ] || fail "installed: the private folder is not 0700"
[ -z "$(ls -A "$HOME/.cache/narvil")" ] || fail "installed: left in the private folder: $(ls -A "$HOME/.cache/narvil")"
[ "$(ls -A "$HOME/.local/share/narvil" | tr '\n' ' ')" = "folk.oop mine.oop " ] || fail "installed: left beside the own archives"
echo ok
