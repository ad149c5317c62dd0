#!/usr/bin/env bash
# The controls of the five windows as the program shows them: class, place and size, visibility and
# stored texts; and Tab moving through the main window's tab order.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

out=$(printf 'wait 600\ndump\nquit\n' | "$program" --headless --script - 2>&1) || fail "exit code $?: $out"
# Path, class, visibility and bounds of every control of the windows (the program's hidden
# components and a control's own parts left out).
controls=$(echo "$out" | awk '$1 ~ /^Form[1-5]\.[A-Za-z0-9]+$/ && $2 ~ /^TZel/ {print $1, $2, $3, $4}')
expected='Form2.ZelLabel1 TZelLabel visible=1 bounds=8,8,257,33
Form2.ZelProgressBar2 TZelProgressBar visible=1 bounds=8,37,257,16
Form2.ZelProgressBar1 TZelProgressBar visible=1 bounds=8,55,257,16
Form1.ZelGroupBox1 TZelGroupBox visible=1 bounds=8,80,185,209
Form1.ZelListBox1 TZelListBox visible=1 bounds=8,16,169,164
Form1.ZelLabel8 TZelLabel visible=1 bounds=16,184,161,13
Form1.ZelGroupBox2 TZelGroupBox visible=1 bounds=200,80,297,209
Form1.ZelListBox2 TZelListBox visible=1 bounds=8,16,281,148
Form1.ZelLabel4 TZelLabel visible=1 bounds=8,168,81,13
Form1.ZelLabel6 TZelLabel visible=1 bounds=88,168,201,13
Form1.ZelLabel5 TZelLabel visible=1 bounds=8,184,81,13
Form1.ZelLabel7 TZelLabel visible=1 bounds=64,184,225,13
Form1.zelfxButton2 TZelfxButton visible=1 bounds=320,329,177,25
Form1.ZelMenuBar1 TZelMenuBar visible=1 bounds=0,0,505,19
Form1.ZelLabel1 TZelLabel visible=1 bounds=8,24,481,57
Form1.ZelLabel2 TZelLabel visible=1 bounds=7,288,490,57
Form1.ZelLabel3 TZelLabel visible=1 bounds=2,344,181,15
Form1.ZelMemo1 TZelMemo visible=0 bounds=208,88,259,89
Form3.ZelLabel1 TZelLabel visible=1 bounds=8,8,174,13
Form4.ZelLabel1 TZelLabel visible=1 bounds=8,184,289,57
Form4.zelfxButton1 TZelfxButton visible=1 bounds=8,240,75,25
Form4.zelfxButton2 TZelfxButton visible=1 bounds=128,239,177,25
Form5.ZelLabel1 TZelLabel visible=1 bounds=8,8,385,113
Form5.zelfxButton1 TZelfxButton visible=1 bounds=8,131,75,25'
[ "$controls" = "$expected" ] || fail "controls differ:
$(diff <(echo "$expected") <(echo "$controls"))"

# Texts that the windows store.
line() { echo "$out" | grep "^$1 "; }
line Form4.zelfxButton1 | grep -q 'text="ОК"' || fail "About OK button: $(line Form4.zelfxButton1)"
line Form1.ZelGroupBox1 | grep -q 'text="Список имён"' || fail "name list frame: $(line Form1.ZelGroupBox1)"
line Form1.ZelLabel6 | grep -q 'text="Нет данных"' || fail "provider: $(line Form1.ZelLabel6)"
line Form1.ZelListBox2 | grep -q 'items=\["Для начала выберите имя."\]' || fail "meaning list: $(line Form1.ZelListBox2)"
line Form2.ZelLabel1 | grep -q 'text="Подождите немножко, идёт составление списка имён из имеющихся файлов..."' \
  || fail "progress text: $(line Form2.ZelLabel1)"

# The main window starts with the focus on the name list; Tab goes to the meaning list, to the
# support button, and round again.
focus() { printf 'wait 600\n%bdump\nquit\n' "$1" | "$program" --headless --script - 2>&1 | awk '/ focused=1/ {print $1}'; }
[ "$(focus '')" = Form1.ZelListBox1 ] || fail "focus at start: $(focus '')"
[ "$(focus 'key Tab\n')" = Form1.ZelListBox2 ] || fail "first Tab: $(focus 'key Tab\n')"
[ "$(focus 'key Tab\nkey Tab\n')" = Form1.zelfxButton2 ] || fail "second Tab"
[ "$(focus 'key Tab\nkey Tab\nkey Tab\n')" = Form1.ZelListBox1 ] || fail "third Tab"
[ "$(focus 'key Shift+Tab\n')" = Form1.zelfxButton2 ] || fail "Shift+Tab"
echo ok
