#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the sample word list.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tolvenaar >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display to open the window on; on a machine without one, start it under Xvfb: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
cd data
exec ../build/bin/tolvenaar "$@"
