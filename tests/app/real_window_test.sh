#!/usr/bin/env bash
# The real program as a user runs it, under Xvfb in a folder holding the sample word list,
# driven with xdotool, the clipboard read with xclip:
# - with the keyboard alone: a word typed, Shift+Tab to its "Zoek" and Enter; Tab into the
#   search list and Down selects the first entry, Ctrl+C copies it; with nothing selected
#   in the result list, Ctrl+C leaves the clipboard as it was; F1 opens the help window
#   and Escape closes it; Tab to "Info" and Enter opens the info window, Escape closes it;
# - with the mouse: the first entry and its first translation clicked, Ctrl+C; the
#   clipboard then holds the bare dialect word.
# Usage: real_window_test.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$(realpath "$1")
data=$2

work=$(mktemp -d)
# What the program keeps between runs, and the user's own word list.
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
  XDG_STATE_HOME="$work/state"
cp "$data"/* "$work"/
source "$(dirname "$(realpath "$0")")/../../scripts/lib/xvfb.sh"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb

(cd "$work" && exec env DISPLAY="$xvfb_display" "$program" 2>/dev/null) &
pid=$!
window=$(on_xvfb timeout 20 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
sleep 0.5

failures=0
check() { # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected \"$2\", got \"$3\"" >&2
    failures=$((failures + 1))
  fi
}
clipboard() { on_xvfb timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
set_clipboard() { printf '%s' "$1" | on_xvfb timeout 5 xclip -i -selection clipboard; sleep 0.2; }
key() { on_xvfb xdotool key --delay 60 "$@"; sleep 0.3; }
shown() { # shown TITLE: "yes" while a window of that title is visible
  if on_xvfb xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then echo yes; else echo no; fi
}
# Places inside the window, from its layout.
click() { on_xvfb xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# The keyboard alone, from the word field on.
click 116 349
on_xvfb xdotool type --delay 30 "kraai"
key shift+Tab shift+Tab shift+Tab Return # "Zoek" of the word field
key Tab Tab Tab Tab Tab Down            # on to the search list, its first entry
key ctrl+c
check "Tab into the search list, Down, Ctrl+C copies the first entry" kraai "$(clipboard)"
set_clipboard voor
key Tab ctrl+c # the result list: Tab chooses its first translation, past the empty line
check "Tab into the result list chooses its first translation; Ctrl+C copies it" kroai "$(clipboard)"
key F1
check "F1 opens the help window" yes "$(shown ':: Toelichting')"
key Escape
check "Escape closes the help window" no "$(shown ':: Toelichting')"
click 60 290 # below the last entry of the search list: only the focus moves
key Tab Tab Tab Return # the result list, "Einde", "Info"
check "Enter on a focused \"Info\" opens the info window" yes "$(shown ':: Info')"
key Escape
check "Escape closes the info window" no "$(shown ':: Info')"

# The mouse: the first entry, then the first translation line (the second item, after
# the empty one).
click 60 119
click 440 134
key ctrl+c
check "Ctrl+C on a translation line copies the bare dialect word" kroai "$(clipboard)"

[ "$failures" -eq 0 ]
