#!/usr/bin/env bash
# The sample catalogue end to end in script mode: the name list and count line after start, a
# click and arrow keys looking names up, and the support window taking the input modally.
# Arguments: the program, the program folder (whose copy of the program is the one started), the
# source folder.
set -uo pipefail
dist=$2 source=$3
program=$dist/narvil
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/lib/headless.bash"
need_program_folder

enter_temp_folder

# The name at row $2 of a list line $1.
item() { echo "$1" | sed -n 's/.* items=\["\(.*\)"\]$/\1/p' | sed 's/","/\n/g' | sed -n "$(( $2 + 1 ))p"; }

names=0
for index in "$source"/data/*/index.txt; do names=$(( names + $(wc -l < "$index") - 1 )); done

before=$(ls -A "$dist")
out=$(printf 'wait 800\ndump\nclick Form1.ZelListBox1 20 40\nwait 20\ndump\nkey Down\nkey Down\nwait 20\ndump\nclick Form1.zelfxButton2\nwait 800\nclick Form1.ZelListBox1 20 8\nkey Up\nwait 20\ndump\nquit\n' \
  | "$program" --headless --script - 2>&1) || fail "exit code $?: $out"
[ "$(echo "$out" | grep -c '^Form1 ')" -eq 4 ] || fail "expected four dumps: $out"
dump() { echo "$out" | awk -v n="$1" '/^Form2 /{k++} k==n'; }

# After start: every name of the sample catalogue, in the order of the name records, and the count.
start=$(dump 1)
list=$(echo "$start" | grep '^Form1.ZelListBox1 ')
[ "$(echo "$list" | field count)" = "$names" ] || fail "name list count: $list"
echo "$list" | grep -q ' focused=1 ' || fail "the name list has no focus after start"
[ "$(echo "$start" | grep '^Form1.ZelLabel8 ' | text)" = "Cодержится: $names элемент(а/ов)" ] || fail "count line: $start"
records=$(echo "$start" | grep '^Form1.OrvListBox1 ')
for row in 0 1 $(( names / 2 )) $(( names - 1 )); do
  [ "$(item "$list" $row)" = "$(item "$records" $row | cut -d' ' -f1)" ] || fail "row $row differs from its name record"
done
[ "$(item "$list" 0)" = "Аглая" ] && [ "$(item "$list" $(( names - 1 )))" = "Ярослава" ] || fail "not in catalogue order: $list"

# A click on the third row: its archive's provider and description, and its meaning.
expect_lookup() {  # dump, row
  local d=$1 row=$2 record archive header
  record=$(item "$(echo "$start" | grep '^Form1.OrvListBox1 ')" "$row")
  archive=$(echo "$record" | cut -d' ' -f3)
  header=$(item "$(echo "$start" | grep '^Form1.OrvListBox2 ')" "$archive")
  [ "$(echo "$d" | grep '^Form1.ZelListBox1 ' | field index)" = "$row" ] || fail "row $row not picked"
  [ "$(echo "$d" | grep '^Form1.ZelLabel6 ' | text)" = "$(echo "$header" | cut -d/ -f1)" ] || fail "provider of row $row"
  [ "$(echo "$d" | grep '^Form1.ZelLabel7 ' | text)" = "$(echo "$header" | cut -d/ -f2)" ] || fail "description of row $row"
  local meaning
  meaning=$(echo "$d" | grep '^Form1.ZelListBox2 ')
  [ "$(echo "$meaning" | field count)" -gt 0 ] && ! echo "$meaning" | grep -q 'Для начала' || fail "no meaning for row $row: $meaning"
  echo "$d" | grep '^Form3 ' | grep -q ' visible=0 ' || fail "the reading notice stays up"
  echo "$d" | grep '^Form1.ZelListBox1 ' | grep -q ' focused=1 ' || fail "the name list lost the focus"
}
expect_lookup "$(dump 2)" 2
# Each arrow key moves once and looks the new name up.
expect_lookup "$(dump 3)" 4

# The support window takes the input: the name list neither moves nor looks up.
modal=$(dump 4)
echo "$modal" | grep '^Form5 ' | grep -q ' visible=1 ' || fail "support window not shown: $modal"
[ "$(echo "$modal" | grep '^Form1.ZelListBox1 ' | field index)" = 4 ] || fail "the main window took input under the modal window"
echo "$(dump 3 | grep '^Form1.ZelListBox2 ')" | cmp -s - <(echo "$modal" | grep '^Form1.ZelListBox2 ') || fail "the meaning changed under the modal window"

# No extracted file is left in the program folder.
leftovers=$(comm -13 <(echo "$before") <(ls -A "$dist"))
[ -z "$leftovers" ] || fail "files left in the program folder: $leftovers"
echo ok
