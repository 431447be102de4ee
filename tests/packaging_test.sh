#!/usr/bin/env bash
# What `cmake --install` puts in place: the programs, the encoded word list (no plain
# sources) in the folder the desktop entry starts the program in, the icon, and a desktop
# entry and AppStream metadata that their validators accept.
# Usage: packaging_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*" >&2; exit 1; }
for f in bin/tolvenaar bin/tolvenaar-cli share/tolvenaar/brammelswdb.ger \
         share/tolvenaar/rijmwoorden.ger share/tolvenaar/plaatsnamen.ger \
         share/icons/hicolor/scalable/apps/tolvenaar.svg \
         share/icons/hicolor/48x48/apps/tolvenaar.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
ls "$prefix/share/tolvenaar" | grep -q -v -E '\.(ger|png)$' && fail "plain sources installed"

entry=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry"
grep -qx "Path=$prefix/share/tolvenaar" "$entry" || fail "the desktop entry does not start in the word list's folder"
grep -qx "Categories=Office;Dictionary;" "$entry" || fail "categories"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null

# Started as the desktop entry starts it, the command-line front end finds the word list.
(cd "$prefix/share/tolvenaar" && "$prefix/bin/tolvenaar-cli" info) | grep -q "Brammelse woorden"
echo "installed and valid"
