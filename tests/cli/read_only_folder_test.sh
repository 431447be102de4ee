#!/usr/bin/env bash
# A word list in a folder the user may read but not write, its plain sources beside the
# encoded files: tolvenaar-cli loads every word and writes nothing, when the encoded files
# already hold the sources (silently) and when a source has changed (said once on standard
# error, the words converted in memory). Run as root, the program runs as "nobody", for
# whom the permissions count.
# Usage: read_only_folder_test.sh TOLVENAAR_CLI DATA_FOLDER
set -euo pipefail
cli=$(realpath "$1")
data=$2

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache" # what the program keeps between runs
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
list="$work/list"
mkdir "$list"
cp "$data"/*.ger "$data"/*.txt "$data"/*.csv "$list"/
chmod 755 "$work"

source "$(dirname "$(realpath "$0")")/as_user.sh"
fail() { echo "$*" >&2; exit 1; }
snapshot() { (cd "$list" && stat -c "%n %s %Y.%y" -- * && sha256sum -- *); }
# run NAME: tolvenaar-cli info in the read-only folder, as the user; its output in NAME.out,
# NAME.err, its status in NAME.status.
run() {
  chmod 444 "$list"/*
  chmod 555 "$list"
  set +e
  (cd "$list" && "${as_user[@]}" "$cli" info >"$work/$1.out" 2>"$work/$1.err")
  echo $? >"$work/$1.status"
  set -e
  chmod 755 "$list"
  chmod 644 "$list"/*
}

# The encoded files hold their sources: nothing to say, nothing written.
before=$(snapshot)
run unchanged
[ "$(cat "$work/unchanged.status")" -eq 0 ] || fail "unchanged: status $(cat "$work/unchanged.status"): $(cat "$work/unchanged.err")"
[ ! -s "$work/unchanged.err" ] || fail "unchanged: said \"$(cat "$work/unchanged.err")\""
grep -q "^- 304 Brammelse woorden$" "$work/unchanged.out" || fail "unchanged: $(cat "$work/unchanged.out")"
[ "$(snapshot)" = "$before" ] || fail "unchanged: the folder changed"

# A word added to the dictionary's source: loaded from memory, said once, nothing written.
printf 'zuurpruim > zoerproem.\r\n' >>"$list/brammels woordenboek.txt"
before=$(snapshot)
run changed
[ "$(cat "$work/changed.status")" -eq 0 ] || fail "changed: status $(cat "$work/changed.status"): $(cat "$work/changed.err")"
grep -q "^- 305 Brammelse woorden$" "$work/changed.out" || fail "changed: $(cat "$work/changed.out")"
[ "$(grep -c "in het geheugen" "$work/changed.err")" -eq 1 ] || fail "changed: said \"$(cat "$work/changed.err")\""
grep -q "brammelswdb.ger" "$work/changed.err" || fail "changed: the file is not named"
[ "$(snapshot)" = "$before" ] || fail "changed: the folder changed"
# A pair to add: refused with the file that cannot be written, status 4, nothing written.
chmod 444 "$list"/*
chmod 555 "$list"
set +e
(cd "$list" && "${as_user[@]}" "$cli" voegtoe zwaluw zwalub >"$work/add.out" 2>"$work/add.err")
status=$?
set -e
chmod 755 "$list"
chmod 644 "$list"/*
[ "$status" -eq 4 ] || fail "voegtoe: status $status: $(cat "$work/add.err")"
grep -q "brammels woordenboek.txt" "$work/add.err" || fail "voegtoe: said \"$(cat "$work/add.err")\""
[ "$(snapshot)" = "$before" ] || fail "voegtoe: the folder changed"
echo "read-only folder: every word loaded, nothing written; said: $(head -n 1 "$work/changed.err")"
