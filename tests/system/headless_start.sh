#!/usr/bin/env bash
# Start-up on the headless back end: the dump right after start, the script's errors, the
# command line's answers, and the message when there is neither a display nor --headless.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Right after start: five windows in creation order, Form2 visible and centred on 1024x768.
out=$(printf 'dump\nquit\n' | "$program" --headless --script - 2>&1) || fail "exit code $? from dump: $out"
windows=$(echo "$out" | awk '$1 !~ /\./ && $1 != "msgbox" && $1 != "theme" {print $1}' | tr '\n' ' ')
[ "$windows" = "Form2 Form1 Form3 Form4 Form5 " ] || fail "window order: $windows"
# The embedded theme is current from the start, and every window wears it.
echo "$out" | head -n 1 | grep -Eq '^theme name="Sentinel X" images=[1-9][0-9]*$' || fail "theme line: $(echo "$out" | head -n 1)"
for f in Form1 Form2 Form3 Form4 Form5; do
  echo "$out" | grep "^$f " | grep -q ' theme="Sentinel X"$' || fail "$f does not wear Sentinel X"
done
form2=$(echo "$out" | grep '^Form2 ')
echo "$form2" | grep -q ' visible=1 ' || fail "Form2 not visible: $form2"
bounds=$(echo "$form2" | sed -n 's/.* bounds=\([-0-9,]*\).*/\1/p')
IFS=, read -r x y w h <<<"$bounds"
[ $(( x + w / 2 )) -ge 511 ] && [ $(( x + w / 2 )) -le 512 ] && [ $(( y + h / 2 )) -ge 383 ] && [ $(( y + h / 2 )) -le 384 ] \
  || fail "Form2 not centred: $bounds"
for f in Form1 Form3 Form4 Form5; do
  echo "$out" | grep "^$f " | grep -q ' visible=0 ' || fail "$f visible at start"
done

# The one-shot timer swaps the progress window for the main window, centred.
out=$(printf 'wait 600\ndump\nquit\n' | "$program" --headless --script - 2>&1) || fail "exit code $? after the swap: $out"
echo "$out" | grep '^Form2 ' | grep -q ' visible=0 ' || fail "Form2 still visible: $out"
form1=$(echo "$out" | grep '^Form1 ')
echo "$form1" | grep -q ' visible=1 ' || fail "Form1 not shown: $form1"
echo "$form1" | grep -q ' client=505,360 ' || fail "Form1 client size: $form1"

# Closing the main window ends the program, although it is not the application's main window.
out=$(printf 'wait 600\nkey Alt+F4\nwait 100\ndump\n' | "$program" --headless --script - 2>&1)
code=$?
[ $code -eq 0 ] || fail "exit code $code after closing Form1: $out"
[ -z "$out" ] || fail "the program went on after Form1 was closed: $out"

# An unknown command stops the script with an error naming its line.
out=$(printf 'wait 10\nfrobnicate 1 2\ndump\n' | "$program" --headless --script - 2>&1)
code=$?
[ $code -ne 0 ] || fail "unknown command accepted"
echo "$out" | grep -qx "narvil: script line 2: unknown command 'frobnicate'" || fail "error does not name the line and the command: $out"
echo "$out" | grep -q "^Form2 " && fail "script went on after the error"

# A film saves the screen in the middle of the main window's appearance, which no screenshot sees.
out=$(printf 'film 100 %s/frame\nwait 1500\nfilm off\nquit\n' "$work" | "$program" --headless --script - 2>&1) \
  || fail "exit code $? from the film: $out"
[ "$(ls "$work"/frame-*.png | wc -l)" -ge 15 ] || fail "frames: $(ls "$work")"
[ "$(md5sum "$work"/frame-*.png | cut -d' ' -f1 | sort -u | wc -l)" -ge 6 ] || fail "the appearance is not in the frames"
out=$(printf 'film 0 %s/frame\n' "$work" | "$program" --headless --script - 2>&1)
echo "$out" | grep -qx "narvil: script line 1: the period of 'film' must be above 0" || fail "film 0: $out"

# The command line answers as command-line programs do: arguments, exit code, a line to look for.
while IFS='|' read -r arguments expected_code expected; do
  out=$(env -u DISPLAY "$program" $arguments 2>&1)
  code=$?
  [ $code -eq "$expected_code" ] || fail "narvil $arguments: exit code $code: $out"
  echo "$out" | grep -qxF -- "$expected" || fail "narvil $arguments: no line '$expected' in: $out"
done <<'CASES'
--help|0|  --version        show the version and exit
--headless --version|0|narvil 1.0
--frobnicate|2|narvil: unknown argument '--frobnicate'
--headless --frobnicate|2|Try 'narvil --help' for more information.
CASES

# Neither a display nor --headless: a clear message and exit code 1.
out=$(env -u DISPLAY "$program" 2>&1)
code=$?
[ $code -eq 1 ] || fail "exit code without display: $code"
echo "$out" | grep -qi "display" || fail "message without display: $out"
echo ok
