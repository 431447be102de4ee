#!/usr/bin/env bash
# Starts the program under Xvfb and writes PNGs of its windows to FOLDER (default: docs/):
#   screenshot.png          the main window on the sample word list, a word looked up and
#                           selected, its translations shown
#   screenshot-scale2.png   the same at QT_SCALE_FACTOR=2
#   screenshot-nearwords.png, screenshot-nearwords-scale2.png
#                           a Dutch lookup that finds nothing: the near words, the first
#                           one chosen with Down, at scale 1 and 2
#   screenshot-info.png     the info window (sample word list)
#   screenshot-help.png     the help window
#   screenshot-large.png    the main window on a generated word list of 1,234,567 words
#                           and as many place names, all words starting with "a" listed
#   screenshot-info-large.png  the info window on that list (seven-digit counts)
#   screenshot-large-1200x800.png  the main window on that list grown to 1200 × 800
#   screenshot-grown-scale2.png    the main window on the sample word list grown to
#                           1000 × 640 at QT_SCALE_FACTOR=2
#   screenshot-rhymes.png, screenshot-rhymes-scale2.png
#                           Klinkerrijm chosen, Ctrl+R on "dragen", the list narrowed to
#                           two syllables (Ctrl+2), at scale 1 and 2
#   screenshot-scrollbars.png, screenshot-scrollbars-scale2.png
#                           "k" looked up on the sample word list: a search list long
#                           enough to scroll, its scroll bar's grey handle, at scale 1 and 2
#   screenshot-nothing.png, screenshot-nothing-scale2.png
#                           then "xyzqw": no word, no near word, the search list's greyed
#                           line "Niets gevonden", at scale 1 and 2
#   screenshot-progress.png the kinds of rhyme opened while the pronunciations of the
#                           generated word list are worked out
#   screenshot-check.png, screenshot-check-scale2.png
#                           "Tekst nakijken" (Ctrl+T) on a text kept from an earlier run,
#                           the menu of a misspelt word open, at scale 1 and 2
# Usage: scripts/screenshot.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
mkdir -p "$out"

scripts/setup.sh imagemagick
cmake --preset default >/dev/null
cmake --build --preset default --target tolvenaar >/dev/null
program=$(realpath build/bin/tolvenaar)

source scripts/lib/xvfb.sh
work=$(mktemp -d)
# What the program keeps between runs.
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
program_pid=
stop() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  stop_xvfb
  program_pid=
}
trap 'stop; rm -rf "$work"' EXIT

