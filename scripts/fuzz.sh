#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs one of them for a given time, starting from its seed corpus.
# Usage: scripts/fuzz.sh decode|convert|load|search|order|nearindex|sound|history|addition|input SECONDS
# New inputs go to build-fuzz/corpus/TARGET; a failing input is written to
# fuzz/crashes/TARGET/, where the tests replay it once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS}

scripts/setup.sh clang
# libFuzzer and the sanitizers' runtimes of the clang that builds, whichever version it is.
clang_major=$(clang -dumpversion | cut -d . -f 1)
[[ $clang_major =~ ^[0-9]+$ ]] || { echo "fuzz: cannot tell the version of clang" >&2; exit 1; }
scripts/setup.sh "libclang-rt-$clang_major-dev"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${target}_fuzzer" >/dev/null

work=build-fuzz/corpus/$target
mkdir -p "$work" "fuzz/crashes/$target"
QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/"${target}_fuzzer" "$work" "fuzz/corpus/$target" \
  -max_total_time="$seconds" -artifact_prefix="fuzz/crashes/$target/" -print_final_stats=1
