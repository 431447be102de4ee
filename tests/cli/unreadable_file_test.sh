#!/usr/bin/env bash
# A data file without read permission: tolvenaar-cli reports it with the file's name and
# exits with status 4, printing nothing. Run as root, the program runs as "nobody", for
# whom the permission counts.
# Usage: unreadable_file_test.sh TOLVENAAR_CLI DATA_FOLDER
set -euo pipefail
cli=$(realpath "$1")
data=$2

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache" # what the program keeps between runs
trap 'rm -rf "$work"' EXIT
cp "$data"/*.ger "$work"/
chmod 755 "$work"
chmod 644 "$work"/*.ger
chmod 000 "$work/brammelswdb.ger"

source "$(dirname "$(realpath "$0")")/as_user.sh"
set +e
out=$(cd "$work" && "${as_user[@]}" "$cli" info 2>"$work/err")
status=$?
set -e
err=$(cat "$work/err")
if [ "$status" -eq 4 ] && [ -z "$out" ] && [[ "$err" == *"kan niet worden geopend"*"brammelswdb.ger"* ]]; then
  echo "refused: $err"
  exit 0
fi
echo "expected status 4, no output and a message naming the file; got status $status, output \"$out\", message \"$err\"" >&2
exit 1
