# Shared by the X11 system scripts (sourced, not run): a private X server, polling against a
# deadline, and waiting for the program's main window.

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
