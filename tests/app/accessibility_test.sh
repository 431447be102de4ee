#!/usr/bin/env bash
# The real program as a screen reader meets it: started under Xvfb with a private D-Bus
# session and the AT-SPI bus, in a folder holding a copy of a word list, and checked
# through pyatspi (CHECKS, by default accessibility_test.py; atspi_session.py starts the
# program) while xdotool types and presses keys.
# Usage: accessibility_test.sh PROGRAM DATA_FOLDER [CHECKS]
set -euo pipefail
program=$(realpath "$1")
data=$2
here=$(dirname "$(realpath "$0")")
checks=$here/${3:-accessibility_test.py}
# The checks' shared module is read, not compiled into the source tree.
export PYTHONDONTWRITEBYTECODE=1

work=$(mktemp -d)
# What the program keeps between runs, and the user's own word list.
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
  XDG_STATE_HOME="$work/state"
cp "$data"/* "$work"/
source "$here/../../scripts/lib/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 1280x1024x24
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Debian's own Python, which pyatspi belongs to; the display goes to the session (the
# accessibility bus's launcher notes its address on it) and to the checks, which hand it to
# each program they start. The session runs in a process group of its own, ended as a
# whole afterwards: the buses' daemons outlive the checks otherwise.
setsid env DISPLAY="$xvfb_display" dbus-run-session -- \
  /usr/bin/python3 "$checks" "$program" "$work" "$xvfb_display" \
  2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' >&2) &
session=$!
status=0
wait "$session" || status=$?
kill -- -"$session" 2>/dev/null || true
exit "$status"
