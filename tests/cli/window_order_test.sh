#!/usr/bin/env bash
# The window and tolvenaar-cli keep the order of all words in the same file of the user's
# cache folder: what a start of the window kept, the command line uses as it is (many
# questions on standard input do not make it anew); and what the command line keeps is
# the window's file.
# Usage: window_order_test.sh TOLVENAAR TOLVENAAR_CLI DATA_FOLDER
set -euo pipefail
window=$(realpath "$1")
cli=$(realpath "$2")
data=$3

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
  XDG_STATE_HOME="$work/state"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/list"
cp "$data"/* "$work/list"/

# The window, headless, until it has kept the order (worked out just after it starts).
(cd "$work/list" && QT_QPA_PLATFORM=offscreen exec "$window" 2>/dev/null) &
pid=$!
for _ in $(seq 200); do
  compgen -G "$XDG_CACHE_HOME/tolvenaar/word-order-*.bin" >/dev/null && break
  sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
kept=$(compgen -G "$XDG_CACHE_HOME/tolvenaar/word-order-*.bin" || true)
if [ -z "$kept" ]; then
  echo "FAILED: the window kept no order in $XDG_CACHE_HOME/tolvenaar" >&2
  exit 1
fi

questions=$'kr\nm\nz\nb\nd\n'
touch -d '2001-02-03 04:05:06' "$kept"
before=$(stat -c %Y "$kept")
out=$("$cli" --map "$work/list" woord nederlands - <<<"$questions")
if [ "$(stat -c %Y "$kept")" != "$before" ] || [ "$(grep -c '^# ' <<<"$out")" != 5 ]; then
  echo "FAILED: the command line did not use the window's order as it was" >&2
  exit 1
fi
rm "$kept"
"$cli" --map "$work/list" woord nederlands - <<<"$questions" >/dev/null
if [ ! -f "$kept" ]; then
  echo "FAILED: the command line kept its order elsewhere: $(find "$XDG_CACHE_HOME" -type f)" >&2
  exit 1
fi
echo "ok: one order for the window and the command line, $kept"
