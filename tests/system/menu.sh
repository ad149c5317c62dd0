#!/usr/bin/env bash
# The main window's menu in script mode: "Файл" opens a level that lists "Выход", and Enter on it
# ends the program with code 0 before the rest of the script runs.
# Arguments: the program, the program folder.
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

out=$(printf 'wait 600\nclick Form1.ZelMenuBar1 15 10\ndump\nkey Enter\nwait 100\ndump\n' |
      "$program" --headless --script - 2>&1)
code=$?
[ $code -eq 0 ] || fail "exit code $code: $out"
echo "$out" | grep -q '^menu level=0 .*current=0 items=\["Файл","Справка"\]$' || fail "no bar level: $out"
echo "$out" | grep -q '^menu level=1 .*current=0 items=\["Выход"\]$' || fail "no File level: $out"
[ "$(echo "$out" | grep -c '^Form1 ')" -eq 1 ] || fail "the script went on after Exit: $out"

# Escape twice leaves menu mode; the program goes on.
out=$(printf 'wait 600\nclick Form1.ZelMenuBar1 15 10\nkey Escape\ndump\nkey Escape\ndump\nquit\n' |
      "$program" --headless --script - 2>&1) || fail "exit code $?: $out"
[ "$(echo "$out" | grep -c '^menu level=0 ')" -eq 1 ] || fail "bar levels after Escape: $out"
echo "$out" | grep -q '^menu level=1 ' && fail "a popup after Escape: $out"
exit 0
