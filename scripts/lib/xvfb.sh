# Sourced by the scripts and tests that run the real window, each with an X server of its
# own:
#   start_xvfb [SCREEN]  starts Xvfb on a display that is free, waits until it answers and
#                        sets xvfb_display (":N") and DISPLAY to it; xvfb_pid is its process.
#                        SCREEN defaults to 1024x768x24.
#   on_xvfb COMMAND...   runs COMMAND with DISPLAY set to that display, and fails when no
#                        server runs: an X client never falls back on another display.
#   stop_xvfb            ends the server and unsets DISPLAY.
#
# Xvfb picks the display itself (-displayfd): it takes the first number whose socket it can
# bind, which two servers starting at once cannot both do, and writes the number when it
# is ready. -noreset: by default an X server resets whenever its last client goes (after
# each xdotool, xclip or xdpyinfo, or libatspi's look at the root window), and a client
# that connects during the reset is turned away ("Can't open display").
start_xvfb() {
  local number_file log number=
  stop_xvfb
  number_file=$(mktemp)
  log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset \
    3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    number=$(head -n 1 "$number_file")
    [[ $number =~ ^[0-9]+$ ]] && break
    number=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  if [ -n "$number" ]; then
    for _ in $(seq 300); do
      if DISPLAY=:$number xdpyinfo >/dev/null 2>&1; then
        rm -f "$log"
        xvfb_display=:$number
        export DISPLAY=$xvfb_display
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  echo "Xvfb did not start${number:+ on :$number}:" >&2
  cat "$log" >&2
  rm -f "$log"
  stop_xvfb
  return 1
}

on_xvfb() {
  if [ -z "${xvfb_display:-}" ]; then
    echo "on_xvfb: no Xvfb runs for $1" >&2
    return 1
  fi
  DISPLAY=$xvfb_display "$@"
}

# Waits until the server is gone: a server on its way out removes its display's socket
# file, which must not meet the next server on the same display.
stop_xvfb() {
  xvfb_display=
  unset DISPLAY
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
