#!/usr/bin/env bash
# Start-up on the headless back end: the dump right after start, the script's errors, and the
# message when there is neither a display nor --headless.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Right after start: five windows in creation order, Form2 visible and centred on 1024x768.
out=$(printf 'dump\nquit\n' | "$program" --headless --script - 2>&1) || fail "exit code $? from dump: $out"
windows=$(echo "$out" | awk '$1 !~ /\./ && $1 != "msgbox" {print $1}' | tr '\n' ' ')
[ "$windows" = "Form2 Form1 Form3 Form4 Form5 " ] || fail "window order: $windows"
form2=$(echo "$out" | grep '^Form2 ')
echo "$form2" | grep -q ' visible=1 ' || fail "Form2 not visible: $form2"
bounds=$(echo "$form2" | sed -n 's/.* bounds=\([-0-9,]*\).*/\1/p')
IFS=, read -r x y w h <<<"$bounds"
[ $(( x + w / 2 )) -ge 511 ] && [ $(( x + w / 2 )) -le 512 ] && [ $(( y + h / 2 )) -ge 383 ] && [ $(( y + h / 2 )) -le 384 ] \
  || fail "Form2 not centred: $bounds"
for f in Form1 Form3 Form4 Form5; do
  echo "$out" | grep "^$f " | grep -q ' visible=0 ' || fail "$f visible at start"
done

# An unknown command stops the script with an error naming its line.
out=$(printf 'wait 10\nfrobnicate 1 2\ndump\n' | "$program" --headless --script - 2>&1)
code=$?
[ $code -ne 0 ] || fail "unknown command accepted"
echo "$out" | grep -q "line 2" || fail "error does not name the line: $out"
echo "$out" | grep -q "^Form2 " && fail "script went on after the error"

# Neither a display nor --headless: a clear message and exit code 1.
out=$(env -u DISPLAY "$program" 2>&1)
code=$?
[ $code -eq 1 ] || fail "exit code without display: $code"
echo "$out" | grep -qi "display" || fail "message without display: $out"
echo ok