# start SCALE FOLDER: the program under a fresh Xvfb, in FOLDER, at that scale.
start() {
  local scale=$1 folder=$2
  export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
  start_xvfb 2000x1400x24
  (cd "$folder" && exec env DISPLAY="$xvfb_display" "$program" 2>/dev/null) &
  program_pid=$!
  window=$(on_xvfb timeout 60 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
  sleep 0.5
}
# click X Y: at a place of the main window, given in its own (unscaled) pixels.
click() {
  on_xvfb xdotool mousemove --window "$window" \
    "$(awk -v v="$1" -v s="$QT_SCALE_FACTOR" 'BEGIN { printf "%d", v * s }')" \
    "$(awk -v v="$2" -v s="$QT_SCALE_FACTOR" 'BEGIN { printf "%d", v * s }')" click 1
  sleep 0.3
}
# look_up WORD: typed in the word field, Enter, the first entry selected.
look_up() {
  click 116 349
  on_xvfb xdotool type --delay 30 "$1"
  on_xvfb xdotool key Return
  sleep "${2:-0.5}"
  click 60 119
  click 600 430 # the pointer off the controls (a panel's empty corner)
  sleep 0.5
}
# near WORD: typed in the word field in place of what it holds, Enter; then Down in the
# search list, which chooses the first near word.
near() {
  click 116 349
  on_xvfb xdotool key ctrl+a
  on_xvfb xdotool type --delay 30 "$1"
  on_xvfb xdotool key Return
  sleep 0.5
  on_xvfb xdotool key Tab Tab Down
  click 600 430
  sleep 0.5
}
# rhymes_on WORD: Klinkerrijm chosen with the keyboard (from the rhyme field back to "Soort
# rijm"), WORD looked up and its first entry chosen, Ctrl+R, Ctrl+2.
rhymes_on() {
  click 143 400
  on_xvfb xdotool key shift+Tab shift+Tab Home Down Down Down
  look_up "$1"
  click 60 119
  on_xvfb xdotool key ctrl+r
  sleep 0.3
  on_xvfb xdotool key ctrl+2
  click 600 430
  sleep 0.5
}
# capture_with_popup FILE: the screen where the main window stands and a little below it,
# with what pops up over it.
capture_with_popup() {
  local geometry
  sleep 0.7
  geometry=$(on_xvfb xdotool getwindowgeometry --shell "$window" | awk -F= '
    /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
    END { printf "%dx%d+%d+%d", w, h + 100, x, y }')
  on_xvfb import -window root -crop "$geometry" +repage "$out/$1"
  echo "screenshot: $out/$1"
}
# capture TITLE FILE: the visible window of that title.
capture() {
  local id
  id=$(on_xvfb timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  sleep 0.7
  on_xvfb import -window "$id" "$out/$2"
  echo "screenshot: $out/$2"
}

# check_text FILE: "Tekst nakijken" opened with Ctrl+T on the text kept in the state folder
# (a poem with a few words the sample list lacks), the Menu key on "krooi" in its last line;
# the window with the menu over it.
check_text() {
  local id geometry
  on_xvfb xdotool windowfocus --sync "$window" # the keyboard to the main window
  on_xvfb xdotool key ctrl+t
  id=$(on_xvfb timeout 20 xdotool search --sync --onlyvisible --name "Tekst nakijken" | head -n 1)
  on_xvfb xdotool windowfocus --sync "$id"
  sleep 0.5
  on_xvfb xdotool key Tab Tab ctrl+End Home Right Right Menu
  sleep 0.7
  geometry=$(on_xvfb xdotool getwindowgeometry --shell "$id" | awk -F= '
    /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
    END { printf "%dx%d+%d+%d", w, h, x, y }')
  on_xvfb import -window root -crop "$geometry" +repage "$out/$1"
  echo "screenshot: $out/$1"
}
mkdir -p "$XDG_STATE_HOME/tolvenaar"
# The last line without a line feed, so that Ctrl+End ends on it.
printf '%s\n%s' "Taal: Brammels
Kroai en kroaj, zwoan en slak,
zômer, zôn en stroêp;
bloem in de wèj," "krooi op 't dak." >"$XDG_STATE_HOME/tolvenaar/nakijken.txt"
for scale in 1 2; do
  start "$scale" data
  check_text "screenshot-check$([ "$scale" = 1 ] || echo "-scale$scale").png"
  stop
done

start 1 data
look_up kraai
capture "Brammels Tolvenaar" screenshot.png
click 718 427 # "Info"
capture ":: Info" screenshot-info.png
click 790 33 # "?"
capture ":: Toelichting" screenshot-help.png
stop

start 1 data
near kroan
capture "Brammels Tolvenaar" screenshot-nearwords.png
stop

start 2 data
look_up kraai
capture "Brammels Tolvenaar" screenshot-scale2.png
near kroan
capture "Brammels Tolvenaar" screenshot-nearwords-scale2.png
stop

for scale in 1 2; do
  start "$scale" data
  look_up k
  capture "Brammels Tolvenaar" "screenshot-scrollbars$([ "$scale" = 1 ] || echo "-scale$scale").png"
  click 116 349
  on_xvfb xdotool key ctrl+a
  on_xvfb xdotool type --delay 30 xyzqw
  on_xvfb xdotool key Return
  sleep 0.5
  click 600 430
  sleep 0.5
  capture "Brammels Tolvenaar" "screenshot-nothing$([ "$scale" = 1 ] || echo "-scale$scale").png"
  stop
done

start 1 data
sleep 1 # the pronunciations of the sample's Dutch words
rhymes_on dragen
capture "Brammels Tolvenaar" screenshot-rhymes.png
stop

start 2 data
sleep 1
rhymes_on dragen
capture "Brammels Tolvenaar" screenshot-rhymes-scale2.png
stop

# A generated word list with seven-digit counts: made-up words "a…" and place names.
awk 'BEGIN {
  letters = "abcdefghijklmnoprstuvwz"
  for (i = 0; i < 1234567; i++) {
    w = ""; n = i
    do { w = w substr(letters, n % 23 + 1, 1); n = int(n / 23) } while (n > 0)
    printf "a%s > oa%s.\n", w, w > "'"$work"'/brammels woordenboek.txt"
    printf "Plaats%s;Plats%s\n", w, w > "'"$work"'/plaatsnamen.csv"
  }
}'
cp data/rijmwoorden.txt "$work/"
start 1 "$work"
# Its 1,234,567 Dutch words' pronunciations take a while: the kinds by sound show how far.
click 199 427
capture_with_popup screenshot-progress.png
on_xvfb xdotool key Escape
look_up a 8
capture "Brammels Tolvenaar" screenshot-large.png
click 718 427
capture ":: Info" screenshot-info-large.png
on_xvfb xdotool key Escape
# The window made larger: the lists take the room, the buttons keep their corner.
on_xvfb xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 800
capture "Brammels Tolvenaar" screenshot-large-1200x800.png
stop

start 2 data
look_up kraai
on_xvfb xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 2000 1280
capture "Brammels Tolvenaar" screenshot-grown-scale2.png
stop
