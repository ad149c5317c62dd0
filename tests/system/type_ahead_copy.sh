#!/usr/bin/env bash
# Reaching a name by typing and copying its meaning, in script mode: "М" picks and looks up the
# first name with "М", after a pause "Ан" the first with "Ан"; Ctrl+C puts the name and its meaning
# on the clipboard; About opened from the menu closes with Escape.
# Arguments: the program, the program folder (whose copy of the program is the one started).
set -uo pipefail
dist=$2
program=$dist/narvil
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/lib/headless.bash"
need_program_folder

enter_temp_folder

# The row of the first name that begins with $1 in the name list of dump $2.
first_with() { echo "$2" | grep '^Form1.ZelListBox1 ' | items | grep -n "^$1" | head -n 1 | cut -d: -f1 | awk '{print $1 - 1}'; }

out=$(printf '%s\n' 'wait 800' 'type М' 'wait 20' 'dump' 'wait 1500' 'type Ан' 'wait 20' 'dump' 'key Ctrl+C' 'dump' \
        'click Form1.ZelMenuBar1 60 10' 'key Down' 'key Enter' 'wait 800' 'dump' 'key Escape' 'wait 100' 'dump' 'quit' |
      "$program" --headless --script - 2>&1) || fail "exit code $?: $out"
[ "$(echo "$out" | grep -c '^Form1 ')" -eq 5 ] || fail "expected five dumps: $out"
dump() { echo "$out" | awk -v n="$1" '/^theme /{k++} k==n'; }

expect_picked() {  # dump, prefix
  local d=$1 row meaning
  row=$(first_with "$2" "$d")
  [ -n "$row" ] || fail "no name with $2"
  [ "$(echo "$d" | grep '^Form1.ZelListBox1 ' | field index)" = "$row" ] || fail "$2 did not pick row $row"
  meaning=$(echo "$d" | grep '^Form1.ZelListBox2 ')
  [ "$(echo "$meaning" | field count)" -gt 0 ] && ! echo "$meaning" | grep -q 'Для начала' || fail "$2: no lookup: $meaning"
  [ "$(echo "$d" | grep '^Form1.ZelLabel6 ' | text)" != "Нет данных" ] || fail "$2: no provider"
}
expect_picked "$(dump 1)" М
expect_picked "$(dump 2)" Ан

# The name on its own line, an empty line, then the meaning.
name=$(dump 2 | grep '^Form1.ZelListBox1 ' | items | sed -n "$(( $(first_with Ан "$(dump 2)") + 1 ))p")
clip=$(dump 3 | grep '^clipboard ')
[ -n "$clip" ] || fail "no clipboard line: $(dump 3)"
dump 2 | grep -q '^clipboard ' && fail "a clipboard line before the copy"
echo "$clip" | grep -q "^clipboard text=\"$name\\\\n\\\\n[^\\\\]" || fail "clipboard: $clip"

echo "$(dump 4)" | grep '^Form4 ' | grep -q ' visible=1 ' || fail "About did not open: $(dump 4)"
echo "$(dump 5)" | grep '^Form4 ' | grep -q ' visible=0 ' || fail "Escape did not close About: $(dump 5)"
echo ok
