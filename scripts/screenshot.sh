#!/usr/bin/env bash
# Starts the program under Xvfb on the sample word list, looks up a word, and writes PNGs
# of its main window (default: docs/screenshot.png) and, beside it, of the info and help
# windows (screenshot-info.png, screenshot-help.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")

scripts/setup.sh imagemagick
build_dir=${TOLVENAAR_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target tolvenaar >/dev/null
program=$(realpath "$build_dir/bin/tolvenaar")

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd data && exec "$program") &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
sleep 0.5
# Look up a word and select it, so that the picture shows both lists in use.
xdotool mousemove --window "$window" 116 349 click 1
xdotool type --delay 30 "kraai"
xdotool key Return
sleep 0.3
xdotool mousemove --window "$window" 60 119 click 1
xdotool mousemove --window "$window" 600 420
sleep 1 # let it paint
import -window "$window" "$out"
echo "screenshot: $out"

# The info and help windows, opened by their buttons ("Info", "?").
capture() {
  local title=$1 file=$2
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
  sleep 0.5
  import -window "$id" "$file"
  echo "screenshot: $file"
}
xdotool mousemove --window "$window" 718 427 click 1
capture ":: Info" "$(dirname "$out")/screenshot-info.png"
xdotool mousemove --window "$window" 790 33 click 1
capture ":: Toelichting" "$(dirname "$out")/screenshot-help.png"
