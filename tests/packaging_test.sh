#!/usr/bin/env bash
# What `cmake --install` puts in place: the programs, the encoded word list (no plain
# sources) in the folder the desktop entry starts the program in, the icon, and a desktop
# entry and AppStream metadata that their validators accept; the menu entry opens the
# user's own word list or the sample; the manual pages and the completion work; lintian
# finds nothing to say against the Debian package.
# Usage: packaging_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
# What the program keeps between runs.
export XDG_CACHE_HOME="$prefix/cache" XDG_CONFIG_HOME="$prefix/config" XDG_STATE_HOME="$prefix/state"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*" >&2; exit 1; }
for f in bin/tolvenaar bin/tolvenaar-cli share/tolvenaar/brammelswdb.ger \
         share/tolvenaar/rijmwoorden.ger share/tolvenaar/plaatsnamen.ger \
         share/icons/hicolor/scalable/apps/tolvenaar.svg \
         share/icons/hicolor/48x48/apps/tolvenaar.png share/doc/tolvenaar/copyright; do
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

# Help and version need no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tolvenaar" --help | grep -q "^Gebruik:"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tolvenaar" --version |
  grep -qx "tolvenaar [0-9.]*"

# The menu entry opens the user's own word list when $XDG_DATA_HOME/tolvenaar holds one,
# and the sample otherwise, never writing into the sample's folder. Each start, under
# Xvfb: a word looked up, the first entry found copied with Ctrl+C.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "tolvenaar --eigen" ] || fail "the desktop entry runs: $exec_line"
source "$(dirname "$(realpath "$0")")/../scripts/lib/xvfb.sh"
trap 'stop_xvfb; rm -rf "$prefix"' EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
sample_before=$(ls -l --time-style=full-iso "$prefix/share/tolvenaar")

first_found() { # first_found XDG_DATA_HOME WORD: what the menu's program lists first
  local pid window
  (cd "$prefix/share/tolvenaar" &&
    XDG_DATA_HOME=$1 exec env DISPLAY="$xvfb_display" "$prefix/bin/tolvenaar" --eigen 2>/dev/null) &
  pid=$!
  window=$(on_xvfb timeout 20 xdotool search --sync --onlyvisible --name "Brammels Tolvenaar" | head -n 1)
  sleep 0.5
  on_xvfb xdotool mousemove --window "$window" 116 349 click 1
  sleep 0.2
  on_xvfb xdotool type --delay 30 "$2"
  on_xvfb xdotool key Return
  sleep 0.5
  on_xvfb xdotool mousemove --window "$window" 60 119 click 1
  sleep 0.3
  on_xvfb xdotool key ctrl+c
  sleep 0.3
  on_xvfb timeout 5 xclip -o -selection clipboard || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
own=$prefix/data-home
mkdir -p "$own/tolvenaar"
printf 'zonnebloem > zunnebloum.\n' >"$own/tolvenaar/brammels woordenboek.txt"
printf '**\noum\n' >"$own/tolvenaar/rijmwoorden.txt"
printf 'Zulmaar;Zullemoar\n' >"$own/tolvenaar/plaatsnamen.csv"
[ "$(first_found "$own" zonneb)" = "zonnebloem" ] || fail "the menu entry did not open the user's own word list"
[ -f "$own/tolvenaar/brammelswdb.ger" ] || fail "the user's own word list was not converted"
[ "$(first_found "$prefix/no-data-home" kraai)" = "kraai" ] || fail "the menu entry did not open the sample"
[ "$(ls -l --time-style=full-iso "$prefix/share/tolvenaar")" = "$sample_before" ] ||
  fail "the sample's folder was written to"
# The manual pages read, the completion of tolvenaar-cli in bash.
for page in tolvenaar tolvenaar-cli; do
  man -l "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAAM" || fail "manual page of $page"
done
completions() { # completions WORD...: what bash offers for the last word of the line
  bash -c 'source "$1"; shift; complete -p tolvenaar-cli >/dev/null || exit 1
           COMP_WORDS=(tolvenaar-cli "$@"); COMP_CWORD=$#; _tolvenaar_cli; echo "${COMPREPLY[*]}"' \
    _ "$prefix/share/bash-completion/completions/tolvenaar-cli" "$@"
}
[ "$(completions "")" = "woord spelling rijm rijmop vertaal lettergrepen nakijken voegtoe info controleer hunspell --map --json --help -h --version" ] || fail "completion: commands"
[ "$(completions rijm "")" = "nederlands brammels" ] || fail "completion: languages"
[ "$(completions --map "$prefix" rijm brammels k)" = "klank klinker" ] || fail "completion: rhyme kinds"
[ "$(completions lettergrepen "")" = "nederlands brammels" ] || fail "completion: the languages of lettergrepen"
[ "$(completions nakijken brammels -)" = "- --json" ] || fail "completion: a text to check from standard input"
[ "$(completions nakijken brammels "$prefix/sh")" = "$prefix/share" ] || fail "completion: a file to check"
[ "$(completions --map "$prefix/sh")" = "$prefix/share" ] || fail "completion: folders after --map"
[ "$(completions --map "$prefix" hunspell "$prefix/sh")" = "$prefix/share" ] || fail "completion: a folder after hunspell"
[ "$(completions hunspell "$prefix/share" "")" = "" ] || fail "completion: one folder after hunspell"
[ "$(completions vertaal brammels kroa "")" = "--kaal --json" ] || fail "completion: after a translation's word"
[ "$(completions woord nederlands kraai --j)" = "--json" ] || fail "completion: --json after a lookup"
[ "$(completions voegtoe bank baank "")" = "--betekenis" ] || fail "completion: a meaning after an addition's words"
[ "$(completions voegtoe bank baank --betekenis zitbank "")" = "" ] || fail "completion: a meaning once"
[ "$(completions rijm nederlands vol inder --lettergrepen "")" = "1 2 3 4 5 6" ] || fail "completion: numbers of syllables"
[ "$(completions --json rijmop nederlands vlinder vol --lettergrepen 2 "")" = "--zonder-plaatsnamen" ] ||
  fail "completion: the narrowing after a rhyme's word, an option once"

# The Debian package of this build, as lintian judges it: no error, no warning.
package_dir=$prefix/package
(cd "$build" && cpack -G DEB -B "$package_dir" >/dev/null 2>&1)
if ! lintian --fail-on error,warning --tag-display-limit 0 "$package_dir"/tolvenaar_*.deb \
  >"$package_dir/lintian.txt" 2>&1; then
  grep -v "running with root privileges" "$package_dir/lintian.txt" >&2
  fail "lintian finds errors or warnings in the package"
fi
echo "installed and valid"
