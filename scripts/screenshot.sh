#!/usr/bin/env bash
# Starts the program under Xvfb on the sample word list and writes a PNG of its main
# window (default: docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")

scripts/setup.sh xvfb xdotool imagemagick x11-utils
build_dir=${TOLVENAAR_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target tolvenaar >/dev/null
program=$(realpath "$build_dir/app/tolvenaar")

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd data && exec "$program") &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
sleep 1 # let it paint
import -window "$window" "$out"
echo "screenshot: $out"
