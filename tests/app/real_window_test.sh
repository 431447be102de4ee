#!/usr/bin/env bash
# The real program as a user runs it: started under Xvfb in a folder holding the sample
# word list, a word typed in the word field, Enter, the first entry and its first
# translation clicked, Ctrl+C; the clipboard then holds the bare dialect word.
# Usage: real_window_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$1
data=$2

work=$(mktemp -d)
cp "$data"/* "$work"/
display=:$((100 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work" && exec "$program" 2>/dev/null) &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
sleep 0.5

# Places inside the window, from its layout: the word field, the first entry of the search
# list, the first translation line (the second item, after the empty one).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 116 349
xdotool type --delay 30 "kraai"
xdotool key Return
sleep 0.5
click 60 119
click 440 134
xdotool key ctrl+c
sleep 0.5

copied=$(timeout 5 xclip -o -selection clipboard)
if [ "$copied" = "kroai" ]; then
  echo "the clipboard holds \"$copied\""
  exit 0
fi
echo "expected the clipboard to hold \"kroai\", it holds \"$copied\"" >&2
exit 1
