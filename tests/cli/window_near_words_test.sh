#!/usr/bin/env bash
# The window and tolvenaar-cli keep the near words' index in the same file, beside the order
# of all words, and note the folder they used in the same record: what a start of the
# window kept, the command line uses as it is; what the command line keeps is the window's
# file.
# Usage: window_near_words_test.sh TOLVENAAR TOLVENAAR_CLI DATA_FOLDER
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
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
mkdir "$work/list"
cp "$data"/* "$work/list"/

# The window, headless, until it has kept the index (made just after it starts).
(cd "$work/list" && QT_QPA_PLATFORM=offscreen exec "$window" 2>/dev/null) &
pid=$!
for _ in $(seq 200); do
  compgen -G "$XDG_CACHE_HOME/tolvenaar/word-order-*.near" >/dev/null && break
  sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
kept=$(compgen -G "$XDG_CACHE_HOME/tolvenaar/word-order-*.near" || true)
[ -n "$kept" ] || fail "the window kept no near words' index in $XDG_CACHE_HOME/tolvenaar"
record=${kept%.near}.folder
[ "$(cat "$record")" = "$(realpath "$work/list")" ] ||
  fail "the window's record does not name its folder: $(cat "$record")"

touch -d '2001-02-03 04:05:06' "$kept" "$record"
before=$(stat -c %Y "$kept")
expected=$'bloêm\tBrammels' # after the line that says whether bloem is a word
out=$("$cli" --map "$work/list" spelling brammels bloem)
[ "$(sed -n 2p <<<"$out")" = "$expected" ] || fail "the command line's near words: $out"
[ "$(stat -c %Y "$kept")" = "$before" ] ||
  fail "the command line did not use the window's index as it was"
[ "$(stat -c %Y "$record")" -gt "$before" ] || fail "the command line did not note its use"

rm "$kept"
out=$("$cli" --map "$work/list" spelling brammels bloem)
[ "$(sed -n 2p <<<"$out")" = "$expected" ] || fail "the command line's near words: $out"
[ -f "$kept" ] || fail "the command line kept its index elsewhere: $(find "$XDG_CACHE_HOME" -type f)"
echo "ok: one near words' index for the window and the command line, $kept"
