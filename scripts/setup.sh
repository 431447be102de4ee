#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need, and any
# further packages named as arguments. Idempotent and quiet when everything is there.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  qt6-base-dev
  qt6-translations-l10n # Qt's own texts (a folder dialog, a text field's menu) in Dutch
  pkg-config libxxhash-dev # the hash that recognises a word list again
  libicu-dev # the version of the collator the order of the words rests on
  libespeak-ng-dev espeak-ng-data # how Dutch words sound: the rhymes by sound, syllables
  libzip-dev # the extension that installs the spelling dictionary in LibreOffice
  hunspell # the tests check the spelling dictionary with it
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 # the faces the windows fall back on
  wdutch # Dutch word list, the base of the benchmark's generated lexicon
  xvfb xauth xdotool xclip x11-utils # the test of the real window
  dbus at-spi2-core python3-pyatspi # the screen reader's view of it (AT-SPI)
  desktop-file-utils appstream dpkg-dev # validating and packaging what is installed
  scdoc man-db lintian bash-completion # manual pages, checking the package, completion
  clang-format git # the formatting check

  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and no root rights to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
