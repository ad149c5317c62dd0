# Shared by the X11 system scripts (sourced, not run): what they need, a private X server, polling
# against a deadline, and waiting for the program's main window.

# Skips the script (code 77) without the test display of scripts/test.sh; fails when a tool is
# missing, since the set-up script installs every one of them.
need_x11_test_tools() {
  [ -n "${NARVIL_TEST_DISPLAY:-}" ] || { echo "no test display (run through scripts/test.sh)"; exit 77; }
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (bash scripts/setup.sh test)"; exit 1; }
  done
}

# Starts a private Xvfb on display $1 and exports DISPLAY; its process id is in $xvfb.
start_private_xvfb() {
  Xvfb ":$1" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$1" ] && break; sleep 0.1; done
  export DISPLAY=":$1"
}

# Runs a command until it succeeds, for at most $1 seconds; fails when it never did.
poll() {
  local deadline=$(( $(date +%s) + $1 )); shift
  until "$@"; do [ "$(date +%s)" -le "$deadline" ] || return 1; sleep 0.05; done
}

# Sets $main to the shown main window of the program whose process is $pid; fails (through the
# script's `fail`) when the program ends first or the window does not come within 10 seconds.
wait_for_main_window() {
  main=
  for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --name "^Нарвиль 1.0$" 2>/dev/null | head -n 1)
    [ -n "$main" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "program ended early"
    sleep 0.05
  done
  fail "the main window did not appear"
}

# Starts a copy of the program folder in a temporary folder ($work, made current), with the program
# $program, on an X server of its own ($DISPLAY) under openbox, so that no other test's windows are
# managed or found; $pid is the program's process. Everything started ends with the script.
start_program_under_openbox() {
  work=$(mktemp -d)
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
  exec 3> >(cat > "$work/display")
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  # A loaded machine can take seconds to start the manager; the checks need it running.
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  poll 20 managed || { echo "FAIL: openbox did not start"; exit 1; }
  cp -a "$dist"/. "$work"/ 2>/dev/null || true
  cp "$program" "$work/narvil"
  cd "$work" || exit 1
  ./narvil > out.log 2>&1 &
  pid=$!
  pids+=($pid)
}
