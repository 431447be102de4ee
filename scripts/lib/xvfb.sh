# Sourced by the scripts and tests that run the real window: start_xvfb [SCREEN] starts
# Xvfb on a display that is free (Xvfb picks it and tells it through -displayfd), waits
# until it answers, and exports DISPLAY; xvfb_pid is its process. SCREEN defaults to
# 1024x768x24. A server that ends right after starting (another one took its display at
# the same moment) is replaced, up to three times. stop_xvfb ends it.
start_xvfb() {
  local number_file attempt
  for attempt in 1 2 3; do
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      [ -s "$number_file" ] && break
      sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$number_file" 2>/dev/null)
    export DISPLAY
    rm -f "$number_file"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    sleep 0.3
    if kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
  done
  echo "Xvfb did not start" >&2
  return 1
}

# Ends the server start_xvfb started and waits until it is gone: a server on its way out
# removes its display's socket, which must not meet the next server on the same display.
stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
